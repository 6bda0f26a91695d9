#pragma once
// Other income and tax paid of the simplified model in the declaration document: element
// RendImpostoPago (placed after Procurador), cache kind 15.

#include <memory>

#include "model/rendimpostopago/IRepositorioRendImpostoPago.h"
#include "store/comum/RepositorioRegistroXML.h"
#include "store/rendimpostopago/FabricaRendImpostoPago.h"

class RepositorioRendImpostoPagoXML : public RepositorioRegistroXML<IRepositorioRendImpostoPago, FabricaRendImpostoPago> {
public:
    explicit RepositorioRendImpostoPagoXML(std::shared_ptr<IRepositorioKIRUXML> raiz);
};
