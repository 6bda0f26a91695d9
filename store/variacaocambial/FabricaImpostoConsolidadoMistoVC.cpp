/*
 * Attribute map for one consolidated-tax line of a mixed operation, used by FabricaXML and by the
 * ColecaoICM alias.
 */
#include "store/variacaocambial/FabricaImpostoConsolidadoMistoVC.h"

const MapaXML<ImpostoConsolidadoMistoVC>& FabricaImpostoConsolidadoMistoVC::Atributos()
{
    using I = ImpostoConsolidadoMistoVC;
    using Mapa = MapaXML<I>;
    // Allocated on first use and never destroyed.
    static const Mapa& mapa = *new Mapa{
        Mapa::Data("Data", &I::GetData, &I::SetData),
        Mapa::Numero("Imposto1", &I::GetImposto1, &I::SetImposto1),
        Mapa::Numero("Imposto2", &I::GetImposto2, &I::SetImposto2),
        Mapa::Numero("ImpostoConsolidado", &I::GetImpostoConsolidado, &I::SetImpostoConsolidado),
    };
    return mapa;
}
