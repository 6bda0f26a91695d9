#pragma once
// The sections of the declaration report, each built from plain model objects (the report
// loads them through the facade), so every section can be printed from hand-filled objects.
// An empty list gives its no-information section.

#include <string>
#include <vector>

#include "model/declaracao/Declaracao.h"
#include "model/tabelas/IIteratorTabela.h"
#include "print/relatorio/Bloco.h"
#include "print/relatorio/CamposEmBranco.h"

class Alimentando;
class Bem;
class CalculosResumoCompleta;
class CalculosResumoSimples;
class CalculosTransporte;
class Conjuge;
class Contribuinte;
class DeclaracaoCompleta;
class Dependente;
class Divida;
class IdDeclaracao;
class InformacoesBancarias;
class Inventariante;
class Pagamento;
class RendImpostoPago;
class RendIsentosNaoTributaveis;
class RendPJ;
class RendTribExclusiva;
class RendimentoPFExterior;

namespace SecoesDeclaracao {

inline constexpr const char* TituloIdentificacao = "IDENTIFICAÇÃO DO CONTRIBUINTE";
inline constexpr const char* TituloRendJuridica = "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELO TITULAR";
inline constexpr const char* TituloRendJuridicaDep = "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS JURÍDICAS PELOS DEPENDENTES";
inline constexpr const char* TituloRendFisica = "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELO TITULAR";
inline constexpr const char* TituloRendFisicaDep =
    "RENDIMENTOS TRIBUTÁVEIS RECEBIDOS DE PESSOAS FÍSICAS E DO EXTERIOR PELOS DEPENDENTES";
inline constexpr const char* TituloIsentos = "RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS";
inline constexpr const char* TituloExclusiva = "RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA / DEFINITIVA";
inline constexpr const char* TituloImpostoPago = "IMPOSTO PAGO";
inline constexpr const char* TituloDemaisTitular = "DEMAIS RENDIMENTOS E IMPOSTO PAGO DO TITULAR";
inline constexpr const char* TituloDemaisDependentes = "DEMAIS RENDIMENTOS E IMPOSTO PAGO DOS DEPENDENTES";
inline constexpr const char* TituloTransportes = "TRANSPORTES";
inline constexpr const char* TituloDependentes = "DEPENDENTES";
inline constexpr const char* TituloPagamentos = "PAGAMENTOS E DOAÇÕES EFETUADOS";
inline constexpr const char* TituloBens = "DECLARAÇÃO DE BENS E DIREITOS";
inline constexpr const char* TituloDividas = "DÍVIDAS E ÔNUS REAIS";
inline constexpr const char* TituloConjuge = "INFORMAÇÕES DO CÔNJUGE";
inline constexpr const char* TituloEspolio = "ESPÓLIO";
inline constexpr const char* TituloResumo = "RESUMO";

// ---- Identification, income and tax paid

// "RUA" -> "Rua".
std::string Capitalizar(const std::string& texto);
// "-" before the 6th character (at the end when shorter), "." before the 3rd.
std::string FormatarCep(const std::string& cep);
// The answer "Retificadora?" and the previous receipt come from the declaration object.
Secao Identificacao(const IdDeclaracao& id, const Contribuinte& contribuinte, const std::string& reciboAnterior);

struct TotaisPJ {
    std::string principalFonte;
    double rendimentos = 0, previdencia = 0, retido = 0, decimoTerceiro = 0;
};
Secao RendimentosPJ(const std::vector<const RendPJ*>& rendimentos, const TotaisPJ& totais, bool dependentes,
                    bool simplificada);

struct TotaisPF {
    double pessoaFisica = 0, exterior = 0, previdencia = 0, dependentes = 0, pensao = 0, livroCaixa = 0, carneLeao = 0;
};
// Twelve rows, January first; a month missing prints empty. The dependants' section ends with
// their CPFs.
Secao RendimentosPF(const std::vector<const RendimentoPFExterior*>& meses, const TotaisPF& totais, bool dependentes,
                    const std::vector<std::string>& cpfsDependentes);

Secao Isentos(const RendIsentosNaoTributaveis& isentos, CamposEmBranco& campos);
Secao Exclusiva(double decimoTerceiroTitular, const RendTribExclusiva& exclusiva);
Secao ImpostoPago(DeclaracaoCompleta& declaracao, CamposEmBranco& campos);
Secao DemaisRendimentos(const RendImpostoPago& rendimentos, bool dependentes, CamposEmBranco& campos);
Secao Transportes(const CalculosTransporte& transporte);

// ---- Dependants, payments, assets, debts, spouse and estate

Secao Dependentes(const std::vector<const Dependente*>& dependentes, bool completa, double deducao);

struct PagamentoImpresso {
    const Pagamento* pagamento = nullptr;
    std::string nomeDependente;  // the dependant's or alimentando's name when found
    bool encontrado = false;
};
Secao Pagamentos(const std::vector<PagamentoImpresso>& pagamentos);

// The name of the country whose code, read as a number, is the given one; empty when none.
std::string NomePais(const ListaElementosTabela& paises, int codigo);
Secao Bens(const std::vector<const Bem*>& bens, const ListaElementosTabela& paises, double totalAnterior,
           double totalAtual);
Secao Dividas(const std::vector<const Divida*>& dividas, double totalAnterior, double totalAtual);
Secao Conjuge(const ::Conjuge& conjuge, double resultado);
Secao Espolio(const Inventariante& inventariante);

// ---- Summaries

struct DadosResumo {
    std::string banco, agencia, conta;
    Declaracao::Quotas quotas;
};
DadosResumo Bancarios(const InformacoesBancarias& informacoes, Declaracao::Quotas quotas);
Secao ResumoCompleta(const CalculosResumoCompleta& resumo, const DadosResumo& dados);
struct TotaisPatrimonio {
    double bensAnterior = 0, bensAtual = 0, dividasAnterior = 0, dividasAtual = 0;
};
Secao ResumoSimples(const CalculosResumoSimples& resumo, const DadosResumo& dados, const TotaisPatrimonio& patrimonio);

}  // namespace SecoesDeclaracao
