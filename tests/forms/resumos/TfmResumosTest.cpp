/*
 * Tests for the summary sheets of complete and simplified declarations. They cover the income and
 * tax figures, the refund bank block, installment quotas and how figures are read by assistive
 * technology. Helpers seed the facade with one saved holder's income, switch the address abroad or
 * back, and read a TBevelLabel by object name. Most figures are compared with the model's own
 * calculation formatted by Formatador, so the tests carry no tax table. Sheets are deactivated
 * before the same declaration is loaded under another condition.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>

#include "forms/parcelamento/TfrParcelamentoImposto.h"
#include "forms/resumos/TBlocoBanco.h"
#include "forms/resumos/TfmResumoCompleta.h"
#include "forms/resumos/TfmResumoSimples.h"
#include "model/declaracao/Declaracao.h"
#include "model/identificacao/Contribuinte.h"
#include "model/rendpj/RendPJ.h"
#include "model/util/Formatador.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TGridBox.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

// Income from a legal entity with its withholding: below the exemption it is all refunded.
void Renda(BancadaFicha& b, double rendimento, double retido)
{
    // Ownership of the record moves into the facade. Saving at once puts it on disk, so sheets
    // activated afterwards load it.
    auto pj = std::make_unique<RendPJ>();
    pj->SetRendimentoPJ(rendimento);
    pj->SetImpostoRetidoFonte(retido);
    b.fachada->IncluirRendimentoPJ(b.id, std::move(pj), false);
    b.fachada->SalvarRendimentosPJ(b.id, false);
}

void Exterior(BancadaFicha& b, bool exterior)
{
    // Abroad sets address type 1, otherwise 0. This changes the stored contributor, and sheets see
    // the change on their next activation.
    b.fachada->RecuperarContribuinte(b.id)->GetEndereco().SetTipoEndereco(exterior ? 1 : 0);
}

QString Texto(QWidget& ficha, const char* nome)
{
    // A missing label yields "?", so a wrong object name fails the comparison instead of
    // dereferencing null.
    auto* rotulo = ficha.findChild<TBevelLabel*>(nome);
    return rotulo ? rotulo->BLabel()->text() : QString("?");
}

// Every figure of the sheet, as assistive technology reads it, is the text it shows.
void FigurasLidasComoMostradas(QWidget& ficha)
{
    // Every bevel label on the sheet is checked, including ones not asserted elsewhere. Both the
    // accessible Value and the accessible Name must equal the visible text, and the object name is
    // printed on failure.
    for (TBevelLabel* figura : ficha.findChildren<TBevelLabel*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(figura);
        EXPECT_EQ(a->text(QAccessible::Value).toStdString(), figura->BLabel()->text().toStdString())
            << figura->objectName().toStdString();
        EXPECT_EQ(a->text(QAccessible::Name).toStdString(), figura->BLabel()->text().toStdString())
            << figura->objectName().toStdString();
    }
}

// The order is bank, branch, branch check digit, account, account check digit, matching the
// vectors the tests compare against.
std::vector<QString> Banco(const TBlocoBanco& b)
{
    return {b.gbBanco->text(), b.eAgencia->text(), b.eDVAgencia->text(), b.eConta->text(), b.eDVConta->text()};
}

TEST(ResumoCompleta, FigurasSaoAsDoModelo)
{
    BancadaFicha bancada;
    Renda(bancada, 30000, 2500);
    TfmResumoCompleta rendimentos;
    bancada.Ativar(rendimentos);
    // The calculation runs on the same declaration after the sheet is loaded. For example,
    // 30.000,00 of income and 2.500,00 withheld are shown verbatim, while the derived totals come
    // from c.
    CalculosResumoCompleta c(bancada.id);
    bancada.fachada->CalcularResumoCompleta(c);
    EXPECT_EQ(Texto(rendimentos, "blRendPJTitular"), "30.000,00");
    EXPECT_EQ(Texto(rendimentos, "blTotalRendimentos"), QString::fromStdString(Formatador::FormatarValor(c.GetTotalRendTributaveis())));
    EXPECT_EQ(Texto(rendimentos, "blTotalDeducoes"), QString::fromStdString(Formatador::FormatarValor(c.GetTotalDeducoes())));
    EXPECT_EQ(Texto(rendimentos, "blRendExterior"), "0,00");
    FigurasLidasComoMostradas(rendimentos);

    TfmResumoCalculo calculo;
    bancada.Ativar(calculo);
    EXPECT_EQ(Texto(calculo, "blImpostoDevido"), QString::fromStdString(Formatador::FormatarValor(c.GetImpostoDevido())));
    EXPECT_EQ(Texto(calculo, "blRetidoTitular"), "2.500,00");
    EXPECT_EQ(Texto(calculo, "blImpostoRestituir"), QString::fromStdString(Formatador::FormatarValor(c.GetImpostoRestituir())));
    FigurasLidasComoMostradas(calculo);
    // The calculation sheet is released before the other-information sheet is activated on the
    // same bench.
    calculo.Desativar();

    TfmResumoOutras outras;
    bancada.Ativar(outras);
    EXPECT_EQ(Texto(outras, "blIsentos"), "0,00");
}

// Done-when of the bank block on the calculation sheet: the fixed branch abroad, then empty
// and editable fields in Brazil; typed data reach the disk.
TEST(ResumoCompleta, BancoDaRestituicaoConformeOEndereco)
{
    // Abroad, the block shows a fixed bank and branch with empty, disabled account fields. In
    // Brazil all five fields start empty and enabled, and typed values reach the declaration after
    // reopening.
    BancadaFicha bancada;
    Renda(bancada, 10000, 1000);
    Exterior(bancada, true);
    TfmResumoCalculo ficha;
    bancada.Ativar(ficha);
    EXPECT_EQ(Banco(*ficha.Banco), (std::vector<QString>{"001", "0686", "6", "", ""}));
    EXPECT_FALSE(ficha.Banco->eConta->isEnabled());
    ficha.Desativar();

    // Switching only takes effect on the next Ativar, so the sheet is deactivated first.
    Exterior(bancada, false);
    bancada.Ativar(ficha);
    EXPECT_EQ(Banco(*ficha.Banco), (std::vector<QString>{"", "", "", "", ""}));
    EXPECT_TRUE(ficha.Banco->eConta->isEnabled());
    BancadaFicha::Digitar(ficha.Banco->gbBanco, "001");
    BancadaFicha::Digitar(ficha.Banco->eAgencia, "0686");
    BancadaFicha::Digitar(ficha.Banco->eDVAgencia, "6");
    BancadaFicha::Digitar(ficha.Banco->eConta, "12345");
    BancadaFicha::Digitar(ficha.Banco->eDVConta, "9");
    bancada.Reabrir(ficha);
    // A resident's own account at that branch is kept.
    EXPECT_EQ(Banco(*ficha.Banco), (std::vector<QString>{"001", "0686", "6", "12345", "9"}));
    EXPECT_EQ(bancada.Decl().GetInformacoesBancarias()->GetContaCorrente(), "12345");
}

TEST(ResumoCompleta, SemRestituicaoBancoDesabilitadoELimpo)
{
    // No income is seeded, so there is no refund. The preset bank code "237" is disabled on screen
    // and erased from the declaration when the sheet is saved.
    BancadaFicha bancada;
    bancada.Decl().GetInformacoesBancarias()->SetCodigoBanco("237");
    TfmResumoCalculo ficha;
    bancada.Ativar(ficha);
    EXPECT_FALSE(ficha.Banco->gbBanco->isEnabled());
    bancada.Reabrir(ficha);
    EXPECT_EQ(bancada.Decl().GetInformacoesBancarias()->GetCodigoBanco(), "");
}

// 13.229,34 taxable income leaves a balance of 80,00: a single quota.
TEST(ResumoCompleta, SaldoDe80VoltaParaUmaQuota)
{
    // A balance of 80,00 is below the 100,00 minimum for installments, so the quota spinner stays
    // at 1 and its step raises the rule as a message. Limpar drops earlier messages, so back() is
    // the one raised by stepUp.
    BancadaFicha bancada;
    Renda(bancada, 13229.34, 0);
    TfmResumoCalculo ficha;
    bancada.Ativar(ficha);
    TfrParcelamentoImposto* parcelamento = ficha.Parcelamento();
    ASSERT_NE(parcelamento, nullptr);
    EXPECT_EQ(parcelamento->blSaldo->BLabel()->text(), "80,00");
    EXPECT_TRUE(parcelamento->eQuotasCompleta->isEnabled());
    bancada.caixas->Limpar();
    parcelamento->eQuotasCompleta->stepUp();
    EXPECT_EQ(parcelamento->eQuotasCompleta->value(), 1);
    EXPECT_EQ(bancada.caixas->Textos().back(),
              "O imposto de valor igual ou superior a R$ 100,00 poderá ser pago em até 6 (seis) quotas, desde que "
              "cada uma não seja inferior a R$ 50,00.");
}

TEST(ResumoSimples, SaldoDe80VoltaParaUmaQuota)
{
    BancadaFicha bancada(false);
    // Simplified declaration: 16.536,68 of income leads to the same 80,00 balance and the same
    // single-quota rule.
    Renda(bancada, 16536.68, 0);
    TfmResumoSimples ficha;
    bancada.Ativar(ficha);
    EXPECT_EQ(Texto(ficha, "blSaldoPagar"), "80,00");
    EXPECT_TRUE(ficha.seQuotasSimples->isEnabled());
    bancada.caixas->Limpar();
    ficha.seQuotasSimples->stepUp();
    EXPECT_EQ(ficha.seQuotasSimples->value(), 1);
    EXPECT_EQ(bancada.caixas->Textos().back(),
              "O imposto de valor igual ou superior a R$ 100,00 poderá ser pago em até 6 (seis) quotas, desde que "
              "cada uma não seja inferior a R$ 50,00.");
}

TEST(ResumoSimples, RestituicaoNoExteriorEDepoisNoBrasil)
{
    // A refund of 1.000,00 leaves nothing to split, so quotas are disabled. Abroad, the bank block
    // is fixed and disabled. Back in Brazil it empties, and a typed account is saved.
    BancadaFicha bancada(false);
    Renda(bancada, 10000, 1000);
    Exterior(bancada, true);
    TfmResumoSimples ficha;
    bancada.Ativar(ficha);
    EXPECT_EQ(Texto(ficha, "blImpostoRestituir"), "1.000,00");
    EXPECT_FALSE(ficha.seQuotasSimples->isEnabled());
    EXPECT_EQ(Banco(*ficha.Banco), (std::vector<QString>{"001", "0686", "6", "", ""}));
    EXPECT_FALSE(ficha.Banco->eAgencia->isEnabled());
    ficha.Desativar();
    Exterior(bancada, false);
    bancada.Ativar(ficha);
    EXPECT_EQ(Banco(*ficha.Banco), (std::vector<QString>{"", "", "", "", ""}));
    BancadaFicha::Digitar(ficha.Banco->eConta, "777");
    bancada.Reabrir(ficha);
    EXPECT_EQ(bancada.Decl().GetInformacoesBancarias()->GetContaCorrente(), "777");
}

TEST(Transportes, ZerosSemDemonstrativos)
{
    // With no statements, every transported figure is 0,00 and the sheet holds no line edit to
    // type into.
    BancadaFicha bancada(false);
    TfmTransportes ficha;
    bancada.Ativar(ficha);
    for (TBevelLabel* rotulo : ficha.findChildren<TBevelLabel*>()) EXPECT_EQ(rotulo->BLabel()->text(), "0,00");
    EXPECT_EQ(ficha.findChildren<QLineEdit*>().size(), 0);
}

} // namespace
