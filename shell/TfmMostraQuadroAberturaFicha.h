#pragma once
// Asks whether the sheets show their opening notices (setting MostraTelasMensagens).

#include <QAction>
#include <QDialog>
#include <QPointer>

class TfmMostraQuadroAberturaFicha : public QDialog {
    Q_OBJECT

public:
    // marca: the main window's menu check that follows the setting.
    explicit TfmMostraQuadroAberturaFicha(QAction* marca, QWidget* parent = nullptr);

    // A new box, shown without blocking; it frees itself when closed.
    static TfmMostraQuadroAberturaFicha* Exibir(QAction* marca);
    // Esc and the frame's close answer "&Não", the cancel button.
    void reject() override;

private:
    void Responder(bool mostrar);

    QPointer<QAction> marca_;
};
