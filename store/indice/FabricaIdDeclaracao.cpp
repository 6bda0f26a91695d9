/*
 * Writes a declaration key as attributes of one element and builds a new key from them. The two
 * flags are written as "true" or "false", and on reading anything but exactly "true" counts as
 * false.
 */
#include "store/indice/FabricaIdDeclaracao.h"

#include "model/util/TClasseStr.h"
#include "store/xml/NoXML.h"

namespace {

// Only these two spellings are ever written; since Ler compares against "true" exactly, a value
// such as "TRUE" or "1" reads as false.
const char* Booleano(bool valor) { return valor ? "true" : "false"; }

}  // namespace

void FabricaIdDeclaracao::Gravar(const IdDeclaracao* id, pugi::xml_node elemento)
{
    // When there is no key or the node is empty, nothing is written.
    if (!id || !elemento) return;
    NoXML::DefinirAtributo(elemento, "IDDeclaracao", id->IDDeclaracao());
    NoXML::DefinirAtributo(elemento, "CPF", id->GetCPF());
    NoXML::DefinirAtributo(elemento, "Nome", id->GetNome());
    NoXML::DefinirAtributo(elemento, "Gerada", Booleano(id->GetGerada()));
    NoXML::DefinirAtributo(elemento, "Retificadora", TClasseStr::ConverterSimNaoParaTexto(id->GetRetificadora()));
    NoXML::DefinirAtributo(elemento, "Completa", Booleano(id->GetCompleta()));
    NoXML::DefinirAtributo(elemento, "Recibo", id->GetRecibo());
}

IdDeclaracaoPtr FabricaIdDeclaracao::Ler(const pugi::xml_node& elemento)
{
    if (!elemento) return nullptr;
    const std::string identificador = NoXML::Atributo(elemento, "IDDeclaracao");
    // This check comes before validation, so an entry without an identifier gives no key instead
    // of raising.
    if (identificador.empty()) return nullptr;
    IdDeclaracao::ValidarIdentificador(identificador);
    auto id = std::make_shared<IdDeclaracao>(identificador);
    id->SetCPF(NoXML::Atributo(elemento, "CPF"));
    id->SetNome(NoXML::Atributo(elemento, "Nome"));
    // Any other text, including a missing attribute, sets the flag to false; Completa below
    // follows the same rule.
    id->SetGerada(NoXML::Atributo(elemento, "Gerada") == "true");
    id->SetRetificadora(TClasseStr::ConverterTextoParaSimNao(NoXML::Atributo(elemento, "Retificadora")));
    id->SetCompleta(NoXML::Atributo(elemento, "Completa") == "true");
    id->SetRecibo(NoXML::Atributo(elemento, "Recibo"));
    return id;
}
