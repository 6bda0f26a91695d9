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
        IrParaOInicio();
    }

protected:
    // Qt puts the cursor at the first input position only on Tab, Shift+Tab and a shortcut; the
    // box gets the focus back from a message box, a jump or a refused value with the cursor
    // wherever the last text left it. A click places it itself, and a pop-up (the context
    // menu) closing gives the focus back to where the cursor already was.
    void focusInEvent(QFocusEvent* evento) override
    {
        QLineEdit::focusInEvent(evento);
        if (evento->reason() != Qt::MouseFocusReason && evento->reason() != Qt::PopupFocusReason)
            IrParaOInicio();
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
};
