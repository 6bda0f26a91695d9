/*
 * Drives the payments sheet through a test bench: each test types into its controls, tabs away,
 * then checks what the facade has stored for the declaration, what the bench's message-box
 * recorder caught and where focus landed. The fixture changes a TIni setting and activates the
 * sheet before every test. Lista reads the payments back from the facade, so checks see stored
 * state rather than widget text. Dialogs the sheet opens are answered by an EsperarDialogo
 * callback, which is registered before the keystroke that opens them. Reabrir reloads the sheet,
 * so a test can confirm that values survive a reopen.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "forms/dependentes/TfmDependentesAlimentandos.h"
#include "forms/pagamentos/TfmPagtos.h"
#include "forms/pagamentos/TfrPagamentosQuadro.h"
#include "model/dependentes/Dependente.h"
#include "model/pagamentos/Pagamento.h"
#include "model/util/TIni.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TGridBox.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/EsperarDialogo.h"
#include "tests/apoio/ParadasTab.h"

namespace {

class Pagamentos : public ::testing::Test {
protected:
    Pagamentos()
    {
        // The setting is changed before Ativar, so the sheet already sees it when it is activated.
        TIni::Referencia()->SetOrdPagamentoItem(true);
        bancada.Ativar(ficha);
    }

    // A fresh iterator is asked for on every call, so each use reflects what is stored at that
    // moment; this is why the test at 89 can poll it in a loop.
    std::shared_ptr<IIteratorPagamento> Lista()
    {
        return bancada.fachada->RecuperarPagamentos(bancada.id, Ordem::Documento);
    }

    // The dependant "ANA SOUZA", key 7.
    void IncluirAna()
    {
        // Key 7 is the value the dependant tests later expect in the payment after choosing her in
        // the dialog.
        auto dependente = std::make_unique<Dependente>();
        dependente->SetChaveBeneficiario(7);
        dependente->SetNome("ANA SOUZA");
        bancada.fachada->IncluirDependente(bancada.id, std::move(dependente));
    }

    BancadaFicha bancada;
    TfmPagtos ficha;
};

TEST_F(Pagamentos, TabNaParcelaComecaOutroPagamentoEOsValoresVoltamDoDisco)
{
    BancadaFicha::Digitar(ficha.gbTipopagto, "01");
    // Code 01 sends focus straight from the code box to the beneficiary's name.
    EXPECT_EQ(BancadaFicha::Foco(), ficha.leNomebenef);  // the person's field is hidden
    BancadaFicha::Digitar(ficha.leNomebenef, "ESCOLA  X");
    BancadaFicha::Digitar(ficha.eCnpjcpf, "11222333000181");
    EXPECT_EQ(ficha.eCnpjcpf->text(), "11.222.333/0001-81");
    BancadaFicha::Digitar(ficha.ceValorPago, "1000");
    BancadaFicha::Digitar(ficha.ceValorDedutivel, "100");
    // Tab on the last field starts payment number 2 and returns focus to the code box, with no
    // message box raised.
    ficha.ProcessarTab();
    EXPECT_EQ(ficha.lNumero->text(), "2");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.gbTipopagto);
    EXPECT_TRUE(bancada.caixas->Textos().empty());

    bancada.Reabrir(ficha);
    // Exactly one payment is read back, so the second payment that Tab started adds nothing to the
    // stored list.
    ASSERT_EQ(Lista()->Quantidade(), 1);
    const Pagamento& p = *Lista()->Primeiro();
    EXPECT_EQ(p.GetCodigo(), "01");
    EXPECT_EQ(p.GetNome(), "ESCOLA X");
    EXPECT_EQ(p.GetNIBeneficiario(), "11222333000181");
    EXPECT_DOUBLE_EQ(p.GetValorPago(), 1000);
    EXPECT_DOUBLE_EQ(p.GetValorDedutivel(), 100);
}

TEST_F(Pagamentos, Codigo03AbreOEscolhedorE10LimpaODependente)
{
    IncluirAna();

    // Registered before typing 03 because leaving the code box opens the chooser. The callback
    // checks the title, the enabled OK button, the hidden Add button and the single listed
    // dependant, then picks her and confirms.
    EsperarDialogo<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos& d) {
        EXPECT_EQ(d.windowTitle(), "Despesas com instrução do dependente");
        EXPECT_TRUE(d.btOk->isEnabled());
        EXPECT_FALSE(d.btAdicionar->isVisible());
        ASSERT_EQ(d.gridDependentes->rowCount(), 1);
        EXPECT_EQ(d.gridDependentes->item(0, 1)->text(), "ANA SOUZA");
        d.gridDependentes->selectRow(0);
        d.btOk->click();
    });
    BancadaFicha::Digitar(ficha.gbTipopagto, "03");
    // Polls at most 200 times, 5 ms apart (about one second), until the chosen key reaches the
    // stored payment.
    for (int i = 0; i < 200 && Lista()->Primeiro()->GetChaveDependente() == 0; ++i)
        QTest::qWait(5);
    EXPECT_EQ(Lista()->Primeiro()->GetChaveDependente(), 7);
    EXPECT_EQ(ficha.leNomeDependenteAlimentando->text(), "ANA SOUZA");
    EXPECT_EQ(bancada.janela.focusWidget(), ficha.leNomebenef);

    // Switching to code 10 must clear the stored dependant key to 0, hide the dependant's field
    // and enable the non-deductible value.
    BancadaFicha::Digitar(ficha.gbTipopagto, "10", false);
    EXPECT_EQ(Lista()->Primeiro()->GetChaveDependente(), 0);
    EXPECT_FALSE(ficha.leNomeDependenteAlimentando->isVisible());
    EXPECT_TRUE(ficha.ceValorDedutivel->isEnabled());
    BancadaFicha::Digitar(ficha.ceValorDedutivel, "5");
    // Under code 17 the non-deductible field is disabled, and the 5 typed under code 10 is stored
    // as 0.
    BancadaFicha::Digitar(ficha.gbTipopagto, "17", false);
    EXPECT_FALSE(ficha.ceValorDedutivel->isEnabled());
    EXPECT_DOUBLE_EQ(Lista()->Primeiro()->GetValorDedutivel(), 0);
}

// Shift+Tab from the beneficiary's name goes back past the dependant's field: it lands there
// without opening the chooser, and the next Shift+Tab reaches the code.
TEST_F(Pagamentos, ShiftTabPassaPeloDependenteSemAbrirOEscolhedor)
{
    IncluirAna();
    EsperarDialogo<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos& d) {
        d.gridDependentes->selectRow(0);
        d.btOk->click();
    });
    BancadaFicha::Digitar(ficha.gbTipopagto, "03");
    // The chooser's answer arrives after the dialog closes, so the test waits for key 7 instead of
    // reading it at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return Lista()->Primeiro()->GetChaveDependente() == 7; }));
    // Reactivates the bench window after the dialog, so keyboard focus and the key clicks go to
    // it.
    QApplication::setActiveWindow(&bancada.janela);
    ASSERT_TRUE(QTest::qWaitFor([&] { return BancadaFicha::Foco() == ficha.leNomebenef; }));

    int abertas = 0;
    // The watcher counts every opening of the chooser in abertas, which must stay 0 across both
    // Shift+Tabs.
    ParadasTab::Vigia vigia(&bancada.janela, abertas);
    QTest::keyClick(ficha.leNomebenef, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::setActiveWindow(&bancada.janela);
    EXPECT_TRUE(QTest::qWaitFor([&] { return BancadaFicha::Foco() == ficha.leNomeDependenteAlimentando; }));
    QTest::keyClick(bancada.janela.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::setActiveWindow(&bancada.janela);
    EXPECT_TRUE(QTest::qWaitFor([&] { return BancadaFicha::Foco() == ficha.gbTipopagto; }));
    EXPECT_EQ(abertas, 0);
    EXPECT_EQ(Lista()->Primeiro()->GetChaveDependente(), 7);
}

// A code outside the table is refused and the payment keeps its code; code 15 tells its notice on
// every exit from the box, changed or not.
TEST_F(Pagamentos, CodigoInvalidoRecusadoE15AvisaEmCadaSaida)
{
    const std::string invalido = "Código de pagamentos e doações em branco ou inválido";
    BancadaFicha::Digitar(ficha.gbTipopagto, "01");
    bancada.caixas->Limpar();
    BancadaFicha::Focar(ficha.gbTipopagto);
    // Selecting everything first lets the single "9" replace "01", producing a code outside the
    // table.
    ficha.gbTipopagto->selectAll();
    QTest::keyClicks(ficha.gbTipopagto, "9");
    BancadaFicha::Tab(ficha.gbTipopagto);
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{invalido + "."});
    EXPECT_EQ(ficha.bvlTipopagto->BLabel()->text().toStdString(), invalido);
    EXPECT_EQ(Lista()->Primeiro()->GetCodigo(), "01");

    // Pass 0 changes the code to 15; pass 1 enters the box and leaves it unchanged. Each pass must
    // raise exactly one "Atenção" notice.
    for (int saida = 0; saida < 2; ++saida) {
        SCOPED_TRACE(saida);
        bancada.caixas->Limpar();
        if (saida == 0)
            BancadaFicha::Digitar(ficha.gbTipopagto, "15");
        else {
            BancadaFicha::Focar(ficha.gbTipopagto);
            BancadaFicha::Tab(ficha.gbTipopagto);
        }
        ASSERT_EQ(bancada.caixas->Pedidos().size(), 1u);
        EXPECT_EQ(bancada.caixas->Ultimo().Titulo, "Atenção");
        EXPECT_NE(bancada.caixas->Ultimo().Texto.find("Declaração de KIRU, observado o limite de 6%"), std::string::npos);
        EXPECT_EQ(Lista()->Primeiro()->GetCodigo(), "15");
    }
}

// Leaving the box with code 15 tells the notice first; the code is stored after it, and reaches
// the disk with the sheet.
TEST_F(Pagamentos, Codigo15AvisaAntesDeGuardar)
{
    // Path of the declaration's file in the bench's folder, read raw to see what has reached the
    // disk.
    const std::string arquivo = DeclaracaoDisco::Arquivo("DEC", "11144477735");
    BancadaFicha::Digitar(ficha.gbTipopagto, "01");
    BancadaFicha::Digitar(ficha.leNomebenef, "FUNDO MUNICIPAL");
    // Typing the name has already written code 01 to disk, which gives a baseline for the snapshot
    // below.
    ASSERT_NE(bancada.pasta.Ler(arquivo).find("Codigo=\"01\""), std::string::npos);
    bancada.caixas->Limpar();
    std::vector<std::string> noAviso;
    // Copies the file at the moment the notice is shown; if it still holds 01 and not 15, the
    // notice came before the save.
    bancada.caixas->AoExibir = [&](const PedidoDialogo&) { noAviso.push_back(bancada.pasta.Ler(arquivo)); };
    BancadaFicha::Digitar(ficha.gbTipopagto, "15");
    ASSERT_EQ(noAviso.size(), 1u);
    EXPECT_EQ(noAviso[0].find("Codigo=\"15\""), std::string::npos);
    EXPECT_NE(noAviso[0].find("Codigo=\"01\""), std::string::npos);
    // Cleared before reopening, so later dialogs do not append to the captured local vector.
    bancada.caixas->AoExibir = {};
    bancada.Reabrir(ficha);
    EXPECT_EQ(Lista()->Primeiro()->GetCodigo(), "15");
}

TEST_F(Pagamentos, PrevidenciaAcimaDe12PorCentoMostraODemonstrativo)
{
    BancadaFicha::Digitar(ficha.gbTipopagto, "13");
    bool mostrado = false;
    // Registered after code 13 because the demonstrative appears when the paid value is left. With
    // 1000 paid and no other data, entries 0 and 2 read 1.000,00 and entry 4 reads 0,00.
    EsperarDialogo<TfrPagamentosQuadro>([&](TfrPagamentosQuadro& q) {
        mostrado = true;
        EXPECT_EQ(q.windowTitle(), "Limite de Contribuição à Previdência Privada e FAPI");
        ASSERT_EQ(q.lValores.size(), 5u);
        EXPECT_EQ(q.lValores[0]->text(), "1.000,00");
        EXPECT_EQ(q.lValores[2]->text(), "1.000,00");
        EXPECT_EQ(q.lValores[4]->text(), "0,00");
        q.accept();
    });
    BancadaFicha::Digitar(ficha.ceValorPago, "1000");
    EXPECT_TRUE(mostrado);
    // Accepting the demonstrative still keeps the typed value stored.
    EXPECT_DOUBLE_EQ(Lista()->Primeiro()->GetValorPago(), 1000);
}

TEST_F(Pagamentos, PendenciasLevamAoCampo)
{
    BancadaFicha::Digitar(ficha.gbTipopagto, "05", false);
    // Each pending label is paired with the control that must receive focus when that pendency is
    // activated.
    const std::pair<const char*, QWidget*> casos[] = {
        {"Código do Pagamento", ficha.gbTipopagto},
        {"CPF/CNPJ do Beneficiário", ficha.eCnpjcpf},
        {"Nome do Beneficiário", ficha.leNomebenef},
        {"Valor do Pagamento ou Doação", ficha.ceValorPago},
        {"Valor da parcela não dedutível ou reemboldada", ficha.ceValorDedutivel},
        {"Nome do Dependente / Alimentando", ficha.leNomeDependenteAlimentando},
    };
    for (const auto& [rotulo, controle] : casos) {
        // Deactivating before each case makes every activation start from a fresh state instead of
        // the previous focus.
        ficha.Desativar();
        bancada.AtivarPendencia(ficha, rotulo);
        EXPECT_EQ(ficha.GetControleFoco(), controle) << rotulo;
    }
    ficha.Desativar();
    // A label outside the sheet's list throws instead of being ignored.
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "Outro"), ECampoPendenteNaoTratado);
}

} // namespace
