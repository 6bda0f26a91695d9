/*
 * Facade layer over the declarations registry: each method delegates exactly one call, so
 * behaviour, including exceptions and null results, is that of CadastroDeclaracoes and its
 * repository. The registry is held shared, so other controllers can use the same instance.
 */
#pragma once
// The facade's operations on stored declarations, each forwarded to the shared registry.

#include <memory>
#include <string>

#include "model/declaracao/CadastroDeclaracoes.h"

class ControladorDeclaracao {
public:
    explicit ControladorDeclaracao(std::shared_ptr<CadastroDeclaracoes> cadastro) : cadastro_(std::move(cadastro)) {}

    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() { return cadastro_->RecuperarIdDeclaracoes(); }
    // Looks the identifier up through LocalizarIdDeclaracao; for an unknown identifier the caller
    // gets whatever the repository returns.
    IdDeclaracaoPtr RecuperarIdDeclaracao(const std::string& identificador) { return cadastro_->LocalizarIdDeclaracao(identificador); }
    Declaracao* RecuperarDeclaracao(const IdDeclaracaoPtr& id) { return cadastro_->Recuperar(id); }
    void SalvarDeclaracao(const IdDeclaracaoPtr& id) { cadastro_->Salvar(id); }
    bool ExisteDeclaracao(const IdDeclaracaoPtr& id) { return cadastro_->ExisteDeclaracao(id); }
    void ExcluirDeclaracao(const IdDeclaracaoPtr& id) { cadastro_->Excluir(id); }
    std::unique_ptr<IGuardaDeclaracao> GuardarDeclaracao(const IdDeclaracaoPtr& id) { return cadastro_->Guardar(id); }
    void AlterarAtomicamente(const IdDeclaracaoPtr& id, const std::function<void()>& alterar) { cadastro_->AlterarAtomicamente(id, alterar); }
    // The argument is ignored.
    void LimparCaches(int /*ignorado*/) { cadastro_->Reiniciar(); }

private:
    std::shared_ptr<CadastroDeclaracoes> cadastro_;
};
