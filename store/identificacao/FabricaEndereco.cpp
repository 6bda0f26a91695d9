/*
 * Maps the address record to its element: sixteen attributes go through one map, and the state and
 * municipality go through the table-row factory as children. Reading first applies a map that
 * holds only the address kind, then the full map, which reads the kind a second time. Setters that
 * depend on the kind therefore already see the stored value. Both maps are built once and never
 * destroyed.
 */
#include "store/identificacao/FabricaEndereco.h"

#include "store/comum/FabricaElementoTabela.h"
#include "store/comum/MapaXML.h"

namespace {

using Mapa = MapaXML<Endereco>;

const Mapa& Atributos()
{
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("TipoLogradouro", &Endereco::GetTipoLogradouro, &Endereco::SetTipoLogradouro),
        Mapa::Texto("Logradouro", &Endereco::GetLogradouro, &Endereco::SetLogradouro),
        Mapa::Texto("Numero", &Endereco::GetNumero, &Endereco::SetNumero),
        Mapa::Texto("Complemento", &Endereco::GetComplemento, &Endereco::SetComplemento),
        Mapa::Texto("Bairro", &Endereco::GetBairro, &Endereco::SetBairro),
        Mapa::Texto("CEP", &Endereco::GetCEP, &Endereco::SetCEP),
        Mapa::Texto("Cidade", &Endereco::GetCidade, &Endereco::SetCidade),
        Mapa::Texto("DDDFone", &Endereco::GetDDDFone, &Endereco::SetDDDFone),
        Mapa::Texto("NumeroFone", &Endereco::GetNumeroFone, &Endereco::SetNumeroFone),
        Mapa::Texto("DDDFax", &Endereco::GetDDDFax, &Endereco::SetDDDFax),
        Mapa::Texto("NumeroFax", &Endereco::GetNumeroFax, &Endereco::SetNumeroFax),
        Mapa::Texto("Email", &Endereco::GetEmail, &Endereco::SetEmail),
        Mapa::BooleanoSemCaixa("ContactarViaEmail", &Endereco::GetContactarViaEmail, &Endereco::SetContactarViaEmail),
        Mapa::Texto("CodigoExterior", &Endereco::GetCodigoExterior, &Endereco::SetCodigoExterior),
        Mapa::Texto("CodigoPais", &Endereco::GetCodigoPais, &Endereco::SetCodigoPais),
        Mapa::Inteiro("TipoEndereco", &Endereco::GetTipoEndereco, &Endereco::SetTipoEndereco),
    };
    return mapa;
}

// Holds only the TipoEndereco entry, the same entry that ends Atributos, so that the kind can be
// read ahead of the rest.
const Mapa& Tipo()
{
    static const Mapa& mapa = *new Mapa{Mapa::Inteiro("TipoEndereco", &Endereco::GetTipoEndereco, &Endereco::SetTipoEndereco)};
    return mapa;
}

}  // namespace

// Writes the attributes first, then appends UF and Municipio in that order; a null record writes
// nothing.
void FabricaEndereco::Gravar(const Endereco* endereco, pugi::xml_node elemento)
{
    if (!endereco) return;
    Atributos().Gravar(*endereco, elemento);
    FabricaElementoTabela::Gravar(&endereco->GetUF(), elemento.append_child("UF"));
    FabricaElementoTabela::Gravar(&endereco->GetMunicipio(), elemento.append_child("Municipio"));
}

std::unique_ptr<Endereco> FabricaEndereco::Ler(const pugi::xml_node& elemento)
{
    auto endereco = std::make_unique<Endereco>();
    // A missing element returns the default record untouched.
    if (!elemento) return endereco;
    // Atributos lists CEP before TipoEndereco, so without this pass CEP would be set while the
    // kind still held its default, and the postcode would be cut by the wrong rule.
    Tipo().Ler(elemento, *endereco);
    Atributos().Ler(elemento, *endereco);
    // The table-row factory receives the child even when it is absent; its result is dereferenced
    // unchecked, so it must return a row in that case too.
    endereco->SetUF(*FabricaElementoTabela::Ler(NoXML::Filho(elemento, "UF")));
    endereco->SetMunicipio(*FabricaElementoTabela::Ler(NoXML::Filho(elemento, "Municipio")));
    return endereco;
}
