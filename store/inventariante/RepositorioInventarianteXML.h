#pragma once
// The estate administrator in the declaration document: element Inventariante right after
// Dividas, cache kind 9.

#include <memory>

#include "model/inventariante/IRepositorioInventariante.h"
#include "store/comum/RepositorioRegistroXML.h"
#include "store/inventariante/FabricaInventariante.h"

class RepositorioInventarianteXML : public RepositorioRegistroXML<IRepositorioInventariante, FabricaInventariante> {
public:
    explicit RepositorioInventarianteXML(std::shared_ptr<IRepositorioKIRUXML> raiz);
};
