/*
 * Supplies the attribute map of one Reducao line, used by FabricaXML's Gravar and Ler and by the
 * ColecaoReducao mapper for each line.
 */
#include "store/ganhocapital/FabricaReducaoImovelGanhoCapital.h"

const MapaXML<ReducaoImovelGanhoCapital>& FabricaReducaoImovelGanhoCapital::Atributos()
{
    using R = ReducaoImovelGanhoCapital;
    using Mapa = MapaXML<R>;
    // Ano goes through Texto; the other five fields go through Numero.
    static const Mapa& mapa = *new Mapa{
        Mapa::Numero("PercentualReducao", &R::GetPercentualReducao, &R::SetPercentualReducao),
        Mapa::Numero("Reducao", &R::GetReducao, &R::SetReducao),
        Mapa::Texto("Ano", &R::GetAno, &R::SetAno),
        Mapa::Numero("Parcela", &R::GetParcela, &R::SetParcela),
        Mapa::Numero("CoeficienteCusto", &R::GetCoeficienteCusto, &R::SetCoeficienteCusto),
        Mapa::Numero("PassivelReducao", &R::GetPassivelReducao, &R::SetPassivelReducao),
    };
    return mapa;
}
