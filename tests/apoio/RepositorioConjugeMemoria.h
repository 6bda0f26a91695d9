#pragma once
// In-memory spouse repository: like the store's, it keeps nothing of its own and hands out the
// spouse of the taxpayer record, saved together with it.

#include <memory>

#include "model/conjuge/IRepositorioConjuge.h"
#include "model/identificacao/IRepositorioContribuinte.h"

class RepositorioConjugeMemoria : public IRepositorioConjuge {
public:
    explicit RepositorioConjugeMemoria(std::shared_ptr<IRepositorioContribuinte> contribuintes)
        : contribuintes_(std::move(contribuintes))
    {
    }

    Conjuge* Recuperar(const IdDeclaracaoPtr& id) override { return &contribuintes_->Recuperar(id)->GetConjuge(); }
    void Salvar(const IdDeclaracaoPtr& id) override { contribuintes_->Salvar(id); }
    bool Selecionar(const IdDeclaracaoPtr& id) override { return contribuintes_->Selecionar(id); }

private:
    std::shared_ptr<IRepositorioContribuinte> contribuintes_;
};
