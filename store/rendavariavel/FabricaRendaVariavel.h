#pragma once
// The element of one month, RendaVariavel: the attributes Mes, IRFonteDayTradeMes,
// IRFonteDayTradeAnteriorJaneiro, ImpostoPago, ResultNegAteMesAnteriorOpComuns and
// ResultNegAteMesAnteriorOpDayTrade, in this order, then the children GCComuns and GCDayTrade.
// An element whose Mes is missing or not an integer gives no month; a missing group is added
// to the document empty and reads as all zero.

#include <memory>

#include <pugixml.hpp>

#include "model/rendavariavel/RendaVariavel.h"

class FabricaRendaVariavel {
public:
    using Entidade = RendaVariavel;
    static constexpr const char* Elemento = "RendaVariavel";

    static void Gravar(const RendaVariavel* mes, pugi::xml_node elemento);
    static std::unique_ptr<RendaVariavel> Ler(const pugi::xml_node& elemento);
};
