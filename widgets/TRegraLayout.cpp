/*
 * Sizes the program's boxes from the widest text they must show, and keeps captions hidden along
 * with their boxes. Valor fixes a box's width from a text stored in the Propriedade property,
 * either given or derived by MaiorTexto; LarguraPara turns that text into pixels for each kind of
 * widget. Descricao and Aviso make description bevels and warning labels wrap, and Colunas widens
 * header sections. Instalar sets up an application filter that runs Aplicar on each dialog shown
 * and AcompanharCaixa on each widget shown or hidden in its parent. Aplicar skips boxes that
 * already carry the property, so a box sized beforehand keeps its width.
 */
#include "widgets/TRegraLayout.h"

#include <algorithm>

#include <QAbstractSpinBox>
#include <QDialog>
#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTreeView>

#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TCustomGridBox.h"
#include "widgets/TFiltroAplicacao.h"

const QString TRegraLayout::MaiorMoeda = QStringLiteral("999.999.999.999,99");
const QString TRegraLayout::MaiorValorCelula = QStringLiteral("999.999.999,99");
const QString TRegraLayout::MaiorCpf = QStringLiteral("999.999.999-99");

namespace {

// Fields up to this many characters are value boxes; longer ones are free text.
constexpr int kCurto = 20;
// QLineEdit keeps this margin on each side of its text.
constexpr int kMargemLinha = 2;

QString Repetir(QChar c, int n)
{
    // A negative count gives an empty string.
    return QString(std::max(n, 0), c);
}

// The text an input mask shows when every position is filled with its widest character.
QString MascaraPreenchida(const QString& mascara)
{
    // The body ends at the last ';'; without one it is the whole mask. For example, "AA-99;_"
    // gives "WW-00": 'W' stands for a wide letter and '0' for a digit.
    const QString corpo = mascara.left(mascara.lastIndexOf(QLatin1Char(';')) < 0 ? mascara.size()
                                                                                 : mascara.lastIndexOf(QLatin1Char(';')));
    QString texto;
    for (int i = 0; i < corpo.size(); ++i) {
        const QChar c = corpo.at(i);
        // An escaped character is shown as itself.
        if (c == QLatin1Char('\\') && i + 1 < corpo.size())
            texto += corpo.at(++i);
        else if (QStringLiteral("9#0DdHhBb").contains(c))
            texto += QLatin1Char('0');
        else if (QStringLiteral("AaNnXx").contains(c))
            texto += QLatin1Char('W');
        else if (!QStringLiteral("<>!").contains(c))
            texto += c;
    }
    return texto;
}

int LarguraLinha(const QLineEdit& caixa, const QString& texto)
{
    const QFontMetrics fm = caixa.fontMetrics();
    QMargins texto_ = caixa.textMargins();
    // A code box keeps its drop-down button inside its text margins once it is laid out.
    if (qobject_cast<const TCustomGridBox*>(&caixa))
        texto_.setRight(std::max(texto_.right(),
                                 caixa.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &caixa) + 4));
    const QMargins conteudo = caixa.contentsMargins();
    // The text's advance plus QLineEdit's 2-pixel margin on each side and one pixel, plus the text
    // and content margins. The style then adds its frame through sizeFromContents.
    const int largura = fm.horizontalAdvance(texto) + 2 * kMargemLinha + 1 + texto_.left() + texto_.right() +
                        conteudo.left() + conteudo.right();
    QStyleOptionFrame opcao;
    opcao.initFrom(&caixa);
    // A frameless box adds no frame width.
    opcao.lineWidth = caixa.hasFrame() ? caixa.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, &caixa) : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    return caixa.style()->sizeFromContents(QStyle::CT_LineEdit, &opcao, QSize(largura, fm.height()), &caixa).width();
}

int LarguraBevel(const TBevelLabel& caixa, const QString& texto)
{
    const QLabel& rotulo = *caixa.BLabel();
    // The text's advance plus the inner label's margins on both sides and the bevel's border on
    // both sides.
    return rotulo.fontMetrics().horizontalAdvance(texto) + 2 * rotulo.margin() + rotulo.contentsMargins().left() +
           rotulo.contentsMargins().right() + 2 * caixa.BorderWidth() + 2;
}

int LarguraRotulo(const QLabel& rotulo, const QString& texto)
{
    return rotulo.fontMetrics().horizontalAdvance(texto) + 2 * rotulo.margin() + std::max(rotulo.indent(), 0) +
           rotulo.contentsMargins().left() + rotulo.contentsMargins().right();
}

} // namespace

int TRegraLayout::LarguraPara(const QWidget& caixa, const QString& texto)
{
    if (const auto* linha = qobject_cast<const QLineEdit*>(&caixa))
        return LarguraLinha(*linha, texto);
    if (const auto* bevel = qobject_cast<const TBevelLabel*>(&caixa))
        return LarguraBevel(*bevel, texto);
    if (const auto* rotulo = qobject_cast<const QLabel*>(&caixa))
        return LarguraRotulo(*rotulo, texto);
    // A widget of none of these kinds gets only the text's advance, with no margins.
    return caixa.fontMetrics().horizontalAdvance(texto);
}

QString TRegraLayout::MaiorTexto(const QLineEdit& caixa)
{
    // A stored text wins, so the text chosen once by Valor or given to it is reused.
    const QVariant guardado = caixa.property(Propriedade);
    if (guardado.isValid())
        return guardado.toString();
    if (const auto* moeda = qobject_cast<const TCurrencyEdit*>(&caixa)) {
        const bool negativo = moeda->DisplayFormat().find('-') != std::string::npos;
        return negativo ? QLatin1Char('-') + MaiorMoeda : MaiorMoeda;
    }
    if (!caixa.inputMask().isEmpty())
        return MascaraPreenchida(caixa.inputMask());
    const int maximo = caixa.maxLength();
    // Up to 20 characters the widest letter 'W' is repeated; longer fields use the narrower 'x'.
    // For example, maxLength 8 gives "WWWWWWWW".
    if (maximo <= kCurto)
        return Repetir(QLatin1Char('W'), maximo);
    return Repetir(QLatin1Char('x'), maximo);
}

void TRegraLayout::Valor(QWidget* caixa, const QString& maior)
{
    QString texto = maior;
    if (texto.isEmpty())
        if (const auto* linha = qobject_cast<const QLineEdit*>(caixa))
            texto = MaiorTexto(*linha);
    // The text is stored before the width is fixed, so later calls to MaiorTexto and EhValor find
    // it.
    caixa->setProperty(Propriedade, texto);
    caixa->setFixedWidth(LarguraPara(*caixa, texto));
}

bool TRegraLayout::EhValor(const QWidget& caixa)
{
    // The box counts as a value only while its width is still fixed, that is, while its minimum
    // equals its maximum.
    return caixa.property(Propriedade).isValid() && caixa.minimumWidth() == caixa.maximumWidth() &&
           (qobject_cast<const QLineEdit*>(&caixa) || qobject_cast<const TBevelLabel*>(&caixa));
}

bool TRegraLayout::LegendaAoLado(const QLabel& legenda, int largura)
{
    const int umaLinha = legenda.heightForWidth(QWIDGETSIZE_MAX);
    // The height at unlimited width is one line. The caption fits beside its box when, at
    // `largura`, it takes at most LinhasLegendaAoLado lines. With 2, that is one line's height
    // plus one lineSpacing.
    return legenda.heightForWidth(largura) <= umaLinha + (LinhasLegendaAoLado - 1) * legenda.fontMetrics().lineSpacing();
}

void TRegraLayout::ValorMoeda(TBevelLabel* caixa)
{
    caixa->BLabel()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Valor(caixa, MaiorMoeda);
}

void TRegraLayout::Descricao(TBevelLabel* caixa, const QStringList& textos)
{
    QString maior;
    int largura = 0;
    // The widest trimmed text is kept, and on equal widths the first one wins. An empty list gives
    // width 0 and an empty stored text.
    for (const QString& texto : textos) {
        const int l = LarguraPara(*caixa, texto.trimmed());
        if (l > largura) {
            largura = l;
            maior = texto.trimmed();
        }
    }
    caixa->setProperty(Propriedade, maior);
    // A text too long for one line wraps: the bevel is then as high as that text needs at
    // the width it is given.
    caixa->BLabel()->setWordWrap(largura > LarguraMaximaDescricao);
    // The minimum width is capped at LarguraMaximaDescricao, and the Expanding policy lets the
    // bevel grow beyond it.
    caixa->setMinimumWidth(std::min(largura, LarguraMaximaDescricao));
    QSizePolicy politica(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The height-for-width flag is taken from the bevel, so a wrapped bevel grows in height.
    politica.setHeightForWidth(caixa->hasHeightForWidth());
    caixa->setSizePolicy(politica);
    caixa->updateGeometry();
}

void TRegraLayout::Descricao(TBevelLabel* caixa, TCustomGridBox& codigos)
{
    QStringList textos;
    for (int linha = 0; linha < codigos.ItemCount(); ++linha)
        textos << QString::fromStdString(codigos.ObterTextoCelula(linha, 1));
    Descricao(caixa, textos);
}

void TRegraLayout::Aviso(QLabel* rotulo)
{
    rotulo->setWordWrap(true);
    // A zero minimum lets a warning wrap at any width instead of widening its window.
    rotulo->setMinimumWidth(0);
    QSizePolicy politica(QSizePolicy::Preferred, QSizePolicy::Preferred);
    politica.setHeightForWidth(true);
    rotulo->setSizePolicy(politica);
}

void TRegraLayout::Colunas(QHeaderView* cabecalho, const QStringList& maiores)
{
    const QStyle* estilo = cabecalho->style();
    // The header needs both side margins, the sort mark and 4 pixels around a title.
    const int margemCabecalho = 2 * estilo->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho) +
                                estilo->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, cabecalho) + 4;
    const auto* vista = qobject_cast<const QAbstractItemView*>(cabecalho->parentWidget());
    const int margemCelula = 2 * (estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cabecalho) + 1) + 4;
    const QAbstractItemModel* modelo = cabecalho->model();
    if (!modelo)
        return;
    for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
        const QString titulo = modelo->headerData(coluna, cabecalho->orientation()).toString();
        int largura = cabecalho->fontMetrics().horizontalAdvance(titulo) + margemCabecalho;
        // A column is widened for a cell text only when the header belongs to a view and a
        // non-empty text is given for that column.
        if (vista && coluna < maiores.size() && !maiores.at(coluna).isEmpty()) {
            int extra = margemCelula;
            if (const auto* arvore = qobject_cast<const QTreeView*>(vista); arvore && coluna == 0)
                extra += arvore->iconSize().width() + 4 + (arvore->rootIsDecorated() ? arvore->indentation() : 0);
            largura = std::max(largura, vista->fontMetrics().horizontalAdvance(maiores.at(coluna)) + extra);
        }
        // Sections only grow, never shrink.
        if (cabecalho->sectionSize(coluna) < largura)
            cabecalho->resizeSection(coluna, largura);
    }
}

namespace {

class TFiltroDialogos : public TFiltroAplicacao {
public:
    using TFiltroAplicacao::TFiltroAplicacao;

protected:
    void Observar(QWidget* widget, QEvent* evento) override
    {
        // Dialogs are laid out when shown. Any widget shown or hidden within its parent makes its
        // caption follow it.
        if (evento->type() == QEvent::Show && qobject_cast<QDialog*>(widget))
            TRegraLayout::Aplicar(widget);
        else if (evento->type() == QEvent::ShowToParent || evento->type() == QEvent::HideToParent)
            TRegraLayout::AcompanharCaixa(widget);
    }
};

} // namespace

void TRegraLayout::Instalar() { TFiltroAplicacao::Instalar<TFiltroDialogos>(); }

void TRegraLayout::AcompanharCaixa(QWidget* caixa)
{
    // Labels and windows have no caption of their own to follow.
    if (qobject_cast<QLabel*>(caixa) || caixa->isWindow())
        return;
    // A caption sits beside its box, or in a row or cell of the same container.
    QWidget* perto = caixa->parentWidget()->parentWidget() ? caixa->parentWidget()->parentWidget() : caixa->parentWidget();
    AcompanharCaixa(perto, caixa);
}

void TRegraLayout::AcompanharCaixa(QObject* raiz, QWidget* caixa)
{
    // While a window is destroyed, the children it already freed are null in its list.
    for (QObject* filho : raiz->children()) {
        if (!filho)
            continue;
        if (auto* rotulo = qobject_cast<QLabel*>(filho); rotulo && rotulo->buddy() == caixa)
            rotulo->setHidden(caixa->isHidden());
        // The whole subtree under the starting widget is searched.
        AcompanharCaixa(filho, caixa);
    }
}

void TRegraLayout::Aplicar(QWidget* raiz)
{
    // A box hidden before its caption named it.
    for (QLabel* rotulo : raiz->findChildren<QLabel*>())
        if (rotulo->buddy() && rotulo->buddy()->isHidden() && !rotulo->isHidden())
            rotulo->hide();

    for (QLineEdit* caixa : raiz->findChildren<QLineEdit*>()) {
        // Boxes already sized are skipped, as are the editors inside spin boxes and combo boxes.
        if (caixa->property(Propriedade).isValid() || qobject_cast<QAbstractSpinBox*>(caixa->parentWidget()) ||
            caixa->parentWidget()->inherits("QComboBox"))
            continue;
        // Only code boxes of at most 4 characters are sized; longer code boxes keep their layout
        // width.
        const bool codigo = qobject_cast<TCustomGridBox*>(caixa) && caixa->maxLength() <= 4;
        if (qobject_cast<TCurrencyEdit*>(caixa) || !caixa->inputMask().isEmpty() || codigo)
            Valor(caixa);
    }
    // Visible horizontal headers get at least their titles' widths, since no cell texts are given.
    for (QHeaderView* cabecalho : raiz->findChildren<QHeaderView*>())
        if (cabecalho->orientation() == Qt::Horizontal && !cabecalho->isHidden())
            Colunas(cabecalho, {});
}
