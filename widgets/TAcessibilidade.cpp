/*
 * Gives the money box, the bevel label and the seven-segment display accessible interfaces that
 * report the text they show. Fabrica, installed once through QAccessible::installFactory, picks by
 * qobject_cast and returns a TNumEditAcessivel or a TFiguraAcessivel, or nullptr so Qt serves
 * every other object itself. TNumEditAcessivel reads characters from TextoMostrado and exposes a
 * caret and a selection only while the box shows its edit text; TFiguraAcessivel asks a callback
 * for its text on each query.
 */
#include "widgets/TAcessibilidade.h"

#include <QAccessibleWidget>
#include <QLabel>

#include <functional>

#include "widgets/TBevelLabel.h"
#include "widgets/TCustomNumEdit.h"
#include "widgets/TLCD.h"

namespace {

// A money box: named by its caption (the label whose buddy it is); its value and its text are
// what it shows, the number being typed while it is edited, else the formatted value.
class TNumEditAcessivel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TNumEditAcessivel(TCustomNumEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        // Answering TextInterface with this object is what lets clients reach the text methods
        // below; other interface types fall to the base.
        if (tipo == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(tipo);
    }
    QString text(QAccessible::Text tipo) const override
    {
        return tipo == QAccessible::Value ? Edit()->TextoMostrado() : QAccessibleWidget::text(tipo);
    }
    QAccessible::State state() const override
    {
        QAccessible::State estado = QAccessibleWidget::state();
        estado.readOnly = Edit()->isReadOnly();
        // Editable is tied to the read-only flag, so a read-only box is never reported as
        // editable.
        estado.editable = !estado.readOnly;
        estado.selectableText = true;
        return estado;
    }

    // The caret and the selection are the edit's while it is edited; the formatted value has none.
    void selection(int indice, int* inicio, int* fim) const override
    {
        *inicio = *fim = 0;
        // There is at most one selection, and only while editing; otherwise both ends stay 0.
        if (indice == 0 && selectionCount() == 1) {
            *inicio = Edit()->selectionStart();
            *fim = *inicio + static_cast<int>(Edit()->selectedText().size());
        }
    }
    int selectionCount() const override { return Editando() && Edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int inicio, int fim) override { setSelection(0, inicio, fim); }
    void removeSelection(int indice) override
    {
        if (indice == 0 && Editando())
            Edit()->deselect();
    }
    void setSelection(int indice, int inicio, int fim) override
    {
        if (indice == 0 && Editando())
            Edit()->setSelection(inicio, fim - inicio);
    }
    int cursorPosition() const override { return Editando() ? Edit()->cursorPosition() : 0; }
    void setCursorPosition(int posicao) override
    {
        if (Editando())
            Edit()->setCursorPosition(posicao);
    }
    QString text(int inicio, int fim) const override { return Edit()->TextoMostrado().mid(inicio, fim - inicio); }
    int characterCount() const override { return static_cast<int>(Edit()->TextoMostrado().size()); }
    QRect characterRect(int posicao) const override
    {
        QRect r = Edit()->RetanguloCaractere(posicao);
        // A null rectangle means no character there and is returned unchanged; any other is moved
        // to screen coordinates, which is what the interface reports.
        if (!r.isNull())
            r.moveTo(Edit()->mapToGlobal(r.topLeft()));
        return r;
    }
    int offsetAtPoint(const QPoint& ponto) const override
    {
        // The point arrives in screen coordinates and is mapped into the edit's before the lookup.
        return Edit()->CaractereNoPonto(Edit()->mapFromGlobal(ponto));
    }
    // Scrolling only moves the caret to the substring's end, which does nothing unless the box is
    // being edited.
    void scrollToSubstring(int, int fim) override { setCursorPosition(fim); }
    QString attributes(int, int* inicio, int* fim) const override
    {
        *inicio = 0;
        *fim = characterCount();
        // One run covering the whole text, with no attributes.
        return {};
    }

private:
    TCustomNumEdit* Edit() const { return static_cast<TCustomNumEdit*>(widget()); }
    bool Editando() const { return Edit()->MostraTextoEdicao(); }
};

// A text the program only shows (a bevel's total or description, the calculator's display):
// static text named by what it shows.
class TFiguraAcessivel : public QAccessibleWidget {
public:
    TFiguraAcessivel(QWidget* widget, std::function<QString()> mostrado)
        : QAccessibleWidget(widget, QAccessible::StaticText), mostrado_(std::move(mostrado))
    {
    }

    QString text(QAccessible::Text tipo) const override
    {
        // The shown text is always the Value, and serves as the Name only when no accessible name
        // was set on the widget.
        if (tipo == QAccessible::Value || (tipo == QAccessible::Name && widget()->accessibleName().isEmpty()))
            return mostrado_();
        return QAccessibleWidget::text(tipo);
    }
    // The label inside a bevel is the figure itself, not a second text.
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

private:
    std::function<QString()> mostrado_;
};

QAccessibleInterface* Fabrica(const QString&, QObject* objeto)
{
    if (auto* edit = qobject_cast<TCustomNumEdit*>(objeto))
        return new TNumEditAcessivel(edit);
    if (auto* bevel = qobject_cast<TBevelLabel*>(objeto))
        return new TFiguraAcessivel(bevel, [bevel] { return bevel->BLabel()->text(); });
    if (auto* visor = qobject_cast<TLCD*>(objeto))
        return new TFiguraAcessivel(visor, [visor] { return QString::fromStdString(visor->Value()).trimmed(); });
    return nullptr;
}

} // namespace

void TAcessibilidade::Instalar()
{
    // The static's initializer runs only once, so the call to Instalar that each served widget
    // makes registers the factory a single time.
    static const bool instalada = [] {
        QAccessible::installFactory(Fabrica);
        return true;
    }();
    (void)instalada;
}
