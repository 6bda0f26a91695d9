/*
 * Supplies the attribute map of the TransportesVolo totals element, which the repository reads and
 * rewrites through FabricaXML's Ler and Gravar.
 */
#include "store/ganhocapital/FabricaTransportesGanhoCapital.h"

const MapaXML<TransportesGanhoCapital>& FabricaTransportesGanhoCapital::Atributos()
{
    using T = TransportesGanhoCapital;
    using Mapa = MapaXML<T>;
    // Holds the five totals, each through Numero, and nothing else.
    static const Mapa& mapa = *new Mapa{
        Mapa::Numero("TotalExclusivo", &T::GetTotalExclusivo, &T::SetTotalExclusivo),
        Mapa::Numero("TotalPequenoValor", &T::GetTotalPequenoValor, &T::SetTotalPequenoValor),
        Mapa::Numero("TotalUnicoImovel", &T::GetTotalUnicoImovel, &T::SetTotalUnicoImovel),
        Mapa::Numero("TotalReducao", &T::GetTotalReducao, &T::SetTotalReducao),
        Mapa::Numero("TotalImpostoPago", &T::GetTotalImpostoPago, &T::SetTotalImpostoPago),
    };
    return mapa;
}
