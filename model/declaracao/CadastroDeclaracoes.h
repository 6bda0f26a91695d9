/*
 * Forwards every call unchanged to the repository it was built with and keeps no state of its own.
 * Results, exceptions, iterators and guards all come straight from the repository. The repository
 * must not be null, since each method dereferences it.
 */
#pragma once
// The registry of whole declarations: a thin layer over the store's IRepositorioDeclaracao.
// One instance is shared by the controllers that need it.

#include <memory>
#include <string>

#include "model/declaracao/IRepositorioDeclaracao.h"

class CadastroDeclaracoes {
public:
    explicit CadastroDeclaracoes(std::shared_ptr<IRepositorioDeclaracao> repositorio) : repositorio_(std::move(repositorio)) {}

    Declaracao* Recuperar(const IdDeclaracaoPtr& id) { return repositorio_->Recuperar(id); }
    void Salvar(const IdDeclaracaoPtr& id) { repositorio_->Salvar(id); }
    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() { return repositorio_->RecuperarIdDeclaracoes(); }
    IdDeclaracaoPtr LocalizarIdDeclaracao(const std::string& identificador) { return repositorio_->LocalizarIdDeclaracao(identificador); }
    bool ExisteDeclaracao(const IdDeclaracaoPtr& id) { return repositorio_->ExisteDeclaracao(id); }
    void Excluir(const IdDeclaracaoPtr& id) { repositorio_->Excluir(id); }
    void Reiniciar() { repositorio_->Reiniciar(); }
    // Ownership of the returned guard passes to the caller.
    std::unique_ptr<IGuardaDeclaracao> Guardar(const IdDeclaracaoPtr& id) { return repositorio_->Guardar(id); }
    void AlterarAtomicamente(const IdDeclaracaoPtr& id, const std::function<void()>& alterar) { repositorio_->AlterarAtomicamente(id, alterar); }

private:
    std::shared_ptr<IRepositorioDeclaracao> repositorio_;
};
