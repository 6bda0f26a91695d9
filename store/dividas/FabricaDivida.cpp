/*
 * Supplies the debt factory's field table and the blank test that decides which debts a collection
 * drops.
 */
#include "store/dividas/FabricaDivida.h"

const MapaXML<Divida>& FabricaDivida::Atributos()
{
    using Mapa = MapaXML<Divida>;
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("Discriminacao", &Divida::GetDiscriminacao, &Divida::SetDiscriminacao),
        Mapa::Texto("Codigo", &Divida::GetCodigo, &Divida::SetCodigo),
        Mapa::Numero("ValorAnoAnterior", &Divida::GetValorAnoAnterior, &Divida::SetValorAnoAnterior),
        Mapa::Numero("ValorAnoAtual", &Divida::GetValorAnoAtual, &Divida::SetValorAnoAtual),
    };
    return mapa;
}

bool FabricaDivida::EhVazio(const Divida& divida)
{
    // The values are compared exactly with 0, so even 0.01 in either year makes the debt
    // non-blank.
    return divida.GetCodigo().empty() && divida.GetDiscriminacao().empty() && divida.GetValorAnoAnterior() == 0 &&
           divida.GetValorAnoAtual() == 0;
}
