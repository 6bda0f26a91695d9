#pragma once
// The result statement of the rural activity of one side (Brazil or abroad): the amounts the
// taxpayer types, and every other line computed from the side's receipts and expenses.

#include <string>

#include "model/comum/Campos.h"
#include "model/comum/IdDeclaracao.h"
#include "model/pendencias/Pendencia.h"

class CadastroReceitasDespesasAR;
class CadastroReceitasDespesasExteriorAR;

class ResultadoAR {
public:
    static constexpr const char* Ficha = "Apuração do Resultado";
    // Reais per US dollar of the abroad result.
    static constexpr double CotacaoDolar = 2.6536;

    // Each line of the statement for the side `exterior` (false Brazil, true abroad).
    double CalcularReceitaTotal(const IdDeclaracaoPtr& id, bool exterior) const;
    double CalcularDespesaTotal(const IdDeclaracaoPtr& id, bool exterior) const;
    // 0 unless Pais is "Exterior".
    double CalcularResultadoIDolar(const IdDeclaracaoPtr& id) const;
    double CalcularResultadoIReais(const IdDeclaracaoPtr& id, bool exterior) const;
    double CalcularResultadoAposCompensacao(const IdDeclaracaoPtr& id, bool exterior) const;
    double CalcularOpcaoArbitramento(const IdDeclaracaoPtr& id, bool exterior) const;
    double CalcularResultadoTributavel(const IdDeclaracaoPtr& id, bool exterior) const;
    double CalcularPrejuizoCompensar(const IdDeclaracaoPtr& id, bool exterior) const;
    double CalcularResultadoNaoTributavel(const IdDeclaracaoPtr& id, bool exterior) const;

    // The value cut to cents must pass the positive money check.
    static void ValidarValor(double valor);
    void VerificarPendencias(ListaPendencias& lista) const;
    // An error item for each computed line of the side that the delivery file cannot hold.
    void VerificarLimites(const IdDeclaracaoPtr& id, bool exterior, ListaPendencias& lista) const;

    KIRU_CAMPO(double, PrejuizoExercicioAnterior)
    KIRU_CAMPO(double, ReceitaRecebidaAnoAtualVendaEntregaFutura)
    KIRU_CAMPO(double, ValorAdiantamentoAteAnoAnterior)
    KIRU_CAMPO(double, OpcaoArbitramento)  // used by the abroad side only
    KIRU_CAMPO(std::string, Pais)          // "Brasil" or "Exterior"

    // The sources of the totals, set by the store when it reads the record; without them the
    // totals are 0.
    void SetCadastroReceitasDespesasAR(CadastroReceitasDespesasAR* cadastro) { receitasDespesas_ = cadastro; }
    void SetCadastroReceitasDespesasExteriorAR(CadastroReceitasDespesasExteriorAR* cadastro) { receitasDespesasExterior_ = cadastro; }

private:
    double CalcularTotalResultadoDolar(const IdDeclaracaoPtr& id) const;

    CadastroReceitasDespesasAR* receitasDespesas_ = nullptr;
    CadastroReceitasDespesasExteriorAR* receitasDespesasExterior_ = nullptr;
};
