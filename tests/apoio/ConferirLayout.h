/*
 * Faltas walks the widget tree from a root through Percorrer. Percorrer skips hidden widgets and
 * hands each label, line edit, bevel box, button or item view to its own check. It then stops at
 * widgets whose children are the toolkit's own parts (Composto). A scroll area is entered only
 * through its content widget. Any other container first has its visible children compared with one
 * another for overlap, and then each non-window child is walked in turn. Every check appends to
 * the same list, naming the widget with Nome, so the result is empty only when no check found a
 * fault.
 */
#pragma once
// Checks a shown window or sheet against the layout rule: every caption, button, value box and
// description box can show its whole text (the text it holds and the longest it may hold, by
// the font's metrics), no two visible widgets of one parent overlap, every heading and cell of a
// list fits its column, and a value grid shows all its columns. Returns one line per fault.

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTableWidget>
#include <QTextDocument>
#include <QToolBar>
#include <QTreeWidget>

#include "widgets/TBevelLabel.h"
#include "widgets/TRegraLayout.h"

namespace ConferirLayout {

// Builds the name used in a fault line: the class name, then the object name if set, then " in "
// and the nearest ancestor whose object name is set and does not start with "qt_". This keeps the
// toolkit's internal parts out of the context. Example: a QLabel named lbCpf inside an unnamed
// frame of a dialog named fmDados gives "QLabel lbCpf in fmDados".
inline std::string Nome(const QWidget* w)
{
    std::string nome = w->metaObject()->className();
    if (!w->objectName().isEmpty())
        nome += " " + w->objectName().toStdString();
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (!p->objectName().isEmpty() && !p->objectName().startsWith("qt_")) {
            nome += " in " + p->objectName().toStdString();
            break;
        }
    return nome;
}

// The text a label shows: mnemonic markers dropped.
inline QString Visivel(QString texto)
{
    // Each doubled ampersand, which shows as a literal one, is parked as \x01 so that removing the
    // single markers leaves it alone; it then comes back as one ampersand. Example: "&Salvar &&
    // sair" becomes "Salvar & sair".
    texto.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    texto.remove(QLatin1Char('&'));
    texto.replace(QStringLiteral("\x01"), QStringLiteral("&"));
    return texto;
}

// Width and height a text of one or more lines needs in `fm`.
inline QSize Medida(const QFontMetrics& fm, const QString& texto)
{
    int largura = 0;
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    // Width is the advance of the widest line and height is the line count times the font height,
    // so a trailing newline adds the height of an empty line.
    for (const QString& linha : linhas) largura = std::max(largura, fm.horizontalAdvance(linha));
    return {largura, static_cast<int>(linhas.size()) * fm.height()};
}

// Height a wrapped text needs at `largura`.
inline int AlturaQuebrada(const QFontMetrics& fm, const QString& texto, int largura)
{
    // The very tall rectangle lets the text wrap at `largura` without being cut by height, so the
    // returned height is what the wrapped lines need.
    return fm.boundingRect(QRect(0, 0, largura, 100000), Qt::TextWordWrap, texto).height();
}

// True when any ancestor (not the widget itself) inherits the named class; the checks use it to
// pass over editors and buttons that an item view places in its cells.
inline bool Dentro(const QWidget* w, const char* classe)
{
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget())
        if (p->inherits(classe))
            return true;
    return false;
}

inline void Rotulo(const QLabel* rotulo, std::vector<std::string>& faltas)
{
    // Empty text is skipped, and so is rich text, since plain font metrics cannot measure it. The
    // inner label of a TBevelLabel is also skipped, because Bevel checks it through its owner.
    if (rotulo->text().isEmpty() || Qt::mightBeRichText(rotulo->text()) || qobject_cast<TBevelLabel*>(rotulo->parentWidget()))
        return;
    // Mnemonic markers are dropped only when the label has a buddy; otherwise the text is measured
    // as written.
    const QString texto = rotulo->buddy() ? Visivel(rotulo->text()) : rotulo->text();
    // The usable area is the contents rectangle less the label's margin on every side.
    const QRect area = rotulo->contentsRect().adjusted(rotulo->margin(), rotulo->margin(), -rotulo->margin(), -rotulo->margin());
    const QFontMetrics fm = rotulo->fontMetrics();
    if (rotulo->wordWrap()) {
        const int altura = AlturaQuebrada(fm, texto, area.width());
        // Wrapped text is allowed one pixel of slack in height.
        if (altura > area.height() + 1)
            faltas.push_back(Nome(rotulo) + ": \"" + texto.toStdString() + "\" needs " + std::to_string(altura) +
                             " px of height, has " + std::to_string(area.height()));
        return;
    }
    const QSize medida = Medida(fm, texto);
    // A plain label fails when its widest line exceeds the area width less a positive indent, or
    // when one line's ascent plus descent exceeds the height. The height of several lines is
    // reported but not compared. Example: text 120 px wide, area 118 px, indent -1 (counted as 0)
    // is a fault.
    if (medida.width() > area.width() - std::max(rotulo->indent(), 0) || fm.ascent() + fm.descent() > area.height())
        faltas.push_back(Nome(rotulo) + ": \"" + texto.toStdString() + "\" needs " + std::to_string(medida.width()) + "x" +
                         std::to_string(medida.height()) + ", has " + std::to_string(area.width()) + "x" +
                         std::to_string(area.height()));
}

// The width a line edit needs to show `texto` without scrolling, from the toolkit's own parts:
// the text's advance in the box's font plus one pixel for the cursor, the line edit's margin
// of 2 px on each side of its text line, its text margins (a code box's button among them) and
// what the style's frame leaves of the box for its contents.
inline int LarguraCaixa(const QLineEdit* caixa, const QString& texto)
{
    QStyleOptionFrame opcao;
    opcao.initFrom(caixa);
    opcao.rect = caixa->contentsRect();
    opcao.lineWidth = caixa->hasFrame() ? caixa->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opcao, caixa) : 0;
    opcao.midLineWidth = 0;
    opcao.state |= QStyle::State_Sunken;
    const QRect conteudo = caixa->style()->subElementRect(QStyle::SE_LineEditContents, &opcao, caixa);
    // The frame share is the box width minus what the style leaves for contents, so it covers
    // frame and padding together under any style.
    const int moldura = caixa->width() - conteudo.width();
    const QMargins margens = caixa->textMargins();
    constexpr int kMargemLinha = 2;
    // Example: an advance of 80 px, zero text margins and a frame share of 6 px need 80 + 1 + 4 +
    // 0 + 6 = 91 px.
    return caixa->fontMetrics().horizontalAdvance(texto) + 1 + 2 * kMargemLinha + margens.left() + margens.right() +
           moldura;
}

inline void Caixa(const QLineEdit* caixa, std::vector<std::string>& faltas)
{
    // displayText is measured, so a box that masks its input is judged by the characters it
    // actually shows.
    QStringList textos{caixa->displayText()};
    // A value box (fixed at a width) shows its longest value too.
    const QVariant maior = caixa->property(TRegraLayout::Propriedade);
    if (maior.isValid() && caixa->minimumWidth() == caixa->maximumWidth())
        textos << maior.toString();
    for (const QString& texto : textos) {
        const int precisa = LarguraCaixa(caixa, texto);
        if (precisa > caixa->width())
            faltas.push_back(Nome(caixa) + ": \"" + texto.toStdString() + "\" needs " + std::to_string(precisa) +
                             " px, has " + std::to_string(caixa->width()));
    }
    // The box must be more than two pixels taller than the font's line height minus one, that is,
    // at least height + 2.
    if (caixa->fontMetrics().height() > caixa->height() - 2)
        faltas.push_back(Nome(caixa) + ": lower than its text");
}

// Measures the inner label's text and, unlike Caixa, the longest value from the TRegraLayout
// property whether or not the width is fixed. Empty texts are skipped. A wrapped label is judged
// by its wrapped height; a plain one by its single-line advance and by a line height that may
// exceed the label's height by at most 2 px.
inline void Bevel(const TBevelLabel* caixa, std::vector<std::string>& faltas)
{
    const QLabel* rotulo = caixa->BLabel();
    QStringList textos{rotulo->text()};
    const QVariant maior = caixa->property(TRegraLayout::Propriedade);
    if (maior.isValid())
        textos << maior.toString();
    const QFontMetrics fm = rotulo->fontMetrics();
    for (const QString& texto : textos) {
        if (texto.isEmpty())
            continue;
        if (rotulo->wordWrap()) {
            const int altura = AlturaQuebrada(fm, texto, rotulo->width());
            if (altura > rotulo->height())
                faltas.push_back(Nome(caixa) + ": \"" + texto.toStdString() + "\" needs " + std::to_string(altura) +
                                 " px of height, has " + std::to_string(rotulo->height()));
        } else if (fm.horizontalAdvance(texto) > rotulo->width() || fm.height() > rotulo->height() + 2) {
            faltas.push_back(Nome(caixa) + ": \"" + texto.toStdString() + "\" needs " +
                             std::to_string(fm.horizontalAdvance(texto)) + " px, has " + std::to_string(rotulo->width()) +
                             "x" + std::to_string(rotulo->height()));
        }
    }
}

inline void Botao(const QAbstractButton* botao, std::vector<std::string>& faltas)
{
    // Buttons without text, or placed inside an item view, are not checked.
    if (botao->text().isEmpty() || Dentro(botao, "QAbstractItemView"))
        return;
    int precisa = 0;
    // Radio and check buttons are judged by their own size hint, which includes the indicator.
    // Push buttons are judged by text advance plus the style's button margin, plus the icon width
    // and 4 px when there is an icon. Any other button kind returns unchecked.
    if (qobject_cast<const QRadioButton*>(botao) || qobject_cast<const QCheckBox*>(botao))
        precisa = botao->sizeHint().width();
    else if (qobject_cast<const QPushButton*>(botao))
        precisa = botao->fontMetrics().horizontalAdvance(Visivel(botao->text())) +
                  2 * botao->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, botao) / 2 +
                  (botao->icon().isNull() ? 0 : botao->iconSize().width() + 4);
    else
        return;
    if (precisa > botao->width() || botao->fontMetrics().height() > botao->height())
        faltas.push_back(Nome(botao) + ": \"" + botao->text().toStdString() + "\" needs " + std::to_string(precisa) +
                         " px, has " + std::to_string(botao->width()) + "x" + std::to_string(botao->height()));
}

// Only QTreeWidget and QTableWidget are checked. A table first has its visible columns summed
// against the viewport width. Then, for both kinds, each visible heading and each cell is compared
// with its section width.
inline void Colunas(const QAbstractItemView* vista, std::vector<std::string>& faltas)
{
    const auto* arvore = qobject_cast<const QTreeWidget*>(vista);
    const auto* tabela = qobject_cast<const QTableWidget*>(vista);
    // Any other kind of view gets no header and, with no table either, no check at all.
    const QHeaderView* cabecalho = arvore ? arvore->header() : tabela ? tabela->horizontalHeader() : nullptr;
    if (tabela) {
        int largura = 0;
        for (int coluna = 0; coluna < tabela->columnCount(); ++coluna)
            if (!tabela->isColumnHidden(coluna))
                largura += tabela->columnWidth(coluna);
        if (largura > tabela->viewport()->width())
            faltas.push_back(Nome(vista) + ": its columns need " + std::to_string(largura) + " px, it shows " +
                             std::to_string(tabela->viewport()->width()));
    }
    // With a hidden header, heading and cell checks are skipped; the table's total column width
    // above is still checked.
    if (!cabecalho || cabecalho->isHidden())
        return;
    const QStyle* estilo = cabecalho->style();
    // A heading needs its text plus the header margin on both sides. Example: a margin of 4 and a
    // 60 px title need 68 px.
    const int margem = 2 * estilo->pixelMetric(QStyle::PM_HeaderMargin, nullptr, cabecalho);
    // A cell needs its text plus the focus frame's horizontal margin and one pixel on each side.
    const int margemCelula = 2 * (estilo->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, vista) + 1);
    for (int coluna = 0; coluna < cabecalho->count(); ++coluna) {
        // Hidden and zero-width sections are passed over.
        if (cabecalho->isSectionHidden(coluna) || cabecalho->sectionSize(coluna) == 0)
            continue;
        const QString titulo = cabecalho->model()->headerData(coluna, Qt::Horizontal).toString();
        const QSize medida = Medida(cabecalho->fontMetrics(), titulo);
        if (medida.width() + margem > cabecalho->sectionSize(coluna) || medida.height() > cabecalho->height())
            faltas.push_back(Nome(vista) + ": heading \"" + titulo.trimmed().toStdString() + "\" needs " +
                             std::to_string(medida.width() + margem) + "x" + std::to_string(medida.height()) +
                             " px, has " + std::to_string(cabecalho->sectionSize(coluna)) + "x" +
                             std::to_string(cabecalho->height()));
        // Only top-level items of a tree are measured; child items are not visited.
        const int linhas = arvore ? arvore->topLevelItemCount() : tabela->rowCount();
        for (int linha = 0; linha < linhas; ++linha) {
            QString texto;
            int extra = margemCelula;
            if (arvore) {
                const QTreeWidgetItem* item = arvore->topLevelItem(linha);
                texto = item->text(coluna);
                // In column 0 a tree item's icon adds the view's icon width plus 4 px, and root
                // decoration adds one indentation step.
                if (coluna == 0 && !item->icon(0).isNull())
                    extra += arvore->iconSize().width() + 4;
                if (coluna == 0 && arvore->rootIsDecorated())
                    extra += arvore->indentation();
            } else if (const QTableWidgetItem* item = tabela->item(linha, coluna)) {
                texto = item->text();
            } else if (const QWidget* celula = tabela->cellWidget(linha, coluna)) {
                if (const auto* edit = qobject_cast<const QLineEdit*>(celula))
                    texto = edit->displayText();
            }
            if (texto.isEmpty())
                continue;
            // Cells are measured in the view's font and headings in the header's.
            const int precisa = vista->fontMetrics().horizontalAdvance(texto) + extra;
            if (precisa > cabecalho->sectionSize(coluna))
                faltas.push_back(Nome(vista) + ": \"" + texto.toStdString() + "\" in column " + std::to_string(coluna) +
                                 " needs " + std::to_string(precisa) + " px, has " +
                                 std::to_string(cabecalho->sectionSize(coluna)));
        }
    }
}

// Visible children of one parent that overlap.
inline void Sobreposicoes(const QWidget* pai, std::vector<std::string>& faltas)
{
    std::vector<const QWidget*> filhos;
    for (const QObject* o : pai->children()) {
        const auto* w = qobject_cast<const QWidget*>(o);
        // Windows, hidden widgets, the toolkit's internal parts (qt_ names, scroll bars, splitter
        // handles, focus frames, rubber bands, size grips) and widgets with empty geometry take no
        // part.
        if (!w || w->isWindow() || !w->isVisible() || w->objectName().startsWith("qt_") ||
            qobject_cast<const QScrollBar*>(w) || w->inherits("QSplitterHandle") || w->inherits("QFocusFrame") ||
            w->inherits("QRubberBand") || w->inherits("QSizeGrip") || w->geometry().isEmpty())
            continue;
        filhos.push_back(w);
    }
    // Each pair is compared once (j > i), giving one line per overlapping pair. Rectangles that
    // only touch at an edge do not intersect.
    for (size_t i = 0; i < filhos.size(); ++i)
        for (size_t j = i + 1; j < filhos.size(); ++j)
            if (filhos[i]->geometry().intersects(filhos[j]->geometry()))
                faltas.push_back(Nome(filhos[i]) + " overlaps " + Nome(filhos[j]));
}

// Containers whose children are the toolkit's own parts.
inline bool Composto(const QWidget* w)
{
    // A plain QScrollArea is left out so that Percorrer can still enter its content widget.
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const TBevelLabel*>(w) ||
           qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QToolBar*>(w) ||
           qobject_cast<const QMenuBar*>(w) || qobject_cast<const QStatusBar*>(w) ||
           (qobject_cast<const QAbstractScrollArea*>(w) && !qobject_cast<const QScrollArea*>(w)) || w->inherits("QCalendarWidget");
}

inline void Percorrer(const QWidget* w, std::vector<std::string>& faltas)
{
    // A hidden widget is skipped together with all its descendants.
    if (!w->isVisible())
        return;
    // The first matching branch wins, so each widget gets at most one check. A line edit inside an
    // item view, or one serving as a combo box or spin box editor, is not checked as a box.
    if (const auto* rotulo = qobject_cast<const QLabel*>(w))
        Rotulo(rotulo, faltas);
    else if (const auto* caixa = qobject_cast<const QLineEdit*>(w); caixa && !Dentro(w, "QAbstractItemView") &&
                                                                       !qobject_cast<const QComboBox*>(w->parentWidget()) &&
                                                                       !qobject_cast<const QAbstractSpinBox*>(w->parentWidget()))
        Caixa(caixa, faltas);
    else if (const auto* bevel = qobject_cast<const TBevelLabel*>(w))
        Bevel(bevel, faltas);
    else if (const auto* botao = qobject_cast<const QAbstractButton*>(w))
        Botao(botao, faltas);
    else if (const auto* vista = qobject_cast<const QAbstractItemView*>(w))
        Colunas(vista, faltas);
    // The widget's own check has already run, so a composite is measured while its inner parts are
    // not.
    if (Composto(w))
        return;
    // A scroll area's own children, such as the viewport and bars, are neither compared for
    // overlap nor walked; only its content widget is.
    if (const auto* area = qobject_cast<const QScrollArea*>(w)) {
        if (area->widget())
            Percorrer(area->widget(), faltas);
        return;
    }
    Sobreposicoes(w, faltas);
    // Child windows, such as dialogs parented here, are not walked.
    for (const QObject* o : w->children())
        if (const auto* filho = qobject_cast<const QWidget*>(o); filho && !filho->isWindow())
            Percorrer(filho, faltas);
}

inline std::vector<std::string> Faltas(const QWidget* raiz)
{
    std::vector<std::string> faltas;
    // Faults come out in walk order, parents before children; the vector is empty when none is
    // found.
    Percorrer(raiz, faltas);
    return faltas;
}

} // namespace ConferirLayout
