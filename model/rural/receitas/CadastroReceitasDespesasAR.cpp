/*
 * Totals a declaration's Brazil month rows and numbers their pending items. Each total fetches the
 * iterator afresh through ObterMes for every month from 1 to 12.
 */
#include "model/rural/receitas/CadastroReceitasDespesasAR.h"

#include "model/comum/PercursoLista.h"
template <typename Valor>
double CadastroReceitasDespesasAR::SomarMeses(const IdDeclaracaoPtr& id, Valor valor)
{
    double total = 0;
    for (int32_t mes = 1; mes <= 12; ++mes)
        if (const ReceitaDespesaAR* linha = ObterMes(id, mes)) total += (linha->*valor)();
    return total;
}

double CadastroReceitasDespesasAR::CalcularTotalReceitaBrutaMensal(const IdDeclaracaoPtr& id)
{
    return SomarMeses(id, &ReceitaDespesaAR::GetReceitaBrutaMensal);
}

double CadastroReceitasDespesasAR::CalcularTotalDespesaCusteioInvestimento(const IdDeclaracaoPtr& id)
{
    return SomarMeses(id, &ReceitaDespesaAR::GetDespesaCusteioInvestimento);
}

void CadastroReceitasDespesasAR::VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
{
    int32_t numero = 0;
    // Rows are numbered from 1 in the list's traversal order, and that number is the item each
    // pending entry reports.
    PercorrerLista(*Recuperar(id), [&](const ReceitaDespesaAR* linha) { linha->VerificarPendencias(lista, ++numero); });
}
