#pragma once
// The operations of one kind's container: one per child named Variacao, in document order
// (other children are ignored); no container gives an empty list.

#include <memory>
#include <vector>

#include <pugixml.hpp>

#include "store/variacaocambial/FabricaVariacaoCambial.h"
#include "store/xml/NoXML.h"

class FabricaColecaoVariacaoCambial {
public:
    static std::vector<std::unique_ptr<VariacaoCambial>> Ler(const pugi::xml_node& container, int tipo)
    {
        std::vector<std::unique_ptr<VariacaoCambial>> operacoes;
        for (const pugi::xml_node& elemento : NoXML::Filhos(container, FabricaVariacaoCambial::Elemento))
            operacoes.push_back(FabricaVariacaoCambial::Ler(elemento, tipo));
        return operacoes;
    }
};
