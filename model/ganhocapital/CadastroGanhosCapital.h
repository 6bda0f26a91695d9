/*
 * Passes each capital-gains request straight to the repository it holds, adding no checks, caching
 * or ordering of its own, so the store decides what every call does. Lists are read through live
 * iterators and assets are handed over as unique pointers. Changes reach the document only when a
 * save is called.
 */
#pragma once
// The registry of the capital-gains statement: every operation is the repository's.

#include <memory>

#include "model/ganhocapital/IRepositorioGanhosCapital.h"

class CadastroGanhosCapital {
public:
    // The repository is shared, so the store may serve others through it too. It must not be null,
    // since every method dereferences it.
    explicit CadastroGanhosCapital(std::shared_ptr<IRepositorioGanhosCapital> repositorio)
        : repositorio_(std::move(repositorio)) {}

    using Id = IdDeclaracaoPtr;
    using Iterador = std::shared_ptr<IIteratorGanhoCapital>;

    void ExcluirRepositorio(const Id& id) { repositorio_->ExcluirRepositorio(id); }
    void Recarregar(const Id& id) { repositorio_->Recarregar(id); }
    bool PossuiBens(const Id& id) { return repositorio_->PossuiBens(id); }
    TransportesGanhoCapital RecuperarTransportes(const Id& id) { return repositorio_->RecuperarTransportes(id); }
    void SalvarTransportes(const Id& id, const TransportesGanhoCapital& t) { repositorio_->SalvarTransportes(id, t); }
    // Writes the whole document, while each SalvarBens method below writes only its own list into
    // it.
    void Salvar(const Id& id) { repositorio_->Salvar(id); }
    Iterador RecuperarBensImoveis(const Id& id) { return repositorio_->RecuperarBensImoveis(id); }
    // The asset moves into the store; after the call the caller's pointer is empty.
    void IncluirBemImovel(const Id& id, std::unique_ptr<BemImovelGanhoCapital> bem) { repositorio_->IncluirBemImovel(id, std::move(bem)); }
    void SalvarBensImoveis(const Id& id) { repositorio_->SalvarBensImoveis(id); }
    Iterador RecuperarBensMoveis(const Id& id) { return repositorio_->RecuperarBensMoveis(id); }
    void SalvarBensMoveis(const Id& id) { repositorio_->SalvarBensMoveis(id); }
    void IncluirBemMovel(const Id& id, std::unique_ptr<BemMovelGanhoCapital> bem) { repositorio_->IncluirBemMovel(id, std::move(bem)); }
    Iterador RecuperarBensParticipacao(const Id& id) { return repositorio_->RecuperarBensParticipacao(id); }
    void IncluirBemParticipacao(const Id& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem)
    {
        repositorio_->IncluirBemParticipacao(id, std::move(bem));
    }
    void SalvarBensParticipacao(const Id& id) { repositorio_->SalvarBensParticipacao(id); }

private:
    std::shared_ptr<IRepositorioGanhosCapital> repositorio_;
};
