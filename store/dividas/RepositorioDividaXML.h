#pragma once
// The debts in the declaration document: container Dividas (placed after Bens), cache kind 7;
// sorted by code in mode 2. An update sorts the view again (the code may have changed).

#include <memory>

#include "model/dividas/ColecaoDividas.h"
#include "model/dividas/IRepositorioDivida.h"
#include "store/comum/RepositorioListaXML.h"
#include "store/dividas/FabricaDivida.h"

class RepositorioDividaXML : public RepositorioListaXML<IRepositorioDivida, ColecaoDividas, FabricaDivida> {
public:
    explicit RepositorioDividaXML(std::shared_ptr<IRepositorioKIRUXML> raiz);

    void Atualizar(const IdDeclaracaoPtr& id, Divida* divida) override;
};
