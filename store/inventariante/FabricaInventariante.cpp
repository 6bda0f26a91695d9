/*
 * Gives the generic FabricaXML base the attribute map for the estate administrator's three text
 * fields; the map is built on first use and never destroyed.
 */
#include "store/inventariante/FabricaInventariante.h"

const MapaXML<Inventariante>& FabricaInventariante::Atributos()
{
    using Mapa = MapaXML<Inventariante>;
    using I = Inventariante;
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("CPFInventariante", &I::GetCPFInventariante, &I::SetCPFInventariante),
        Mapa::Texto("NomeInventariante", &I::GetNomeInventariante, &I::SetNomeInventariante),
        Mapa::Texto("EndInventariante", &I::GetEndInventariante, &I::SetEndInventariante),
    };
    return mapa;
}
