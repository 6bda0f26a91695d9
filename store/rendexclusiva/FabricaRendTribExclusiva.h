#pragma once
// The element RendTribExclusiva: RendAplicacoesFinanceiras, Outros, DescricaoOutros and
// RendDependentes, in this order (the carried amounts and the dependants' list are not stored).

#include <memory>

#include "model/rendexclusiva/RendTribExclusiva.h"
#include "store/comum/FabricaXML.h"

class FabricaRendTribExclusiva : public FabricaXML<FabricaRendTribExclusiva, RendTribExclusiva> {
public:
    static constexpr const char* Elemento = "RendTribExclusiva";
    static const MapaXML<RendTribExclusiva>& Atributos();
    static std::unique_ptr<RendTribExclusiva> Ler(const pugi::xml_node& elemento, const IdDeclaracaoPtr& id);
};
