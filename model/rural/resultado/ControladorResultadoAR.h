/*
 * Owns the result registry; RecuperarResultadoARCarregado reports which side the store now holds,
 * TipoCacheBrasil or TipoCacheExterior.
 */
#pragma once
// The facade's operations on the rural result, each forwarded to the registry.

#include <memory>

#include "model/rural/resultado/CadastroResultadoAR.h"

class ControladorResultadoAR {
public:
    // The registry must not be null; no call checks it.
    explicit ControladorResultadoAR(std::unique_ptr<CadastroResultadoAR> cadastro) : cadastro_(std::move(cadastro)) {}

    ResultadoAR* RecuperarResultadoAR(const IdDeclaracaoPtr& id, bool exterior) { return cadastro_->Recuperar(id, exterior); }
    void SalvarResultadoAR(const IdDeclaracaoPtr& id, bool exterior) { cadastro_->Salvar(id, exterior); }
    // Unlike the registry's taxable totals, this leaves the asked-for side held afterwards.
    double CalcularPrejuizoACompensarAR(const IdDeclaracaoPtr& id, bool exterior) { return cadastro_->CalcularPrejuizoCompensar(id, exterior); }
    int RecuperarResultadoARCarregado() { return cadastro_->GetTipoCache(); }

private:
    std::unique_ptr<CadastroResultadoAR> cadastro_;
};
