#pragma once
// The country rows of the rural activity abroad in the declaration document: container RDsAR
// of the abroad section, cache kind 38. The rows keep the list's order in every sort mode.

#include <memory>

#include "model/rural/receitas/ColecaoReceitasDespesasExteriorAR.h"
#include "model/rural/receitas/IRepositorioReceitasDespesasExteriorAR.h"
#include "store/comum/RepositorioListaXML.h"
#include "store/rural/FabricaReceitaDespesaExteriorAR.h"

class RepositorioReceitasDespesasExteriorARXML
    : public RepositorioListaXML<IRepositorioReceitasDespesasExteriorAR, ColecaoReceitasDespesasExteriorAR,
                                 FabricaReceitaDespesaExteriorAR> {
public:
    explicit RepositorioReceitasDespesasExteriorARXML(std::shared_ptr<IRepositorioKIRUXML> raiz);
};
