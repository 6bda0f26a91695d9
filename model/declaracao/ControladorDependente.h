/*
 * Facade for the dependants sheet. Every operation except the two education counts forwards one
 * call to the dependants registry, which this controller owns alone. The two counts instead read
 * the declaration through an optional shared declarations registry. IncluirDependente hands the
 * new dependant to the registry by unique_ptr, while Atualizar and Excluir take a plain pointer.
 */
#pragma once
// The facade's operations on the dependants sheet, each forwarded to the registry; the two
// education counts come from the declaration object (full model only, 0 otherwise).

#include <cstdint>
#include <memory>

#include "model/declaracao/CadastroDeclaracoes.h"
#include "model/dependentes/CadastroDependentes.h"

class ControladorDependente {
public:
    // declaracoes may be left null: the forwarding methods still work, but the two education
    // counts then raise Ekiru.
    explicit ControladorDependente(std::unique_ptr<CadastroDependentes> cadastro,
                                   std::shared_ptr<CadastroDeclaracoes> declaracoes = nullptr)
        : cadastro_(std::move(cadastro)), declaracoes_(std::move(declaracoes))
    {
    }

    std::shared_ptr<IIteratorDependentes> RecuperarDependentes(const IdDeclaracaoPtr& id, int ordem) { return cadastro_->Recuperar(id, ordem); }
    void SalvarDependentes(const IdDeclaracaoPtr& id) { cadastro_->Salvar(id); }
    void IncluirDependente(const IdDeclaracaoPtr& id, std::unique_ptr<Dependente> dependente) { cadastro_->Incluir(id, std::move(dependente)); }
    void AtualizarDependente(const IdDeclaracaoPtr& id, Dependente* dependente) { cadastro_->Atualizar(id, dependente); }
    void ExcluirDependente(const IdDeclaracaoPtr& id, Dependente* dependente) { cadastro_->Excluir(id, dependente); }
    Dependente* RecuperarDependentePorChave(const IdDeclaracaoPtr& id, int32_t chave) { return cadastro_->RecuperarPorChave(id, chave); }
    double CalcularDeducaoDependentes(const IdDeclaracaoPtr& id) { return cadastro_->CalcularDeducaoDependentes(id); }

    int ContarDependentesDespesaInstrucao(const IdDeclaracaoPtr& id);
    int ContarAlimentandosDespesaInstrucao(const IdDeclaracaoPtr& id);

private:
    // Owned: the dependants registry is destroyed with the controller.
    std::unique_ptr<CadastroDependentes> cadastro_;
    std::shared_ptr<CadastroDeclaracoes> declaracoes_;
};
