/*
 * Implements the debt registry's two yearly totals and its pending-item sweep by handing each to
 * the generic list registry's helpers, passing the getter to sum.
 */
#include "model/dividas/CadastroDividas.h"

double CadastroDividas::CalcularTotalAnoAnterior(const IdDeclaracaoPtr& id)
{
    return Somar(id, &Divida::GetValorAnoAnterior);
}

double CadastroDividas::CalcularTotalAnoAtual(const IdDeclaracaoPtr& id)
{
    return Somar(id, &Divida::GetValorAnoAtual);
}

void CadastroDividas::VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
{
    VerificarPendenciasItens(id, lista);
}
