// The "&Preenchimento" commands that name a sheet, chosen with the keyboard: each shows the
// first sheet at or after its node, in both models.
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>

#include "forms/navegacao/TArvoreFichas.h"
#include "shell/TFMPrincipal.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

class Preenchimento : public ShellTeste::Fixture {
protected:
    std::unique_ptr<TFMPrincipal> Aberta(bool completa)
    {
        ShellTeste::CriarDeclaracao("11144477735", "FULANO DE TAL", completa);
        auto janela = std::make_unique<TFMPrincipal>(FabricaKIRU::ObterFachada());
        janela->show();
        janela->activateWindow();
        QApplication::setActiveWindow(janela.get());
        janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao("11144477735"));
        return janela;
    }

    // Alt+P opens "&Preenchimento"; each letter then chooses in the menu open at that moment.
    static void Escolher(TFMPrincipal& janela, const QString& letras)
    {
        // Activation is set again before each Alt+P because an earlier choice may have shown a
        // sheet and moved activation; the key goes to the focused control, or to the window itself
        // when nothing has focus.
        QApplication::setActiveWindow(&janela);
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : &janela, Qt::Key_P, Qt::AltModifier);
        for (const QChar letra : letras) {
            // Each letter goes to the popup open at that moment, so "rb" sends "r" to the
            // "&Preenchimento" menu and "b" to the submenu it opened; with no popup open the
            // assertion fails, naming the letter, and returns from this helper only.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr) << letra.toLatin1();
            QTest::keyClicks(menu, QString(letra));
        }
        // Lets the chosen command show its sheet before the caller reads the tree.
        QApplication::processEvents();
    }

    // Column 0 of the tree's current node, or an empty string when none is current, so a missing
    // node fails the comparison instead of dereferencing null.
    static std::string NoAtual(TFMPrincipal& janela)
    {
        QTreeWidgetItem* no = janela.Arvore()->currentItem();
        return no ? no->text(0).toStdString() : std::string();
    }
};

// The letters typed after Alt+P and the label of the node that must then be current.
struct Caso {
    const char* letras;
    const char* no;  // the node shown
};

TEST_F(Preenchimento, CompletaVaiParaCadaFicha)
{
    auto janela = Aberta(true);
    const Caso casos[] = {
        {"d", "Rendimentos Tributáveis e Deduções"},
        {"rb", "Dados e Identificação do Imóvel Explorado - Brasil"},
        {"re", "Dados e Identificação do Imóvel Explorado - Exterior"},
        {"g", "Ganhos de Capital - Bens Imóveis"},
        {"e", "Rend. Auferidos em Reais"},
        {"v", "Renda Variável"},
        {"c", "Identificação do Contribuinte"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.letras);
        Escolher(*janela, QString::fromLatin1(caso.letras));
        EXPECT_EQ(NoAtual(*janela), caso.no);
        ASSERT_NE(janela->FichaAtual(), nullptr);
        // The title panel must also follow the sheet shown, not just the tree selection.
        EXPECT_EQ(janela->PainelTitulo()->text().toStdString(), janela->FichaAtual()->GetTitulo().toStdString());
    }
    // The rural sheet shown under "Exterior" works on that side.
    Escolher(*janela, "re");
    EXPECT_EQ(janela->FichaAtual()->GetTitulo().toStdString(), "Dados e Identificação do Imóvel Explorado - Exterior");
}

TEST_F(Preenchimento, SimplificadaVaiParaCadaFicha)
{
    auto janela = Aberta(false);
    // The simplified model has only these two commands to check; its "d" lands on the summary
    // rather than on the deductions sheet.
    const Caso casos[] = {
        {"d", "Resumo da Declaração"},
        {"s", "Identificação do Contribuinte"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.letras);
        Escolher(*janela, QString::fromLatin1(caso.letras));
        EXPECT_EQ(NoAtual(*janela), caso.no);
        ASSERT_NE(janela->FichaAtual(), nullptr);
    }
}

} // namespace
