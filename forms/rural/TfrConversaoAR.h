#pragma once
// The question a simplified declaration with a rural loss asks: move to the full model to
// carry the loss forward (Yes), or stay simplified (No).

#include <QDialog>

class QPushButton;

class TfrConversaoAR : public QDialog {
    Q_OBJECT
public:
    explicit TfrConversaoAR(QWidget* pai = nullptr);

    QPushButton* btSim;
    QPushButton* btNao;
};
