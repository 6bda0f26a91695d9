/*
 * Attribute map for a foreign-currency instalment, built from the reais instalment map plus two
 * values.
 */
#include "store/variacaocambial/FabricaPrazoVCEstrangeira.h"

#include "store/variacaocambial/FabricaPrazoVC.h"

const MapaXML<PrazoVCEstrangeira>& FabricaPrazoVCEstrangeira::Atributos()
{
    using P = PrazoVCEstrangeira;
    using Mapa = MapaXML<P>;
    // Herdados comes first, so the shared instalment attributes precede CotacaoDolar and
    // GanhoCapital1Real.
    static const Mapa& mapa = *new Mapa(Mapa::Juntar({
        Mapa::Herdados(FabricaPrazoVC::Atributos()),
        {Mapa::Numero("CotacaoDolar", &P::GetCotacaoDolar, &P::SetCotacaoDolar),
         Mapa::Numero("GanhoCapital1Real", &P::GetGanhoCapital1Real, &P::SetGanhoCapital1Real)},
    }));
    return mapa;
}
