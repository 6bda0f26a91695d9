/*
 * Sums the assets' previous- and current-year values over the list and runs the per-asset
 * pending-item sweep, all through CadastroLista's walks.
 */
#include "model/bens/CadastroBens.h"

double CadastroBens::CalcularTotalAnoAnterior(const IdDeclaracaoPtr& id)
{
    return Somar(id, &Bem::GetValorAnoAnterior);
}

double CadastroBens::CalcularTotalAnoAtual(const IdDeclaracaoPtr& id)
{
    return Somar(id, &Bem::GetValorAnoAtual);
}

void CadastroBens::VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
{
    VerificarPendenciasItens(id, lista);
}
