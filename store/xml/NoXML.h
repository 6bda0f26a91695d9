#pragma once
// Element helpers of the store's mappers. Elements are found by their local name (a prefix, if
// a document has one, is ignored) and never by namespace; a missing attribute reads as "".
// pugixml keeps attributes and children in the order they are added, which is the order the
// documents are written in.

#include <functional>
#include <string>
#include <vector>

#include <pugixml.hpp>

class NoXML {
public:
    static bool TemNome(const pugi::xml_node& no, const std::string& nome);
    // The element name `completo` is `nome`, or has it after its prefix ("x:nome").
    static bool MesmoNomeLocal(const char* completo, const std::string& nome);
    // The name is exactly `procurado`, `tamanho` characters long; no library call for the
    // short names of the documents.
    static bool MesmoNome(const char* nome, const char* procurado, size_t tamanho)
    {
        for (size_t i = 0; i < tamanho; ++i)
            if (nome[i] != procurado[i]) return false;  // stops at the end of a shorter name
        return nome[tamanho] == '\0';
    }
    // The first child element with that name; an empty node when there is none.
    static pugi::xml_node Filho(const pugi::xml_node& pai, const std::string& nome);
    // The child elements with that name, in document order.
    static std::vector<pugi::xml_node> Filhos(const pugi::xml_node& pai, const std::string& nome);
    // The first child element with that name, appended empty when there is none (readers that
    // look a part up add what the document lacks).
    static pugi::xml_node FilhoOuNovo(pugi::xml_node pai, const std::string& nome);
    // Every child element, in document order.
    static std::vector<pugi::xml_node> Elementos(const pugi::xml_node& pai);

    static std::string Atributo(const pugi::xml_node& no, const std::string& nome);
    // Sets the attribute, appending it after the others when it is new.
    static void DefinirAtributo(pugi::xml_node no, const std::string& nome, const std::string& valor);

    // A new empty element placed right after the first child named `ancora`, or appended at the
    // end when there is none.
    static pugi::xml_node CriarApos(pugi::xml_node pai, const std::string& nome, const std::string& ancora);
    // Writes a new element named `nome` with `gravar` in the place of `antigo` (without one:
    // right after `ancora`, or at the end), then removes `antigo`. Should `gravar` throw, the
    // new element is removed and the document is left as it was.
    static pugi::xml_node Regravar(pugi::xml_node pai, const pugi::xml_node& antigo, const char* nome,
                                   const std::string& ancora, const std::function<void(pugi::xml_node)>& gravar);
    // A new empty element with the old one's name, in its place; the old one is removed.
    static pugi::xml_node Substituir(pugi::xml_node antigo);
    // The same names, attributes (in order), texts and children, all the way down.
    static bool Iguais(const pugi::xml_node& a, const pugi::xml_node& b);
};
