#pragma once
// How the root repository builds the declaration object of the open declaration from its
// DadosDeclaracao element, writes it back and hands it its registries. The composition root
// sets one; without it the root hands out no declaration object and leaves DadosDeclaracao
// as the document has it.

#include <memory>

#include <pugixml.hpp>

#include "model/declaracao/IdDeclaracao.h"

class Declaracao;

class IMapaDeclaracao {
public:
    virtual ~IMapaDeclaracao() = default;

    // A new declaration of the key's model (full when the key's Completa is set), read from
    // the element; no element gives an empty declaration.
    virtual std::shared_ptr<Declaracao> Ler(const pugi::xml_node& dados, const IdDeclaracaoPtr& id) = 0;
    // Fills the new empty element from the declaration. `anterior` is the element it is about
    // to replace (none for a new declaration): a simplified declaration carries over the
    // full model's data stored there.
    virtual void Gravar(const Declaracao& declaracao, pugi::xml_node dados, const pugi::xml_node& anterior) = 0;
    // Hands the declaration its registries.
    virtual void Equipar(Declaracao& declaracao) = 0;
};
