#pragma once
// The taxpayer's identification, element Contribuinte: DataNascimento (always written, the
// empty date as "31/12/1870") and TituloEleitoral as attributes; NaturezaOcupacao and
// OcupacaoPrincipal (table rows), Endereco and Conjuge as children, in this order.

#include <memory>

#include <pugixml.hpp>

#include "model/identificacao/Contribuinte.h"

class FabricaContribuinte {
public:
    using Entidade = Contribuinte;
    static constexpr const char* Elemento = "Contribuinte";

    static void Gravar(const Contribuinte* contribuinte, pugi::xml_node elemento);
    // A missing child reads as an empty row, address or spouse; no element gives the default record.
    static std::unique_ptr<Contribuinte> Ler(const pugi::xml_node& elemento);
};
