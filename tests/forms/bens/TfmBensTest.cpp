/*
 * Exercises the asset sheet TfmBens through a fixture that sets the shared item-order preference
 * and activates the sheet on a bench. Tests type into its fields, press Tab or Shift+Tab, fire
 * navigator buttons and raise pending items, then compare the sheet's labels, where focus landed,
 * the texts the bench's message recorder collected and the assets the facade holds in document
 * order. Desativar, Reabrir and ReabrirDoDisco separate what the sheet shows from what was stored:
 * a blank asset the sheet started is not stored.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QLabel>
#include <QPlainTextEdit>

#include "forms/bens/TfmBens.h"
#include "widgets/TGrupoOpcoes.h"
#include "model/bens/Bem.h"
#include "model/util/TIni.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TDropDownGrid.h"
#include "widgets/TGridBox.h"
#include "widgets/TKIRUNavigator.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

class Bens : public ::testing::Test {
protected:
    // TIni::Referencia is shared by every test and OrdemPorCodigoFicaNasPreferencias changes it,
    // so each test sets item order again before the sheet is activated.
    Bens()
    {
        TIni::Referencia()->SetOrdBemItem(true);
        bancada.Ativar(ficha);
    }

    // Fetched anew on each call, in document order whatever order the sheet shows, so every check
    // sees the latest stored state.
    std::shared_ptr<IIteratorBem> Lista() { return bancada.fachada->RecuperarBens(bancada.id, Ordem::Documento); }
    // Types code, description and both values, then applies the Tab; the sheet then starts a new
    // asset, so lNumero goes from 1 to 2 after the first call.
    void Preencher(const QString& codigo, const QString& texto, const QString& anterior, const QString& atual)
    {
        BancadaFicha::Digitar(ficha.gbTipobem, codigo);
        BancadaFicha::Digitar(ficha.meDiscriminacao, texto);
        BancadaFicha::Digitar(ficha.ceValorAnoAnt, anterior);
        BancadaFicha::Digitar(ficha.ceValorAnoBase, atual);
        ficha.ProcessarTab();  // as the main window does after a Tab
    }

    // bancada is declared first, so it is built before ficha and outlives it; the constructor uses
    // both.
    BancadaFicha bancada;
    TfmBens ficha;
};

TEST_F(Bens, SemBensMostraOItem1EmBrancoESairNaoGuardaNada)
{
    EXPECT_EQ(ficha.lNumero->text(), "1");
    EXPECT_EQ(ficha.rbLocalizacao->ItemIndex(), 0);
    EXPECT_FALSE(ficha.gbPaises->isEnabled());
    EXPECT_EQ(ficha.bvlTotalanobase->BLabel()->text(), "0,00");
    // Leaving and reloading from disk shows that the blank item 1 was never stored.
    ficha.Desativar();
    bancada.ReabrirDoDisco();
    EXPECT_EQ(Lista()->Quantidade(), 0);
}

TEST_F(Bens, TabNoUltimoValorComecaOutroBemEOsValoresVoltamDoDisco)
{
    // The decimal comma makes 2500,5 the 2500.5 read back below.
    Preencher("11", "APARTAMENTO", "1000", "2500,5");
    EXPECT_EQ(ficha.lNumero->text(), "2");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.gbTipobem);
    EXPECT_EQ(ficha.gbTipobem->text(), "");
    EXPECT_EQ(ficha.bvlTotalanobase->BLabel()->text(), "2.500,50");
    Preencher("21", "CARRO", "", "300");
    EXPECT_EQ(ficha.lNumero->text(), "3");

    bancada.Reabrir(ficha);
    ASSERT_EQ(Lista()->Quantidade(), 2);
    const Bem& apartamento = *Lista()->Obter(0);
    EXPECT_EQ(apartamento.GetCodigo(), "11");
    EXPECT_EQ(apartamento.GetDiscriminacao(), "APARTAMENTO");
    EXPECT_DOUBLE_EQ(apartamento.GetValorAnoAnterior(), 1000);
    EXPECT_DOUBLE_EQ(apartamento.GetValorAnoAtual(), 2500.5);
    EXPECT_EQ(Lista()->Obter(1)->GetCodigo(), "21");
    EXPECT_EQ(ficha.gbTipobem->text(), "11");
    EXPECT_EQ(ficha.meDiscriminacao->toPlainText(), "APARTAMENTO");
    EXPECT_EQ(ficha.bvlTotalanoant->BLabel()->text(), "1.000,00");
    // 2500,50 + 300 = 2.800,50; CARRO's blank previous value adds 0, leaving 1.000,00.
    EXPECT_EQ(ficha.bvlTotalanobase->BLabel()->text(), "2.800,50");
}

TEST_F(Bens, Codigo62EscolheExteriorEAbreOsPaises)
{
    // Code 62 alone picks the second location, locks that choice and opens the country list;
    // Escape closes the list and leaves focus on the country box.
    BancadaFicha::Digitar(ficha.gbTipobem, "62", false);
    QApplication::processEvents();
    EXPECT_EQ(ficha.rbLocalizacao->ItemIndex(), 1);
    EXPECT_FALSE(ficha.rbLocalizacao->isEnabled());
    EXPECT_TRUE(ficha.gbPaises->isEnabled());
    EXPECT_TRUE(ficha.gbPaises->ListaAberta());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(ficha.gbPaises->ListaAberta());
    EXPECT_EQ(BancadaFicha::Foco(), ficha.gbPaises);

    // The country shows padded to three digits but is stored as the integer 69 on the asset coded
    // 62.
    BancadaFicha::Digitar(ficha.gbPaises, "69");
    EXPECT_EQ(ficha.gbPaises->text(), "069");
    EXPECT_FALSE(ficha.bvPais->BLabel()->text().isEmpty());
    EXPECT_EQ(Lista()->Obter(0)->GetCodigoPais(), 69);
    EXPECT_EQ(Lista()->Obter(0)->GetCodigo(), "62");

    BancadaFicha::Digitar(ficha.gbPaises, "998");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Código de pais inválido."});

    // Code 61 goes back to Brazil and fixes it; another code frees the choice.
    BancadaFicha::Digitar(ficha.gbTipobem, "61", false);
    EXPECT_EQ(ficha.rbLocalizacao->ItemIndex(), 0);
    EXPECT_FALSE(ficha.rbLocalizacao->isEnabled());
    EXPECT_FALSE(ficha.gbPaises->isEnabled());
    BancadaFicha::Digitar(ficha.gbTipobem, "11", false);
    EXPECT_TRUE(ficha.rbLocalizacao->isEnabled());
}

// Code 62 taken from the open list by Tab: the Tab is spent on the pick, which sent the focus to
// the country and opened its list; the country list stays open for the next key.
TEST_F(Bens, TabNaListaComCodigo62FicaNosPaises)
{
    // F4 opens the code list; the typed code and the Tab go to the list widget, not to the code
    // box.
    BancadaFicha::Focar(ficha.gbTipobem);
    QTest::keyClick(ficha.gbTipobem, Qt::Key_F4);
    ASSERT_TRUE(ficha.gbTipobem->ListaAberta());
    QTest::keyClicks(ficha.gbTipobem->Lista(), "62");
    QTest::keyClick(ficha.gbTipobem->Lista(), Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_FALSE(ficha.gbTipobem->ListaAberta());
    EXPECT_EQ(Lista()->Obter(0)->GetCodigo(), "62");
    EXPECT_TRUE(ficha.gbPaises->ListaAberta());
    EXPECT_EQ(BancadaFicha::Foco(), ficha.gbPaises->Lista());
    QTest::keyClick(ficha.gbPaises->Lista(), Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_EQ(BancadaFicha::Foco(), ficha.gbPaises);
}

// A country typed that is no whole number is told and stores 0; its digits are not read as a code.
TEST_F(Bens, PaisQueNaoEInteiroGuardaZero)
{
    BancadaFicha::Digitar(ficha.gbTipobem, "62", false);
    QApplication::processEvents();
    ASSERT_TRUE(ficha.gbPaises->ListaAberta());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QApplication::processEvents();
    ASSERT_EQ(BancadaFicha::Foco(), ficha.gbPaises);
    const std::vector<std::string> invalido{"Código de pais inválido."};
    // Each row is what is typed, the country stored and the boxes expected: 13x and x69 store 0
    // with one box though they hold digits, 1 3 is rejected for its blank, and 069 stores 69.
    const struct {
        const char* digitado;
        int guardado;
        std::vector<std::string> mensagens;
    } casos[] = {{"13", 13, {}}, {"13x", 0, invalido}, {"069", 69, {}}, {"x69", 0, invalido}, {"1 3", 0, invalido}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        // Cleared per case so only that input's box counts; every case writes over the same asset
        // 0.
        bancada.caixas->Limpar();
        BancadaFicha::Digitar(ficha.gbPaises, caso.digitado);
        EXPECT_EQ(bancada.caixas->Textos(), caso.mensagens);
        EXPECT_EQ(Lista()->Obter(0)->GetCodigoPais(), caso.guardado);
    }
}

// The code, the country and the description are stored and checked on every exit, changed or not.
TEST_F(Bens, SaidaSemMudarGuardaEConfere)
{
    // An asset with code 98, location 1 and country 998 is saved straight through the facade, past
    // the sheet's checks, and the sheet reactivated to show it, so each exit below meets values
    // never typed.
    auto bem = std::make_unique<Bem>();
    bem->SetCodigo("98");
    bem->SetLocalizacao(1);
    bem->SetCodigoPais(998);
    bancada.fachada->IncluirBem(bancada.id, std::move(bem));
    bancada.fachada->SalvarBens(bancada.id);
    bancada.Ativar(ficha);
    const std::pair<QWidget*, const char*> casos[] = {
        {ficha.gbTipobem, "Código de bem/direito em branco ou inválido."},
        {ficha.gbPaises, "Código de pais inválido."},
        {ficha.meDiscriminacao, "Discriminação do bem não pode ser omitida."},
    };
    // Each field is focused and left by Tab without typing: exactly its message must appear, and
    // focus must still leave the field.
    for (const auto& [campo, texto] : casos) {
        SCOPED_TRACE(texto);
        bancada.caixas->Limpar();
        BancadaFicha::Focar(campo);
        BancadaFicha::Tab(campo);
        EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{texto});
        EXPECT_NE(BancadaFicha::Foco(), campo);
    }

    // A code of the table left unchanged is stored and the asset saved.
    bancada.caixas->Limpar();
    BancadaFicha::Digitar(ficha.gbTipobem, "11");
    // Changed on the object from the list, not through the sheet; after the disk reload the test
    // expects 77, so the exit by Tab from the unchanged code box must have saved it.
    Lista()->Obter(0)->SetValorAnoAnterior(77);
    BancadaFicha::Focar(ficha.gbTipobem);
    BancadaFicha::Tab(ficha.gbTipobem);
    EXPECT_TRUE(bancada.caixas->Pedidos().empty()) << bancada.caixas->Ultimo().Texto;
    bancada.ReabrirDoDisco();
    EXPECT_EQ(Lista()->Obter(0)->GetCodigo(), "11");
    EXPECT_DOUBLE_EQ(Lista()->Obter(0)->GetValorAnoAnterior(), 77);
    bancada.Ativar(ficha);
}

// Shift+Tab from the last value of a blank new asset back to the navigator passes the blank
// description and code: one error box tells it, not one per field.
TEST_F(Bens, VoltarDeUmBemNovoEmBrancoDaUmaCaixa)
{
    BancadaFicha::Focar(ficha.ceValorAnoBase);
    // At most 10 Shift+Tabs, so a focus that never reaches the navigator ends the loop instead of
    // hanging; processEvents lets each focus change settle before the next key.
    for (int i = 0; i < 10 && BancadaFicha::Foco() != ficha.KIRUNavigator1; ++i) {
        QTest::keyClick(BancadaFicha::Foco(), Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
    }
    EXPECT_EQ(BancadaFicha::Foco(), ficha.KIRUNavigator1);
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Discriminação do bem não pode ser omitida."});
}

// Each way back (Shift+Tab) through a blank new asset tells its first blank field once, however
// the way before it ended: a Tab out of a field or into one, a click on a field, the record shown
// again.
TEST_F(Bens, CadaVoltaDeUmBemNovoEmBrancoDaSuaCaixa)
{
    const auto voltarAte = [](QWidget* ate) {
        for (int i = 0; i < 10 && BancadaFicha::Foco() != ate; ++i) {
            QTest::keyClick(BancadaFicha::Foco(), Qt::Key_Backtab, Qt::ShiftModifier);
            QApplication::processEvents();
        }
        EXPECT_EQ(BancadaFicha::Foco(), ate);
    };
    const std::string descricao = "Discriminação do bem não pode ser omitida.";
    const std::string codigo = "Código de bem/direito em branco ou inválido.";
    // avisado refers to descricao or codigo, both declared before the table, so they outlive every
    // row.
    const struct {
        const char* nome;
        QWidget* primeiraAte;  // where the first way back stops
        std::function<void()> entre;
        const std::string& avisado;  // the one box of the second way back
    } casos[] = {
        {"Tab out of the code box", ficha.gbTipobem, [this] { BancadaFicha::Tab(ficha.gbTipobem); }, codigo},
        {"Tab into the code box", ficha.KIRUNavigator1,
         [this] {
             for (int i = 0; i < 5 && BancadaFicha::Foco() != ficha.gbTipobem; ++i)
                 BancadaFicha::Tab(BancadaFicha::Foco());
             EXPECT_EQ(BancadaFicha::Foco(), ficha.gbTipobem);
         },
         codigo},
        {"click on a field", ficha.KIRUNavigator1,
         [this] {
             QTest::mouseClick(ficha.ceValorAnoBase, Qt::LeftButton);
             QApplication::processEvents();
         },
         descricao},
        {"record shown again", ficha.KIRUNavigator1,
         [this] {
             ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbInsert);
             BancadaFicha::Focar(ficha.ceValorAnoBase);
         },
         descricao},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Each case reactivates the sheet on a blank new asset and clears boxes after focusing.
        // The first way back always tells the blank description; after the step between, a Tab out
        // of or into the code box makes the second way back tell the code, the other two the
        // description.
        bancada.Ativar(ficha);
        BancadaFicha::Focar(ficha.ceValorAnoBase);
        bancada.caixas->Limpar();
        voltarAte(caso.primeiraAte);
        EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{descricao});
        caso.entre();
        bancada.caixas->Limpar();
        voltarAte(ficha.KIRUNavigator1);
        EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{caso.avisado});
    }
    EXPECT_EQ(Lista()->Quantidade(), 0);
}

TEST_F(Bens, ExcluirOUnicoBemPerguntaEDeixaUmEmBranco)
{
    Preencher("11", "CASA", "10", "20");
    ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbFirst);
    // The answer is queued before the delete so its confirmation box gets yes.
    bancada.caixas->Responder(mrYes);
    ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbDelete);
    EXPECT_EQ(bancada.caixas->Ultimo().Texto, "Deseja excluir este bem?");
    EXPECT_EQ(ficha.gbTipobem->text(), "");
    EXPECT_EQ(ficha.bvlTotalanoant->BLabel()->text(), "0,00");
    ficha.Desativar();
    bancada.ReabrirDoDisco();
    EXPECT_EQ(Lista()->Quantidade(), 0);
}

// After a search a real asset is shown: leaving drops only the blank one the sheet started.
TEST_F(Bens, PesquisaDepoisDeNovoBemSairGuardaOItem1)
{
    Preencher("11", "CASA", "10", "20");
    // Searching for item 1 moves the sheet from the blank new asset to CASA, coded 11.
    BancadaFicha::Digitar(ficha.ePesquisar, "1", false);
    EXPECT_EQ(ficha.gbTipobem->text(), "11");
    bancada.Reabrir(ficha);
    ASSERT_EQ(Lista()->Quantidade(), 1);
    EXPECT_EQ(Lista()->Obter(0)->GetDiscriminacao(), "CASA");
}

// Without the preference the sheet opens ordered by code, the code search shown.
TEST_F(Bens, OrdemPorCodigoFicaNasPreferencias)
{
    Preencher("21", "CARRO", "1", "1");
    Preencher("11", "CASA", "1", "1");
    BancadaFicha::Clicar(ficha.rbCodigo);
    EXPECT_FALSE(TIni::Referencia()->GetOrdBemItem());
    EXPECT_TRUE(ficha.gbPesquisa->isVisible());
    EXPECT_FALSE(ficha.ePesquisar->isVisible());
    bancada.Reabrir(ficha);
    EXPECT_TRUE(ficha.rbCodigo->isChecked());
    EXPECT_EQ(ficha.gbTipobem->text(), "21");  // the first of the document, the list in code order
    ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbFirst);
    // nbFirst goes to the first in code order: 11 before 21.
    EXPECT_EQ(ficha.gbTipobem->text(), "11");
    BancadaFicha::Clicar(ficha.rbNroitem);
    EXPECT_TRUE(TIni::Referencia()->GetOrdBemItem());
}

TEST_F(Bens, PendenciasLevamAoBemEAoCampo)
{
    Preencher("21", "CARRO", "1", "1");
    // The second asset has a blank description; the previous values total 1 + 1 = 2,00 wherever
    // the sheet lands.
    Preencher("11", "", "1", "1");
    ficha.Desativar();
    const std::pair<const char*, QWidget*> casos[] = {
        {"Tipo do Bem ou Direito", ficha.gbTipobem},
        {"Localizacao do bem ou direito", ficha.rbLocalizacao},
        {"Código do país onde se localiza o bem", ficha.gbPaises},
        {"Descricao do bem ou direito", ficha.meDiscriminacao},
        {"Valor do Bem ou Direito no ano anterior", ficha.ceValorAnoAnt},
        {"Valor do Bem ou Direito no ano atual", ficha.ceValorAnoBase},
    };
    for (const auto& [rotulo, controle] : casos) {
        // Each pending field, pointing at item 2, must open the sheet on that asset (code 11) with
        // focus on its control; Desativar between rows makes each activation start afresh.
        Pendencia pendencia;
        pendencia.SetCampo(rotulo);
        pendencia.SetItem(2);
        ficha.AtivarPendencia(&bancada.janela, bancada.id, pendencia);
        EXPECT_EQ(ficha.GetControleFoco(), controle) << rotulo;
        EXPECT_EQ(ficha.gbTipobem->text(), "11") << rotulo;
        EXPECT_EQ(ficha.bvlTotalanoant->BLabel()->text(), "2,00") << rotulo;
        ficha.Desativar();
    }
    Pendencia alem;
    alem.SetCampo("Tipo do Bem ou Direito");
    // Item 9 is past the two stored assets; the sheet lands on item 2, the last of them, instead
    // of failing.
    alem.SetItem(9);
    ficha.AtivarPendencia(&bancada.janela, bancada.id, alem);
    EXPECT_EQ(ficha.lNumero->text(), "2");
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "Outro"), ECampoPendenteNaoTratado);
}

// The caption under "Repetir": one on an ordinary load, another on the way to a pending item.
TEST_F(Bens, LegendaDoRepetirNaCargaENaPendencia)
{
    // The caption is set on each activation: the pending path gives the other text, and an
    // ordinary Ativar restores the load's text.
    const QString carga = QStringLiteral("Repete em 31/12/2004 o valor em reais de 31/12/2003");
    EXPECT_EQ(ficha.lRepetir->text(), carga);
    Preencher("21", "CARRO", "1", "1");
    ficha.Desativar();
    Pendencia pendencia;
    pendencia.SetCampo("Valor do Bem ou Direito no ano atual");
    pendencia.SetItem(1);
    ficha.AtivarPendencia(&bancada.janela, bancada.id, pendencia);
    EXPECT_EQ(ficha.lRepetir->text(), QStringLiteral("Repete em 31/12/2004 o valor de 31/12/2003 (R$)"));
    ficha.Desativar();
    bancada.Ativar(ficha);
    EXPECT_EQ(ficha.lRepetir->text(), carga);
}

} // namespace
