#pragma once
// The list mapper every list sheet shares: a container element holding one item element per
// entity, written and read by the family's item mapper. The item mapper (FabricaBem and the
// like) gives:
//
//   using Entidade = Bem;
//   static constexpr const char* Elemento = "Bem";                 // the item element's name
//   static void Gravar(const Bem* bem, pugi::xml_node elemento);  // fills a new empty element
//   static std::unique_ptr<Bem> Ler(const pugi::xml_node& elemento);
//       (or Ler(elemento, const IdDeclaracao& id) when the entity is built for its declaration)
//   static bool EhVazio(const Bem& bem);                           // blank items are not written
//                                                                  // (optional: all are written)
//   static void Completar(Lista& lista);                           // optional: a sheet of fixed
//                                                                  // rows completes the list read
//
// Lists whose items are numbered keep the last order number in the container's attribute
// "ultimoNroOrdem".

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "store/comum/ValorXML.h"
#include "store/xml/NoXML.h"

template <typename Fabrica>
class FabricaColecaoXML {
public:
    using Entidade = typename Fabrica::Entidade;
    using Lista = std::vector<std::unique_ptr<Entidade>>;

    static constexpr const char* AtributoUltimoNroOrdem = "ultimoNroOrdem";

    // Appends one item per entity of the list, in list order, leaving blank entities out.
    static void Gravar(const Lista& lista, pugi::xml_node container)
    {
        for (const auto& item : lista) GravarItem(item.get(), container);
    }

    // The same for a list the caller owns otherwise (an entity's sub-list).
    static void Gravar(const std::vector<Entidade*>& lista, pugi::xml_node container)
    {
        for (const Entidade* item : lista) GravarItem(item, container);
    }

    // One entity per child named as the item element, in document order; other children are
    // ignored; no container gives an empty list (a list of fixed rows is then completed). Item
    // mappers whose entities need more (the declaration key) take it after the element.
    template <typename... Contexto>
    static Lista Ler(const pugi::xml_node& container, const Contexto&... contexto)
    {
        Lista lista;
        for (const pugi::xml_node& item : NoXML::Filhos(container, Fabrica::Elemento))
            if (std::unique_ptr<Entidade> entidade = Fabrica::Ler(item, contexto...)) lista.push_back(std::move(entidade));
        if constexpr (requires(Lista& l) { Fabrica::Completar(l); }) Fabrica::Completar(lista);
        return lista;
    }

    // For a list whose entities are made on first use: the number of entities Ler would give,
    // raising what Ler would raise. Only for item mappers that read every item with their
    // attribute list (Atributos) and raise nothing else.
    static int Verificar(const pugi::xml_node& container)
    {
        const std::string elemento = Fabrica::Elemento;
        const auto& atributos = Fabrica::Atributos();
        const bool validar = atributos.TemExigencias();
        int quantidade = 0;
        for (pugi::xml_node item = container.first_child(); item; item = item.next_sibling()) {
            if (!NoXML::TemNome(item, elemento)) continue;
            if (validar) atributos.Validar(item);
            ++quantidade;
        }
        return quantidade;
    }

    static void GravarUltimoNroOrdem(int32_t numero, pugi::xml_node container)
    {
        NoXML::DefinirAtributo(container, AtributoUltimoNroOrdem, ValorXML::Inteiro(numero));
    }

    // 0 when absent or not a number.
    static int32_t LerUltimoNroOrdem(const pugi::xml_node& container)
    {
        int32_t numero = 0;
        return ValorXML::LerInteiro(NoXML::Atributo(container, AtributoUltimoNroOrdem), numero) ? numero : 0;
    }

private:
    static void GravarItem(const Entidade* item, pugi::xml_node container)
    {
        if (!item) return;
        if constexpr (requires { Fabrica::EhVazio(*item); })
            if (Fabrica::EhVazio(*item)) return;
        Fabrica::Gravar(item, container.append_child(Fabrica::Elemento));
    }
};
