/*
 * Maps each of the thirteen market amounts of GanhosLiquidosPerdas to a numeric XML attribute of
 * the same name, through its getter and setter pair; the FabricaXML base is handed this map
 * through the static Atributos member and uses it to read and write the group's element.
 */
#include "store/rendavariavel/FabricaGanhosLiquidosPerdas.h"

const MapaXML<GanhosLiquidosPerdas>& FabricaGanhosLiquidosPerdas::Atributos()
{
    using G = GanhosLiquidosPerdas;
    using Mapa = MapaXML<G>;
    // Built once, on the first call, as a function-local static; it is allocated with new and
    // never deleted, so the reference stays valid through static destruction at exit. The order of
    // the entries is the order in which the attributes are written.
    static const Mapa& mapa = *new Mapa{
        Mapa::Numero("MercVistaAcoes", &G::GetMercVistaAcoes, &G::SetMercVistaAcoes),
        Mapa::Numero("MercVistaOuro", &G::GetMercVistaOuro, &G::SetMercVistaOuro),
        Mapa::Numero("MercVistaOuroFora", &G::GetMercVistaOuroFora, &G::SetMercVistaOuroFora),
        Mapa::Numero("MercOpcoesAcoes", &G::GetMercOpcoesAcoes, &G::SetMercOpcoesAcoes),
        Mapa::Numero("MercOpcoesOuro", &G::GetMercOpcoesOuro, &G::SetMercOpcoesOuro),
        Mapa::Numero("MercOpcoesForaBolsa", &G::GetMercOpcoesForaBolsa, &G::SetMercOpcoesForaBolsa),
        Mapa::Numero("MercOpcoesOutros", &G::GetMercOpcoesOutros, &G::SetMercOpcoesOutros),
        Mapa::Numero("MercFuturoDolarEUA", &G::GetMercFuturoDolarEUA, &G::SetMercFuturoDolarEUA),
        Mapa::Numero("MercFuturoIndices", &G::GetMercFuturoIndices, &G::SetMercFuturoIndices),
        Mapa::Numero("MercFuturoJuros", &G::GetMercFuturoJuros, &G::SetMercFuturoJuros),
        Mapa::Numero("MercFuturoOutros", &G::GetMercFuturoOutros, &G::SetMercFuturoOutros),
        Mapa::Numero("MercTermoAcoesOuro", &G::GetMercTermoAcoesOuro, &G::SetMercTermoAcoesOuro),
        Mapa::Numero("MercTermoOutros", &G::GetMercTermoOutros, &G::SetMercTermoOutros),
    };
    return mapa;
}
