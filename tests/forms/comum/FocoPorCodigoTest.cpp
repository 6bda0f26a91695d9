// A sheet that moves the focus by its own code (a code that fixes the asset's location, the
// repeat button, the answer that opens the receipt box, the chosen dependant, Tab past a
// record's last field) puts it on a field the user sees: in a small view the field is scrolled
// into sight, as Tab does.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "forms/bens/TfmBens.h"
#include "forms/dependentes/TfmDependentesAlimentandos.h"
#include "forms/dividas/TfmDividas.h"
#include "forms/identificacao/TFMContribuinte.h"
#include "forms/pagamentos/TfmPagtos.h"
#include "model/dependentes/Dependente.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TEditMascara.h"
#include "widgets/TGridBox.h"
#include "widgets/TGrupoOpcoes.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/EsperarDialogo.h"

namespace {

struct Caso {
    const char* nome;
    std::function<std::unique_ptr<TFrameGenerico>()> criar;
    // Fills what the action needs; returns the control the user is on, in sight.
    std::function<QWidget*(TFrameGenerico&, BancadaFicha&)> preparar;
    // The user's action; returns the field that must get the focus.
    std::function<QWidget*(TFrameGenerico&, BancadaFicha&)> agir;
};

template <class Ficha, class Preparar, class Agir>
Caso Para(const char* nome, Preparar preparar, Agir agir)
{
    return {nome, [] { return std::make_unique<Ficha>(); },
            [preparar](TFrameGenerico& f, BancadaFicha& b) { return preparar(static_cast<Ficha&>(f), b); },
            [agir](TFrameGenerico& f, BancadaFicha& b) { return agir(static_cast<Ficha&>(f), b); }};
}

void EscolherODependente()
{
    EsperarDialogo<TfmDependentesAlimentandos>([](TfmDependentesAlimentandos& d) {
        d.gridDependentes->selectRow(0);
        d.btOk->click();
    });
}

// Where the user types in the field (its text cursor) is in the view, as Tab leaves it.
bool AVista(const QScrollArea& area, QWidget& campo)
{
    const QRect cursor = campo.inputMethodQuery(Qt::ImCursorRectangle).toRect();
    return area.viewport()->rect().contains(QRect(campo.mapTo(area.viewport(), cursor.topLeft()), cursor.size()));
}

TEST(FocoPorCodigo, OCampoFocadoPelaFichaFicaAVista)
{
    const Caso casos[] = {
        Para<TfmBens>(
            "Bens: code 62 moves to the country box",
            [](TfmBens& f, BancadaFicha&) { return static_cast<QWidget*>(f.gbTipobem); },
            [](TfmBens& f, BancadaFicha&) -> QWidget* {
                QTest::keyClicks(f.gbTipobem, "62");
                QApplication::processEvents();
                return f.gbPaises;
            }),
        Para<TfmBens>(
            "Bens: Alt+R repeats the value and moves to it",
            [](TfmBens& f, BancadaFicha&) {
                BancadaFicha::Digitar(f.gbTipobem, "11");
                BancadaFicha::Digitar(f.ceValorAnoAnt, "1000");
                return static_cast<QWidget*>(f.gbTipobem);
            },
            [](TfmBens& f, BancadaFicha&) -> QWidget* {
                QTest::keyClick(f.gbTipobem, Qt::Key_R, Qt::AltModifier);
                return f.ceValorAnoBase;
            }),
        Para<TFMContribuinte>(
            "Identificação: Sim opens the receipt box",
            [](TFMContribuinte& f, BancadaFicha&) { return static_cast<QWidget*>(f.RGDeclaracaoRetificadora->Botao(0)); },
            [](TFMContribuinte& f, BancadaFicha&) -> QWidget* {
                BancadaFicha::Clicar(f.RGDeclaracaoRetificadora->Botao(0));
                return f.MENumeroReciboDeclaracaoAnter;
            }),
        Para<TfmPagtos>(
            "Pagamentos: a click on the dependant, one chosen, on to the payee",
            [](TfmPagtos& f, BancadaFicha& b) {
                auto dependente = std::make_unique<Dependente>();
                dependente->SetChaveBeneficiario(7);
                dependente->SetNome("ANA SOUZA");
                b.fachada->IncluirDependente(b.id, std::move(dependente));
                EscolherODependente();
                BancadaFicha::Digitar(f.gbTipopagto, "03");
                EXPECT_TRUE(QTest::qWaitFor([&] { return !f.leNomeDependenteAlimentando->text().isEmpty(); }));
                return static_cast<QWidget*>(f.leNomeDependenteAlimentando);
            },
            [](TfmPagtos& f, BancadaFicha& b) -> QWidget* {
                BancadaFicha::Focar(b.fora); // the click enters the field
                EscolherODependente();
                QTest::mouseClick(f.leNomeDependenteAlimentando, Qt::LeftButton);
                return f.leNomebenef;
            }),
        Para<TfmDividas>(
            "Dívidas: Tab past the last value starts the next debt",
            [](TfmDividas& f, BancadaFicha&) {
                BancadaFicha::Digitar(f.gbTipoDivida, "11");
                BancadaFicha::Digitar(f.meDiscriminacao, "BANCO X");
                BancadaFicha::Digitar(f.ceValorAnoAnt, "5000");
                return static_cast<QWidget*>(f.ceValorAnoBase);
            },
            [](TfmDividas& f, BancadaFicha&) -> QWidget* {
                QTest::keyClicks(f.ceValorAnoBase, "4000");
                BancadaFicha::Tab(f.ceValorAnoBase);
                f.ProcessarTab(); // as the main window does after a Tab
                return f.gbTipoDivida;
            }),
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        BancadaFicha bancada;
        // A view much smaller than the sheet.
        auto* area = new QScrollArea(&bancada.janela);
        area->setWidgetResizable(true);
        area->setWidget(new QWidget());
        (new QVBoxLayout(area->widget()))->setContentsMargins(0, 0, 0, 0);
        area->setFixedSize(360, 110);
        bancada.janela.layout()->addWidget(area);
        std::unique_ptr<TFrameGenerico> ficha = caso.criar();
        ficha->SetFachada(bancada.fachada);
        ficha->SetHospede(&bancada.hospede);
        ficha->Ativar(area->widget(), bancada.id);
        QApplication::processEvents();

        // The control the user is on, in sight at the view's edge, in the active window.
        QWidget* origem = caso.preparar(*ficha, bancada);
        QApplication::setActiveWindow(&bancada.janela);
        BancadaFicha::Focar(origem);
        area->verticalScrollBar()->setValue(0);
        area->horizontalScrollBar()->setValue(0);
        area->ensureWidgetVisible(origem, 0, 0);
        QApplication::processEvents();
        QWidget* alvo = caso.agir(*ficha, bancada);
        EXPECT_TRUE(QTest::qWaitFor([&] { return bancada.janela.focusWidget() == alvo; }))
            << "focus on " << (bancada.janela.focusWidget() ? bancada.janela.focusWidget()->objectName().toStdString() : "");
        EXPECT_TRUE(AVista(*area, *alvo));
        if (QWidget* lista = QApplication::activePopupWidget())
            QTest::keyClick(lista, Qt::Key_Escape);
        QApplication::processEvents();
    }
}

} // namespace
