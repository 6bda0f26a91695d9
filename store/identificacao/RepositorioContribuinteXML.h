#pragma once
// The identification sheet in the declaration document: element Contribuinte right after
// IdDeclaracao, cache kind 2. The spouse is kept inside it (RepositorioConjugeXML).

#include <memory>

#include "model/identificacao/IRepositorioContribuinte.h"
#include "store/comum/RepositorioRegistroXML.h"
#include "store/identificacao/FabricaContribuinte.h"

class RepositorioContribuinteXML : public RepositorioRegistroXML<IRepositorioContribuinte, FabricaContribuinte> {
public:
    explicit RepositorioContribuinteXML(std::shared_ptr<IRepositorioKIRUXML> raiz);

    void SetIgnorarErros(bool) override {}
    bool GetIgnorarErros() const override { return false; }
};
