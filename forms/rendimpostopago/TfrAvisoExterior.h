#pragma once
// "Limite de imposto pago no exterior": the tax due with and without the income from abroad
// and their difference, the most that can be offset.

#include <QDialog>

class TBevelLabel;

class TfrAvisoExterior : public QDialog {
    Q_OBJECT
public:
    explicit TfrAvisoExterior(QWidget* pai = nullptr);

    void Preencher(double com, double sem);

    TBevelLabel* bvlAvisoExteriorCom;
    TBevelLabel* bvlAvisoExteriorSem;
    TBevelLabel* bvlAvisoExteriorDiferenca;
};
