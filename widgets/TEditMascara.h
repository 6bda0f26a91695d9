#pragma once
// A line edit with an edit mask in the program's notation; Valor() is what a handler reads.

#include <string>

#include <QFocusEvent>
#include <QLineEdit>
#include <QMouseEvent>

#include "widgets/TMascara.h"

class TEditMascara : public QLineEdit {
public:
    explicit TEditMascara(const QString& mascara = QString(), QWidget* parent = nullptr) : QLineEdit(parent)
    {
        SetMascara(mascara);
        connect(this, &QLineEdit::textEdited, this, [this] { voltarAoInicio_ = false; });
    }

    void SetMascara(const QString& mascara)
    {
        mascara_ = TMascara::Converter(mascara);
        TMascara::Aplicar(*this, mascara_);
    }
    std::string Valor() const { return TMascara::Texto(*this, mascara_).toStdString(); }
    void SetValor(const std::string& valor)
    {
        setText(QString::fromStdString(valor));
        setModified(false);
        // setText leaves the cursor past the mask, where typing lands nowhere.
        ComecarDoInicio();
    }
    // The value typed was refused: it is typed again whole, from the first position.
    void Recusado() { ComecarDoInicio(); }

protected:
    // Qt puts the cursor at the first input position only on Tab, Shift+Tab and a shortcut. A
    // box focused otherwise (a jump, the focus given back) starts there too when nothing is
    // typed in it, or its text was set by the program or refused since the user last typed: the
    // cursor is where setting the text left it. A box the user was typing in keeps its cursor
    // when the focus comes back with its window or from a pop-up, and a click places it itself.
    void focusInEvent(QFocusEvent* evento) override
    {
        QLineEdit::focusInEvent(evento);
        if (evento->reason() != Qt::MouseFocusReason && evento->reason() != Qt::PopupFocusReason &&
            (voltarAoInicio_ || TMascara::PrimeiraPosicaoVazia(*this, mascara_) >= 0))
            IrParaOInicio();
        voltarAoInicio_ = false;
    }
    // A click into an empty box puts the cursor at its first input position, so the digits
    // typed next are not dropped past the mask.
    void mousePressEvent(QMouseEvent* evento) override
    {
        QLineEdit::mousePressEvent(evento);
        PosicionarNoVazio();
    }
    void mouseReleaseEvent(QMouseEvent* evento) override
    {
        QLineEdit::mouseReleaseEvent(evento);
        PosicionarNoVazio();
    }

private:
    // The cursor to the first position, now and, without the focus, on the next focus.
    void ComecarDoInicio()
    {
        IrParaOInicio();
        voltarAoInicio_ = !hasFocus();
    }
    void IrParaOInicio()
    {
        const int posicao = TMascara::PrimeiraPosicao(mascara_);
        if (posicao >= 0)
            setCursorPosition(posicao);
    }
    void PosicionarNoVazio()
    {
        const int posicao = TMascara::PrimeiraPosicaoVazia(*this, mascara_);
        if (posicao >= 0 && !hasSelectedText())
            setCursorPosition(posicao);
    }

    TMascara mascara_;
    bool voltarAoInicio_ = false;  // set by the program or refused while without the focus
};
