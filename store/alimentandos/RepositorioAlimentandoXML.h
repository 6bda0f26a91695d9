#pragma once
// The alimentandos in the declaration document: container Alimentandos (placed after
// Dependentes) with the last order number in ultimoNroOrdem, cache kind 5; kept in stored order.

#include <memory>

#include "model/alimentandos/ColecaoAlimentandos.h"
#include "model/alimentandos/IRepositorioAlimentando.h"
#include "store/alimentandos/FabricaAlimentando.h"
#include "store/comum/RepositorioListaXML.h"

class RepositorioAlimentandoXML
    : public RepositorioListaXML<IRepositorioAlimentando, ColecaoAlimentandos, FabricaAlimentando> {
public:
    explicit RepositorioAlimentandoXML(std::shared_ptr<IRepositorioKIRUXML> raiz);
};
