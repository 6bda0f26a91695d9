#pragma once

#include <cstdint>
#include <memory>

#include "model/pendencias/Pendencia.h"
#include "model/rural/receitas/IRepositorioReceitasDespesasAR.h"

class CadastroReceitasDespesasAR {
public:
    explicit CadastroReceitasDespesasAR(std::shared_ptr<IRepositorioReceitasDespesasAR> repositorio)
        : repositorio_(std::move(repositorio)) {}

    std::shared_ptr<IIteratorReceitasDespesasAR> Recuperar(const IdDeclaracaoPtr& id) { return repositorio_->Recuperar(id); }
    void Salvar(const IdDeclaracaoPtr& id) { repositorio_->Salvar(id); }
    // The row of the month; none when the declaration lacks it.
    ReceitaDespesaAR* ObterMes(const IdDeclaracaoPtr& id, int32_t mes) { return Recuperar(id)->Localizar(mes); }

    // Sums over the months 1 to 12; a month the declaration lacks counts as 0.
    double CalcularTotalReceitaBrutaMensal(const IdDeclaracaoPtr& id);
    double CalcularTotalDespesaCusteioInvestimento(const IdDeclaracaoPtr& id);

    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista);

private:
    template <typename Valor>
    double SomarMeses(const IdDeclaracaoPtr& id, Valor valor);

    std::shared_ptr<IRepositorioReceitasDespesasAR> repositorio_;
};
