#pragma once
// Test helpers of the store's mappers: every attribute a mapper's attribute list names gets a
// value unlike its default (a new one at each call, through `semente`), so a round trip shows any
// field that is lost; the text of an element written by a mapper, to compare two objects
// field by field; and the items an iterator runs over.

#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "store/comum/MapaXML.h"
#include "store/comum/ValorXML.h"
#include "store/xml/EscritorXML.h"

template <typename T>
void PreencherAtributos(const MapaXML<T>& mapa, T& objeto, int& semente)
{
    const T padrao{};
    for (const auto& atributo : mapa.Atributos()) {
        const std::string n = std::to_string(++semente);
        const std::optional<std::string> texto = atributo.Gravar(padrao);
        if (!texto) {
            atributo.Ler(objeto, ValorXML::Data(38000.0 + semente), true);  // a date, unwritten when empty
        } else if (*texto == "false") {
            atributo.Ler(objeto, "true", true);
        } else if (*texto == "0") {
            atributo.Ler(objeto, n + ",25", true);
            if (atributo.Gravar(objeto) == "0") atributo.Ler(objeto, n, true);  // an integer
        } else {
            atributo.Ler(objeto, "Texto \"" + n + "\" & <ÁÇ>", true);
        }
    }
}

// The element an item mapper writes for the object, as text.
template <typename Objeto>
std::string TextoElemento(const std::function<void(const Objeto*, pugi::xml_node)>& gravar, const Objeto& objeto)
{
    pugi::xml_document documento;
    gravar(&objeto, documento.append_child("Item"));
    return EscritorXML::Escrever(documento);
}

// The items of a navigation iterator, first to last.
template <typename Iterador>
auto ItensDe(const Iterador& iterador)
{
    std::vector<decltype(iterador.Primeiro())> itens;
    if (iterador.Quantidade() == 0) return itens;
    for (auto item = iterador.Primeiro(); item; item = iterador.Proximo(item)) itens.push_back(item);
    return itens;
}
