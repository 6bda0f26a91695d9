/*
 * Attribute map for the statement totals, which RepositorioVariacaoCambialXML reads and writes
 * through this factory.
 */
#include "store/variacaocambial/FabricaTransportesVariacaoCambial.h"

const MapaXML<TransportesVariacaoCambial>& FabricaTransportesVariacaoCambial::Atributos()
{
    using T = TransportesVariacaoCambial;
    using Mapa = MapaXML<T>;
    // Five monetary values, the goods values first and then the currency values, written in this
    // order.
    static const Mapa& mapa = *new Mapa{
        Mapa::Numero("IsentoBens", &T::GetIsentoBens, &T::SetIsentoBens),
        Mapa::Numero("ImpostoBens", &T::GetImpostoBens, &T::SetImpostoBens),
        Mapa::Numero("ExclusivoBens", &T::GetExclusivoBens, &T::SetExclusivoBens),
        Mapa::Numero("ImpostoEspecie", &T::GetImpostoEspecie, &T::SetImpostoEspecie),
        Mapa::Numero("ExclusivoEspecie", &T::GetExclusivoEspecie, &T::SetExclusivoEspecie),
    };
    return mapa;
}
