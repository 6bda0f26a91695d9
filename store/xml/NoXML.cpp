/*
 * Finds child elements by local name, reads and sets attributes, builds elements in place of
 * others and compares subtrees, all over pugixml nodes. Finding (Filho, Filhos, TemNome) rests on
 * MesmoNomeLocal. FilhoOuNovo, CriarApos and Regravar build on Filho, so a missing anchor or child
 * always falls back to appending. Regravar keeps the document unchanged when its writer throws;
 * Iguais walks both trees in step.
 */
#include "store/xml/NoXML.h"

#include <cstring>

bool NoXML::TemNome(const pugi::xml_node& no, const std::string& nome)
{
    return no.type() == pugi::node_element && MesmoNomeLocal(no.name(), nome);
}

bool NoXML::MesmoNomeLocal(const char* completo, const std::string& nome)
{
    // The exact name is tried first; failing that, only the part after the last colon counts, so
    // "x:Item" and "a:b:Item" both match "Item", while "Item" never matches "x:Item".
    if (MesmoNome(completo, nome.data(), nome.size())) return true;
    const char* doisPontos = std::strrchr(completo, ':');
    return doisPontos && nome == doisPontos + 1;
}

pugi::xml_node NoXML::Filho(const pugi::xml_node& pai, const std::string& nome)
{
    for (const pugi::xml_node& filho : pai.children())
        if (TemNome(filho, nome)) return filho;
    return pugi::xml_node();
}

pugi::xml_node NoXML::FilhoOuNovo(pugi::xml_node pai, const std::string& nome)
{
    const pugi::xml_node filho = Filho(pai, nome);
    // An empty parent yields the empty node it was given, with nothing appended.
    return (filho || !pai) ? filho : pai.append_child(nome.c_str());
}

std::vector<pugi::xml_node> NoXML::Filhos(const pugi::xml_node& pai, const std::string& nome)
{
    std::vector<pugi::xml_node> filhos;
    for (const pugi::xml_node& filho : pai.children())
        if (TemNome(filho, nome)) filhos.push_back(filho);
    return filhos;
}

std::vector<pugi::xml_node> NoXML::Elementos(const pugi::xml_node& pai)
{
    std::vector<pugi::xml_node> filhos;
    for (const pugi::xml_node& filho : pai.children())
        if (filho.type() == pugi::node_element) filhos.push_back(filho);
    return filhos;
}

std::string NoXML::Atributo(const pugi::xml_node& no, const std::string& nome)
{
    return no.attribute(nome.c_str()).value();
}

void NoXML::DefinirAtributo(pugi::xml_node no, const std::string& nome, const std::string& valor)
{
    pugi::xml_attribute atributo = no.attribute(nome.c_str());
    if (!atributo) atributo = no.append_attribute(nome.c_str());
    atributo.set_value(valor.c_str());
}

pugi::xml_node NoXML::CriarApos(pugi::xml_node pai, const std::string& nome, const std::string& ancora)
{
    // An empty anchor skips the lookup, and a missing anchor child also means appending at the
    // end.
    const pugi::xml_node referencia = ancora.empty() ? pugi::xml_node() : Filho(pai, ancora);
    return referencia ? pai.insert_child_after(nome.c_str(), referencia) : pai.append_child(nome.c_str());
}

pugi::xml_node NoXML::Regravar(pugi::xml_node pai, const pugi::xml_node& antigo, const char* nome,
                               const std::string& ancora, const std::function<void(pugi::xml_node)>& gravar)
{
    // The new element goes right before the old one, so it takes the old one's place once that is
    // removed.
    const pugi::xml_node novo = antigo ? pai.insert_child_before(nome, antigo) : CriarApos(pai, nome, ancora);
    try {
        gravar(novo);
    } catch (...) {
        pai.remove_child(novo);
        throw;
    }
    // The old element is removed only after gravar succeeds, so a failed write leaves its content
    // untouched.
    if (antigo) pai.remove_child(antigo);
    return novo;
}

pugi::xml_node NoXML::Substituir(pugi::xml_node antigo)
{
    pugi::xml_node pai = antigo.parent();
    // Only the name is carried over: the old element's attributes and children go with it.
    const pugi::xml_node novo = pai.insert_child_before(antigo.name(), antigo);
    pai.remove_child(antigo);
    return novo;
}

bool NoXML::Iguais(const pugi::xml_node& a, const pugi::xml_node& b)
{
    if (a.type() != b.type() || std::strcmp(a.name(), b.name()) != 0 || std::strcmp(a.value(), b.value()) != 0)
        return false;
    pugi::xml_attribute x = a.first_attribute();
    pugi::xml_attribute y = b.first_attribute();
    for (; x && y; x = x.next_attribute(), y = y.next_attribute())
        if (std::strcmp(x.name(), y.name()) != 0 || std::strcmp(x.value(), y.value()) != 0) return false;
    // Either walk ending first means one element has more attributes, so the nodes differ.
    if (x || y) return false;
    pugi::xml_node f = a.first_child();
    pugi::xml_node g = b.first_child();
    for (; f && g; f = f.next_sibling(), g = g.next_sibling())
        if (!Iguais(f, g)) return false;
    return !f && !g;
}
