#pragma once
// The element RendimentosIsento: IsentoDescricao and the fifteen amounts of the exempt-income
// sheet as attributes (the computed lines are not stored). Read through the record's setters,
// so amounts are cut to cents and the description to its width.

#include <memory>

#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "store/comum/FabricaXML.h"

class FabricaRendIsentosNaoTributaveis : public FabricaXML<FabricaRendIsentosNaoTributaveis, RendIsentosNaoTributaveis> {
public:
    static constexpr const char* Elemento = "RendimentosIsento";
    static const MapaXML<RendIsentosNaoTributaveis>& Atributos();
    static std::unique_ptr<RendIsentosNaoTributaveis> Ler(const pugi::xml_node& elemento, const IdDeclaracaoPtr& id);
};
