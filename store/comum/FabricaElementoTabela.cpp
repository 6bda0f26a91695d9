/*
 * Lists the row attributes Codigo and Descricao, written only when filled.
 */
#include "store/comum/FabricaElementoTabela.h"

const MapaXML<ElementoTabela>& FabricaElementoTabela::Atributos()
{
    using Mapa = MapaXML<ElementoTabela>;
    // Never destroyed: saves made while the program ends still use it.
    static const Mapa& mapa = *new Mapa{
        Mapa::TextoSePreenchido("Codigo", &ElementoTabela::GetCodigo, &ElementoTabela::SetCodigo),
        Mapa::TextoSePreenchido("Descricao", &ElementoTabela::GetDescricao, &ElementoTabela::SetDescricao),
    };
    return mapa;
}
