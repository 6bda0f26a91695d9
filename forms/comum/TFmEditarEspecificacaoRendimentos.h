#pragma once
// "Rendimentos": the editor of one line of an auxiliary table (name and value; the key is
// carried, never shown).

#include <memory>

#include <QDialog>

#include "model/rendespecificacao/RendEspecificacao.h"

class QLineEdit;
class QPushButton;
class TCurrencyEdit;

class TFmEditarEspecificacaoRendimentos : public QDialog {
    Q_OBJECT
public:
    explicit TFmEditarEspecificacaoRendimentos(QWidget* pai = nullptr);

    // A new line with the given key, or none when the editor is cancelled.
    static std::unique_ptr<RendEspecificacao> NovaLinha(int32_t chave, QWidget* pai = nullptr);
    // Writes name and value back into the line on "&Ok"; true then.
    static bool EditarLinha(RendEspecificacao& linha, QWidget* pai = nullptr);

    QLineEdit* eNome;
    TCurrencyEdit* ceValorPago;
    QLineEdit* eChave;
    QPushButton* btOk;
    QPushButton* btCancelar;

private:
    void Exibir(const RendEspecificacao& linha);
    void Confirmar();

    RendEspecificacao lida_;
};
