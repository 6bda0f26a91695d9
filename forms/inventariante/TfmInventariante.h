/*
 * Declares the estate sheet: three public field widgets, plus the key, estate record and
 * declaration that CarregarFicha fetches and the field bindings read and write.
 */
#pragma once
// "Espólio": CPF, name and address of the administrator of an estate.

#include "forms/comum/TFicha.h"

class Declaracao;
class Inventariante;
class QLineEdit;
class TEditMascara;

class TfmInventariante : public TFicha {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Espólio";

    TfmInventariante();

    void Salvar() override;

    TEditMascara* meCPFInventariante;
    QLineEdit* eNomeInventariante;
    QLineEdit* eEnderecoInventariante;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;

private:
    IdDeclaracaoPtr id_;
    Inventariante* inventariante_ = nullptr;
    Declaracao* declaracao_ = nullptr;
};
