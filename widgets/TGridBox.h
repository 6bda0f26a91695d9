#pragma once
// The grid box the sheets use for coded fields: a code column and a description column,
// filled from a reference table (TGUITools).

#include "widgets/TCustomGridBox.h"

class TGridBox : public TCustomGridBox {
    Q_OBJECT

public:
    explicit TGridBox(QWidget* parent = nullptr) : TCustomGridBox(parent) {}

    // The first row whose cell in the column equals the text exactly; -1 when none.
    int LocalizarItem(int coluna, const std::string& texto) const;
    // Fixes a drop-down column's width (widths stop being automatic).
    void SetLarguraColuna(int coluna, int largura);
};
