/*
 * Computes one side's statement lines from the receipt totals in a chain: result I, result after
 * the prior loss, the presumed option, the taxable result, the loss to carry and the non-taxable
 * part. A registry the store did not set makes its totals 0. VerificarLimites recomputes every
 * line to find those the delivery file cannot hold.
 */
#include "model/rural/resultado/ResultadoAR.h"

#include <cmath>

#include "model/comum/LimitesCampo.h"
#include "model/rural/RegrasAR.h"
#include "model/rural/receitas/CadastroReceitasDespesasAR.h"
#include "model/rural/receitas/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "model/util/TClasseStr.h"

double ResultadoAR::CalcularReceitaTotal(const IdDeclaracaoPtr& id, bool exterior) const
{
    if (exterior) return receitasDespesasExterior_ ? receitasDespesasExterior_->CalcularTotalReceitaBrutaTotal(id) : 0;
    return receitasDespesas_ ? receitasDespesas_->CalcularTotalReceitaBrutaMensal(id) : 0;
}

double ResultadoAR::CalcularDespesaTotal(const IdDeclaracaoPtr& id, bool exterior) const
{
    if (exterior) return receitasDespesasExterior_ ? receitasDespesasExterior_->CalcularTotalDespesaCusteioInvestimento(id) : 0;
    return receitasDespesas_ ? receitasDespesas_->CalcularTotalDespesaCusteioInvestimento(id) : 0;
}

double ResultadoAR::CalcularTotalResultadoDolar(const IdDeclaracaoPtr& id) const
{
    return receitasDespesasExterior_ ? receitasDespesasExterior_->CalcularTotalResultadoDolar(id) : 0;
}

double ResultadoAR::CalcularResultadoIDolar(const IdDeclaracaoPtr& id) const
{
    // This follows Pais rather than a side argument, so a record read for Brazil gives 0 even when
    // abroad rows exist.
    return GetPais() == RegrasAR::Exterior ? CalcularTotalResultadoDolar(id) : 0;
}

double ResultadoAR::CalcularResultadoIReais(const IdDeclaracaoPtr& id, bool exterior) const
{
    // The side asked for decides, whatever Pais says.
    if (exterior) return TClasseStr::TruncarDuasCasas(CalcularTotalResultadoDolar(id) * CotacaoDolar);
    // For Brazil, revenue 1000 less expenses 300 gives 700, with no truncation; abroad, 100.5
    // dollars becomes 266.6868, cut to 266.68.
    return CalcularReceitaTotal(id, false) - CalcularDespesaTotal(id, false);
}

double ResultadoAR::CalcularResultadoAposCompensacao(const IdDeclaracaoPtr& id, bool exterior) const
{
    // The prior loss is subtracted whole, not capped at the result, so 500 less a 700 loss gives
    // -200.
    return CalcularResultadoIReais(id, exterior) - GetPrejuizoExercicioAnterior();
}

double ResultadoAR::CalcularOpcaoArbitramento(const IdDeclaracaoPtr& id, bool exterior) const
{
    // Abroad the option is the typed OpcaoArbitramento; in Brazil it is 20% of the monthly revenue
    // total, so 12345.67 gives 2469.13 after cutting to cents.
    if (exterior) return GetOpcaoArbitramento();
    return TClasseStr::TruncarDuasCasas(CalcularReceitaTotal(id, false) * 0.2);
}

double ResultadoAR::CalcularResultadoTributavel(const IdDeclaracaoPtr& id, bool exterior) const
{
    const double aposCompensacao = CalcularResultadoAposCompensacao(id, exterior);
    // With 1000 after compensation and an option of 200, the taxable result is 200; with 150 after
    // compensation it stays 150; an option of 0 is never chosen.
    const double opcao = CalcularOpcaoArbitramento(id, exterior);
    // The presumed result replaces the real one only when it is not larger; a loss stays.
    return (opcao != 0 && aposCompensacao >= opcao) ? opcao : aposCompensacao;
}

double ResultadoAR::CalcularPrejuizoCompensar(const IdDeclaracaoPtr& id, bool exterior) const
{
    const double tributavel = CalcularResultadoTributavel(id, exterior);
    // A loss carries forward only when the declaration reports GetCompleta: -250 then gives 250,
    // otherwise 0.
    return (tributavel < 0 && id->GetCompleta()) ? std::fabs(tributavel) : 0;
}

double ResultadoAR::CalcularResultadoNaoTributavel(const IdDeclaracaoPtr& id, bool exterior) const
{
    const double tributavel = CalcularResultadoTributavel(id, exterior);
    double naoTributavel = CalcularResultadoIReais(id, exterior) + GetReceitaRecebidaAnoAtualVendaEntregaFutura() -
                           GetValorAdiantamentoAteAnoAnterior();
    if (tributavel >= 0) naoTributavel -= tributavel;
    return naoTributavel < 0 ? 0 : naoTributavel;
}

void ResultadoAR::ValidarValor(double valor)
{
    RegrasAR::ValidarValorEmCentavos(valor);
}

void ResultadoAR::VerificarPendencias(ListaPendencias& lista) const
{
    // The sheet name uses the stored Pais, so Pais must be set first, as
    // CadastroResultadoAR::Recuperar does; item 0 marks the record's single entry.
    const std::string ficha = RegrasAR::Ficha(Ficha, GetPais());
    VerificarCampo(lista, ficha, "Prejuízo de Exercício Anterior", 0, [&] { ValidarValor(GetPrejuizoExercicioAnterior()); });
    VerificarCampo(lista, ficha, "Receita Recebida em 2004 por Conta de Venda para Entrega Futura", 0,
                   [&] { ValidarValor(GetReceitaRecebidaAnoAtualVendaEntregaFutura()); });
    VerificarCampo(lista, ficha, "Valor do Adiantamento até 2003 Referente a Produtos Entregues em 2004", 0,
                   [&] { ValidarValor(GetValorAdiantamentoAteAnoAnterior()); });
}

void ResultadoAR::VerificarLimites(const IdDeclaracaoPtr& id, bool exterior, ListaPendencias& lista) const
{
    const std::string ficha = RegrasAR::Ficha(Ficha, RegrasAR::Pais(exterior));
    if (!exterior) {
        // The year's receipts and expenses add up the months typed on their own sheet.
        const struct {
            const char* nome;
            const char* campo;
            const double& (ReceitaDespesaAR::*valor)() const;
            double total;
        } totais[] = {
            {"A receita bruta total", ReceitaDespesaAR::CampoReceitas, &ReceitaDespesaAR::GetReceitaBrutaMensal,
             CalcularReceitaTotal(id, false)},
            {"O total das despesas de custeio e investimento", ReceitaDespesaAR::CampoDespesas,
             &ReceitaDespesaAR::GetDespesaCusteioInvestimento, CalcularDespesaTotal(id, false)},
        };
        for (const auto& total : totais) {
            // A total that fits LimitesCampo::Valor needs no error; only one that overflows is
            // traced to a month.
            if (LimitesCampo::Cabe(total.total, LimitesCampo::Valor)) continue;
            // The lambda gives MesQuePassa each month's amount, with 0 for a missing row or
            // registry; the month returned becomes the item of the error on the monthly sheet.
            const int mes = LimitesCampo::MesQuePassa([&](int m) {
                const ReceitaDespesaAR* linha = receitasDespesas_ ? receitasDespesas_->ObterMes(id, m) : nullptr;
                return linha ? (linha->*total.valor)() : 0.0;
            });
            VerificarLimite(lista, ReceitaDespesaAR::Ficha, total.campo, mes, total.nome, total.total);
        }
    }
    const struct {
        const char* nome;
        double valor;
    } linhas[] = {
        {"O resultado I em dólares", exterior ? CalcularTotalResultadoDolar(id) : 0},
        {"O resultado I", CalcularResultadoIReais(id, exterior)},
        {"O resultado após compensação do prejuízo", CalcularResultadoAposCompensacao(id, exterior)},
        {"A opção pelo arbitramento sobre a receita bruta", CalcularOpcaoArbitramento(id, exterior)},
        {"O resultado tributável", CalcularResultadoTributavel(id, exterior)},
        {"O prejuízo a compensar", CalcularPrejuizoCompensar(id, exterior)},
        {"O resultado não-tributável", CalcularResultadoNaoTributavel(id, exterior)},
    };
    // Every overflow is filed under the field Prejuízo de Exercício Anterior with item 0,
    // whichever line it was; the line's name tells them apart.
    for (const auto& linha : linhas) VerificarLimite(lista, ficha, "Prejuízo de Exercício Anterior", 0, linha.nome, linha.valor);
}
