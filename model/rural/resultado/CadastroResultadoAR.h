#pragma once

#include <memory>

#include "model/pendencias/Pendencia.h"
#include "model/rural/resultado/IRepositorioResultadoAR.h"

class CadastroResultadoAR {
public:
    explicit CadastroResultadoAR(std::shared_ptr<IRepositorioResultadoAR> repositorio) : repositorio_(std::move(repositorio)) {}

    // The side's record, carrying its side's Pais.
    ResultadoAR* Recuperar(const IdDeclaracaoPtr& id, bool exterior);
    void Salvar(const IdDeclaracaoPtr& id, bool exterior) { repositorio_->Salvar(id, exterior); }
    int GetTipoCache() const { return repositorio_->GetTipoCache(); }

    double CalcularPrejuizoCompensar(const IdDeclaracaoPtr& id, bool exterior);
    // These leave the side held before held again afterwards.
    double CalcularResultadoTributavel(const IdDeclaracaoPtr& id, bool exterior);
    double CalcularResultadoNaoTributavel(const IdDeclaracaoPtr& id, bool exterior);
    // The declaration's rural result, cut to cents: the Brazil and abroad taxable results
    // added, except that a loss on one side never reduces a gain on the other.
    double CalcularResultadoAR(const IdDeclaracaoPtr& id);
    static double CombinarResultados(double brasil, double exterior);

    // The Brazil record's items, then the abroad record's.
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista);

private:
    // Runs the work, then asks again for the side held before it.
    template <typename Trabalho>
    auto NoLadoAtual(const IdDeclaracaoPtr& id, Trabalho&& trabalho);

    std::shared_ptr<IRepositorioResultadoAR> repositorio_;
};
