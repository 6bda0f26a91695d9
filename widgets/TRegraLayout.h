#pragma once
// The one layout rule of the sheets and dialogs:
// - a value box is as wide as the longest value its field holds (the money width, its mask or
//   its maximum length) and no wider;
// - a description box takes the room left on its line and is never narrower than its longest
//   text (a text too long for one line wraps, and the box is as high as it needs);
// - a caption is never cut, and is shown or hidden with the box it names (its buddy);
// - a caption beside its box wraps into at most LinhasLegendaAoLado lines; one that would take
//   more stands above its box, across the line;
// - a notice's text flows in the room it is given (word wrap, no hand-made line breaks);
// - the columns of a list fit their headings and their longest cell.
// Every box keeps the longest text it may hold in the property `Propriedade`, which the layout
// test reads.

#include <QString>
#include <QStringList>

class QHeaderView;
class QLabel;
class QObject;
class QLineEdit;
class QWidget;
class TBevelLabel;
class TCustomGridBox;

class TRegraLayout {
public:
    // The widest amount a money box shows.
    static const QString MaiorMoeda;
    // The widest amount a cell of a value grid shows whole: a year's total of large months.
    static const QString MaiorValorCelula;
    // The widest formatted CPF.
    static const QString MaiorCpf;
    static constexpr const char* Propriedade = "kiruMaiorTexto";
    // The widest a description box asks for on one line before its text wraps.
    static constexpr int LarguraMaximaDescricao = 200;

    // The most lines a caption beside its box wraps into: a text squeezed further reads badly.
    static constexpr int LinhasLegendaAoLado = 4;

    // The width `caixa` needs to show `texto` whole (frames, margins and buttons included).
    static int LarguraPara(const QWidget& caixa, const QString& texto);
    // The longest text a line edit may hold: the money width, its mask filled, or its maximum
    // length in digits for short fields and average characters for long ones.
    static QString MaiorTexto(const QLineEdit& caixa);

    // A value box fixed at the width of its longest value (`maior`, or MaiorTexto for a line
    // edit).
    static void Valor(QWidget* caixa, const QString& maior = QString());
    // Whether `caixa` is a value box (made by Valor): it shows a figure, which reads as another
    // one when the box is cut.
    static bool EhValor(const QWidget& caixa);
    // Whether `legenda`, `largura` wide beside its box, wraps into no more than LinhasLegendaAoLado
    // lines.
    static bool LegendaAoLado(const QLabel& legenda, int largura);
    // A total or a read-only amount: a value box of the money width, right-aligned.
    static void ValorMoeda(TBevelLabel* caixa);
    // A description box: the rest of its line, never narrower than the longest of `textos`;
    // texts wider than LarguraMaximaDescricao wrap.
    static void Descricao(TBevelLabel* caixa, const QStringList& textos);
    // The same for the description of the code chosen in `codigos` (its second column).
    static void Descricao(TBevelLabel* caixa, TCustomGridBox& codigos);
    // A notice: the text flows; line breaks written into it by hand become blanks.
    static void Aviso(QLabel* rotulo);
    // Each column at least as wide as its heading and as the text given for it (empty: the
    // heading only).
    static void Colunas(QHeaderView* cabecalho, const QStringList& maiores);

    // Applies the rule to every box, caption and list below `raiz` that was not given its own:
    // money boxes, masked and short boxes, code boxes, captions and headings.
    static void Aplicar(QWidget* raiz);
    // Shows or hides every caption whose buddy is `caixa` as the box is.
    static void AcompanharCaixa(QWidget* caixa);
    // From now on every dialog gets Aplicar each time it is shown, and a caption follows its
    // box whenever the box is shown or hidden.
    static void Instalar();

private:
    static void AcompanharCaixa(QObject* raiz, QWidget* caixa);
};
