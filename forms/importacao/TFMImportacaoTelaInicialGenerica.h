#pragma once
// The first screen of an import: what will be imported, "Seleção", "Fechar" and "Ajuda".
// A concrete import fills the texts and binds "Seleção".

#include <functional>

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

protected:
    // The texts of a sheet's import and its help context; the texts beside "Seleção" and
    // "Ajuda" are the same for every import.
    void DefinirTextos(const char* titulo, const char* cabecalho, const char* explicacao, const char* fechar,
                       int contextoAjuda);
    // "Seleção" of a sheet's import: when the sheet is already filled, asks first whether its
    // data may be replaced, and only Yes runs `selecionar`. The screen closes with OK either way.
    void LigarSelecao(bool fichaPreenchida, std::function<void()> selecionar);
};
