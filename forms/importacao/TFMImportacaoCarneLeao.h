#pragma once
// The import of the monthly-tax program's export file into the titular's monthly income from
// individuals and abroad: the first screen and the selection screen.

#include "forms/importacao/TFMImportacaoTelaInicialGenerica.h"
#include "forms/importacao/TFMImportacaoTelaSelecaoGenerica.h"
#include "model/comum/IdDeclaracao.h"

#include <memory>

class IFachadaKIRU;

class TFMImportacaoCarneLeao : public TFMImportacaoTelaInicialGenerica {
    Q_OBJECT
public:
    TFMImportacaoCarneLeao(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, bool fichaPreenchida,
                           QWidget* pai = nullptr);

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
    IdDeclaracaoPtr id_;
};

class TFMImportacaoTelaSelecaoCarneLeao : public TFMImportacaoTelaSelecaoGenerica {
    Q_OBJECT
public:
    TFMImportacaoTelaSelecaoCarneLeao(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id,
                                      QWidget* pai = nullptr);
    void bbImportarClick();

private:
    std::shared_ptr<IFachadaKIRU> fachada_;
    IdDeclaracaoPtr id_;
};

void ExibirSelecaoCarneLeao(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id);
