/*
 * Prints the full and the simplified tax summary sections from calculation objects whose figures
 * are all set by hand, and checks that each caption's line carries that caption's own figure.
 * Every field gets a different value by adding 1111.11 to a running total, so two captions bound
 * to swapped fields would fail. Each section is built by SecoesDeclaracao together with the bank
 * and quota data, turned into plain text by ApoioImpressao::Texto, and compared through
 * ApoioImpressao::ValorNaLinha. Expected numbers are formatted with the same
 * TextosRelatorio::Valor used for printing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/identificacao/InformacoesBancarias.h"
#include "model/resumos/CalculosResumoCompleta.h"
#include "model/resumos/CalculosResumoSimples.h"
#include "print/declaracao/SecoesDeclaracao.h"
#include "print/relatorio/TextosRelatorio.h"
#include "tests/print/ApoioImpressao.h"

namespace {

// Pairs a printed caption with the number that must appear on its line.
struct Esperado {
    std::string rotulo;
    double valor;
};

// Formats expected numbers the way the report prints them, so a test compares printed text with
// printed text rather than raw doubles.
std::string V(double valor)
{
    return TextosRelatorio::Valor(valor);
}

// Bank data for the summaries' bank block. The agency check digit is left empty, so the agency
// prints as "1234-", while the account prints "56789-0".
InformacoesBancarias Banco()
{
    InformacoesBancarias banco;
    banco.SetCodigoBanco("341");
    banco.SetCodigoAgencia("1234");
    banco.SetDVAgencia("");
    banco.SetContaCorrente("56789");
    banco.SetDVContaCorrente("0");
    return banco;
}

}  // namespace

// Every caption of the full summary carries the value of its own figure: each figure is
// distinct, so two swapped bindings show.
TEST(ResumoImpresso, CompletaCadaRotuloComSeuValor)
{
    CalculosResumoCompleta r(nullptr);
    // The running total starts at 1000.01, so the first field gets 2111.12, the second 3222.23,
    // and so on; no two fields share a value.
    double v = 1000.01;
    for (double* campo :
         {&r.RendPJTitular, &r.RendPJDependentes, &r.RendPFTitular, &r.RendPFDependentes, &r.RendExteriorTitular,
          &r.RendExteriorDependentes, &r.ResultadoTributavelAR, &r.TotalRendTributaveis, &r.PrevidenciaOficial,
          &r.PrevidenciaPrivada, &r.DeducaoDependentes, &r.DeducaoInstrucao, &r.DespesasMedicas, &r.PensaoAlimenticia,
          &r.LivroCaixa, &r.TotalDeducoes, &r.BaseCalculo, &r.ImpostoTabela, &r.DeducaoIncentivo, &r.ImpostoDevido,
          &r.ImpostoRetidoFonteTitular, &r.ImpostoRetidoFonteDependentes, &r.CarneLeao, &r.ImpostoComplementar,
          &r.ImpostoPagoExterior, &r.TotalImpostoPago, &r.BensAnoAnterior, &r.BensAnoAtual, &r.DividasAnoAnterior,
          &r.DividasAnoAtual, &r.TotalConjuge, &r.TotalIsentos, &r.TotalExclusivos, &r.ImpostoPagoGanhoCapital,
          &r.ImpostoPagoVariacaoCambialBens, &r.ImpostoPagoRendaVariavel, &r.ImpostoARestituir, &r.ImpostoAPagar,
          &r.ImpostoPagoVariacaoCambialEspecie})
        *campo = (v += 1111.11);

    // The quota data passed to Bancarios is 4 quotas of 987,65, checked below under "Valor da
    // quota" and "Número de Quotas".
    const std::string texto = ApoioImpressao::Texto(
        {SecoesDeclaracao::ResumoCompleta(r, SecoesDeclaracao::Bancarios(Banco(), {4, 987.65}))});
    // The three "TOTAL" captions differ only by their values. "Recebidos do exterior" shows the
    // holder's and dependants' amounts added together, 6555.56 + 7666.67 = 14222.23.
    const std::vector<Esperado> linhas = {
        {"Recebidos de pessoas jurídicas pelo titular", r.RendPJTitular},
        {"Recebidos de pessoas jurídicas pelos dependentes", r.RendPJDependentes},
        {"Recebidos de pessoas físicas pelo titular", r.RendPFTitular},
        {"Recebidos de pessoas físicas pelos dependentes", r.RendPFDependentes},
        {"Recebidos do exterior", r.RendExteriorTitular + r.RendExteriorDependentes},
        {"Resultado tributável da Atividade Rural", r.ResultadoTributavelAR},
        {"TOTAL", r.TotalRendTributaveis},
        {"Contribuição à previdência oficial", r.PrevidenciaOficial},
        {"Contribuição à previdência privada e FAPI", r.PrevidenciaPrivada},
        {"Dependentes", r.DeducaoDependentes},
        {"Despesas com instrução", r.DeducaoInstrucao},
        {"Despesas médicas", r.DespesasMedicas},
        {"Pensão alimentícia judicial", r.PensaoAlimenticia},
        {"Livro caixa", r.LivroCaixa},
        {"TOTAL", r.TotalDeducoes},
        {"Base de cálculo", r.BaseCalculo},
        {"Imposto ", r.ImpostoTabela},
        {"Dedução de incentivo", r.DeducaoIncentivo},
        {"Imposto devido", r.ImpostoDevido},
        {"Imposto retido na fonte do titular", r.ImpostoRetidoFonteTitular},
        {"Imp. retido na fonte dos dependentes", r.ImpostoRetidoFonteDependentes},
        {"Carnê-Leão", r.CarneLeao},
        {"Imposto complementar", r.ImpostoComplementar},
        {"Imposto pago no exterior", r.ImpostoPagoExterior},
        {"TOTAL", r.TotalImpostoPago},
        {"Bens e direitos em 31/12/2003", r.BensAnoAnterior},
        {"Bens e direitos em 31/12/2004", r.BensAnoAtual},
        {"Dívidas e ônus reais em 31/12/2003", r.DividasAnoAnterior},
        {"Dívidas e ônus reais em 31/12/2004", r.DividasAnoAtual},
        {"Informações do cônjuge", r.TotalConjuge},
        {"Rendimentos isentos e não-tributáveis", r.TotalIsentos},
        {"Rendimentos sujeitos à tributação exclusiva/definitiva", r.TotalExclusivos},
        {"Imposto pago sobre Ganhos de Capital", r.ImpostoPagoGanhoCapital},
        {"Imposto pago Moeda Estrangeira - Bens, direitos e aplicações financeiras", r.ImpostoPagoVariacaoCambialBens},
        {"Imposto pago sobre Renda Variável", r.ImpostoPagoRendaVariavel},
        {"IMPOSTO A RESTITUIR", r.ImpostoARestituir},
        {"SALDO DE IMPOSTO A PAGAR", r.ImpostoAPagar},
        {"Valor da quota", 987.65},
        {"Ganho de Capital-Moeda em Espécie", r.ImpostoPagoVariacaoCambialEspecie},
    };
    // On failure, the message shows the caption and the whole printed text, so a misplaced value
    // can be located.
    for (const Esperado& linha : linhas)
        EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, linha.rotulo, V(linha.valor))) << linha.rotulo << "\n" << texto;
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, "Número de Quotas", "4"));
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, "Banco", "341"));
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, "Agência", "1234-"));  // empty check digit
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, "Conta para crédito", "56789-0"));
}

TEST(ResumoImpresso, SimplificadaCadaRotuloComSeuValor)
{
    CalculosResumoSimples r(nullptr);
    // Starting at 2000.02 keeps these values apart from the full-summary ones; the first field
    // gets 3111.13.
    double v = 2000.02;
    for (double* campo : {&r.RendPJTitular, &r.RendPJDependentes, &r.RendimentosPFExterior, &r.ResultadoTributavelAR,
                          &r.TotalRendTributaveis, &r.Desconto, &r.BaseCalculo, &r.ImpostoDevido,
                          &r.ImpostoRetidoFonteTitular, &r.ImpostoRetidoFonteDependentes, &r.CarneLeao,
                          &r.ImpostoARestituir, &r.ImpostoAPagar, &r.ImpostoPagoVariacaoCambialEspecie, &r.TotalIsentos,
                          &r.TotalExclusivos})
        *campo = (v += 1111.11);
    // In the simplified summary, assets and debts for both years come from this structure and not
    // from the calculation object; they are checked as 91,01 to 94,04.
    const SecoesDeclaracao::TotaisPatrimonio patrimonio{91.01, 92.02, 93.03, 94.04};

    const std::string texto = ApoioImpressao::Texto(
        {SecoesDeclaracao::ResumoSimples(r, SecoesDeclaracao::Bancarios(Banco(), {3, 55.5}), patrimonio)});
    const std::vector<Esperado> linhas = {
        {"Rendimentos tributáveis recebidos de pessoa jurídica pelo titular", r.RendPJTitular},
        {"Rendimentos tributáveis recebidos de pessoa jurídica pelos dependentes", r.RendPJDependentes},
        {"Rendimentos tributáveis recebidos de pessoa física/exterior", r.RendimentosPFExterior},
        {"Resultado tributável da Atividade Rural", r.ResultadoTributavelAR},
        {"TOTAL DE RENDIMENTOS TRIBUTÁVEIS", r.TotalRendTributaveis},
        {"Desconto simplificado", r.Desconto},
        {"Base de cálculo do imposto", r.BaseCalculo},
        {"IMPOSTO DEVIDO", r.ImpostoDevido},
        {"Imposto retido na fonte do titular", r.ImpostoRetidoFonteTitular},
        {"Imposto retido na fonte dos dependentes", r.ImpostoRetidoFonteDependentes},
        {"Carnê-leão e imposto complementar(mensalão)", r.CarneLeao},
        {"IMPOSTO A RESTITUIR", r.ImpostoARestituir},
        {"SALDO DO IMPOSTO A PAGAR", r.ImpostoAPagar},
        {"Valor da quota", 55.5},
        {"Imposto a pagar - Ganho de Capital moeda em espécie", r.ImpostoPagoVariacaoCambialEspecie},
        {"Rendimentos isentos e não-tributáveis", r.TotalIsentos},
        {"Rendimentos sujeitos à tributação exclusiva/definitiva", r.TotalExclusivos},
        {"Bens e direitos em 31/12/2003", 91.01},
        {"Bens e direitos em 31/12/2004", 92.02},
        {"Dívidas e ônus reais em 31/12/2003", 93.03},
        {"Dívidas e ônus reais em 31/12/2004", 94.04},
    };
    for (const Esperado& linha : linhas)
        EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, linha.rotulo, V(linha.valor))) << linha.rotulo << "\n" << texto;
    // This caption is lower-case "quotas", unlike the full summary's "Quotas".
    EXPECT_TRUE(ApoioImpressao::ValorNaLinha(texto, "Número de quotas", "3"));
}
