#pragma once
// The registry of income from legal entities: the two lists (`dependente` false the titular's,
// true the dependants'), their totals, the principal payer and the pending-item sweep.
// Totals are plain sums, not cut to cents.

#include <memory>
#include <string>

#include "model/rendpj/IRepositorioRendPJ.h"

class CadastroRendPJ {
public:
    explicit CadastroRendPJ(std::shared_ptr<IRepositorioRendPJ> repositorio) : repositorio_(std::move(repositorio)) {}

    std::shared_ptr<IIteratorRendPJ> Recuperar(const IdDeclaracaoPtr& id, bool dependente);
    void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<RendPJ> rend, bool dependente);
    void Excluir(const IdDeclaracaoPtr& id, RendPJ* rend, bool dependente);
    void Salvar(const IdDeclaracaoPtr& id, bool dependente);

    double CalcularTotalRendimentos(const IdDeclaracaoPtr& id, bool dependente);
    double CalcularTotalImpostoRetidoFonte(const IdDeclaracaoPtr& id, bool dependente);
    // Full declarations only; 0 for a simplified one.
    double CalcularTotalPrevidenciaOficial(const IdDeclaracaoPtr& id, bool dependente);
    double CalcularTotalDecimoTerceiro(const IdDeclaracaoPtr& id, bool dependente);
    double CalcularTotalDecimoTerceiroTitular(const IdDeclaracaoPtr& id);
    double CalcularTotalDecimoTerceiroDependentes(const IdDeclaracaoPtr& id);

    // The number of the list's entry with the largest income (the first among equals, the first
    // entry when none is positive); " " for an empty list.
    std::string RecuperarPrincipalFontePagadora(const IdDeclaracaoPtr& id, bool dependente);
    // The number with the largest income summed over both lists (the first among equals); ""
    // when no payer's total is above 0.
    std::string RecuperarPrincipalFontePagadoraDeclaracao(const IdDeclaracaoPtr& id);

    // The titular's entries numbered from 1, then the dependants' numbered from 1 again.
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista);

private:
    // One payer while the declaration's principal payer is computed.
    struct TFonte {
        std::string Numero;
        double Total = 0;
    };

    std::shared_ptr<IRepositorioRendPJ> repositorio_;
};
