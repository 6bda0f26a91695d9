/*
 * Builds and runs the modal limit statements. The constructor stacks two wrapping paragraphs and a
 * heading. Below them it lays a two-column grid with a label and a right-aligned amount per line,
 * then a closing paragraph and a centred OK button that accepts. ExibirLimitePrevidencia and
 * ExibirLimiteIncentivo fill in the texts and lines for their deduction, build the dialog on the
 * stack and block in exec until it closes. Every amount shown passes through Valor, so the grid
 * and the second paragraph share one formatting.
 */
#include "forms/pagamentos/TfrPagamentosQuadro.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/TTextoQt.h"
#include "model/util/Formatador.h"
#include "widgets/TLayoutFluido.h"

namespace {

// Formats an amount with the model's formatter and converts it to a QString for the labels.
QString Valor(double valor)
{
    return Q(Formatador::FormatarValor(valor));
}

// Turns on word wrap so a long paragraph breaks at the dialog width instead of widening it.
QLabel* Paragrafo(const QString& texto, QWidget* pai)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setWordWrap(true);
    return rotulo;
}

// This second paragraph is shared by both statements: %1 takes the formatted total of deductions
// and %2 the limit, filled in by QString::arg in each Exibir method.
const char* const kSegundo =
    "     De acordo com os dados de sua declaração, o total de deduções é R$ %1 e o limite legal é R$ %2, "
    "conforme o demonstrativo abaixo.";

} // namespace

TfrPagamentosQuadro::TfrPagamentosQuadro(const QString& titulo, const QString& primeiro, const QString& segundo,
                                         const QString& cabecalho, const Linhas& linhas, const QString& fecho,
                                         QWidget* pai)
    : QDialog(pai)
{
    setWindowTitle(titulo);
    // CustomizeWindowHint with only the title hint leaves the title bar without the other window
    // buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Paragrafo(primeiro, this));
    layout->addWidget(Paragrafo(segundo, this));
    layout->addWidget(new QLabel(cabecalho, this));
    auto* grade = new TGradeFluida;
    int linha = 0;
    // Each pair becomes one grid row, in order, with the text in column 0 and the amount in column
    // 1. The amount labels are appended to lValores in the same order, so for a freshly built
    // dialog lValores[i] shows linhas[i].
    for (const auto& [texto, valor] : linhas) {
        grade->addWidget(new QLabel(texto, this), linha, 0);
        auto* rotulo = new QLabel(Valor(valor), this);
        rotulo->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->addWidget(rotulo, linha++, 1);
        lValores.push_back(rotulo);
    }
    layout->addLayout(grade);
    layout->addWidget(Paragrafo(fecho, this));
    // As the default button, OK is what Enter triggers.
    auto* ok = new QPushButton("&OK", this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* botoes = new TLinhaFluida;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addStretch();
    layout->addLayout(botoes);
    resize(520, 380);
}

void TfrPagamentosQuadro::ExibirLimitePrevidencia(double rendimento, double limite, double previdencia, double fapi,
                                                  QWidget* pai)
{
    // Example: rendimento 100000 gives a 12% line of 12000, and previdencia 8000 with fapi 5000
    // gives a total of 13000. The total line and the second paragraph both use previdencia + fapi,
    // while limite is shown as passed and is not recomputed from rendimento.
    TfrPagamentosQuadro quadro(
        "Limite de Contribuição à Previdência Privada e FAPI",
        "     As deduções relativas a Contribuições a Entidades de Previdência Privada e ao FAPI não podem exceder, "
        "em conjunto, a 12% dos rendimentos tributáveis.",
        QString(kSegundo).arg(Valor(previdencia + fapi), Valor(limite)), "Demonstrativo de Limite",
        {{"Contribuição à Previdência Privada", previdencia},
         {"FAPI", fapi},
         {"Total", previdencia + fapi},
         {"Rendimento Tributável", rendimento},
         {"12% do rendimento tributável", rendimento * 0.12}},
        "     Para  o  cálculo do imposto devido, o  programa levará em consideração o limite legal, entretanto, "
        "nesta ficha devem ser informados os valores efetivamente pagos, independen- temente do limite de dedução.",
        pai);
    // Runs modally and returns once the dialog closes; the result is not used.
    quadro.exec();
}

void TfrPagamentosQuadro::ExibirLimiteIncentivo(double limite, double imposto, double codigo17, double codigo16,
                                                double codigo15, QWidget* pai)
{
    // This sum feeds both the total line and the second paragraph.
    const double total = codigo15 + codigo16 + codigo17;
    // The lines list code 15, 16 and 17 in that order, although the parameters arrive as 17, 16,
    // 15. The 6% line shows limite as given, not imposto times 0.06.
    TfrPagamentosQuadro quadro(
        "Limite de Dedução de Incentivo",
        "     As deduções relativas ao Estatuto da Criança, Incentivo à Cultura e Incentivo à Atividade Audiovisual, "
        "em conjunto, não podem exceder a 6% do valor do imposto.",
        QString(kSegundo).arg(Valor(total), Valor(limite)), "Demonstrativo de Limite de Dedução de Incentivo",
        {{"1 - Estatuto da Criança", codigo15},
         {"2 - Incentivo à Cultura", codigo16},
         {"3 -Incentivo à Atividade Audiovisual", codigo17},
         {"Total(1+2+3)", total},
         {"Imposto", imposto},
         {"6% do imposto", limite}},
        "     Para o cálculo do imposto devido, o programa levará em consideração o limite permitido, entretanto, "
        "nesta ficha devem ser informados os valores efetivamente pagos, independentemente do limite de dedução.",
        pai);
    quadro.exec();
}
