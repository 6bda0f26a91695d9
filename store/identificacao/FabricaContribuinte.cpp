/*
 * Writes the taxpayer record into its element and reads it back. The two attributes go through one
 * shared attribute map. The occupation rows, the address and the spouse are handed to their own
 * factories: on writing each gets a freshly appended child, and on reading each gets the child of
 * that name.
 */
#include "store/identificacao/FabricaContribuinte.h"

#include "store/comum/FabricaElementoTabela.h"
#include "store/comum/MapaXML.h"
#include "store/conjuge/FabricaConjuge.h"
#include "store/identificacao/FabricaEndereco.h"

namespace {

using Mapa = MapaXML<Contribuinte>;

const Mapa& Atributos()
{
    // The map is built on the first call and never destroyed, so the reference stays valid even
    // for code that runs during static destruction.
    static const Mapa& mapa = *new Mapa{
        Mapa::DataSempre("DataNascimento", &Contribuinte::GetDataNascimento, &Contribuinte::SetDataNascimento),
        Mapa::Texto("TituloEleitoral", &Contribuinte::GetTituloEleitoral, &Contribuinte::SetTituloEleitoral),
    };
    return mapa;
}

}  // namespace

void FabricaContribuinte::Gravar(const Contribuinte* contribuinte, pugi::xml_node elemento)
{
    // A null record writes nothing and leaves the element as it was given.
    if (!contribuinte) return;
    Atributos().Gravar(*contribuinte, elemento);
    // append_child adds children rather than replacing them, so the element is expected to be
    // fresh, and the child order in the file follows these four calls.
    FabricaElementoTabela::Gravar(&contribuinte->GetNaturezaOcupacao(), elemento.append_child("NaturezaOcupacao"));
    FabricaElementoTabela::Gravar(&contribuinte->GetOcupacaoPrincipal(), elemento.append_child("OcupacaoPrincipal"));
    FabricaEndereco::Gravar(&contribuinte->GetEndereco(), elemento.append_child("Endereco"));
    FabricaConjuge::Gravar(&contribuinte->GetConjuge(), elemento.append_child("Conjuge"));
}

std::unique_ptr<Contribuinte> FabricaContribuinte::Ler(const pugi::xml_node& elemento)
{
    auto contribuinte = std::make_unique<Contribuinte>();
    // A missing element gives the default-constructed record without reading any child.
    if (!elemento) return contribuinte;
    Atributos().Ler(elemento, *contribuinte);
    // Each child factory is handed the child even when it is absent, and its result is
    // dereferenced unchecked, so each must return a record in that case too.
    contribuinte->SetNaturezaOcupacao(*FabricaElementoTabela::Ler(NoXML::Filho(elemento, "NaturezaOcupacao")));
    contribuinte->SetOcupacaoPrincipal(*FabricaElementoTabela::Ler(NoXML::Filho(elemento, "OcupacaoPrincipal")));
    contribuinte->SetEndereco(*FabricaEndereco::Ler(NoXML::Filho(elemento, "Endereco")));
    contribuinte->SetConjuge(*FabricaConjuge::Ler(NoXML::Filho(elemento, "Conjuge")));
    return contribuinte;
}
