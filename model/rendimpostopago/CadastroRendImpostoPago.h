#pragma once
// The registry of the simplified model's other income and tax paid (one record per declaration).

#include <memory>

#include "model/rendimpostopago/IRepositorioRendImpostoPago.h"

class CadastroRendImpostoPago {
public:
    explicit CadastroRendImpostoPago(std::shared_ptr<IRepositorioRendImpostoPago> repositorio)
        : repositorio_(std::move(repositorio)) {}

    // The declaration's record; callers edit it in place, then save.
    RendImpostoPago* Recuperar(const IdDeclaracaoPtr& id) { return repositorio_->Recuperar(id); }
    // Whether the store could open the declaration; never raises.
    bool Selecionar(const IdDeclaracaoPtr& id) { return repositorio_->Selecionar(id); }
    void Salvar(const IdDeclaracaoPtr& id) { repositorio_->Salvar(id); }
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
    {
        Recuperar(id)->VerificarPendencias(lista);
    }

private:
    std::shared_ptr<IRepositorioRendImpostoPago> repositorio_;
};
