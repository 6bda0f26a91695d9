/*
 * Maps an alimentando's key to the integer attribute Chave and its name to the text attribute
 * Nome, in that order, and builds the map once.
 */
#include "store/alimentandos/FabricaAlimentando.h"

const MapaXML<Alimentando>& FabricaAlimentando::Atributos()
{
    using Mapa = MapaXML<Alimentando>;
    static const Mapa& mapa = *new Mapa{
        Mapa::Inteiro("Chave", &Alimentando::GetChave, &Alimentando::SetChave),
        Mapa::Texto("Nome", &Alimentando::GetNome, &Alimentando::SetNome),
    };
    return mapa;
}
