#pragma once
// The rural assets of both sides in the declaration document: container BensAR of each rural
// section, cache kinds 1 (Brazil) and 34 (abroad), which share one owner.

#include <memory>

#include "model/rural/bens/ColecaoBensAR.h"
#include "model/rural/bens/IRepositorioBensAR.h"
#include "store/comum/RepositorioListaDuplaXML.h"
#include "store/rural/FabricaBemAR.h"

class RepositorioBensARXML : public RepositorioListaDuplaXML<IRepositorioBensAR, ColecaoBensAR, FabricaBemAR> {
public:
    explicit RepositorioBensARXML(const std::shared_ptr<IRepositorioKIRUXML>& raiz);
};
