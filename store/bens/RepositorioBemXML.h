#pragma once
// The assets sheet in the declaration document: container Bens (placed after Pagamentos),
// cache kind 0.

#include <memory>

#include "model/bens/ColecaoBens.h"
#include "model/bens/IRepositorioBem.h"
#include "store/bens/FabricaBem.h"
#include "store/comum/RepositorioListaXML.h"

class RepositorioBemXML : public RepositorioListaXML<IRepositorioBem, ColecaoBens, FabricaBem> {
public:
    explicit RepositorioBemXML(std::shared_ptr<IRepositorioKIRUXML> raiz);
};
