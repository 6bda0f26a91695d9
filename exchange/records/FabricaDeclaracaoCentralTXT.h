#pragma once
// The writers and readers of the declaration file's records and the record factories.

#include <memory>
#include <string>
#include <vector>

#include "exchange/records/TRegistroTXT.h"
#include "model/comum/IdDeclaracao.h"

class Alimentando;
class Bem;
class BemAR;
class ColecaoRendaVariavel;
class ColecaoRendimentosPF;
class Conjuge;
class Contribuinte;
class Declaracao;
class Dependente;
class Divida;
class DividaAR;
class IIteratorRebanhoAR;
class IIteratorReceitasDespesasAR;
class IdentificacaoAR;
class InformacoesBancarias;
class Inventariante;
class Pagamento;
class ReceitaDespesaExteriorAR;
class RendImpostoPago;
class RendIsentosNaoTributaveis;
class RendPJ;
class RendTribExclusiva;
class ResultadoAR;
class DeclaracaoCompleta;
class DeclaracaoSimplificada;

class FabricaDeclaracaoCentralTXT {
public:
    static std::unique_ptr<TRegistroTXT> CriarRegistro(int tipoArquivo, const std::string& tipoRegistro);
    static std::unique_ptr<TRegistroTXT> CriarRegistroOpcional(int tipoArquivo, const std::string& tipoRegistro,
                                                               bool opcional);

    // A new record of the declaration file with its NR_CPF set.
    static std::unique_ptr<TRegistroTXT> NovoRegistro(const std::string& cpf, const std::string& tipoRegistro,
                                                      bool opcional = false);

    // Writers: each returns the records of its type for the declaration, in file order, each
    // built with the sheet line it stands for (PreenchedorRegistro::Origem).
    // The header "KI" of the declaration file.
    static ListaRegistros GerarRegistroKI(Declaracao& declaracao);
    // Identification and summaries.
    static ListaRegistros GerarRegistro16(Declaracao& declaracao);
    static ListaRegistros GerarRegistro19(DeclaracaoCompleta& completa);
    static ListaRegistros GerarRegistro20(DeclaracaoCompleta& completa);
    static ListaRegistros GerarRegistro17(DeclaracaoSimplificada& simplificada);
    static ListaRegistros GerarRegistro18(DeclaracaoSimplificada& simplificada);
    // Income, payments and persons.
    static ListaRegistros GerarRegistros21(Declaracao& declaracao);
    static ListaRegistros GerarRegistros22(DeclaracaoCompleta& completa, bool dependentes);
    static ListaRegistros GerarRegistro23(DeclaracaoCompleta& completa);
    static ListaRegistros GerarRegistro24(DeclaracaoCompleta& completa);
    static ListaRegistros GerarRegistros25(Declaracao& declaracao);
    static ListaRegistros GerarRegistros25Simplificada(Declaracao& declaracao);
    static ListaRegistros GerarRegistros26(DeclaracaoCompleta& completa);
    static ListaRegistros GerarRegistros32(Declaracao& declaracao);
    static ListaRegistros GerarRegistros35(DeclaracaoCompleta& completa);
    static ListaRegistros GerarRegistros36(DeclaracaoCompleta& completa);
    // Assets, debts, spouse and estate administrator.
    static ListaRegistros GerarRegistros27(Declaracao& declaracao);
    static ListaRegistros GerarRegistros28(Declaracao& declaracao);
    static ListaRegistros GerarRegistro29(Declaracao& declaracao);
    static ListaRegistros GerarRegistro30(Declaracao& declaracao);
    // Variable income: the records 40 of the filled months and, when there is one, record 41,
    // in one call.
    static ListaRegistros GerarRegistrosRendaVariavel(Declaracao& declaracao);
    // Rural activity, Brazil before abroad in each type.
    static ListaRegistros GerarRegistros50(Declaracao& declaracao);
    static ListaRegistros GerarRegistros51(Declaracao& declaracao);
    static ListaRegistros GerarRegistros52(Declaracao& declaracao);
    static ListaRegistros GerarRegistros53(Declaracao& declaracao);
    static ListaRegistros GerarRegistros54(Declaracao& declaracao);
    static ListaRegistros GerarRegistros55(Declaracao& declaracao);
    static ListaRegistros GerarRegistros56(Declaracao& declaracao);
    // The receipt section HR, DR, R9.
    static ListaRegistros GerarRegistrosRecibo(Declaracao& declaracao);

    // Readers of the header: the declaration key of a declaration file and of last year's file.
    // A CPF that is not eleven digits with valid check digits is refused (EInvalido).
    static IdDeclaracaoPtr LerIdDeclaracao(const ListaRegistros& registros);
    static IdDeclaracaoPtr LerIdDeclaracaoAnterior(const ListaRegistros& registros);

    // Readers of the full restore. Those that fill a given object read the first record of the
    // list (nothing when it is empty); the others build one new entity per record.
    static void LerRegistro16(const ListaRegistros& registros, Contribuinte& contribuinte);
    static void LerIndicadores16(const ListaRegistros& registros, Declaracao& declaracao);
    static void LerBanco16(const ListaRegistros& registros, InformacoesBancarias& banco);
    static void LerRegistro17(const ListaRegistros& registros, RendImpostoPago& rendimentos);
    static void LerRegistro19(const ListaRegistros& registros, DeclaracaoCompleta& completa);
    // Records 21, 31 (titular) and 32 (dependants).
    static std::vector<std::unique_ptr<RendPJ>> LerRegistrosRendPJ(const ListaRegistros& registros);
    static void LerRegistros22(const ListaRegistros& registros, bool dependentes, ColecaoRendimentosPF& meses);
    static void LerRegistro23(const ListaRegistros& registros, RendIsentosNaoTributaveis& isentos);
    static void LerRegistro24(const ListaRegistros& registros, RendTribExclusiva& exclusiva);
    static std::vector<std::unique_ptr<Dependente>> LerRegistros25(const ListaRegistros& registros);
    static std::vector<std::unique_ptr<Pagamento>> LerRegistros26(const ListaRegistros& registros);
    static std::vector<std::unique_ptr<Bem>> LerRegistros27(const ListaRegistros& registros);
    static std::vector<std::unique_ptr<Divida>> LerRegistros28(const ListaRegistros& registros);
    static void LerRegistro29(const ListaRegistros& registros, Conjuge& conjuge);
    static void LerRegistro30(const ListaRegistros& registros, Inventariante& inventariante);
    static std::vector<std::unique_ptr<Alimentando>> LerRegistros35(const ListaRegistros& registros);
    static std::vector<std::string> LerRegistros36(const ListaRegistros& registros);
    static void LerRegistros40(const ListaRegistros& registros, ColecaoRendaVariavel& meses);
    static std::vector<std::unique_ptr<IdentificacaoAR>> LerRegistros50(const ListaRegistros& registros, bool exterior);
    static void LerRegistros51(const ListaRegistros& registros, IIteratorReceitasDespesasAR& meses);
    static void LerRegistros52(const ListaRegistros& registros, bool exterior, ResultadoAR& resultado);
    static void LerRegistros53(const ListaRegistros& registros, bool exterior, IIteratorRebanhoAR& rebanhos);
    static std::vector<std::unique_ptr<BemAR>> LerRegistros54(const ListaRegistros& registros, bool exterior);
    static std::vector<std::unique_ptr<DividaAR>> LerRegistros55(const ListaRegistros& registros, bool exterior);
    static std::vector<std::unique_ptr<ReceitaDespesaExteriorAR>> LerRegistros56(const ListaRegistros& registros);

    // Readers of last year's file: only what still holds a year later.
    static void LerRegistro16Anterior(const ListaRegistros& registros, Contribuinte& contribuinte);
    static void LerRegistro29Anterior(const ListaRegistros& registros, Conjuge& conjuge);
    static std::vector<std::unique_ptr<Bem>> LerRegistros27Anterior(const ListaRegistros& registros);
    static std::vector<std::unique_ptr<Divida>> LerRegistros28Anterior(const ListaRegistros& registros);
    static std::vector<std::unique_ptr<Dependente>> LerRegistros25Anterior(const ListaRegistros& registros, bool completa);
    static std::vector<std::unique_ptr<IdentificacaoAR>> LerRegistros50Anterior(const ListaRegistros& registros, bool exterior);
    static std::vector<std::unique_ptr<BemAR>> LerRegistros54Anterior(const ListaRegistros& registros, bool exterior);
    static std::vector<std::unique_ptr<DividaAR>> LerRegistros55Anterior(const ListaRegistros& registros, bool exterior);
    static void LerRegistros53Anterior(const ListaRegistros& registros, bool exterior, IIteratorRebanhoAR& rebanhos);

    // The taxpayer of the declaration; an empty one when the store has none.
    static Contribuinte& ContribuinteDe(Declaracao& declaracao);
};
