#pragma once
// The dependants registry. It also holds the payments registry (not owned): deleting a
// dependant unlinks the education payments that point to it.

#include <cstdint>

#include "model/comum/CadastroLista.h"
#include "model/dependentes/IRepositorioDependente.h"
#include "model/pagamentos/CadastroPagamentos.h"

class CadastroDependentes : public CadastroLista<IRepositorioDependente> {
public:
    static constexpr double DeducaoPorDependente = 1272.00;

    CadastroDependentes(std::shared_ptr<IRepositorioDependente> repositorio, CadastroPagamentos& pagamentos)
        : CadastroLista(std::move(repositorio)), pagamentos_(pagamentos)
    {
    }

    // Unlinks the dependant's payments of codes 03 and 04 (saving the payments), then deletes it.
    void Excluir(const IdDeclaracaoPtr& id, Dependente* dependente);
    // The number of dependants times the deduction per dependant, not cut.
    double CalcularDeducaoDependentes(const IdDeclaracaoPtr& id);
    // The first dependant in stored order with that key; none when no dependant has it.
    Dependente* RecuperarPorChave(const IdDeclaracaoPtr& id, int32_t chave);
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista);

private:
    CadastroPagamentos& pagamentos_;
};
