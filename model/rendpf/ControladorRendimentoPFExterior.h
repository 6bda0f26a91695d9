/*
 * Owns the registry outright and passes each call through unchanged, so the `dependentes` flag
 * picks the titular's side (false) or the dependants' side (true) inside the registry. The calls
 * offered are retrieval, saving, the seven column totals and the any-amount check.
 */
#pragma once
// The facade's operations on the monthly-income sheet, each forwarded to the registry.

#include <memory>

#include "model/rendpf/CadastroRendimentosPFExterior.h"

class ControladorRendimentoPFExterior {
public:
    // Each method dereferences the registry without a check, so the pointer given here must not be
    // null.
    explicit ControladorRendimentoPFExterior(std::unique_ptr<CadastroRendimentosPFExterior> cadastro)
        : cadastro_(std::move(cadastro)) {}

    // Callers edit the records of the collection they get back, then call SalvarRendimentosPF for
    // the same side to store the changes.
    std::shared_ptr<ColecaoRendimentosPF> RecuperarRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes)
    {
        return cadastro_->RecuperarRendimentosPF(id, dependentes);
    }
    void SalvarRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes)
    {
        cadastro_->SalvarRendimentosPF(id, dependentes);
    }
    double CalcularTotalRendPF(const IdDeclaracaoPtr& id, bool dependentes)
    {
        return cadastro_->CalcularTotalRendPF(id, dependentes);
    }
    double CalcularTotalRendExterior(const IdDeclaracaoPtr& id, bool dependentes)
    {
        return cadastro_->CalcularTotalRendExterior(id, dependentes);
    }
    double CalcularTotalPrevidenciaOficialPF(const IdDeclaracaoPtr& id, bool dependentes)
    {
        return cadastro_->CalcularTotalPrevidenciaOficialPF(id, dependentes);
    }
    double CalcularTotalDeducaoDependentesPF(const IdDeclaracaoPtr& id, bool dependentes)
    {
        return cadastro_->CalcularTotalDeducaoDependentesPF(id, dependentes);
    }
    double CalcularTotalPensaoAlimenticiaPF(const IdDeclaracaoPtr& id, bool dependentes)
    {
        return cadastro_->CalcularTotalPensaoAlimenticiaPF(id, dependentes);
    }
    double CalcularTotalLivroCaixa(const IdDeclaracaoPtr& id, bool dependentes)
    {
        return cadastro_->CalcularTotalLivroCaixa(id, dependentes);
    }
    double CalcularTotalCarneLeao(const IdDeclaracaoPtr& id, bool dependentes)
    {
        return cadastro_->CalcularTotalCarneLeao(id, dependentes);
    }
    bool PossuiRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes)
    {
        return cadastro_->PossuiRendimentosPF(id, dependentes);
    }

private:
    std::unique_ptr<CadastroRendimentosPFExterior> cadastro_;
};
