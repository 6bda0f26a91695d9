/*
 * Holds one figure per summary line of a full declaration, written through setters and read back
 * either directly or through the alias getters. ControladorResumos uses IdDeclaracao to find the
 * declaration. When that lookup fails or the declaration is not a full one, no setter runs and the
 * figures keep whatever they held.
 */
#pragma once
// The computed figures of a full-model declaration, filled by ControladorResumos.

#include "model/comum/IdDeclaracao.h"
#include "model/resumos/ValorResumo.h"

class CalculosResumoCompleta {
public:
    // The id is taken by value and moved in; it is the only input the controller reads from this
    // object.
    explicit CalculosResumoCompleta(IdDeclaracaoPtr id) : IdDeclaracao(std::move(id)) {}

    // Public so the controller can read it; changing it points later calculations at another
    // declaration.
    IdDeclaracaoPtr IdDeclaracao;
    // CarneLeao and LivroCaixa receive both sides added together, while the RendPF and
    // RendExterior figures keep the titular and the dependants apart.
    KIRU_VALOR_RESUMO(BaseCalculo)
    KIRU_VALOR_RESUMO(CarneLeao)
    KIRU_VALOR_RESUMO(DeducaoDependentes)
    KIRU_VALOR_RESUMO(DeducaoInstrucao)
    KIRU_VALOR_RESUMO(DespesasMedicas)
    KIRU_VALOR_RESUMO(DeducaoIncentivo)
    KIRU_VALOR_RESUMO(LivroCaixa)
    KIRU_VALOR_RESUMO(PensaoAlimenticia)
    KIRU_VALOR_RESUMO(PrevidenciaOficial)
    KIRU_VALOR_RESUMO(PrevidenciaPrivada)
    KIRU_VALOR_RESUMO(TotalDeducoes)
    KIRU_VALOR_RESUMO(ImpostoPagoVariacaoCambialBens)
    KIRU_VALOR_RESUMO(ImpostoRetidoFonteTitular)
    KIRU_VALOR_RESUMO(ImpostoTabela)
    KIRU_VALOR_RESUMO(ImpostoComplementar)
    KIRU_VALOR_RESUMO(ImpostoDevido)
    KIRU_VALOR_RESUMO(ImpostoPagoVariacaoCambialEspecie)
    KIRU_VALOR_RESUMO(ImpostoAPagar)
    KIRU_VALOR_RESUMO(TotalImpostoPago)
    KIRU_VALOR_RESUMO(ImpostoPagoExterior)
    KIRU_VALOR_RESUMO(ImpostoPagoGanhoCapital)
    KIRU_VALOR_RESUMO(ImpostoPagoRendaVariavel)
    KIRU_VALOR_RESUMO(ImpostoARestituir)
    KIRU_VALOR_RESUMO(TotalConjuge)
    KIRU_VALOR_RESUMO(ResultadoTributavelAR)
    KIRU_VALOR_RESUMO(RendExteriorTitular)
    KIRU_VALOR_RESUMO(RendExteriorDependentes)
    KIRU_VALOR_RESUMO(TotalIsentos)
    KIRU_VALOR_RESUMO(RendPFTitular)
    KIRU_VALOR_RESUMO(RendPFDependentes)
    KIRU_VALOR_RESUMO(TotalExclusivos)
    KIRU_VALOR_RESUMO(TotalRendTributaveis)
    KIRU_VALOR_RESUMO(BensAnoAnterior)
    KIRU_VALOR_RESUMO(DividasAnoAnterior)
    KIRU_VALOR_RESUMO(BensAnoAtual)
    KIRU_VALOR_RESUMO(DividasAnoAtual)
    KIRU_VALOR_RESUMO(RendPJDependentes)
    KIRU_VALOR_RESUMO(ImpostoRetidoFonteDependentes)
    KIRU_VALOR_RESUMO(RendPJTitular)

    // The names the printing uses for some of the figures above.
    double GetDeducaoMedicas() const { return DespesasMedicas; }
    double GetDeducaoPensao() const { return PensaoAlimenticia; }
    double GetImpostoMoedaEspecie() const { return ImpostoPagoVariacaoCambialEspecie; }
    double GetImpostoPagoMoedaEstrangeira() const { return ImpostoPagoVariacaoCambialBens; }
    double GetImpostoRestituir() const { return ImpostoARestituir; }
    double GetImpostoRetidoDependentes() const { return ImpostoRetidoFonteDependentes; }
    double GetImpostoRetidoTitular() const { return ImpostoRetidoFonteTitular; }
    double GetResultadoAR() const { return ResultadoTributavelAR; }
    // GetSaldoPagar and GetImpostoRestituir both come from one signed balance, so at most one of
    // them is above 0.
    double GetSaldoPagar() const { return ImpostoAPagar; }
};
