/*
 * Maps the record's ten amounts to attributes and writes them through the shared factory, then
 * adds a trailing child; reading has no code here and goes to FabricaXML.
 */
#include "store/rendimpostopago/FabricaRendImpostoPago.h"

const MapaXML<RendImpostoPago>& FabricaRendImpostoPago::Atributos()
{
    using R = RendImpostoPago;
    using Mapa = MapaXML<R>;
    // Built once on first call and never deleted, so it outlives static destruction; every entry
    // is a number, none a text.
    static const Mapa& mapa = *new Mapa{
        Mapa::Numero("RendTribPFImpPago", &R::GetRendTribPFImpPago, &R::SetRendTribPFImpPago),
        Mapa::Numero("ImpComplementarPFImpPago", &R::GetImpComplementarPFImpPago, &R::SetImpComplementarPFImpPago),
        Mapa::Numero("RendTribIsenNTribPFImpPago", &R::GetRendTribIsenNTribPFImpPago, &R::SetRendTribIsenNTribPFImpPago),
        Mapa::Numero("RendTribExclPFImpPago", &R::GetRendTribExclPFImpPago, &R::SetRendTribExclPFImpPago),
        Mapa::Numero("RendTribExcl13Titular", &R::GetRendTribExcl13Titular, &R::SetRendTribExcl13Titular),
        Mapa::Numero("RendTribExcl13Dependentes", &R::GetRendTribExcl13Dependentes, &R::SetRendTribExcl13Dependentes),
        Mapa::Numero("RendTribExclDependentes", &R::GetRendTribExclDependentes, &R::SetRendTribExclDependentes),
        Mapa::Numero("RendTribIsenNTribDependentes", &R::GetRendTribIsenNTribDependentes, &R::SetRendTribIsenNTribDependentes),
        Mapa::Numero("RendTribPFImpPagoDependentes", &R::GetRendTribPFImpPagoDependentes, &R::SetRendTribPFImpPagoDependentes),
        Mapa::Numero("ImpComplementarPFImpPagoDependentes", &R::GetImpComplementarPFImpPagoDependentes,
                     &R::SetImpComplementarPFImpPagoDependentes),
    };
    return mapa;
}

// The base call writes the attributes from the map; append_child then adds the empty child after
// any children already there, and adds one more each time Gravar runs on the same element.
void FabricaRendImpostoPago::Gravar(const RendImpostoPago* rend, pugi::xml_node elemento)
{
    FabricaXML::Gravar(rend, elemento);
    elemento.append_child("IsentosDependente");
}
