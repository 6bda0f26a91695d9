#pragma once
// The taxpayer's address, element Endereco: the texts and the e-mail consent, the
// representation abroad, the country and the address kind as attributes, the state (UF) and
// municipality (Municipio) as table-row children. The kind is read first, so that the
// postcode is cut by it (8 characters in Brazil, 9 abroad), and an empty e-mail clears the
// consent before the consent itself is read.

#include <memory>

#include <pugixml.hpp>

#include "model/identificacao/Endereco.h"

class FabricaEndereco {
public:
    static void Gravar(const Endereco* endereco, pugi::xml_node elemento);
    // No element gives an empty address in Brazil.
    static std::unique_ptr<Endereco> Ler(const pugi::xml_node& elemento);
};
