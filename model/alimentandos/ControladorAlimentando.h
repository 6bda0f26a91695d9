/*
 * Owns its registry through a unique_ptr and adds no checks of its own, so null pointers and
 * unknown keys behave as the registry handles them. Deleting through it also unlinks payments of
 * codes 05 and 06.
 */
#pragma once
// The facade's operations on the alimentandos sheet, each forwarded to the registry.

#include <cstdint>
#include <memory>

#include "model/alimentandos/CadastroAlimentandos.h"

class ControladorAlimentando {
public:
    // The registry must not be null, since every method dereferences it.
    explicit ControladorAlimentando(std::unique_ptr<CadastroAlimentandos> cadastro) : cadastro_(std::move(cadastro)) {}

    std::shared_ptr<IIteratorAlimentandos> RecuperarAlimentandos(const IdDeclaracaoPtr& id) { return cadastro_->Recuperar(id); }
    void SalvarAlimentandos(const IdDeclaracaoPtr& id) { cadastro_->Salvar(id); }
    void IncluirAlimentando(const IdDeclaracaoPtr& id, std::unique_ptr<Alimentando> alimentando) { cadastro_->Incluir(id, std::move(alimentando)); }
    void AtualizarAlimentando(const IdDeclaracaoPtr& id, Alimentando* alimentando) { cadastro_->Atualizar(id, alimentando); }
    void ExcluirAlimentando(const IdDeclaracaoPtr& id, Alimentando* alimentando) { cadastro_->Excluir(id, alimentando); }
    Alimentando* RecuperarAlimentandoPorChave(const IdDeclaracaoPtr& id, int32_t chave) { return cadastro_->RecuperarPorChave(id, chave); }

private:
    std::unique_ptr<CadastroAlimentandos> cadastro_;
};
