/*
 * Supplies the attribute map of one PAC cost-sheet line. FabricaXML's Gravar and Ler apply it to
 * each element, and FabricaColecaoPlanilhaApuracaoCustoGanhoCapital repeats that for every line of
 * ColecaoPACGC.
 */
#include "store/ganhocapital/FabricaPlanilhaApuracaoCusto.h"

// The map is built once on the first call and never freed, so the returned reference stays valid.
const MapaXML<PlanilhaApuracaoCusto>& FabricaPlanilhaApuracaoCusto::Atributos()
{
    using P = PlanilhaApuracaoCusto;
    using Mapa = MapaXML<P>;
    // Three fields go through Inteiro (NumeroItem, CodigoEspecie and CodigoHistorico) and one
    // through Data; the nine quantities, costs and balances go through Numero.
    static const Mapa& mapa = *new Mapa{
        Mapa::Inteiro("NumeroItem", &P::GetNumeroItem, &P::SetNumeroItem),
        Mapa::Inteiro("CodigoEspecie", &P::GetCodigoEspecie, &P::SetCodigoEspecie),
        Mapa::Data("DataAquisicao", &P::GetDataAquisicao, &P::SetDataAquisicao),
        Mapa::Inteiro("CodigoHistorico", &P::GetCodigoHistorico, &P::SetCodigoHistorico),
        Mapa::Numero("QuantidadeEntrada", &P::GetQuantidadeEntrada, &P::SetQuantidadeEntrada),
        Mapa::Numero("CustoEntrada", &P::GetCustoEntrada, &P::SetCustoEntrada),
        Mapa::Numero("CoeficienteCusto", &P::GetCoeficienteCusto, &P::SetCoeficienteCusto),
        Mapa::Numero("CustoAtualizado", &P::GetCustoAtualizado, &P::SetCustoAtualizado),
        Mapa::Numero("QuantidadeSaida", &P::GetQuantidadeSaida, &P::SetQuantidadeSaida),
        Mapa::Numero("CustoSaida", &P::GetCustoSaida, &P::SetCustoSaida),
        Mapa::Numero("QuantidadeSaldo", &P::GetQuantidadeSaldo, &P::SetQuantidadeSaldo),
        Mapa::Numero("Saldo", &P::GetSaldo, &P::SetSaldo),
        Mapa::Numero("SaldoCustoMedioPonderado", &P::GetSaldoCustoMedioPonderado, &P::SetSaldoCustoMedioPonderado),
    };
    return mapa;
}
