#pragma once
// The writers and readers of the declaration file's records and the record factories.

#include <memory>
#include <string>

#include "exchange/records/TRegistroTXT.h"
#include "model/declaracao/IdDeclaracao.h"

class Contribuinte;
class Declaracao;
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

    // Writers: each returns the records of its type for the declaration, in file order.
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

    // The taxpayer of the declaration; an empty one when the store has none.
    static Contribuinte& ContribuinteDe(Declaracao& declaracao);
};
