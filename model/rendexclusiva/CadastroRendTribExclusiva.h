/*
 * Registry of the exclusive-income sheet: it keeps the repository shared and passes each call to
 * it by declaration id. VerificarPendencias loads that declaration's record and lets the record
 * append its own pending items.
 */
#pragma once

#include <memory>

#include "model/rendexclusiva/IRepositorioRendTribExclusiva.h"

class CadastroRendTribExclusiva {
public:
    explicit CadastroRendTribExclusiva(std::shared_ptr<IRepositorioRendTribExclusiva> repositorio)
        : repositorio_(std::move(repositorio))
    {
    }

    RendTribExclusiva* RecuperarRendTribExclusiva(const IdDeclaracaoPtr& id) { return repositorio_->Recuperar(id); }
    void SalvarRendTribExclusiva(const IdDeclaracaoPtr& id) { repositorio_->Salvar(id); }
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
    {
        RecuperarRendTribExclusiva(id)->VerificarPendencias(lista);
    }

private:
    std::shared_ptr<IRepositorioRendTribExclusiva> repositorio_;
};
