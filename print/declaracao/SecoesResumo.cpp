// The summaries of both models; every amount in Formatador's money text.
#include "model/identificacao/InformacoesBancarias.h"
#include "model/resumos/CalculosResumoCompleta.h"
#include "model/resumos/CalculosResumoSimples.h"
#include "print/declaracao/SecoesDeclaracao.h"
#include "print/relatorio/Montagem.h"
#include "print/relatorio/TextosRelatorio.h"

using namespace Montagem;
using TextosRelatorio::Valor;

namespace SecoesDeclaracao {

namespace {

// One printed row of a summary: a label, its value text, and cabeca, which switches the label to
// the title style. A default row has an empty rotulo, and ResumoCompleta treats that as an unused
// slot in its right column.
struct LinhaResumo {
    std::string rotulo;
    std::string valor;
    bool cabeca = false;
};

// Builds a heading row. The value defaults to empty, so most headings print no amount, while
// "IMPOSTO A RESTITUIR" and "SALDO DE IMPOSTO A PAGAR" pass one.
LinhaResumo Cab(const std::string& rotulo, const std::string& valor = "")
{
    return {rotulo, valor, true};
}

// Appends a label cell and a value cell to the block. The label runs from x to one unit short of
// xValor and wraps at words; the value starts at xValor and is right-aligned in larguraValor. For
// example, x 0 and xValor 94 give a label 93 wide and a value from 94 to 120.
void Celulas(Bloco& bloco, const LinhaResumo& linha, double x, double xValor, double larguraValor = 26)
{
    bloco.celulas.push_back(Texto(linha.rotulo, x, xValor - x - 1, linha.cabeca ? EstiloTexto::Titulo : EstiloTexto::Rotulo,
                                  Alinhamento::Esquerda, Quebra::Palavra));
    bloco.celulas.push_back(Texto(linha.valor, xValor, larguraValor, EstiloTexto::Valor, Alinhamento::Direita));
}

// Joins a number and its check digit with a hyphen. It gives an empty text only when both are
// empty, so "1234" with "" becomes "1234-" and "" with "5" becomes "-5".
std::string Juntar(const std::string& numero, const std::string& digito)
{
    return numero.empty() && digito.empty() ? "" : numero + "-" + digito;
}

// Yields three rows: the "PARCELAMENTO" heading, then the quota count and quota value.
// numeroPrimeiro sets the order and also the capitalisation of the count label. The count is
// printed with std::to_string and the value through Valor.
std::vector<LinhaResumo> Parcelamento(const DadosResumo& d, bool numeroPrimeiro)
{
    const LinhaResumo numero{numeroPrimeiro ? "Número de quotas" : "Número de Quotas", std::to_string(d.quotas.Numero)};
    const LinhaResumo valor{"Valor da quota", Valor(d.quotas.Valor)};
    if (numeroPrimeiro) return {Cab("PARCELAMENTO"), numero, valor};
    return {Cab("PARCELAMENTO"), valor, numero};
}

}  // namespace

// Fills the summary data used by both layouts: the bank code as given, the agency and the account
// each joined to its check digit, and the quotas supplied by the caller.
DadosResumo Bancarios(const InformacoesBancarias& i, Declaracao::Quotas quotas)
{
    return {i.GetCodigoBanco(), Juntar(i.GetCodigoAgencia(), i.GetDVAgencia()),
            Juntar(i.GetContaCorrente(), i.GetDVContaCorrente()), quotas};
}

// Lays the summary out in two columns. The left list is fixed. The right column is a vector of the
// same size, filled with empty rows, into which colocar copies runs of rows level with chosen left
// headings. Each index then becomes one block.
Secao ResumoCompleta(const CalculosResumoCompleta& r, const DadosResumo& d)
{
    const std::vector<LinhaResumo> esquerda = {
        Cab("RENDIMENTOS TRIBUTÁVEIS"),
        {"Recebidos de pessoas jurídicas pelo titular", Valor(r.GetRendPJTitular())},
        {"Recebidos de pessoas jurídicas pelos dependentes", Valor(r.GetRendPJDependentes())},
        {"Recebidos de pessoas físicas pelo titular", Valor(r.GetRendPFTitular())},
        {"Recebidos de pessoas físicas pelos dependentes", Valor(r.GetRendPFDependentes())},
        {"Recebidos do exterior", Valor(r.GetRendExteriorTitular() + r.GetRendExteriorDependentes())},
        {"Resultado tributável da Atividade Rural", Valor(r.GetResultadoAR())},
        {"TOTAL", Valor(r.GetTotalRendTributaveis())},
        Cab("DEDUÇÕES"),
        {"Contribuição à previdência oficial", Valor(r.GetPrevidenciaOficial())},
        {"Contribuição à previdência privada e FAPI", Valor(r.GetPrevidenciaPrivada())},
        {"Dependentes", Valor(r.GetDeducaoDependentes())},
        {"Despesas com instrução", Valor(r.GetDeducaoInstrucao())},
        {"Despesas médicas", Valor(r.GetDeducaoMedicas())},
        {"Pensão alimentícia judicial", Valor(r.GetDeducaoPensao())},
        {"Livro caixa", Valor(r.GetLivroCaixa())},
        {"TOTAL", Valor(r.GetTotalDeducoes())},
        Cab("IMPOSTO DEVIDO"),
        {"Base de cálculo", Valor(r.GetBaseCalculo())},
        {"Imposto ", Valor(r.GetImpostoTabela())},
        {"Dedução de incentivo", Valor(r.GetDeducaoIncentivo())},
        {"Imposto devido", Valor(r.GetImpostoDevido())},
        Cab("IMPOSTO PAGO"),
        {"Imposto retido na fonte do titular", Valor(r.GetImpostoRetidoTitular())},
        {"Imp. retido na fonte dos dependentes", Valor(r.GetImpostoRetidoDependentes())},
        {"Carnê-Leão", Valor(r.GetCarneLeao())},
        {"Imposto complementar", Valor(r.GetImpostoComplementar())},
        {"Imposto pago no exterior", Valor(r.GetImpostoPagoExterior())},
        {"TOTAL", Valor(r.GetTotalImpostoPago())},
        Cab("EVOLUÇÃO PATRIMONIAL"),
        {"Bens e direitos em 31/12/2003", Valor(r.GetBensAnoAnterior())},
        {"Bens e direitos em 31/12/2004", Valor(r.GetBensAnoAtual())},
        {"Dívidas e ônus reais em 31/12/2003", Valor(r.GetDividasAnoAnterior())},
        {"Dívidas e ônus reais em 31/12/2004", Valor(r.GetDividasAnoAtual())},
        {"Informações do cônjuge", Valor(r.GetTotalConjuge())},
        Cab("OUTRAS INFORMAÇÕES"),
        {"Rendimentos isentos e não-tributáveis", Valor(r.GetTotalIsentos())},
        {"Rendimentos sujeitos à tributação exclusiva/definitiva", Valor(r.GetTotalExclusivos())},
        {"Imposto pago sobre Ganhos de Capital", Valor(r.GetImpostoPagoGanhoCapital())},
        {"Imposto pago Moeda Estrangeira - Bens, direitos e aplicações financeiras",
         Valor(r.GetImpostoPagoMoedaEstrangeira())},
        {"Imposto pago sobre Renda Variável", Valor(r.GetImpostoPagoRendaVariavel())},
    };
    // The right column starts level with two heads of the left one.
    std::vector<LinhaResumo> direita(esquerda.size());
    // Finds the first left row whose label equals nivel and copies linhas into direita from that
    // index on. Neither the search nor the copy checks bounds, so nivel must be a left label and
    // the rows must fit before the end of esquerda.
    auto colocar = [&](const std::string& nivel, const std::vector<LinhaResumo>& linhas) {
        size_t i = 0;
        while (esquerda[i].rotulo != nivel) ++i;
        for (const LinhaResumo& linha : linhas) direita[i++] = linha;
    };
    // Five rows: the refund with its amount, the bank heading, then bank, agency and account. They
    // fill exactly the five left rows from "IMPOSTO DEVIDO" to "Imposto devido", so this run ends
    // just above "IMPOSTO PAGO".
    colocar("IMPOSTO DEVIDO", {Cab("IMPOSTO A RESTITUIR", Valor(r.GetImpostoRestituir())), Cab("INFORMAÇÕES BANCÁRIAS"),
                               {"Banco", d.banco}, {"Agência", d.agencia}, {"Conta para crédito", d.conta}});
    // The balance heading carries its amount. The three parcelamento rows follow, value before
    // count, then the "IMPOSTO A PAGAR" heading and the capital gain row, six rows in all.
    std::vector<LinhaResumo> pagar = {Cab("SALDO DE IMPOSTO A PAGAR", Valor(r.GetSaldoPagar()))};
    for (const LinhaResumo& linha : Parcelamento(d, false)) pagar.push_back(linha);
    pagar.push_back(Cab("IMPOSTO A PAGAR"));
    pagar.push_back({"Ganho de Capital-Moeda em Espécie", Valor(r.GetImpostoMoedaEspecie())});
    // Six rows from "IMPOSTO PAGO" reach the "Imposto pago no exterior" row. This leaves the left
    // TOTAL with no right neighbour and keeps clear of the first run.
    colocar("IMPOSTO PAGO", pagar);

    std::vector<Bloco> blocos = {Titulo(TituloResumo), Traco()};
    for (size_t i = 0; i < esquerda.size(); ++i) {
        Bloco bloco;
        Celulas(bloco, esquerda[i], 0, 94);
        // Left rows outside the two runs still hold a default row with an empty label, so they
        // print only their left cells.
        if (!direita[i].rotulo.empty()) Celulas(bloco, direita[i], 124, 170);
        blocos.push_back(std::move(bloco));
    }
    return Quadro(std::move(blocos));
}

// Prints the simplified model as one column. The rows are built in print order, with the
// parcelamento rows spliced in after the balance row. Unlike the complete layout, the patrimony
// amounts come from p, not from r.
Secao ResumoSimples(const CalculosResumoSimples& r, const DadosResumo& d, const TotaisPatrimonio& p)
{
    std::vector<LinhaResumo> linhas = {
        {"Rendimentos tributáveis recebidos de pessoa jurídica pelo titular", Valor(r.GetRendPJTitular())},
        {"Rendimentos tributáveis recebidos de pessoa jurídica pelos dependentes", Valor(r.GetRendPJDependentes())},
        {"Rendimentos tributáveis recebidos de pessoa física/exterior ", Valor(r.GetRendPFExterior())},
        {"Resultado tributável da Atividade Rural", Valor(r.GetResultadoAR())},
        {"TOTAL DE RENDIMENTOS TRIBUTÁVEIS", Valor(r.GetTotalRendTributaveis())},
        {"Desconto simplificado", Valor(r.GetDescontoSimplificado())},
        {"Base de cálculo do imposto", Valor(r.GetBaseCalculo())},
        {"IMPOSTO DEVIDO", Valor(r.GetImpostoDevido())},
        {"Imposto retido na fonte do titular", Valor(r.GetImpostoRetidoTitular())},
        {"Imposto retido na fonte dos dependentes", Valor(r.GetImpostoRetidoDependentes())},
        {"Carnê-leão e imposto complementar(mensalão)", Valor(r.GetCarneLeao())},
        {"IMPOSTO A RESTITUIR", Valor(r.GetImpostoRestituir())},
        Cab("INFORMAÇÕES BANCÁRIAS"),
        {"Banco", d.banco},
        {"Agência", d.agencia},
        {"Conta para crédito", d.conta},
        {"SALDO DO IMPOSTO A PAGAR", Valor(r.GetSaldoPagar())},
    };
    // Count comes before value here, the reverse of the complete layout.
    for (const LinhaResumo& linha : Parcelamento(d, true)) linhas.push_back(linha);
    // The rest is appended through a temporary vector so that it follows the parcelamento rows.
    for (const LinhaResumo& linha : std::vector<LinhaResumo>{
             {"Imposto a pagar - Ganho de Capital moeda em espécie", Valor(r.GetImpostoMoedaEspecie())},
             Cab("OUTRAS INFORMAÇÕES"),
             {"Rendimentos isentos e não-tributáveis", Valor(r.GetTotalIsentos())},
             {"Rendimentos sujeitos à tributação exclusiva/definitiva", Valor(r.GetTotalExclusivos())},
             {"Bens e direitos em 31/12/2003", Valor(p.bensAnterior)},
             {"Bens e direitos em 31/12/2004", Valor(p.bensAtual)},
             {"Dívidas e ônus reais em 31/12/2003", Valor(p.dividasAnterior)},
             {"Dívidas e ônus reais em 31/12/2004", Valor(p.dividasAtual)},
         })
        linhas.push_back(linha);

    std::vector<Bloco> blocos = {Titulo(TituloResumo), Traco()};
    for (const LinhaResumo& linha : linhas) {
        Bloco bloco;
        // Every row shares the label start 0 and the XValor and LarguraValor used for simplified
        // sections.
        Celulas(bloco, linha, 0, XValor, LarguraValor);
        blocos.push_back(std::move(bloco));
    }
    return Quadro(std::move(blocos));
}

}  // namespace SecoesDeclaracao
