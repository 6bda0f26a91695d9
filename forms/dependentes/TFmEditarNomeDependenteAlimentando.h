#pragma once
// The small name editor of the alimentando chooser: a new alimentando or a new name for one.

#include <cstdint>
#include <memory>

#include <QDialog>

class Alimentando;
class QLineEdit;
class QPushButton;

class TFmEditarNomeDependenteAlimentando : public QDialog {
    Q_OBJECT
public:
    explicit TFmEditarNomeDependenteAlimentando(QWidget* pai = nullptr);

    // A new alimentando with the key and the name typed, or none when cancelled.
    static std::unique_ptr<Alimentando> CriarAlimentando(int32_t chave, QWidget* pai = nullptr);
    // Changes the alimentando's name in place when OK is pressed; true then.
    static bool EditarAlimentando(Alimentando& alimentando, QWidget* pai = nullptr);

    QLineEdit* eNome;
    QLineEdit* eChave;
    QPushButton* btOk;
    QPushButton* btCancelar;

private:
    void VerificarNome(bool aviso) const;
};
