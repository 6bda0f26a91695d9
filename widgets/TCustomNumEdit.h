#pragma once
// Numeric edit box. With the focus it holds the plain number being typed (1234,5);
// without it, it paints the value through DisplayFormat (1.234,50). Typed characters are
// filtered (sign, decimals, integer digits), a paste or a drop must hold a number, and
// the value is parsed when the user leaves the box by Tab, Backtab or a mouse click. A read-only
// box takes no character, paste or drop: only code sets its value.

#include <QLineEdit>

#include <functional>
#include <string>

class TCustomNumEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TCustomNumEdit(QWidget* parent = nullptr);

    // Parses the edit text first; an unparsable text gives MinValue.
    double Value();
    void SetValue(double valor);
    double MinValue() const { return minValue_; }
    void SetMinValue(double valor);
    double MaxValue() const { return maxValue_; }
    void SetMaxValue(double valor);
    unsigned DecimalPlaces() const { return decimalPlaces_; }
    void SetDecimalPlaces(unsigned casas);
    const std::string& DisplayFormat() const { return displayFormat_; }
    void SetDisplayFormat(const std::string& formato);
    Qt::Alignment Alignment() const { return alignment_; }
    void SetAlignment(Qt::Alignment alinhamento);
    bool ZeroEmpty() const { return zeroEmpty_; }
    void SetZeroEmpty(bool valor);
    bool BeepOnError() const { return beepOnError_; }
    void SetBeepOnError(bool valor) { beepOnError_ = valor; }
    bool CheckOnExit() const { return checkOnExit_; }
    void SetCheckOnExit(bool valor) { checkOnExit_ = valor; }
    bool FormatOnEditing() const { return formatOnEditing_; }
    void SetFormatOnEditing(bool valor);
    bool SomentePositivo() const { return somentePositivo_; }
    void SetSomentePositivo(bool valor);
    // 0: no limit. Also bounds the integer digits while typing.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int tamanho);
    std::string Text() const;
    void SetText(const std::string& texto);
    void Clear();

    // The text painted without the focus.
    std::string TextoExibicao() const { return FormatarTextoExibicao(); }
    // What the box shows: the text being typed while it is edited, else the display text. It is
    // what the box tells assistive technology, with where each of its characters stands.
    QString TextoMostrado() const;
    QRect RetanguloCaractere(int posicao) const;
    int CaractereNoPonto(const QPoint& ponto);
    // Whether the box is in its editing state (entered and not yet left).
    bool Editando() const { return focado_; }
    // Whether it shows its edit text: being edited and not read-only.
    bool MostraTextoEdicao() const { return focado_ && !isReadOnly(); }

    // A number dragged onto the box (the calculator's display, another field): digits,
    // "-" and "," are kept, separators and blanks dropped; a text without a number is
    // refused with the beep. The value is cut to DecimalPlaces. True when taken.
    bool SoltarTexto(const QString& texto);
    // Pastes the clipboard under the same rule as a drop of typed text.
    void Colar();

    // Events of the sheets; exceptions they throw go to the application-wide handler.
    std::function<void()> OnChange;
    std::function<void()> OnEnter;
    std::function<void()> OnExit;
    // Sees every typed character before it is checked; may replace it.
    std::function<void(QChar&)> OnKeyPress;

signals:
    // A key, paste or drop was refused (the beep sounds with BeepOnError).
    void Recusado();

protected:
    virtual void ExibirValor();
    virtual std::string GetFormatoPadrao() const;
    virtual bool EhCaractereValido(QChar caractere) const;
    virtual std::string FormatarTextoExibicao() const;

    // Sets the default display format; the constructors call it.
    void AplicarFormatoPadrao();

    void keyPressEvent(QKeyEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    double LimitarValor(double valor, bool levantar) const;
    void LerTextoEdicao();
    bool TextoEdicaoValido(const QString& texto) const;
    void Mudou();
    void AgruparTextoEdicao();
    void Entrar();
    void Sair();
    void SairSemVerificar();
    void Recusar();
    // Where the display text is painted, and the text painted there (cut with "…" when wider).
    QRect AreaExibicao() const;
    QString TextoPintado(const QRect& area) const;
    void ReescreverTexto(const QString& texto);
    QString TextoValor(double valor) const;

    double valor_ = 0;
    double minValue_ = 0;
    double maxValue_ = 0;
    unsigned decimalPlaces_ = 2;
    std::string displayFormat_;
    Qt::Alignment alignment_ = Qt::AlignRight;
    bool zeroEmpty_ = true;
    bool beepOnError_ = true;
    bool checkOnExit_ = false;
    bool formatOnEditing_ = false;
    bool somentePositivo_ = true;
    int maxLength_ = 0;
    bool focado_ = false;
    bool formatando_ = false;
    bool voltandoFoco_ = false;
};
