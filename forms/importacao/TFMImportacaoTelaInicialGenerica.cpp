/*
 * Builds the shared first screen of an import: a heading, an explanation, and three buttons, each
 * with a descriptive label beside it. Subclasses call DefinirTextos for the wording and help
 * context, and bind "Seleção" either with LigarSelecao or on their own. "Fechar" and "Ajuda"
 * behave the same in every import.
 */
#include "forms/importacao/TFMImportacaoTelaInicialGenerica.h"

#include <QApplication>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/erros/TMsgErro.h"
#include "widgets/TTratadorExcecoes.h"

TFMImportacaoTelaInicialGenerica::TFMImportacaoTelaInicialGenerica(QWidget* pai) : QDialog(pai)
{
    // The size is fixed, so long explanations must fit the word-wrapped label.
    setFixedSize(516, 331);
    auto* layout = new QVBoxLayout(this);
    lbCabecalho = new QLabel(this);
    lbCabecalho->setAlignment(Qt::AlignCenter);
    lbCabecalho->setStyleSheet("color: navy; font-weight: bold; font-size: 16px;");
    lbTextoExplicativo = new QLabel(this);
    lbTextoExplicativo->setWordWrap(true);
    lbTextoExplicativo->setStyleSheet("color: navy; font-weight: bold; font-family: Arial; font-size: 12px;");
    layout->addWidget(lbCabecalho);
    layout->addWidget(lbTextoExplicativo, 1);
    auto* botoes = new QGridLayout;
    bbSelecao = new QPushButton("&Seleção", this);
    lbBtSel = new QLabel(this);
    bbRetorna = new QPushButton("&Fechar", this);
    lbBtFechar = new QLabel(this);
    bbAjuda = new QPushButton("&Ajuda", this);
    lbBtAjuda = new QLabel(this);
    int linha = 0;
    // Each pair takes one grid row, with the button in column 0 and its word-wrapped label in
    // column 1.
    for (auto [botao, rotulo] : {std::pair{bbSelecao, lbBtSel}, {bbRetorna, lbBtFechar}, {bbAjuda, lbBtAjuda}}) {
        rotulo->setWordWrap(true);
        botoes->addWidget(botao, linha, 0);
        botoes->addWidget(rotulo, linha++, 1);
    }
    layout->addLayout(botoes);
    // "Fechar" ends with result 3, which is neither Accepted nor Rejected.
    connect(bbRetorna, &QPushButton::clicked, this, [this] { done(3); });
    connect(bbAjuda, &QPushButton::clicked, this, [this] {
        // "Ajuda" sends an F1 key press to its own button, as if F1 had been pressed there.
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(bbAjuda, &f1);
    });
}

void TFMImportacaoTelaInicialGenerica::DefinirTextos(const char* titulo, const char* cabecalho, const char* explicacao,
                                                     const char* fechar, int contextoAjuda)
{
    setWindowTitle(titulo);
    lbCabecalho->setText(cabecalho);
    lbTextoExplicativo->setText(explicacao);
    lbBtSel->setText("O declarante deve informar qual a unidade de origem dos dados a serem importados.");
    lbBtFechar->setText(fechar);
    lbBtAjuda->setText("Esclarecimentos sobre a importação.");
    // The help context is stored as a property on both the button and the dialog.
    bbAjuda->setProperty("contextoAjuda", contextoAjuda);
    setProperty("contextoAjuda", contextoAjuda);
}

void TFMImportacaoTelaInicialGenerica::LigarSelecao(bool fichaPreenchida, std::function<void()> selecionar)
{
    // fichaPreenchida and selecionar are captured by value, so later changes to the sheet do not
    // affect an existing binding.
    connect(bbSelecao, &QPushButton::clicked, this, [this, fichaPreenchida, selecionar] {
        // The question and selecionar run inside TTratadorExcecoes::Executar, and the dialog
        // closes with Accepted after it returns, even when the user answered No.
        TTratadorExcecoes::Executar([&] {
            if (!fichaPreenchida || TMsgErro::Confirmar("A ficha já está preenchida. A importação apagará os dados "
                                                        "dessa ficha. Confirma a importação?") == mrYes)
                selecionar();
        });
        done(QDialog::Accepted);
    });
}
