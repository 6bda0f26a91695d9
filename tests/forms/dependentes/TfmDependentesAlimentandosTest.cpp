#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "forms/dependentes/TFmEditarNomeDependenteAlimentando.h"
#include "forms/dependentes/TfmDependentesAlimentandos.h"
#include "model/alimentandos/Alimentando.h"
#include "model/alimentandos/IIteratorAlimentandos.h"
#include "model/comum/PercursoLista.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/EsperarDialogo.h"

namespace {

void Nomear(const QString& nome)
{
    EsperarDialogo<TFmEditarNomeDependenteAlimentando>([nome](TFmEditarNomeDependenteAlimentando& editor) {
        QTest::keyClicks(editor.eNome, nome);
        editor.btOk->click();
    });
}

TEST(EscolhedorAlimentandos, NomeEmBrancoNaoAcrescentaEExcluirDesabilita)
{
    BancadaFicha bancada;
    EsperarDialogo<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos& d) {
        EXPECT_EQ(d.windowTitle(), "Despesas com instrução do alimentando");
        EXPECT_FALSE(d.btOk->isEnabled());
        EXPECT_FALSE(d.btEditar->isEnabled());
        // Editar and Excluir on the empty row do nothing.
        d.btExcluir->click();
        Nomear("   ");
        d.btAdicionar->click();
        EXPECT_EQ(d.gridDependentes->item(0, 0), nullptr);
        EXPECT_FALSE(d.btOk->isEnabled());
        Nomear("MARIA SILVA");
        d.btAdicionar->click();
        ASSERT_EQ(d.gridDependentes->rowCount(), 1);
        EXPECT_EQ(d.gridDependentes->item(0, 1)->text(), "MARIA SILVA");
        EXPECT_TRUE(d.btOk->isEnabled());
        Nomear("JOSE SOUZA");
        d.btAdicionar->click();
        ASSERT_EQ(d.gridDependentes->rowCount(), 2);
        d.gridDependentes->selectRow(0);
        d.btExcluir->click();
        ASSERT_EQ(d.gridDependentes->rowCount(), 1);
        EXPECT_EQ(d.gridDependentes->item(0, 1)->text(), "JOSE SOUZA");
        EXPECT_TRUE(d.btOk->isEnabled());
        d.btCancelar->click();
    });
    const int32_t chave = TfmDependentesAlimentandos::SelecionarAlimentando(*bancada.fachada, bancada.id, 0);
    EXPECT_EQ(chave, 0);
    bancada.ReabrirDoDisco();
    const auto lista = bancada.fachada->RecuperarAlimentandos(bancada.id);
    ASSERT_EQ(lista->Quantidade(), 1);
    EXPECT_EQ(lista->Primeiro()->GetNome(), "JOSE SOUZA");
    EXPECT_EQ(lista->Primeiro()->GetChave(), 3);  // the blank name took key 1
}

void Teclar(int tecla)
{
    QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(tecla));
    QApplication::processEvents();
}

// Tab until the control has the keyboard; false when a round of the dialog never reached it.
bool TabAte(QWidget* controle)
{
    for (int vez = 0; vez < 12 && QApplication::focusWidget() != controle; ++vez)
        Teclar(Qt::Key_Tab);
    return QApplication::focusWidget() == controle;
}

// Only the keyboard: Tab into the list, Down to the second payee, Tab out of the list (not to
// the next row) to Excluir, Space. The list always has a row chosen (the first on opening, the
// next one after a deletion), so its arrows move from that row: the first-arrow rule of a list
// with nothing chosen never applies here.
TEST(EscolhedorAlimentandos, ExcluirPeloTeclado)
{
    BancadaFicha bancada;
    for (const char* nome : {"MARIA SILVA", "JOSE SOUZA", "ANA COSTA"}) {
        auto alimentando = std::make_unique<Alimentando>();
        alimentando->SetNome(nome);
        alimentando->SetChave(bancada.fachada->RecuperarAlimentandos(bancada.id)->RecuperarProximoNumeroOrdem());
        bancada.fachada->IncluirAlimentando(bancada.id, std::move(alimentando));
    }
    const auto passos = [](TfmDependentesAlimentandos& d) {
        QApplication::setActiveWindow(&d);
        d.btAdicionar->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(TabAte(d.gridDependentes));
        EXPECT_TRUE(d.gridDependentes->item(0, 1)->isSelected());
        Teclar(Qt::Key_Down);
        EXPECT_EQ(d.gridDependentes->currentRow(), 1);
        Teclar(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), d.btAdicionar) << "Tab moved in the list";
        Teclar(Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), d.btExcluir);
        Teclar(Qt::Key_Space);
        ASSERT_EQ(d.gridDependentes->rowCount(), 2);
        EXPECT_EQ(d.gridDependentes->item(1, 1)->text(), "ANA COSTA");
        EXPECT_TRUE(d.gridDependentes->item(1, 1)->isSelected());
    };
    EsperarDialogo<TfmDependentesAlimentandos>([&](TfmDependentesAlimentandos& d) {
        passos(d);
        if (d.isVisible())
            d.reject();
    });
    TfmDependentesAlimentandos::SelecionarAlimentando(*bancada.fachada, bancada.id, 0);
    const auto lista = bancada.fachada->RecuperarAlimentandos(bancada.id);
    std::vector<std::string> nomes;
    PercorrerLista(*lista, [&](Alimentando* a) { nomes.push_back(a->GetNome()); });
    EXPECT_EQ(nomes, (std::vector<std::string>{"MARIA SILVA", "ANA COSTA"}));
}

TEST(EscolhedorDependentes, SemDependentesOkDesabilitadoECancelarMantemAChave)
{
    BancadaFicha bancada;
    EsperarDialogo<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos& d) {
        EXPECT_FALSE(d.btOk->isEnabled());
        d.btCancelar->click();
    });
    EXPECT_EQ(TfmDependentesAlimentandos::SelecionarDependente(*bancada.fachada, bancada.id, 5), 5);
}

} // namespace
