#pragma once
// In-memory stand-in for the store's side of whole declarations: an index of keys in the order
// they were added and the open declaration. Recuperar of an unknown key adds it to the index (a
// new declaration) and opens it; it returns no declaration object. Keys handed out are fresh.

#include <string>
#include <vector>

#include "model/declaracao/IRepositorioDeclaracao.h"

class RepositorioDeclaracaoMemoria : public IRepositorioDeclaracao {
public:
    void Salvar(const IdDeclaracaoPtr& id) override;
    bool ExisteDeclaracao(const IdDeclaracaoPtr& id) override;
    Declaracao* Recuperar(const IdDeclaracaoPtr& id) override;
    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() override;
    IdDeclaracaoPtr LocalizarIdDeclaracao(const std::string& identificador) override;
    void Reiniciar() override { aberta_.reset(); }
    void Excluir(const IdDeclaracaoPtr& id) override;
    // Keeps the index; Repor puts it back.
    std::unique_ptr<IGuardaDeclaracao> Guardar(const IdDeclaracaoPtr& id) override;

    IdDeclaracaoPtr Aberta() const { return aberta_; }

private:
    std::vector<IdDeclaracao>::iterator Entrada(const std::string& identificador);

    std::vector<IdDeclaracao> indice_;
    IdDeclaracaoPtr aberta_;
};
