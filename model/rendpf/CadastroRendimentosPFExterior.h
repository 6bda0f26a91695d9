#pragma once
// The registry of the monthly-income sheet: the titular's side and the dependants' side
// (`dependentes` false and true), a total per column over months 1 to 12 (plain sums, not cut to
// cents) and the pending-item sweep of the titular's side.

#include <memory>

#include "model/rendpf/IRepositorioRendPF.h"
#include "model/rendpf/IRepositorioRendPFDependente.h"

class CadastroRendimentosPFExterior {
public:
    CadastroRendimentosPFExterior(std::shared_ptr<IRepositorioRendPF> titular,
                                  std::shared_ptr<IRepositorioRendPFDependente> dependentes)
        : titular_(std::move(titular)), dependentes_(std::move(dependentes)) {}

    std::shared_ptr<ColecaoRendimentosPF> RecuperarRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes);
    // The side's record of the month; none when the side lacks it.
    RendimentoPFExterior* RecuperarRendimentoPFMes(const IdDeclaracaoPtr& id, int32_t mes, bool dependentes);
    void SalvarRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes);

    // A side without one of the twelve months raises EIndiceInvalido.
    double CalcularTotalRendPF(const IdDeclaracaoPtr& id, bool dependentes);
    double CalcularTotalRendExterior(const IdDeclaracaoPtr& id, bool dependentes);
    double CalcularTotalPrevidenciaOficialPF(const IdDeclaracaoPtr& id, bool dependentes);
    double CalcularTotalDeducaoDependentesPF(const IdDeclaracaoPtr& id, bool dependentes);
    double CalcularTotalPensaoAlimenticiaPF(const IdDeclaracaoPtr& id, bool dependentes);
    double CalcularTotalLivroCaixa(const IdDeclaracaoPtr& id, bool dependentes);
    double CalcularTotalCarneLeao(const IdDeclaracaoPtr& id, bool dependentes);
    // Whether some month has an amount other than 0.
    bool PossuiRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes);

    // The titular's months only, numbered from 1 in list order.
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista);

private:
    using Coluna = const double& (RendimentoPFExterior::*)() const;

    // The month's record; EIndiceInvalido when the side lacks it.
    const RendimentoPFExterior& Mes(const IdDeclaracaoPtr& id, int32_t mes, bool dependentes);
    double SomarMeses(const IdDeclaracaoPtr& id, bool dependentes, Coluna coluna);

    std::shared_ptr<IRepositorioRendPF> titular_;
    std::shared_ptr<IRepositorioRendPFDependente> dependentes_;
};
