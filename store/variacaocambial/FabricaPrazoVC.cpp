/*
 * Attribute map for an instalment in reais. FabricaPrazoVCEstrangeira inherits it as the first
 * part of its own map, so any change here also changes the foreign-currency instalment element.
 */
#include "store/variacaocambial/FabricaPrazoVC.h"

const MapaXML<PrazoVC>& FabricaPrazoVC::Atributos()
{
    using P = PrazoVC;
    using Mapa = MapaXML<P>;
    // The date comes before NumeroOrdem, and the entries are written in this order.
    static const Mapa& mapa = *new Mapa{
        Mapa::Data("DataRecebimentoParcela", &P::GetDataRecebimentoParcela, &P::SetDataRecebimentoParcela),
        Mapa::Inteiro("NumeroOrdem", &P::GetNumeroOrdem, &P::SetNumeroOrdem),
        Mapa::Numero("RecebidoParcela", &P::GetRecebidoParcela, &P::SetRecebidoParcela),
        Mapa::Numero("CustoParcela", &P::GetCustoParcela, &P::SetCustoParcela),
        Mapa::Numero("GanhoCapital1Parcela", &P::GetGanhoCapital1Parcela, &P::SetGanhoCapital1Parcela),
        Mapa::Numero("ReducaoParcela", &P::GetReducaoParcela, &P::SetReducaoParcela),
        Mapa::Numero("GanhoCapital2Parcela", &P::GetGanhoCapital2Parcela, &P::SetGanhoCapital2Parcela),
        Mapa::Numero("ImpostoDevidoParcela", &P::GetImpostoDevidoParcela, &P::SetImpostoDevidoParcela),
        Mapa::Numero("ImpostoPagoParcela", &P::GetImpostoPagoParcela, &P::SetImpostoPagoParcela),
    };
    return mapa;
}
