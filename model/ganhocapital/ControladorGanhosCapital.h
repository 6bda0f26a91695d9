/*
 * Exposes the capital-gains operations under the facade's longer names. Each is a one-line call on
 * the registry it owns, which passes it on to the repository. No method adds checks, so errors and
 * effects come from the store.
 */
#pragma once
// The facade's operations on the capital-gains statement, each forwarded to the registry.

#include <memory>

#include "model/ganhocapital/CadastroGanhosCapital.h"

class ControladorGanhosCapital {
public:
    // The controller owns the registry alone. It must not be null, since every method dereferences
    // it.
    explicit ControladorGanhosCapital(std::unique_ptr<CadastroGanhosCapital> cadastro) : cadastro_(std::move(cadastro)) {}

    using Id = IdDeclaracaoPtr;
    using Iterador = std::shared_ptr<IIteratorGanhoCapital>;

    void ExcluirGanhosCapital(const Id& id) { cadastro_->ExcluirRepositorio(id); }
    void RecarregarGanhosCapital(const Id& id) { cadastro_->Recarregar(id); }
    bool PossuiBensGanhoCapital(const Id& id) { return cadastro_->PossuiBens(id); }
    TransportesGanhoCapital RecuperarTransportesGanhoCapital(const Id& id) { return cadastro_->RecuperarTransportes(id); }
    // Unlike SalvarTransportesGanhoCapital, this stores no totals; it only writes the document.
    void SalvarArquivoGanhosCapital(const Id& id) { cadastro_->Salvar(id); }
    void SalvarTransportesGanhoCapital(const Id& id, const TransportesGanhoCapital& t) { cadastro_->SalvarTransportes(id, t); }
    Iterador RecuperarBensImoveisGanhoCapital(const Id& id) { return cadastro_->RecuperarBensImoveis(id); }
    // Ownership of the asset passes through the registry to the store; after the call the caller's
    // pointer is empty.
    void IncluirBemImovelGanhoCapital(const Id& id, std::unique_ptr<BemImovelGanhoCapital> bem) { cadastro_->IncluirBemImovel(id, std::move(bem)); }
    void SalvarBensImoveisGanhoCapital(const Id& id) { cadastro_->SalvarBensImoveis(id); }
    Iterador RecuperarBensMoveisGanhoCapital(const Id& id) { return cadastro_->RecuperarBensMoveis(id); }
    void SalvarBensMoveisGanhoCapital(const Id& id) { cadastro_->SalvarBensMoveis(id); }
    void IncluirBemMovelGanhoCapital(const Id& id, std::unique_ptr<BemMovelGanhoCapital> bem) { cadastro_->IncluirBemMovel(id, std::move(bem)); }
    Iterador RecuperarBensParticipacaoSocietariaGanhoCapital(const Id& id) { return cadastro_->RecuperarBensParticipacao(id); }
    void IncluirBemParticipacaoSocietariaGanhoCapital(const Id& id, std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem)
    {
        cadastro_->IncluirBemParticipacao(id, std::move(bem));
    }
    void SalvarBensParticipacaoSocietariaGanhoCapital(const Id& id) { cadastro_->SalvarBensParticipacao(id); }

private:
    std::unique_ptr<CadastroGanhosCapital> cadastro_;
};
