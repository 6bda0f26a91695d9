// Tab out of the last field of the income from legal entities in the real main window starts
// another source; while it is untouched it is not a pending item and never reaches the file.
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <map>
#include <vector>

#include "forms/comum/TFrameGenerico.h"
#include "forms/pendencias/TLabelLink.h"
#include "forms/pendencias/TPanelLink.h"
#include "forms/pendencias/TfmPendencia.h"
#include "forms/rendpj/TFMRendPJ.h"
#include "model/rendpj/RendPJ.h"
#include "shell/TFMPrincipal.h"
#include "widgets/TCurrencyEdit.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

// Two tests share one fixture, whose helper reads the pending-items window that the
// "acVerificarPendencias" action opens. The first test types two sources in the legal-entity
// income sheet and checks the source number shown, the pending lines and the stored count. It then
// restarts and reads the stored sources back. The second test watches the `destroyed` signal of
// two sheets while the window is freed.
const char* const kCpf = "11144477735";

class FonteNova : public ShellTeste::Fixture {
protected:
    // Counts the pending window's lines that carry a pending item of `RendPJ::FichaTitular` whose
    // type equals `numero`; lines without an item are skipped. `JanelaPendencias()` must already
    // exist, so the check action has to run first.
    static int FontesPendentes(int numero)
    {
        int linhas = 0;
        for (const auto& [texto, linha] : JanelaPendencias()->PanelLink()->Linhas())
            if (const Pendencia* p = linha->GetPendencia();
                p && p->GetFicha() == RendPJ::FichaTitular && p->GetTipo() == numero)
                ++linhas;
        return linhas;
    }
};

TEST_F(FonteNova, TabNoUltimoCampoNaoDeixaFonteVaziaNasPendenciasNemNoArquivo)
{
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", false);
    {
        TFMPrincipal janela(FabricaKIRU::ObterFachada());
        janela.show();
        janela.activateWindow();
        QApplication::setActiveWindow(&janela);
        janela.SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
        janela.Acao("acProximaFicha")->trigger();
        QApplication::processEvents();
        auto* ficha = qobject_cast<TFMRendPJ*>(janela.FichaAtual());
        ASSERT_NE(ficha, nullptr);
        BancadaFicha::Digitar(ficha->leNomeFonte, "PADARIA");
        BancadaFicha::Digitar(ficha->leNIFonte, "11222333000181");
        BancadaFicha::Digitar(ficha->eRendimentos, "60000");
        // Leaving this last field by Tab starts source 2, so the number label reads "2" and focus
        // returns to the name field of that new, untouched source.
        BancadaFicha::Digitar(ficha->eImpostoFonte, "100");
        EXPECT_EQ(ficha->lNumero->text(), "2");
        EXPECT_EQ(BancadaFicha::Foco(), ficha->leNomeFonte);

        janela.Acao("acVerificarPendencias")->trigger();
        QApplication::processEvents();
        ASSERT_NE(JanelaPendencias(), nullptr);
        // The untouched source 2 gives no pending line, keeps its number, and the stored list
        // still holds only the one typed source.
        EXPECT_EQ(FontesPendentes(2), 0);
        EXPECT_EQ(ficha->lNumero->text(), "2");
        EXPECT_EQ(FabricaKIRU::ObterFachada()->RecuperarRendimentosPJ(janela.GetDeclaracaoAberta(), false)->Quantidade(), 1);

        // A second source typed after all is kept.
        QApplication::setActiveWindow(&janela);
        BancadaFicha::Digitar(ficha->leNomeFonte, "MERCADO");
        // Typing only the name is enough to store the second source.
        EXPECT_EQ(FabricaKIRU::ObterFachada()->RecuperarRendimentosPJ(janela.GetDeclaracaoAberta(), false)->Quantidade(), 2);
        BancadaFicha::Digitar(ficha->leNIFonte, "11444777000161");
        BancadaFicha::Digitar(ficha->eRendimentos, "1000");
        BancadaFicha::Digitar(ficha->eImpostoFonte, "10");
        EXPECT_EQ(ficha->lNumero->text(), "3");
        janela.Acao("acVerificarPendencias")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(FontesPendentes(3), 0);
        delete JanelaPendencias();
        janela.SetDeclaracaoAberta(nullptr);
    }
    // After the restart, only the two typed sources come back and the last one is "MERCADO"; the
    // untouched third source typed by Tab was never stored.
    Reiniciar();
    auto fontes = FabricaKIRU::ObterFachada()->RecuperarRendimentosPJ(
        FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf), false);
    ASSERT_EQ(fontes->Quantidade(), 2);
    EXPECT_EQ(fontes->Ultimo()->GetNomeFontePagadora(), "MERCADO");
}

// The sheets created with each tree belong to the sheet area too: a window closed with its
// declaration open frees each of them once.
TEST_F(FonteNova, JanelaFechadaComAFichaAberta)
{
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", false);
    auto janela = std::make_unique<TFMPrincipal>(FabricaKIRU::ObterFachada());
    janela->show();
    janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
    // Keeps the identification sheet before moving on, so both sheets created with the tree are
    // watched.
    std::vector<QObject*> fichas{janela->FichaAtual()};
    janela->Acao("acProximaFicha")->trigger();
    QApplication::processEvents();
    ASSERT_NE(qobject_cast<TFMRendPJ*>(janela->FichaAtual()), nullptr);
    fichas.push_back(janela->FichaAtual());
    ASSERT_NE(fichas[0], nullptr);
    ASSERT_NE(fichas[0], fichas[1]);
    // Counts `destroyed` per object: a sheet freed twice would show 2, and one never freed would
    // be missing from the map.
    std::map<QObject*, int> liberadas;
    for (QObject* ficha : fichas)
        QObject::connect(ficha, &QObject::destroyed, [&liberadas](QObject* objeto) { ++liberadas[objeto]; });
    // Frees the window while the declaration and its income sheet are still open.
    janela.reset();
    EXPECT_EQ(liberadas, (std::map<QObject*, int>{{fichas[0], 1}, {fichas[1], 1}}));
}

} // namespace
