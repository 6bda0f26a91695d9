/*
 * Holds values copied from a simplified declaration's variable-income, capital-gain,
 * exchange-variation and AR figures; nothing here computes. A full declaration leaves the object
 * untouched.
 */
#pragma once
// The totals carried into a simplified declaration from the special statements, filled by
// ControladorResumos.

#include "model/comum/IdDeclaracao.h"
#include "model/resumos/ValorResumo.h"

class CalculosTransporte {
public:
    explicit CalculosTransporte(IdDeclaracaoPtr id) : IdDeclaracao(std::move(id)) {}

    IdDeclaracaoPtr IdDeclaracao;
    KIRU_VALOR_RESUMO(GanhoLiquidoRendaVariavel)
    KIRU_VALOR_RESUMO(ResultadoTributavelAR)
    KIRU_VALOR_RESUMO(SubtotalExclusivos)
    KIRU_VALOR_RESUMO(GanhoCapitalExclusivo)
    KIRU_VALOR_RESUMO(GanhoCapitalIsento)
    KIRU_VALOR_RESUMO(SubtotalIsentos)
    KIRU_VALOR_RESUMO(ResultadoNaoTributavelAR)
    KIRU_VALOR_RESUMO(VariacaoCambialIsentoBens)
    KIRU_VALOR_RESUMO(VariacaoCambialExclusivoEspecie)
    KIRU_VALOR_RESUMO(VariacaoCambialExclusivoBens)
};
