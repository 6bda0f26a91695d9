// The masked boxes of the dialogs: a click anywhere in an empty box and the digits typed next
// all land, from the box's first position.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

#include "forms/assistente/TfrWizardComprovante.h"
#include "widgets/TEditMascara.h"
#include "forms/rendpf/TfmRendPFCpfDependentes.h"
#include "shell/TfmNovaDeclaracao.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

// One dialog's masked box: how it is made ready, the digits typed into it and the whole text the
// mask must show afterwards.
struct CasoMascara {
    const char* nome;
    // Makes the dialog and readies its box; returns the box.
    std::function<QLineEdit*(BancadaFicha&, std::unique_ptr<QDialog>&)> abrir;
    // Typed as one key click per character.
    const char* digitado;
    // The box's full text after typing, mask characters included, for example "11144477735" shown
    // as "111.444.777-35".
    const char* esperado;
};

} // namespace

TEST(MascarasDosDialogos, CliqueNoMeioDaCaixaVaziaNaoPerdeDigitos)
{
    const CasoMascara casos[] = {
        {"CPF da nova declaração",
         [](BancadaFicha& b, std::unique_ptr<QDialog>& d) {
             // Handed to the caller's unique_ptr at once, so the dialog is deleted at the end of
             // its case even when an ASSERT leaves the test early.
             auto* nova = new TfmNovaDeclaracao(b.fachada);
             d.reset(nova);
             return nova->EdCPF();
         },
         "11144477735", "111.444.777-35"},
        {"CPF do dependente no assistente",
         [](BancadaFicha& b, std::unique_ptr<QDialog>& d) {
             auto* assistente = new TfrWizardComprovante(b.fachada, b.id);
             d.reset(assistente);
             // Shown before the click so the radio button can take it, which readies the
             // dependant's CPF box.
             assistente->show();
             BancadaFicha::Clicar(assistente->rbDependente);
             return assistente->eCpfDependente;
         },
         "52998224725", "529.982.247-25"},
        {"CPF dos dependentes com rendimentos de PF",
         [](BancadaFicha&, std::unique_ptr<QDialog>& d) {
             // Built with an empty list of CPFs.
             auto* cpfs = new TfmRendPFCpfDependentes({});
             d.reset(cpfs);
             return cpfs->MEcpf;
         },
         "39053344705", "390.533.447-05"},
    };
    // One bench for all cases; its fachada and id build the first two dialogs.
    BancadaFicha bancada;
    for (const CasoMascara& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::unique_ptr<QDialog> dialogo;
        QLineEdit* caixa = caso.abrir(bancada, dialogo);
        dialogo->show();
        // Made active and waited for, so the mouse click and the key clicks go to a window that
        // has the keyboard.
        QApplication::setActiveWindow(dialogo.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialogo.get()));
        ASSERT_TRUE(caixa->isVisible());
        // The box must start with no digit, because the case is a click into an empty box.
        ASSERT_FALSE(caixa->text().contains(QRegularExpression("[0-9]"))) << caixa->text().toStdString();
        // Clicked in the middle, away from the first position, where the typed digits must still
        // begin.
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(caixa->width() / 2, caixa->height() / 2));
        QTest::keyClicks(caixa, caso.digitado);
        EXPECT_EQ(caixa->text().toStdString(), caso.esperado);
        EXPECT_NE(dynamic_cast<TEditMascara*>(caixa), nullptr);
        // Hidden before the next case opens its dialog; the unique_ptr deletes it when the pass
        // ends.
        dialogo->hide();
    }
}
