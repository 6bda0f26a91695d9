#pragma once
// Helpers of the store's tests: keys and a look at the documents on disk of a data folder
// (PastaDados).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <pugixml.hpp>

#include "model/comum/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "store/xml/DocumentoXML.h"
#include "store/xml/NoXML.h"
#include "tests/apoio/PastaDados.h"

namespace DeclaracaoDisco {

inline IdDeclaracaoPtr Chave(const std::string& identificador, const std::string& nome = "FULANO DE TAL",
                             bool completa = true)
{
    auto id = std::make_shared<IdDeclaracao>(identificador);
    id->SetCPF(identificador);
    id->SetNome(nome);
    id->SetCompleta(completa);
    return id;
}

// "11144477735/DEC11144477735.xml" and its sisters.
inline std::string Arquivo(const std::string& tipo, const std::string& identificador)
{
    return identificador + "/" + tipo + identificador + ".xml";
}

// The names of the element's child elements, in order.
inline std::vector<std::string> Nomes(const pugi::xml_node& elemento)
{
    std::vector<std::string> nomes;
    for (const pugi::xml_node& filho : NoXML::Elementos(elemento)) nomes.push_back(filho.name());
    return nomes;
}

// The document as the next start would read it from the data folder.
inline void Ler(const PastaDados& pasta, const std::string& relativo, DocumentoXML& documento)
{
    documento.Carregar(pasta.Dados() + relativo);
}

// The message of the store error the action raises; "" when it raises none.
inline std::string Mensagem(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const ERepositorioXMLError& e) {
        return e.what();
    }
    return "";
}

}  // namespace DeclaracaoDisco
