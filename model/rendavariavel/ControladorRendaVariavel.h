/*
 * Each call reaches the one registry this controller owns and adds no rules of its own; the 0 for
 * months outside 1 to 12 and the EIndiceInvalido for a missing month both come from the registry.
 * Only the collection, saving and the monthly figures are offered here.
 */
#pragma once
// The facade's operations on the variable-income statement, each forwarded to the registry.

#include <memory>

#include "model/rendavariavel/CadastroRendaVariavel.h"

class ControladorRendaVariavel {
public:
    // The controller takes sole ownership of the registry through the unique_ptr.
    explicit ControladorRendaVariavel(std::unique_ptr<CadastroRendaVariavel> cadastro) : cadastro_(std::move(cadastro)) {}

    using Id = IdDeclaracaoPtr;

    // The repository's cached collection; changes made to its months are what SalvarRendaVariavel
    // writes.
    std::shared_ptr<ColecaoRendaVariavel> RecuperarRendaVariavel(const Id& id) { return cadastro_->Recuperar(id); }
    void SalvarRendaVariavel(const Id& id) { cadastro_->Salvar(id); }
    double CalcularResultadoLiquidoComuns(const Id& id, int mes) { return cadastro_->CalcularResultadoLiquidoComuns(id, mes); }
    double CalcularResultadoLiquidoDayTrade(const Id& id, int mes) { return cadastro_->CalcularResultadoLiquidoDayTrade(id, mes); }
    double CalcularBaseCalculoComuns(const Id& id, int mes) { return cadastro_->CalcularBaseCalculoComuns(id, mes); }
    double CalcularBaseCalculoDayTrade(const Id& id, int mes) { return cadastro_->CalcularBaseCalculoDayTrade(id, mes); }
    double CalcularResultadoNegativoAteMesAnteriorComuns(const Id& id, int mes) { return cadastro_->CalcularResultadoNegativoAteMesAnteriorComuns(id, mes); }
    double CalcularResultadoNegativoAteMesAnteriorDayTrade(const Id& id, int mes) { return cadastro_->CalcularResultadoNegativoAteMesAnteriorDayTrade(id, mes); }
    double CalcularPrejuizoACompensarComuns(const Id& id, int mes) { return cadastro_->CalcularPrejuizoACompensarComuns(id, mes); }
    double CalcularPrejuizoACompensarDayTrade(const Id& id, int mes) { return cadastro_->CalcularPrejuizoACompensarDayTrade(id, mes); }
    double CalcularImpostoDevidoComuns(const Id& id, int mes) { return cadastro_->CalcularImpostoDevidoComuns(id, mes); }
    double CalcularImpostoDevidoDayTrade(const Id& id, int mes) { return cadastro_->CalcularImpostoDevidoDayTrade(id, mes); }
    // Named with a RendaVariavel suffix, unlike the registry's CalcularTotalImpostoDevido.
    double CalcularTotalImpostoDevidoRendaVariavel(const Id& id, int mes) { return cadastro_->CalcularTotalImpostoDevido(id, mes); }
    double CalcularIRFonteDayTradeMesesAnteriores(const Id& id, int mes) { return cadastro_->CalcularIRFonteDayTradeMesesAnteriores(id, mes); }
    double CalcularIRFonteDayTradeACompensar(const Id& id, int mes) { return cadastro_->CalcularIRFonteDayTradeACompensar(id, mes); }
    // Named with a RendaVariavel suffix, unlike the registry's CalcularImpostoAPagar.
    double CalcularImpostoAPagarRendaVariavel(const Id& id, int mes) { return cadastro_->CalcularImpostoAPagar(id, mes); }

private:
    std::unique_ptr<CadastroRendaVariavel> cadastro_;
};
