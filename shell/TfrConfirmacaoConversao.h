#pragma once
// Shows what the taxpayer gets in the simplified and in the complete model and asks whether to
// carry the complete declaration's data over to the simplified one.

#include <QDialog>

class TBevelLabel;

class TfrConfirmacaoConversao : public QDialog {
    Q_OBJECT

public:
    explicit TfrConfirmacaoConversao(QWidget* parent = nullptr);

    // Fills the four values and asks; true on "&Sim".
    static bool Perguntar(double pagarSimplificada, double restituirSimplificada, double pagarCompleta,
                          double restituirCompleta, QWidget* dono = nullptr);
    // Makes the conversion ask through this window.
    static void Instalar();

    TBevelLabel* bvRestituirSimp;
    TBevelLabel* bvPagarSimp;
    TBevelLabel* bvRestituirCompleta;
    TBevelLabel* bvPagarCompleta;
};
