/*
 * Drives the dialogs for tax to pay and for refunds through one BancadaFicha fixture. Each test
 * arms a handler with QuandoAbrir before the call that opens the dialog, ConfirmarQuotas or
 * ObterDadosRestituicao. The handler works the dialog with simulated keys and clicks. The test
 * then checks the return value and the declaration's quotas or bank data, often after
 * ReabrirDoDisco, so only what reached the disk counts.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

#include "exchangeui/TfrImpostoPagar.h"
#include "exchangeui/TfrImpostoRestituir.h"
#include "forms/parcelamento/TfrParcelamentoImposto.h"
#include "model/declaracao/Declaracao.h"
#include "model/identificacao/Contribuinte.h"
#include "widgets/TGridBox.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/ImpostoTeste.h"

namespace {

class Dialogos : public ::testing::Test {
protected:
    // Returns the bank data held by the fixture's declaration, so the values that tests set before
    // opening a dialog are the ones the dialog starts from.
    InformacoesBancarias& Banco() { return *bancada.Decl().GetInformacoesBancarias(); }
    BancadaFicha bancada;
};

TEST_F(Dialogos, QuotasNaoSeCancelamEGravamAEscolha)
{
    IncluirRendimentoPJ(*bancada.fachada, bancada.id, 100000);
    BancadaFicha::QuandoAbrir<TfrImpostoPagar>([](TfrImpostoPagar& d) {
        // Neither Esc nor close() dismisses the payment dialog: it stays visible until OK is
        // clicked.
        QTest::keyClick(&d, Qt::Key_Escape);
        d.close();
        EXPECT_TRUE(d.isVisible());
        QSpinBox* quotas = d.Parcelamento()->eQuotasCompleta;
        EXPECT_TRUE(quotas->isEnabled());
        QTest::keyClick(quotas, Qt::Key_Up);
        QTest::mouseClick(d.findChild<QPushButton*>("bOK"), Qt::LeftButton);
    });
    // The dialog opens inside ConfirmarQuotas, and the handler above runs while it is shown.
    EXPECT_TRUE(ConfirmarQuotas(bancada.fachada, bancada.Decl()));
    bancada.ReabrirDoDisco();
    EXPECT_EQ(bancada.Decl().GetNumeroQuotas(), 2);
}

// With the address type set to 1, ObterDadosRestituicao succeeds without showing the refund
// dialog. Exactly one message box request is recorded, and the fixed bank, agency and check digit
// replace the preset account "999", which is left empty.
TEST_F(Dialogos, ExteriorRecebeNovaYorkSemDialogo)
{
    Contribuinte* contribuinte = bancada.fachada->RecuperarContribuinte(bancada.id);
    contribuinte->GetEndereco().SetTipoEndereco(1);
    bancada.fachada->SalvarContribuinte(bancada.id);
    Banco().SetContaCorrente("999");
    EXPECT_TRUE(ObterDadosRestituicao(*bancada.fachada, bancada.Decl()));
    EXPECT_EQ(bancada.caixas->Pedidos().size(), 1u);
    bancada.ReabrirDoDisco();
    EXPECT_EQ(Banco().GetCodigoBanco(), "001");
    EXPECT_EQ(Banco().GetCodigoAgencia(), "0686");
    EXPECT_EQ(Banco().GetDVAgencia(), "6");
    EXPECT_EQ(Banco().GetContaCorrente(), "");
}

TEST_F(Dialogos, BancoDesconhecidoAvisaOKSoComBancoValido)
{
    // The agency set here must survive the dialog unchanged, as the last check shows.
    Banco().SetCodigoAgencia("1234");
    BancadaFicha::QuandoAbrir<TfrImpostoRestituir>([this](TfrImpostoRestituir& d) {
        EXPECT_FALSE(d.bOK->isEnabled());
        BancadaFicha::Digitar(d.gbNumBanco, "998", false);
        // An unknown bank code brings exactly this one message and keeps OK disabled until a valid
        // code is typed.
        EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Código de Banco Inválido."});
        EXPECT_FALSE(d.bOK->isEnabled());
        BancadaFicha::Digitar(d.gbNumBanco, "001");
        EXPECT_TRUE(d.bOK->isEnabled());
        BancadaFicha::Digitar(d.eNumConta, "55555");
        QTest::mouseClick(d.bOK, Qt::LeftButton);
    });
    EXPECT_TRUE(ObterDadosRestituicao(*bancada.fachada, bancada.Decl()));
    EXPECT_EQ(Banco().GetCodigoBanco(), "001");
    EXPECT_EQ(Banco().GetContaCorrente(), "55555");
    EXPECT_EQ(Banco().GetCodigoAgencia(), "1234");
}

// A cancel stops the recording, and what was typed stays, on disk too: whether the last edit was
// left by the click on Cancelar or is still being typed in when Esc is pressed.
TEST_F(Dialogos, CancelarGuardaODigitado)
{
    struct Caso {
        const char* nome;
        const char* banco;
        const char* agencia;
        const char* dvAgencia;
        const char* conta;
        const char* dvConta;
        std::function<void(TfrImpostoRestituir&)> cancelar;
    };
    // Both cases use the same fixture in turn, so the second case overwrites the values the first
    // one stored.
    const Caso casos[] = {
        {"Cancelar", "001", "999", "1", "4321", "9",
         [](TfrImpostoRestituir& d) { QTest::mouseClick(d.bCancelar, Qt::LeftButton); }},
        {"Esc", "237", "55", "2", "777", "12", [](TfrImpostoRestituir& d) { QTest::keyClick(d.eDVConta, Qt::Key_Escape); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        bool mostrado = false;
        BancadaFicha::QuandoAbrir<TfrImpostoRestituir>([&](TfrImpostoRestituir& d) {
            mostrado = true;
            BancadaFicha::Digitar(d.gbNumBanco, caso.banco);
            BancadaFicha::Digitar(d.eNumAgencia, caso.agencia);
            BancadaFicha::Digitar(d.eDVAgencia, caso.dvAgencia);
            BancadaFicha::Digitar(d.eNumConta, caso.conta);
            // Typed with false, as the last edit still in progress, which the Esc case cancels
            // from this same field.
            BancadaFicha::Digitar(d.eDVConta, caso.dvConta, false);
            caso.cancelar(d);
        });
        // A cancel makes ObterDadosRestituicao return false, yet the typed values must still be
        // stored.
        EXPECT_FALSE(ObterDadosRestituicao(*bancada.fachada, bancada.Decl()));
        EXPECT_TRUE(mostrado);
        // Reopening from disk proves the cancelled values were written, not just kept in memory.
        bancada.ReabrirDoDisco();
        EXPECT_EQ(Banco().GetCodigoBanco(), caso.banco);
        EXPECT_EQ(Banco().GetCodigoAgencia(), caso.agencia);
        EXPECT_EQ(Banco().GetDVAgencia(), caso.dvAgencia);
        EXPECT_EQ(Banco().GetContaCorrente(), caso.conta);
        EXPECT_EQ(Banco().GetDVContaCorrente(), caso.dvConta);
    }
}

} // namespace
