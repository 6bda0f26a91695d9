#pragma once
// The first screen of an import: what will be imported, "Seleção", "Fechar" and "Ajuda".
// A concrete import fills the texts and binds "Seleção".

#include <QDialog>

class QLabel;
class QPushButton;

class TFMImportacaoTelaInicialGenerica : public QDialog {
    Q_OBJECT
public:
    explicit TFMImportacaoTelaInicialGenerica(QWidget* pai = nullptr);

    QLabel* lbCabecalho;
    QLabel* lbTextoExplicativo;
    QPushButton* bbSelecao;
    QLabel* lbBtSel;
    QPushButton* bbRetorna;
    QLabel* lbBtFechar;
    QPushButton* bbAjuda;
    QLabel* lbBtAjuda;
};
