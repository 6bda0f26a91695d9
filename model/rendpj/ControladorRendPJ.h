/*
 * Owns the registry outright and adds a PJ suffix to its names. The only logic beyond forwarding
 * is choosing, by flag, between the titular's and the dependants' thirteenth-salary totals.
 * Entries given to IncluirRendimentoPJ pass out of the caller's hands, while ExcluirRendimentoPJ
 * takes a raw pointer to an entry held in the list.
 */
#pragma once
// The facade's operations on income from legal entities, each forwarded to the registry.

#include <memory>
#include <string>

#include "model/rendpj/CadastroRendPJ.h"

class ControladorRendPJ {
public:
    explicit ControladorRendPJ(std::unique_ptr<CadastroRendPJ> cadastro) : cadastro_(std::move(cadastro)) {}

    // Both branches end in CalcularTotalDecimoTerceiro, so a simplified declaration gives 0.
    double CalcularTotalDecimoTerceiroPJ(const IdDeclaracaoPtr& id, bool dependente)
    {
        return dependente ? cadastro_->CalcularTotalDecimoTerceiroDependentes(id)
                          : cadastro_->CalcularTotalDecimoTerceiroTitular(id);
    }
    double CalcularTotalPrevidenciaOficialPJ(const IdDeclaracaoPtr& id, bool dependente)
    {
        return cadastro_->CalcularTotalPrevidenciaOficial(id, dependente);
    }
    double CalcularTotalImpostoRetidoFontePJ(const IdDeclaracaoPtr& id, bool dependente)
    {
        return cadastro_->CalcularTotalImpostoRetidoFonte(id, dependente);
    }
    double CalcularTotalRendimentosPJ(const IdDeclaracaoPtr& id, bool dependente)
    {
        return cadastro_->CalcularTotalRendimentos(id, dependente);
    }
    std::string RecuperarPrincipalFontePagadoraPJ(const IdDeclaracaoPtr& id, bool dependente)
    {
        return cadastro_->RecuperarPrincipalFontePagadora(id, dependente);
    }
    std::shared_ptr<IIteratorRendPJ> RecuperarRendimentosPJ(const IdDeclaracaoPtr& id, bool dependente)
    {
        return cadastro_->Recuperar(id, dependente);
    }
    void IncluirRendimentoPJ(const IdDeclaracaoPtr& id, std::unique_ptr<RendPJ> rend, bool dependente)
    {
        cadastro_->Incluir(id, std::move(rend), dependente);
    }
    void SalvarRendimentosPJ(const IdDeclaracaoPtr& id, bool dependente) { cadastro_->Salvar(id, dependente); }
    // The pointer must come from the same side's list, and the repository frees the entry, so it
    // must not be used afterwards.
    void ExcluirRendimentoPJ(const IdDeclaracaoPtr& id, RendPJ* rend, bool dependente)
    {
        cadastro_->Excluir(id, rend, dependente);
    }

private:
    std::unique_ptr<CadastroRendPJ> cadastro_;
};
