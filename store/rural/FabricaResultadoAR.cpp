/*
 * Converts a side's rural result to and from the attributes of its ResultadoAR element, through a
 * table built on first call and kept for the program's life.
 */
#include "store/rural/FabricaResultadoAR.h"

const MapaXML<ResultadoAR>& FabricaResultadoAR::Atributos()
{
    using Mapa = MapaXML<ResultadoAR>;
    // Pais is the only text attribute; the other four are numbers, written in this order.
    static const Mapa& mapa = *new Mapa{
        Mapa::Numero("OpcaoArbitramento", &ResultadoAR::GetOpcaoArbitramento, &ResultadoAR::SetOpcaoArbitramento),
        Mapa::Numero("PrejuizoExercicioAnterior", &ResultadoAR::GetPrejuizoExercicioAnterior,
                     &ResultadoAR::SetPrejuizoExercicioAnterior),
        Mapa::Numero("ValorAdiantamentoAteAnoAnterior", &ResultadoAR::GetValorAdiantamentoAteAnoAnterior,
                     &ResultadoAR::SetValorAdiantamentoAteAnoAnterior),
        Mapa::Numero("ReceitaRecebidaAnoAtualVendaEntregaFutura", &ResultadoAR::GetReceitaRecebidaAnoAtualVendaEntregaFutura,
                     &ResultadoAR::SetReceitaRecebidaAnoAtualVendaEntregaFutura),
        Mapa::Texto("Pais", &ResultadoAR::GetPais, &ResultadoAR::SetPais),
    };
    return mapa;
}
