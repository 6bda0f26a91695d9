#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "forms/dependentes/TFmEditarNomeDependenteAlimentando.h"
#include "forms/dependentes/TfmDependentesAlimentandos.h"
#include "model/alimentandos/Alimentando.h"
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
