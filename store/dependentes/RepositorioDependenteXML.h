#pragma once
// The dependants in the declaration document: container Dependentes (placed after
// RendTribExclusiva) with the last order number in ultimoNroOrdem, cache kind 4; sorted by
// code in mode 2.

#include <memory>

#include "model/dependentes/ColecaoDependentes.h"
#include "model/dependentes/IRepositorioDependente.h"
#include "store/comum/RepositorioListaXML.h"
#include "store/dependentes/FabricaDependente.h"

class RepositorioDependenteXML : public RepositorioListaXML<IRepositorioDependente, ColecaoDependentes, FabricaDependente> {
public:
    explicit RepositorioDependenteXML(std::shared_ptr<IRepositorioKIRUXML> raiz);
};
