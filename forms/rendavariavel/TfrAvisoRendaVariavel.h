#pragma once
// The notice of the variable-income statement: who must fill it in.

#include <QDialog>

class TfrAvisoRendaVariavel : public QDialog {
    Q_OBJECT
public:
    explicit TfrAvisoRendaVariavel(QWidget* pai = nullptr);
};
