/*
 * A numeric edit box built on QLineEdit that keeps a double value, valor_, clamped by minValue_
 * and maxValue_. Unfocused, the box paints valor_ in displayFormat_ itself; while focused it holds
 * a plain editing text, grouped with "." when formatOnEditing_ is set. Typed keys, pasted text and
 * dropped text are each checked against the decimal places, the length limit and the bounds before
 * they reach the text. Entrar and Sair swap between the two forms as the focus comes and goes, and
 * Sair also validates the value. The formatando_ flag lets code rewrite the text without Mudou
 * regrouping it or firing OnChange.
 */
#include "widgets/TCustomNumEdit.h"

#include "model/erros/Excecoes.h"
#include "widgets/TAcessibilidade.h"
#include "widgets/TFormatoNumerico.h"
#include "widgets/TMenuEdicao.h"
#include "widgets/TTratadorExcecoes.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionFrame>
#include <QTimer>

namespace {

// Blanks around removed, thousands separators dropped; "" becomes "0" and "-" "-0".
QString NormalizarTextoNumero(const QString& texto)
{
    // Thousands separators are dropped after trimming, so "1.234,5" becomes "1234,5".
    QString s = texto.trimmed();
    s.remove('.');
    if (s.isEmpty())
        return "0";
    if (s == "-")
        return "-0";
    return s;
}

// valor is written only on success. The long double that TFormatoNumerico produces is narrowed to
// double.
bool Converter(const QString& texto, double& valor)
{
    long double v = 0;
    if (!TFormatoNumerico::Converter(texto.toStdString(), v))
        return false;
    valor = static_cast<double>(v);
    return true;
}

// With 2 places, digit '0' gives "0.00" (fixed decimals) and '#' gives "0.##" (optional decimals).
// Zero places gives "0".
std::string PadraoDecimais(unsigned casas, char digito)
{
    std::string p = "0";
    if (casas > 0)
        p += "." + std::string(casas, digito);
    return p;
}

} // namespace

// A Qt max length of 32767 matches maxLength_ 0, which means no limit. Because textChanged is
// connected to Mudou, every text change runs it, including setText calls made by code.
TCustomNumEdit::TCustomNumEdit(QWidget* parent) : QLineEdit(parent)
{
    TAcessibilidade::Instalar();
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QLineEdit::setMaxLength(32767);
    connect(this, &QLineEdit::textChanged, this, [this] { Mudou(); });
    AplicarFormatoPadrao();
}

void TCustomNumEdit::AplicarFormatoPadrao()
{
    displayFormat_ = GetFormatoPadrao();
    update();
}

std::string TCustomNumEdit::GetFormatoPadrao() const
{
    return ",0.##";
}

// --- value, bounds and texts ---------------------------------------------------------

double TCustomNumEdit::LimitarValor(double valor, bool levantar) const
{
    double r = valor;
    // Equal bounds mean no bounds. If max > min, both bounds clamp. If max is 0 and below min,
    // only the lower bound applies: with min 10 and max 0, 5 becomes 10 and 50 stays. If min is 0
    // and above max, only the upper bound applies.
    if (maxValue_ != minValue_) {
        if (maxValue_ > minValue_) {
            if (r < minValue_)
                r = minValue_;
            else if (r > maxValue_)
                r = maxValue_;
        } else if (maxValue_ == 0) {
            if (r < minValue_)
                r = minValue_;
        } else if (minValue_ == 0) {
            if (r > maxValue_)
                r = maxValue_;
        }
    }
    // This raises only when clamping changed the value. The message uses both bounds with fixed
    // decimals, even when only one of them applies.
    if (levantar && r != valor) {
        const std::string padrao = PadraoDecimais(decimalPlaces_, '0');
        throw EErroKiru("Valor deve estar entre " + TFormatoNumerico::Formatar(padrao, minValue_) + " e " +
                        TFormatoNumerico::Formatar(padrao, maxValue_));
    }
    return r;
}

QString TCustomNumEdit::TextoValor(double valor) const
{
    return QString::fromStdString(TFormatoNumerico::Formatar(PadraoDecimais(decimalPlaces_, '#'), valor));
}

void TCustomNumEdit::ExibirValor()
{
    // A box for positives holds no negative value, whoever sets it.
    if (somentePositivo_ && valor_ < 0)
        valor_ = 0;
    // With zeroEmpty_ set, zero shows as an empty text. This setText goes through Mudou and so can
    // fire OnChange.
    setText(valor_ == 0 && zeroEmpty_ ? QString() : TextoValor(valor_));
}

void TCustomNumEdit::ReescreverTexto(const QString& texto)
{
    // The previous flag is restored rather than cleared, so a nested call keeps the outer guard.
    const bool antes = formatando_;
    formatando_ = true;
    setText(texto);
    formatando_ = antes;
}

std::string TCustomNumEdit::FormatarTextoExibicao() const
{
    if (displayFormat_.empty())
        return TFormatoNumerico::FormatarGeral(valor_);
    return TFormatoNumerico::Formatar(displayFormat_, valor_);
}

void TCustomNumEdit::LerTextoEdicao()
{
    // Empty text reads as 0 and a lone "-" as -0. On unparsable text valor_ is left as it was and
    // the call throws.
    double v = 0;
    if (!Converter(NormalizarTextoNumero(text()), v))
        throw EErroKiru("'" + text().toStdString() + "' não é um valor numérico válido");
    valor_ = LimitarValor(v, false);
}

double TCustomNumEdit::Value()
{
    // The value is read from the current text on each call. Unparsable text makes valor_ fall back
    // to minValue_.
    try {
        LerTextoEdicao();
    } catch (const EErroKiru&) {
        valor_ = minValue_;
    }
    return valor_;
}

void TCustomNumEdit::SetValue(double valor)
{
    valor_ = LimitarValor(valor, false);
    ExibirValor();
    update();
}

void TCustomNumEdit::SetMinValue(double valor)
{
    if (valor == minValue_)
        return;
    minValue_ = valor;
    // Setting the current value again clamps it to the new bound and redisplays it.
    SetValue(valor_);
}

void TCustomNumEdit::SetMaxValue(double valor)
{
    if (valor == maxValue_)
        return;
    maxValue_ = valor;
    SetValue(valor_);
}

void TCustomNumEdit::SetDecimalPlaces(unsigned casas)
{
    if (casas == decimalPlaces_)
        return;
    decimalPlaces_ = casas;
    ExibirValor();
    update();
}

void TCustomNumEdit::SetDisplayFormat(const std::string& formato)
{
    if (formato == displayFormat_)
        return;
    displayFormat_ = formato;
    ExibirValor();
    update();
}

void TCustomNumEdit::SetZeroEmpty(bool valor)
{
    if (valor == zeroEmpty_)
        return;
    zeroEmpty_ = valor;
    ExibirValor();
    update();
}

void TCustomNumEdit::SetSomentePositivo(bool valor)
{
    if (valor == somentePositivo_)
        return;
    somentePositivo_ = valor;
    ExibirValor();
    update();
}

void TCustomNumEdit::SetAlignment(Qt::Alignment alinhamento)
{
    alignment_ = alinhamento;
    update();
}

void TCustomNumEdit::SetFormatOnEditing(bool valor)
{
    if (valor == formatOnEditing_)
        return;
    formatOnEditing_ = valor;
    // Without live grouping the editing text is left-aligned. When the box is focused, the text is
    // converted at once between its grouped and plain forms.
    setAlignment((formatOnEditing_ ? alignment_ : Qt::AlignLeft) | Qt::AlignVCenter);
    if (!focado_)
        return;
    if (formatOnEditing_) {
        AgruparTextoEdicao();
    } else {
        try {
            LerTextoEdicao();
        } catch (const EErroKiru&) {
            valor_ = minValue_;
        }
        ReescreverTexto(valor_ == 0 && zeroEmpty_ ? QString() : TextoValor(valor_));
    }
}

void TCustomNumEdit::SetMaxLength(int tamanho)
{
    // A negative length counts as 0, which means no limit.
    maxLength_ = tamanho < 0 ? 0 : tamanho;
    QLineEdit::setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

std::string TCustomNumEdit::Text() const
{
    return text().toStdString();
}

void TCustomNumEdit::SetText(const std::string& texto)
{
    // The text goes in as given, and OnChange may fire from Mudou. It is then parsed: invalid text
    // stays shown while valor_ becomes minValue_.
    setText(QString::fromStdString(texto));
    try {
        LerTextoEdicao();
    } catch (const EErroKiru&) {
        valor_ = minValue_;
    }
    update();
}

void TCustomNumEdit::Clear()
{
    SetText("");
}

// --- typing --------------------------------------------------------------------------

bool TCustomNumEdit::TextoEdicaoValido(const QString& texto) const
{
    const QString s = NormalizarTextoNumero(texto);
    // Example: "12,5" gives separador 3.
    const int separador = s.indexOf(',') + 1; // 1-based, 0 when none
    const int casas = static_cast<int>(decimalPlaces_);
    if (maxLength_ > 0) {
        // With maxLength_ 10 and 2 places, a text without a separator may hold 7 characters,
        // keeping room for "," and the decimals. With a separator, it may sit at most at position
        // 8.
        if (separador == 0 && s.size() > maxLength_ - casas - 1)
            return false;
        if (separador > 0 && separador > maxLength_ - casas)
            return false;
    }
    if (separador > 0) {
        // Decimals are counted only up to an exponent letter. With 2 places, "1,234e5" gives 5 - 2
        // = 3 decimals and is refused.
        int fim = s.indexOf(QRegularExpression("[eE]"), separador);
        if (fim < 0)
            fim = s.size();
        if (fim - separador > casas)
            return false;
    }
    for (QChar c : s)
        if (!(c.isDigit() || c == '+' || c == '-' || c == 'e' || c == 'E' || c == ','))
            return false;
    double v = 0;
    // A lone "-" normalizes to "-0", which is not below zero, so the negative check below lets a
    // user start typing a minus.
    if (!Converter(s.left(63), v))
        return false;
    if (minValue_ >= 0 && maxValue_ > 0 && v < 0)
        return false;
    return true;
}

bool TCustomNumEdit::EhCaractereValido(QChar caractere) const
{
    // The edit is simulated on a copy: the selection is replaced, or the character is inserted at
    // the cursor. The whole result is then validated.
    QString s = text();
    if (hasSelectedText())
        s.replace(selectionStart(), selectedText().size(), caractere);
    else
        s.insert(cursorPosition(), caractere);
    return TextoEdicaoValido(s);
}

void TCustomNumEdit::Recusar()
{
    if (beepOnError_)
        QApplication::beep();
    // Recusado is emitted whether or not the beep sounds.
    emit Recusado();
}

void TCustomNumEdit::keyPressEvent(QKeyEvent* e)
{
    // Pasting goes through Colar so the pasted text is validated as a whole.
    if (e->matches(QKeySequence::Paste)) {
        Colar();
        return;
    }
    if (e->key() == Qt::Key_Escape) {
        // In a dialog Esc is the dialog's key, as in any of its boxes; elsewhere it takes back
        // what was typed.
        if (qobject_cast<QDialog*>(window())) {
            e->ignore();
            return;
        }
        // The text is restored from valor_, the last value read, which drops what was typed. Since
        // setText is used, OnChange can fire.
        ExibirValor();
        selectAll();
        return;
    }
    // Control characters (Delete brings 0x7f on X11) are editing keys, not typed characters.
    const QString t = e->text();
    // Backspace, Delete, arrows and Ctrl/Alt shortcuts reach QLineEdit unfiltered.
    if (t.size() != 1 || !t[0].isPrint() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    // A read-only box takes no character: it keeps the value it shows.
    if (isReadOnly()) {
        Recusar();
        return;
    }
    // "," is already the decimal separator; "." is the thousands separator and stays.
    QChar c = t[0];
    // In a positive-only box a minus is turned into 'x', which validation refuses, so the key is
    // rejected.
    if (somentePositivo_ && c == '-')
        c = 'x';
    if (OnKeyPress)
        OnKeyPress(c);
    // A character turned into 0 after OnKeyPress drops the key silently, without Recusar.
    if (c.unicode() == 0)
        return;
    if (!c.isPrint()) {
        QLineEdit::keyPressEvent(e);
        return;
    }
    if (!EhCaractereValido(c)) {
        Recusar();
        return;
    }
    insert(QString(c));
}

void TCustomNumEdit::Mudou()
{
    // Rewrites made through ReescreverTexto neither regroup the text nor report a change.
    if (formatando_)
        return;
    if (formatOnEditing_ && focado_)
        AgruparTextoEdicao();
    if (somentePositivo_ && text().contains('-')) {
        // Returning here keeps OnChange from being reported twice for the same edit.
        setText(QString()); // fires a new change, which reports it
        return;
    }
    if (OnChange)
        TTratadorExcecoes::Executar(OnChange);
}

void TCustomNumEdit::AgruparTextoEdicao()
{
    if (!formatOnEditing_)
        return;
    const QString texto = text();
    QString s = texto;
    // An empty text and a lone "-" are kept as typed, since normalizing would turn them into "0"
    // and "-0".
    if (!s.isEmpty() && s != "-")
        s = NormalizarTextoNumero(s);
    QString sinal;
    if (s.startsWith('-') || s.startsWith('+')) {
        sinal = s.left(1);
        s = s.mid(1);
    }
    // The integer part ends at the decimal comma or at an exponent.
    int fimInteiros = s.indexOf(QRegularExpression("[,eE]"));
    if (fimInteiros < 0)
        fimInteiros = s.size();
    QString inteiros = s.left(fimInteiros);
    const QString resto = s.mid(fimInteiros);
    // Example: "1234567,5" has integer part size 7. Inserting at i = 4 and then i = 1 gives
    // "1.234.567,5".
    if (displayFormat_.find(',') != std::string::npos)
        for (int i = inteiros.size() - 3; i > 0; i -= 3)
            inteiros.insert(i, '.');
    const QString novo = sinal + inteiros + resto;
    if (novo == texto)
        return;
    // The caret keeps its distance from the end, so it stays after the digit just typed even when
    // a separator is added before it.
    const int distanciaDoFim = texto.size() - cursorPosition();
    ReescreverTexto(novo);
    if (hasFocus())
        setCursorPosition(std::max(0, static_cast<int>(novo.size()) - distanciaDoFim));
}

// --- paste and drop ------------------------------------------------------------------

void TCustomNumEdit::Colar()
{
    if (isReadOnly())
        return;
    const QString antes = text();
    QString s = antes;
    const QString colado = QApplication::clipboard()->text();
    if (hasSelectedText())
        s.replace(selectionStart(), selectedText().size(), colado);
    else
        s.insert(cursorPosition(), colado);
    double v = 0;
    // The pasted result is truncated to decimalPlaces_, formatted again and validated. Any failure
    // restores the old text, selects it and refuses the paste.
    if (!Converter(NormalizarTextoNumero(s), v) || !TextoEdicaoValido(TextoValor(TFormatoNumerico::Cortar(v, static_cast<int>(decimalPlaces_))))) {
        ReescreverTexto(antes);
        selectAll();
        setFocus(Qt::OtherFocusReason);
        Recusar();
        return;
    }
    // Over-range values are clamped silently rather than refused. The setText below fires
    // OnChange.
    v = static_cast<double>(TFormatoNumerico::Cortar(v, static_cast<int>(decimalPlaces_)));
    valor_ = LimitarValor(v, false);
    setText(valor_ == 0 && zeroEmpty_ ? QString() : TextoValor(valor_));
}

bool TCustomNumEdit::SoltarTexto(const QString& texto)
{
    QString s;
    bool digito = false;
    bool letra = false;
    // Digits, '-' and ',' are kept while other marks such as "." or blanks are dropped, so
    // "1.234,56" reads as "1234,56". Any letter refuses the whole text.
    for (QChar c : texto) {
        if (c.isDigit()) {
            digito = true;
            s += c;
        } else if (c == '-' || c == ',') {
            s += c;
        } else if (c.isLetter()) {
            letra = true;
        }
    }
    double v = 0;
    // An error shown on the calculator ("Erro/0", "Overflow") or a text without digits
    // holds no number: refuse it instead of writing 0 over the field.
    if (isReadOnly() || !digito || letra || !Converter(s, v)) {
        Recusar();
        return false;
    }
    // SetValue truncates and clamps, then displays the value. The focus follows so the user sees
    // the new value.
    SetValue(static_cast<double>(TFormatoNumerico::Cortar(v, static_cast<int>(decimalPlaces_))));
    setFocus(Qt::OtherFocusReason);
    return true;
}

void TCustomNumEdit::dragEnterEvent(QDragEnterEvent* e)
{
    // Only text drags are accepted, and only while the box is editable.
    if (!isReadOnly() && e->mimeData()->hasText())
        e->acceptProposedAction();
    else
        e->ignore();
}

void TCustomNumEdit::dragMoveEvent(QDragMoveEvent* e)
{
    if (!isReadOnly() && e->mimeData()->hasText())
        e->acceptProposedAction();
    else
        e->ignore();
}

void TCustomNumEdit::dropEvent(QDropEvent* e)
{
    const QString texto = e->mimeData()->text();
    // Errors raised while taking the drop go to TTratadorExcecoes instead of the Qt event loop.
    TTratadorExcecoes::Executar([&] {
        if (SoltarTexto(texto))
            e->acceptProposedAction();
        else
            e->ignore();
    });
}

void TCustomNumEdit::contextMenuEvent(QContextMenuEvent* e)
{
    // The menu's paste runs through Colar, with the same validation as the shortcut.
    TMenuEdicao::Exibir(this, e->globalPos(), [this] { TTratadorExcecoes::Executar([this] { Colar(); }); });
}

// --- entering and leaving ------------------------------------------------------------

void TCustomNumEdit::Entrar()
{
    focado_ = true;
    update();
    // The plain editing text replaces the painted format. Grouping is added right after when live
    // grouping is on.
    ReescreverTexto(valor_ == 0 && zeroEmpty_ ? QString() : TextoValor(valor_));
    if (formatOnEditing_)
        AgruparTextoEdicao();
    if (OnEnter)
        TTratadorExcecoes::Executar(OnEnter);
}

void TCustomNumEdit::focusInEvent(QFocusEvent* e)
{
    // After a failed Sair, focado_ is still true, so the refocus does not rewrite the rejected
    // text that the user must correct.
    if (!focado_)
        Entrar();
    QLineEdit::focusInEvent(e);
}

void TCustomNumEdit::focusOutEvent(QFocusEvent* e)
{
    QLineEdit::focusOutEvent(e);
    if (!focado_)
        return;
    // Tab and mouse leave with full validation. Focus moved to another window or popup keeps the
    // edit open. Any other reason, such as a programmatic focus change, reads the value without
    // messages.
    switch (e->reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::MouseFocusReason:
        Sair();
        break;
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
        break; // still being edited: a message box or another window took the focus
    default:
        SairSemVerificar();
        break;
    }
}

void TCustomNumEdit::Sair()
{
    try {
        // An out-of-range value raises here only when checkOnExit_ is set. Otherwise
        // LerTextoEdicao clamps it silently and throws only on unparsable text.
        if (checkOnExit_) {
            double v = 0;
            if (Converter(NormalizarTextoNumero(text()), v))
                LimitarValor(v, true);
        }
        LerTextoEdicao();
    } catch (const std::exception& e) {
        selectAll();
        const std::string mensagem = e.what();
        // The message and the refocus wait until the focus change has finished. voltandoFoco_
        // stops a second timer from being queued while one is pending.
        if (!voltandoFoco_) {
            voltandoFoco_ = true;
            QTimer::singleShot(0, this, [this, mensagem] {
                TTratadorExcecoes::Tratar(EErroKiru(mensagem));
                setFocus(Qt::OtherFocusReason);
                voltandoFoco_ = false;
            });
        }
        return;
    }
    // Only a successful exit clears focado_, returns to the painted format and fires OnExit.
    focado_ = false;
    update();
    ReescreverTexto(valor_ == 0 && zeroEmpty_ ? QString() : TextoValor(valor_));
    setCursorPosition(0);
    if (OnExit)
        TTratadorExcecoes::Executar(OnExit);
}

void TCustomNumEdit::SairSemVerificar()
{
    // Bad text falls back to minValue_ with no message, and OnExit is not fired.
    Value();
    focado_ = false;
    ReescreverTexto(valor_ == 0 && zeroEmpty_ ? QString() : TextoValor(valor_));
    setCursorPosition(0);
    update();
}

// --- painting ------------------------------------------------------------------------

QRect TCustomNumEdit::AreaExibicao() const
{
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opcao, this);
    const QMargins margens = textMargins();
    // The frame's text area, reduced by the text margins and by 2 pixels on each side.
    return area.adjusted(margens.left() + 2, margens.top(), -margens.right() - 2, -margens.bottom());
}

// A value wider than the box is cut with "…" (the focus shows it whole), never clipped so that
// it reads as another.
QString TCustomNumEdit::TextoPintado(const QRect& area) const
{
    // Eliding keeps a cut value from passing for a different, shorter number.
    return fontMetrics().elidedText(QString::fromStdString(FormatarTextoExibicao()), Qt::ElideRight, area.width());
}

void TCustomNumEdit::paintEvent(QPaintEvent* e)
{
    // A read-only box shows its formatted value even with the focus, aligned as the others.
    if (MostraTextoEdicao()) {
        QLineEdit::paintEvent(e);
        return;
    }
    // The frame is drawn by the style and the formatted value by hand, with alignment_ and the
    // disabled color when disabled.
    QPainter p(this);
    QStyleOptionFrame opcao;
    initStyleOption(&opcao);
    style()->drawPrimitive(QStyle::PE_PanelLineEdit, &opcao, &p, this);
    const QRect area = AreaExibicao();
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    p.drawText(area, static_cast<int>(alignment_ | Qt::AlignVCenter), TextoPintado(area));
}

// --- what assistive technology reads -------------------------------------------------

QString TCustomNumEdit::TextoMostrado() const
{
    // Assistive technology reads the same text that is painted.
    return MostraTextoEdicao() ? text() : QString::fromStdString(FormatarTextoExibicao());
}

QRect TCustomNumEdit::RetanguloCaractere(int posicao) const
{
    const QString texto = TextoMostrado();
    // A position outside the text has an empty rectangle.
    if (posicao < 0 || posicao >= texto.size())
        return {};
    const QFontMetrics medidas = fontMetrics();
    const int largura = medidas.horizontalAdvance(texto.at(posicao));
    if (MostraTextoEdicao()) {
        // From the caret, which knows how far the text has scrolled; it stands in the middle of
        // its rectangle.
        const QRect cursor = inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // The offset is measured from the caret. With the caret at 3 and position 1, x moves left
        // by the width of characters 1 and 2.
        const int x = cursor.x() + (cursor.width() + 1) / 2 + medidas.horizontalAdvance(texto.left(posicao)) -
                      medidas.horizontalAdvance(texto.left(cursorPosition()));
        return {x, cursor.y(), largura, cursor.height()};
    }
    const QRect area = AreaExibicao();
    const int larguraTexto = medidas.horizontalAdvance(TextoPintado(area));
    int inicio = area.left();
    if (alignment_ & Qt::AlignRight)
        inicio = area.right() + 1 - larguraTexto;
    else if (alignment_ & Qt::AlignHCenter)
        inicio = area.left() + (area.width() - larguraTexto) / 2;
    // The position is held at the right edge, since elided text can be shorter than the full
    // string that is measured.
    const int x = std::min(inicio + medidas.horizontalAdvance(texto.left(posicao)), area.right());
    return {x, area.top() + (area.height() - medidas.height()) / 2, largura, medidas.height()};
}

int TCustomNumEdit::CaractereNoPonto(const QPoint& ponto)
{
    // In edit form QLineEdit maps the point itself. Otherwise each character's rectangle is
    // tested, and -1 means no character is there.
    if (MostraTextoEdicao())
        return cursorPositionAt(ponto);
    const QString texto = TextoMostrado();
    for (int i = 0; i < texto.size(); ++i)
        if (RetanguloCaractere(i).contains(ponto))
            return i;
    return -1;
}
