/*
 * Checks two groups of sheets: TfmImpPago, which stores the complementary tax and the tax paid
 * abroad in the complete declaration, and TfmRendImpPago with its dependants' variant, which store
 * into RendImpostoPago. Each test builds its own BancadaFicha, activates a sheet, types into its
 * edits and checks the stored values, often after Reabrir or ReabrirDoDisco. Dialogs raised when a
 * field is left, such as the notice about income from abroad or the carnê-leão question, are
 * answered in advance through QuandoAbrir or caixas->Responder. LinhasGuardamSeusValores runs one
 * five-line check against either sheet, each with its own getter table.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "forms/rendimpostopago/TfmImpPago.h"
#include "forms/rendimpostopago/TfmRendImpPago.h"
#include "forms/rendimpostopago/TfrAvisoExterior.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/erros/IApresentadorMensagens.h"
#include "model/rendimpostopago/RendImpostoPago.h"
#include "model/rendpj/RendPJ.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

// The amounts for tax paid abroad and complementary tax are read from DeclaracaoCompleta; a
// dynamic_cast to a reference throws std::bad_cast if the bench holds another kind of declaration.
DeclaracaoCompleta& Completa(BancadaFicha& b) { return dynamic_cast<DeclaracaoCompleta&>(b.Decl()); }

TEST(ImpostoPago, CadaLinhaGuardaOSeuValorAoReabrir)
{
    BancadaFicha bancada;
    TfmImpPago ficha;
    bancada.Ativar(ficha);
    BancadaFicha::Digitar(ficha.ceImpComplemen, "111,11");
    // The field is typed into without being left, so the notice handler can be set up before the
    // Tab that raises the notice.
    BancadaFicha::Digitar(ficha.ceImpPagoExt, "222,22", false);
    BancadaFicha::QuandoAbrir<TfrAvisoExterior>([](TfrAvisoExterior& d) { d.accept(); });
    BancadaFicha::Tab(ficha.ceImpPagoExt);
    bancada.Reabrir(ficha);
    EXPECT_DOUBLE_EQ(Completa(bancada).GetImpostoComplementar(), 111.11);
    EXPECT_DOUBLE_EQ(Completa(bancada).GetImpostoPagoExterior(), 222.22);
    EXPECT_EQ(ficha.ceImpComplemen->TextoExibicao(), "111,11");
}

// Without income from abroad the limit is zero: any amount brings the notice and stays.
TEST(ImpostoPago, AcimaDoLimiteMostraOAvisoEMantemOValor)
{
    BancadaFicha bancada;
    TfmImpPago ficha;
    bancada.Ativar(ficha);
    bool mostrado = false;
    // The value is typed without leaving the field, for the same reason: the Tab comes only after
    // the handler is in place.
    BancadaFicha::Digitar(ficha.ceImpPagoExt, "1000", false);
    BancadaFicha::QuandoAbrir<TfrAvisoExterior>([&mostrado](TfrAvisoExterior& d) {
        mostrado = true;
        EXPECT_EQ(d.bvlAvisoExteriorDiferenca->BLabel()->text(), "0,00");
        d.accept();
    });
    BancadaFicha::Tab(ficha.ceImpPagoExt);
    EXPECT_TRUE(mostrado);
    EXPECT_DOUBLE_EQ(Completa(bancada).GetImpostoPagoExterior(), 1000);
    // The notice took activation, so the bench window is made active again for the next typing to
    // reach the sheet.
    QApplication::setActiveWindow(&bancada.janela);
    // Equal to the limit: no notice.
    BancadaFicha::Digitar(ficha.ceImpPagoExt, "");
    EXPECT_DOUBLE_EQ(Completa(bancada).GetImpostoPagoExterior(), 0);
}

TEST(ImpostoPago, PendenciasFocamSeusCampos)
{
    BancadaFicha bancada;
    TfmImpPago ficha;
    bancada.AtivarPendencia(ficha, "01. Imposto Complementar");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.ceImpComplemen);
    bancada.AtivarPendencia(ficha, "02. Imposto Pago no Exterior");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.ceImpPagoExt);
    // A label the sheet does not handle raises ECampoPendenteNaoTratado instead of leaving the
    // focus where it was.
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "Outro"), ECampoPendenteNaoTratado);
}

using Getter = const double& (RendImpostoPago::*)() const;

// Each sheet's five lines against its own getters (a swapped setter shows up as a wrong value).
template <class Ficha>
void LinhasGuardamSeusValores(const std::array<Getter, 5>& getters)
{
    BancadaFicha bancada(false);
    Ficha ficha;
    bancada.Ativar(ficha);
    // Line i receives "(i+1)1,0(i+1)", so i = 0 types "11,01" and i = 4 types "51,05"; every line
    // gets a different value.
    for (int i = 0; i < 5; ++i) BancadaFicha::Digitar(ficha.Linhas[i], QString::number(i + 1) + "1,0" + QString::number(i + 1));
    bancada.ReabrirDoDisco();  // every field saved at once
    RendImpostoPago* registro = bancada.fachada->RecuperarRendImpostoPago(bancada.id);
    // The expected value rebuilds the typed number: for i = 2 it is 3*10 + 1 + 3/100.0 = 31.03.
    for (int i = 0; i < 5; ++i) EXPECT_DOUBLE_EQ((registro->*getters[i])(), (i + 1) * 10 + 1 + (i + 1) / 100.0) << i;
    // Activating again reloads the sheet from the reopened record, so the fifth line should read
    // 51,05.
    bancada.Ativar(ficha);
    EXPECT_EQ(ficha.Linhas[4]->TextoExibicao(), "51,05");
}

TEST(DemaisRendimentos, TitularEDependentesGuardamCadaLinha)
{
    // The getters follow the order of ficha.Linhas, so index 3 is the titular's 13th salary.
    LinhasGuardamSeusValores<TfmRendImpPago>(
        {&RendImpostoPago::GetRendTribPFImpPago, &RendImpostoPago::GetImpComplementarPFImpPago,
         &RendImpostoPago::GetRendTribIsenNTribPFImpPago, &RendImpostoPago::GetRendTribExcl13Titular,
         &RendImpostoPago::GetRendTribExclPFImpPago});
    LinhasGuardamSeusValores<TfmRendImpPagoDependente>(
        {&RendImpostoPago::GetRendTribPFImpPagoDependentes, &RendImpostoPago::GetImpComplementarPFImpPagoDependentes,
         &RendImpostoPago::GetRendTribIsenNTribDependentes, &RendImpostoPago::GetRendTribExcl13Dependentes,
         &RendImpostoPago::GetRendTribExclDependentes});
}

TEST(DemaisRendimentos, CarneLeaoIgualAoRetidoPergunta)
{
    BancadaFicha bancada(false);
    auto pj = std::make_unique<RendPJ>();
    // The PJ income carries 1500 withheld at source, the amount the carnê-leão entry is compared
    // against.
    pj->SetImpostoRetidoFonte(1500);
    pj->SetRendimentoPJ(10000);
    bancada.fachada->IncluirRendimentoPJ(bancada.id, std::move(pj), false);
    TfmRendImpPago ficha;
    bancada.Ativar(ficha);
    RendImpostoPago* registro = bancada.fachada->RecuperarRendImpostoPago(bancada.id);
    // A known 7 in the same field shows whether a refused answer left it untouched.
    registro->SetImpComplementarPFImpPago(7);

    // Answering No keeps the 7 and puts the focus back on the field.
    bancada.caixas->Responder(mrNo);
    BancadaFicha::Digitar(ficha.ceCarneLeaoPFImpPago, "1500");
    EXPECT_EQ(bancada.caixas->Ultimo().Texto,
              "Carnê-leão informado é igual ao valor do imposto retido na fonte.\rVocê confirma?");
    EXPECT_DOUBLE_EQ(registro->GetImpComplementarPFImpPago(), 7);
    EXPECT_EQ(BancadaFicha::Foco(), ficha.ceCarneLeaoPFImpPago);

    // With Yes queued, the next Tab stores the 1500.
    bancada.caixas->Responder(mrYes);
    BancadaFicha::Tab(ficha.ceCarneLeaoPFImpPago);
    EXPECT_DOUBLE_EQ(registro->GetImpComplementarPFImpPago(), 1500);

    // Left again unchanged: asked again; Yes stores the amount and saves the record.
    registro->SetRendTribPFImpPago(33);
    bancada.caixas->Limpar();
    bancada.caixas->Responder(mrYes);
    BancadaFicha::Focar(ficha.ceCarneLeaoPFImpPago);
    BancadaFicha::Tab(ficha.ceCarneLeaoPFImpPago);
    // Exactly one question is asked: an unchanged value still triggers the question when the field
    // is left.
    EXPECT_EQ(bancada.caixas->Pedidos().size(), 1u);
    bancada.ReabrirDoDisco();
    registro = bancada.fachada->RecuperarRendImpostoPago(bancada.id);
    EXPECT_DOUBLE_EQ(registro->GetImpComplementarPFImpPago(), 1500);
    EXPECT_DOUBLE_EQ(registro->GetRendTribPFImpPago(), 33);
    bancada.Ativar(ficha);

    // The dependants' sheet compares with the dependants' withholding (none): no question.
    bancada.caixas->Limpar();
    TfmRendImpPagoDependente dependentes;
    bancada.Ativar(dependentes);
    BancadaFicha::Digitar(dependentes.ceCarneLeaoPFImpPago, "1500");
    EXPECT_TRUE(bancada.caixas->Textos().empty());
    // The dependants' amount goes to its own field and leaves the titular's 1500 alone.
    EXPECT_DOUBLE_EQ(registro->GetImpComplementarPFImpPagoDependentes(), 1500);
}

TEST(DemaisRendimentos, PendenciasFocamSeusCampos)
{
    BancadaFicha bancada(false);
    TfmRendImpPago ficha;
    bancada.AtivarPendencia(ficha, "13o. salário recebido por dependentes");
    // On the titular sheet, the 13th-salary label moves the focus to line index 3.
    EXPECT_EQ(BancadaFicha::Foco(), ficha.Linhas[3]);
    bancada.AtivarPendencia(ficha, "Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.Linhas[0]);
    TfmRendImpPagoDependente dependentes;
    bancada.AtivarPendencia(dependentes, "13o. salário recebido por dependentes");
    EXPECT_EQ(BancadaFicha::Foco(), dependentes.Linhas[3]);
}

} // namespace
