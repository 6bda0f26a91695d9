#pragma once
// The model choice of a new declaration: complete or simplified.

#include <QDialog>

class TfrOpcaoDeclaracao : public QDialog {
    Q_OBJECT

public:
    explicit TfrOpcaoDeclaracao(QWidget* parent = nullptr);
    // True for the complete model, false for the simplified one; a cancel raises the silent abort.
    static bool Executar(QWidget* dono);
};
