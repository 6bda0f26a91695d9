#pragma once
// A data folder with one new declaration and one store repository over its root repository;
// Reabrir drops both and builds them again over the files on disk.

#include <memory>
#include <string>
#include <vector>

#include "store/raiz/RepositorioKIRUXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

template <typename Repositorio>
struct LojaXMLTeste {
    PastaDados pasta;
    std::shared_ptr<RepositorioKIRUXML> raiz = std::make_shared<RepositorioKIRUXML>();
    std::unique_ptr<Repositorio> repositorio = std::make_unique<Repositorio>(raiz);
    IdDeclaracaoPtr a;

    explicit LojaXMLTeste(const std::string& cpf) : a(DeclaracaoDisco::Chave(cpf)) { raiz->Recuperar(a); }

    void Reabrir()
    {
        repositorio.reset();
        raiz = std::make_shared<RepositorioKIRUXML>();
        repositorio = std::make_unique<Repositorio>(raiz);
    }
};

// The names of an element's attributes, in stored order.
inline std::vector<std::string> NomesAtributos(const pugi::xml_node& elemento)
{
    std::vector<std::string> nomes;
    for (const pugi::xml_attribute& a : elemento.attributes()) nomes.push_back(a.name());
    return nomes;
}
