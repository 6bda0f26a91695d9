#pragma once
// The rural properties of both sides in the declaration document: container IdsAR of each
// rural section, cache kinds 8 (Brazil) and 33 (abroad), which share one owner.

#include <memory>

#include "model/rural/imoveis/ColecaoIdentificacaoAR.h"
#include "model/rural/imoveis/IRepositorioIdentificacaoAR.h"
#include "store/comum/RepositorioListaDuplaXML.h"
#include "store/rural/FabricaIdentificacaoAR.h"

class RepositorioIdentificacaoARXML
    : public RepositorioListaDuplaXML<IRepositorioIdentificacaoAR, ColecaoIdentificacaoAR, FabricaIdentificacaoAR> {
public:
    explicit RepositorioIdentificacaoARXML(const std::shared_ptr<IRepositorioKIRUXML>& raiz);
};
