/*
 * The simplified counterpart of the full summary: fewer figures, Desconto holding the model's
 * CalcularDeducoes result, and a single RendimentosPFExterior total. ControladorResumos fills it
 * the same way, and only when the id names a simplified declaration.
 */
#pragma once
// The computed figures of a simplified declaration, filled by ControladorResumos.

#include "model/comum/IdDeclaracao.h"
#include "model/resumos/ValorResumo.h"

class CalculosResumoSimples {
public:
    explicit CalculosResumoSimples(IdDeclaracaoPtr id) : IdDeclaracao(std::move(id)) {}

    KIRU_VALOR_RESUMO(BaseCalculo)
    KIRU_VALOR_RESUMO(CarneLeao)
    KIRU_VALOR_RESUMO(Desconto)
    KIRU_VALOR_RESUMO(ImpostoDevido)
    KIRU_VALOR_RESUMO(ImpostoAPagar)
    KIRU_VALOR_RESUMO(ImpostoPagoVariacaoCambialEspecie)
    KIRU_VALOR_RESUMO(ImpostoRetidoFonteTitular)
    KIRU_VALOR_RESUMO(TotalIsentos)
    KIRU_VALOR_RESUMO(TotalExclusivos)
    KIRU_VALOR_RESUMO(TotalRendTributaveis)
    KIRU_VALOR_RESUMO(ImpostoARestituir)
    IdDeclaracaoPtr IdDeclaracao;
    KIRU_VALOR_RESUMO(ImpostoRetidoFonteDependentes)
    KIRU_VALOR_RESUMO(RendPJDependentes)
    KIRU_VALOR_RESUMO(ResultadoTributavelAR)
    KIRU_VALOR_RESUMO(RendimentosPFExterior)
    KIRU_VALOR_RESUMO(RendPJTitular)

    // The names the printing uses for some of the figures above.
    double GetDescontoSimplificado() const { return Desconto; }
    double GetImpostoMoedaEspecie() const { return ImpostoPagoVariacaoCambialEspecie; }
    double GetImpostoRestituir() const { return ImpostoARestituir; }
    double GetImpostoRetidoDependentes() const { return ImpostoRetidoFonteDependentes; }
    double GetImpostoRetidoTitular() const { return ImpostoRetidoFonteTitular; }
    // Reads one combined total, where the full summary keeps PF and foreign income, and titular
    // and dependants, apart.
    double GetRendPFExterior() const { return RendimentosPFExterior; }
    double GetResultadoAR() const { return ResultadoTributavelAR; }
    // As in the full summary, GetSaldoPagar and GetImpostoRestituir split one balance, so at most
    // one of them is above 0.
    double GetSaldoPagar() const { return ImpostoAPagar; }
};
