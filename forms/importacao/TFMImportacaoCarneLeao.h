#pragma once
// The import of the monthly-tax program's export file into the titular's monthly income from
// individuals and abroad: the first screen and the selection screen.

#include "forms/importacao/TFMImportacaoTelaInicialGenerica.h"
#include "forms/importacao/TFMImportacaoTelaSelecaoGenerica.h"
#include "model/declaracao/IdDeclaracao.h"

class TFMImportacaoCarneLeao : public TFMImportacaoTelaInicialGenerica {
    Q_OBJECT
public:
    TFMImportacaoCarneLeao(const IdDeclaracaoPtr& id, bool fichaPreenchida, QWidget* pai = nullptr);

private:
    IdDeclaracaoPtr id_;
};

class TFMImportacaoTelaSelecaoCarneLeao : public TFMImportacaoTelaSelecaoGenerica {
    Q_OBJECT
public:
    explicit TFMImportacaoTelaSelecaoCarneLeao(const IdDeclaracaoPtr& id, QWidget* pai = nullptr);
    void bbImportarClick();

private:
    IdDeclaracaoPtr id_;
};

void ExibirSelecaoCarneLeao(const IdDeclaracaoPtr& id);
