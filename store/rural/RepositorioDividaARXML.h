#pragma once
// The rural debts of both sides in the declaration document: container DividasAR of each
// rural section, cache kinds 6 (Brazil) and 37 (abroad), which share one owner. The debts stay
// in item order whatever the sort mode.

#include <memory>

#include "model/rural/dividas/ColecaoDividasAR.h"
#include "model/rural/dividas/IRepositorioDividasAR.h"
#include "store/comum/RepositorioListaDuplaXML.h"
#include "store/rural/FabricaDividaAR.h"

class RepositorioDividaARXML : public RepositorioListaDuplaXML<IRepositorioDividasAR, ColecaoDividasAR, FabricaDividaAR> {
public:
    explicit RepositorioDividaARXML(const std::shared_ptr<IRepositorioKIRUXML>& raiz);
};
