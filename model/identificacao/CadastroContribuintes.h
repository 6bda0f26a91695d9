/*
 * Forwards identification requests to the contributor repository it shares, and runs the
 * pending-item check on the record the store returns.
 */
#pragma once

#include <memory>

#include "model/identificacao/IRepositorioContribuinte.h"

class CadastroContribuintes {
public:
    explicit CadastroContribuintes(std::shared_ptr<IRepositorioContribuinte> repositorio) : repositorio_(std::move(repositorio)) {}

    Contribuinte* RecuperarContribuinte(const IdDeclaracaoPtr& id) { return repositorio_->Recuperar(id); }
    void SalvarContribuinte(const IdDeclaracaoPtr& id) { repositorio_->Salvar(id); }
    // True when the store could open the declaration.
    bool SelecionarDeclaracao(const IdDeclaracaoPtr& id) { return repositorio_->Selecionar(id); }
    // Expects the store to hold a record for id, since the returned pointer is used without a
    // check.
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista) { RecuperarContribuinte(id)->VerificarPendencias(lista); }

private:
    std::shared_ptr<IRepositorioContribuinte> repositorio_;
};
