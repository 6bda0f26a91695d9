/*
 * Registry of the spouse's record: it keeps the repository it is given and forwards Recuperar and
 * Salvar to it unchanged.
 */
#pragma once

#include <memory>

#include "model/conjuge/IRepositorioConjuge.h"

class CadastroConjuges {
public:
    explicit CadastroConjuges(std::shared_ptr<IRepositorioConjuge> repositorio) : repositorio_(std::move(repositorio)) {}

    Conjuge* Recuperar(const IdDeclaracaoPtr& id) { return repositorio_->Recuperar(id); }
    void Salvar(const IdDeclaracaoPtr& id) { repositorio_->Salvar(id); }

private:
    std::shared_ptr<IRepositorioConjuge> repositorio_;
};
