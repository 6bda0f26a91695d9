#pragma once
// The mapper of an element made only of attributes: the family's mapper derives from it and
// gives its attribute list (and, for list items, its element name and blank test):
//
//   class FabricaBem : public FabricaXML<FabricaBem, Bem> {
//   public:
//       static constexpr const char* Elemento = "Bem";
//       static const MapaXML<Bem>& Atributos();
//       static bool EhVazio(const Bem& bem);
//   };

#include <memory>

#include <pugixml.hpp>

#include "store/comum/MapaXML.h"

template <typename Derivada, typename T>
class FabricaXML {
public:
    using Entidade = T;

    // Fills the new empty element; no object writes no attributes.
    static void Gravar(const T* objeto, pugi::xml_node elemento)
    {
        if (objeto) Derivada::Atributos().Gravar(*objeto, elemento);
    }

    // A new object; no element gives a new empty one.
    static std::unique_ptr<T> Ler(const pugi::xml_node& elemento)
    {
        auto objeto = std::make_unique<T>();
        if (elemento) Derivada::Atributos().Ler(elemento, *objeto);
        return objeto;
    }
};
