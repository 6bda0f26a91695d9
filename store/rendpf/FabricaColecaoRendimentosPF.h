#pragma once
// The months of RendsPF and RendsPFDependente, and the dependants' CPFDependente list.

#include <memory>
#include <string>
#include <vector>

#include "store/comum/FabricaColecaoXML.h"
#include "store/rendpf/FabricaRendimentoPFExterior.h"

class FabricaColecaoRendimentosPF : public FabricaColecaoXML<FabricaRendimentoPFExterior> {
public:
    // Months 1 to 12, every amount 0.
    static Lista DozeMeses();

    // One CPFDependente per CPF, empty texts left out.
    static void GravarCPFDependentes(const std::vector<std::string>& cpfs, pugi::xml_node pai);
    // The CPF of every CPFDependente child, in document order.
    static std::vector<std::string> LerCPFDependentes(const pugi::xml_node& pai);
};
