#pragma once
// The store's side of whole declarations and of the declaration index, used by CadastroDeclaracoes.

#include <functional>
#include <memory>
#include <string>

#include "model/declaracao/IGuardaDeclaracao.h"
#include "model/declaracao/IIteratorIdDeclaracao.h"

class Declaracao;

class IRepositorioDeclaracao {
public:
    virtual ~IRepositorioDeclaracao() = default;

    // Writes the declaration object and the open key into its document and updates the index.
    virtual void Salvar(const IdDeclaracaoPtr& id) = 0;
    // True when the declaration can be opened; afterwards no declaration is open.
    virtual bool ExisteDeclaracao(const IdDeclaracaoPtr& id) = 0;
    // The declaration object (owned by the store); a new declaration when it cannot be loaded.
    virtual Declaracao* Recuperar(const IdDeclaracaoPtr& id) = 0;
    // Fresh keys of every index entry, in index order.
    virtual std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() = 0;
    // The first index entry with that identifier, as a fresh key; none when there is none.
    virtual IdDeclaracaoPtr LocalizarIdDeclaracao(const std::string& identificador) = 0;
    // Forgets the open declaration and every cache owner.
    virtual void Reiniciar() = 0;
    virtual void Excluir(const IdDeclaracaoPtr& id) = 0;
    // Keeps the declaration's stored state aside (whether or not it exists) before a change
    // that must be all or nothing.
    virtual std::unique_ptr<IGuardaDeclaracao> Guardar(const IdDeclaracaoPtr& id) = 0;
    // Opens the declaration and runs `alterar`, a change of several sheets of one document that
    // must reach the disk whole or not at all: its saves are held back and the document is
    // written once at its end. A change of more than one document (the declaration and a
    // statement) is refused, for their two writes could be cut apart. When `alterar` fails, is
    // refused or the write fails, the declaration in memory goes back to what it was (the sheets
    // reload) and the failure goes on. A store over memory just runs it.
    virtual void AlterarAtomicamente(const IdDeclaracaoPtr& id, const std::function<void()>& alterar)
    {
        (void)id;
        alterar();
    }
};
