/*
 * Registry of the abroad country rows, built on CadastroLista, adding per-field sums over the rows
 * and the rows' pending checks.
 */
#pragma once

#include "model/comum/CadastroLista.h"
#include "model/rural/receitas/IRepositorioReceitasDespesasExteriorAR.h"

class CadastroReceitasDespesasExteriorAR : public CadastroLista<IRepositorioReceitasDespesasExteriorAR> {
public:
    using CadastroLista::CadastroLista;
    using CadastroLista::Recuperar;

    // Without an order argument the rows come back in Ordem::Atual. The using declaration keeps
    // the base two-argument overload visible, which this call needs; without it this overload
    // would hide that one.
    std::shared_ptr<IIteratorReceitasDespesasExteriorAR> Recuperar(const IdDeclaracaoPtr& id) { return Recuperar(id, Ordem::Atual); }

    // Sums over the country rows, each in its own currency (0 without rows).
    double CalcularTotalReceitaBrutaTotal(const IdDeclaracaoPtr& id) { return Somar(id, &ReceitaDespesaExteriorAR::GetReceitaBrutaTotal); }
    double CalcularTotalDespesaCusteioInvestimento(const IdDeclaracaoPtr& id)
    {
        return Somar(id, &ReceitaDespesaExteriorAR::GetDespesaCusteioInvestimento);
    }
    // The dollar sum that ResultadoAR multiplies by CotacaoDolar for the abroad result in reais.
    double CalcularTotalResultadoDolar(const IdDeclaracaoPtr& id) { return Somar(id, &ReceitaDespesaExteriorAR::GetResultadoDolar); }

    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista) { VerificarPendenciasItens(id, lista); }
};
