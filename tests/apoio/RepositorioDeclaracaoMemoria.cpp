/*
 * Keeps declaration keys in a vector in insertion order, plus one open key, and follows the
 * store's rules. Recuperar opens a key, adding it when unknown; Salvar writes only the open one;
 * ExisteDeclaracao and Excluir close it; Guardar snapshots the index for a later Repor. Every
 * lookup goes through Entrada, a linear search by identifier.
 */
#include "tests/apoio/RepositorioDeclaracaoMemoria.h"

#include <algorithm>

#include "model/declaracao/ColecaoIdDeclaracoes.h"
#include "model/erros/Excecoes.h"

std::vector<IdDeclaracao>::iterator RepositorioDeclaracaoMemoria::Entrada(const std::string& identificador)
{
    return std::find_if(indice_.begin(), indice_.end(),
                        [&](const IdDeclaracao& chave) { return chave.IDDeclaracao() == identificador; });
}

void RepositorioDeclaracaoMemoria::Salvar(const IdDeclaracaoPtr& id)
{
    // Salvar needs the same declaration opened by Recuperar first. Otherwise it throws the store's
    // message, e.g. after Excluir, or after ExisteDeclaracao found the key.
    if (!aberta_ || !aberta_->MesmaDeclaracao(*id))
        throw ERepositorioXMLError("Repositório XML - Salvar Declaracao antes de recuperar Declaracao");
    auto entrada = Entrada(id->IDDeclaracao());
    // A known key is overwritten where it stands, so its place in the index stays put; only new
    // keys go to the end.
    if (entrada != indice_.end())
        *entrada = *aberta_;
    else
        indice_.push_back(*aberta_);
}

bool RepositorioDeclaracaoMemoria::ExisteDeclaracao(const IdDeclaracaoPtr& id)
{
    const bool existe = Entrada(id->IDDeclaracao()) != indice_.end();
    // A hit closes the open declaration, so the next Salvar throws until Recuperar runs again; a
    // miss leaves it open.
    if (existe) aberta_.reset();
    return existe;
}

Declaracao* RepositorioDeclaracaoMemoria::Recuperar(const IdDeclaracaoPtr& id)
{
    if (Entrada(id->IDDeclaracao()) == indice_.end()) indice_.push_back(*id);
    // aberta_ shares the caller's pointer rather than copying it, so Salvar stores the key as it
    // is at save time.
    if (!aberta_ || !aberta_->MesmaDeclaracao(*id)) aberta_ = id;
    return nullptr;
}

std::shared_ptr<IIteratorIdDeclaracao> RepositorioDeclaracaoMemoria::RecuperarIdDeclaracoes()
{
    std::vector<IdDeclaracaoPtr> chaves;
    // Each key is copied into a fresh object, so callers cannot change the index through what they
    // get.
    for (const IdDeclaracao& chave : indice_) chaves.push_back(std::make_shared<IdDeclaracao>(chave));
    return std::make_shared<ColecaoIdDeclaracoes>(std::move(chaves));
}

IdDeclaracaoPtr RepositorioDeclaracaoMemoria::LocalizarIdDeclaracao(const std::string& identificador)
{
    auto entrada = Entrada(identificador);
    return entrada != indice_.end() ? std::make_shared<IdDeclaracao>(*entrada) : nullptr;
}

void RepositorioDeclaracaoMemoria::Excluir(const IdDeclaracaoPtr& id)
{
    // Closes the open declaration before searching, so even an unknown key leaves nothing open.
    aberta_.reset();
    auto entrada = Entrada(id->IDDeclaracao());
    if (entrada != indice_.end()) indice_.erase(entrada);
}

std::unique_ptr<IGuardaDeclaracao> RepositorioDeclaracaoMemoria::Guardar(const IdDeclaracaoPtr&)
{
    class Guarda : public IGuardaDeclaracao {
    public:
        // Copies the index when the guard is made. Confirmar keeps later changes; Repor restores
        // the copy and closes the open declaration. The guard holds a reference, so it must not
        // outlive the repository.
        explicit Guarda(RepositorioDeclaracaoMemoria& repositorio) : repositorio_(repositorio), indice_(repositorio.indice_) {}
        void Confirmar() override {}
        void Repor() override
        {
            repositorio_.aberta_.reset();
            repositorio_.indice_ = indice_;
        }

    private:
        RepositorioDeclaracaoMemoria& repositorio_;
        std::vector<IdDeclaracao> indice_;
    };
    return std::make_unique<Guarda>(*this);
}
