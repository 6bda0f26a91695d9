/*
 * Checks the tax-installment frame: a legal-entity income is added to create tax due, the frame is
 * enabled only when the declaration has tax to pay, and the Up key on the quota spin box raises
 * the count. The tests then check the upper bound, which notices appear and when, the quota value
 * label and the stored number of quotas after a reopen.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QSpinBox>

#include "forms/parcelamento/TfrParcelamentoImposto.h"
#include "model/declaracao/Declaracao.h"
#include "model/util/Formatador.h"
#include "widgets/TBevelLabel.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/ImpostoTeste.h"

namespace {

// Expected as the first notice the first time the count is changed.
const char* const kAvisoPagamento =
    "O pagamento da primeira quota ou quota única até a data de vencimento não sofre qualquer acréscimo. Nas "
    "demais quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC calculados de 01/05/2005 até o "
    "mês anterior ao do pagamento e 1% no mês do pagamento.";
// Expected whenever a raise is refused by the limit.
const char* const kLimite = "O imposto de valor igual ou superior a R$ 100,00 poderá ser pago em até 6 (seis) quotas, "
                            "desde que cada uma não seja inferior a R$ 50,00.";

class Parcelamento : public ::testing::Test {
protected:
    void Ativar(double rendimento)
    {
        // Passing 0 adds no income, which leaves a declaration without tax to pay.
        if (rendimento > 0)
            IncluirRendimentoPJ(*bancada.fachada, bancada.id, rendimento);
        // Enabled state is decided before activation from whether the declaration has tax to pay.
        frame.SetHabilitado(bancada.Decl().TemImpostoPagar());
        bancada.Ativar(frame);
    }
    void Subir()
    {
        QTest::keyClick(frame.eQuotasCompleta, Qt::Key_Up);
        // Lets the spin box's change handling run, so notices and storage are complete before the
        // checks.
        QApplication::processEvents();
    }

    BancadaFicha bancada;
    TfrParcelamentoImposto frame;
};

TEST_F(Parcelamento, SaldoPequenoPermiteUmaQuota)
{
    // With this income the balance allows only one quota: Up leaves the count at 1 and shows both
    // notices.
    Ativar(13300);
    EXPECT_EQ(frame.eQuotasCompleta->value(), 1);
    Subir();
    EXPECT_EQ(frame.eQuotasCompleta->value(), 1);
    EXPECT_EQ(bancada.caixas->Textos(), (std::vector<std::string>{kAvisoPagamento, kLimite}));
    EXPECT_EQ(bancada.Decl().GetNumeroQuotas(), 1);
}

TEST_F(Parcelamento, AvisoUmaSoVezEQuotasGravadas)
{
    Ativar(100000);
    Subir();
    Subir();
    EXPECT_EQ(frame.eQuotasCompleta->value(), 3);
    // Two raises produce only the payment notice, which shows it is given once.
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{kAvisoPagamento});
    const double saldo = bancada.Decl().CalcularSaldoImposto();
    EXPECT_GT(saldo, 300);
    EXPECT_EQ(frame.blValorQuota->BLabel()->text().toStdString(),
              Formatador::FormatarValor(bancada.Decl().CalcularValorQuota()));
    // Five more raises from 3 stop at 6, and the refused ones end with the limit notice.
    for (int i = 0; i < 5; ++i) Subir();
    EXPECT_EQ(frame.eQuotasCompleta->value(), 6);
    EXPECT_EQ(bancada.caixas->Ultimo().Texto, kLimite);

    bancada.Reabrir(frame);
    EXPECT_EQ(bancada.Decl().GetNumeroQuotas(), 6);
    EXPECT_EQ(frame.eQuotasCompleta->value(), 6);
}

TEST_F(Parcelamento, RestituicaoMostraSaldoZero)
{
    Ativar(0);
    EXPECT_EQ(frame.blSaldo->BLabel()->text(), "0,00");
    EXPECT_FALSE(frame.eQuotasCompleta->isEnabled());
}

} // namespace
