#pragma once
// The opening window, shown while the main window is created when the user asked for it. There
// is no movie player here: where the movie stood it shows "entrada.gif" from the application
// folder when present.

#include <QDialog>

class QLabel;
class QPushButton;

class TfmAvisoTeste : public QDialog {
    Q_OBJECT

public:
    explicit TfmAvisoTeste(QWidget* parent = nullptr);

    // Shows the window modally; never raises.
    static void ExibirAnimacaoAbertura();

    QLabel* PanNovidades() const { return novidades_; }
    QLabel* PanMalhaFina() const { return malhaFina_; }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QLabel* novidades_;
    QLabel* malhaFina_;
};
