#pragma once
// The money box of the sheets: a numeric edit whose default display format is the
// Brazilian currency pattern. The sheets set ",0.00;" or ",0.00;-,0.00" and MaxLength 14.

#include "widgets/TCustomNumEdit.h"

class TCurrencyEdit : public TCustomNumEdit {
    Q_OBJECT

public:
    explicit TCurrencyEdit(QWidget* parent = nullptr);

protected:
    std::string GetFormatoPadrao() const override;
};
