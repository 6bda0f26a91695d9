/*
 * Registry of the estate administrator record, forwarding retrieval and saving by declaration id
 * to a shared repository. VerificarPendencias calls into the record that Recuperar returns, so a
 * record must exist for the id.
 */
#pragma once

#include <memory>

#include "model/inventariante/IRepositorioInventariante.h"

class CadastroInventariantes {
public:
    explicit CadastroInventariantes(std::shared_ptr<IRepositorioInventariante> repositorio) : repositorio_(std::move(repositorio)) {}

    Inventariante* RecuperarInventariante(const IdDeclaracaoPtr& id) { return repositorio_->Recuperar(id); }
    void SalvarInventariante(const IdDeclaracaoPtr& id) { repositorio_->Salvar(id); }
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista) { RecuperarInventariante(id)->VerificarPendencias(lista); }

private:
    std::shared_ptr<IRepositorioInventariante> repositorio_;
};
