#pragma once
// A line edit with an edit mask in the program's notation; Valor() is what a handler reads.

#include <string>

#include <QLineEdit>

#include "forms/comum/TMascara.h"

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

private:
    TMascara mascara_;
};
