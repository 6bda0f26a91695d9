#include "widgets/TCurrencyEdit.h"

TCurrencyEdit::TCurrencyEdit(QWidget* parent) : TCustomNumEdit(parent)
{
    AplicarFormatoPadrao();
}

std::string TCurrencyEdit::GetFormatoPadrao() const
{
    // "R$ " before the number, two decimals, the same pattern again for negatives.
    const std::string padrao = "R$ ,0.00";
    return padrao + ";-" + padrao;
}
