#pragma once
// The statements of a deduction limit exceeded: private pension and FAPI (17.8.7) and the
// incentive donations (17.8.8). A modal box with its paragraphs, the lines of the statement
// and one OK button.

#include <string>
#include <utility>
#include <vector>

#include <QDialog>

class QLabel;

class TfrPagamentosQuadro : public QDialog {
    Q_OBJECT
public:
    using Linhas = std::vector<std::pair<QString, double>>;

    TfrPagamentosQuadro(const QString& titulo, const QString& primeiro, const QString& segundo,
                        const QString& cabecalho, const Linhas& linhas, const QString& fecho,
                        QWidget* pai = nullptr);

    static void ExibirLimitePrevidencia(double rendimento, double limite, double previdencia, double fapi,
                                        QWidget* pai = nullptr);
    static void ExibirLimiteIncentivo(double limite, double imposto, double codigo17, double codigo16,
                                      double codigo15, QWidget* pai = nullptr);

    std::vector<QLabel*> lValores;
};
