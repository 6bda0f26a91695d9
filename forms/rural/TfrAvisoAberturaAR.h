#pragma once
// The notice of the rural-activity statement: who must fill it in, and where the other side is.

#include <QDialog>

class QLabel;

class TfrAvisoAberturaAR : public QDialog {
    Q_OBJECT
public:
    TfrAvisoAberturaAR(bool exterior, QWidget* pai = nullptr);

    QLabel* lItens;
};
