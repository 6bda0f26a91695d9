#pragma once
// A line edit with an edit mask in the program's notation; Valor() is what a handler reads.

#include <string>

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
    }

protected:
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
    void PosicionarNoVazio()
    {
        const int posicao = TMascara::PrimeiraPosicaoVazia(*this, mascara_);
        if (posicao >= 0 && !hasSelectedText())
            setCursorPosition(posicao);
    }

    TMascara mascara_;
};
