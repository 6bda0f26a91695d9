#pragma once
// Repository of the capital-gains statement (its own document): declared by the model,
// implemented by the store. The statement is only replaced as a whole: emptied, then filled.

#include <memory>

#include "model/comum/IdDeclaracao.h"
#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "model/ganhocapital/BemMovelGanhoCapital.h"
#include "model/ganhocapital/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/ganhocapital/IIteratorGanhoCapital.h"
#include "model/ganhocapital/TransportesGanhoCapital.h"

class IRepositorioGanhosCapital {
public:
    virtual ~IRepositorioGanhosCapital() = default;

    // Without effect (the getter answers false).
    virtual void SetIgnorarErros(bool ignorar) = 0;
    virtual bool GetIgnorarErros() const = 0;
    // Empties the whole statement of the open declaration.
    virtual void ExcluirRepositorio(const IdDeclaracaoPtr& id) = 0;
    // Drops every change not yet saved: the statement becomes what was last saved (a failed
    // import undoes its reset this way).
    virtual void Recarregar(const IdDeclaracaoPtr& id) = 0;
    // Some list holds an asset.
    virtual bool PossuiBens(const IdDeclaracaoPtr& id) = 0;
    // A new copy of the statement's totals (all 0 when there are none).
    virtual TransportesGanhoCapital RecuperarTransportes(const IdDeclaracaoPtr& id) = 0;
    // Stores the totals and saves the document.
    virtual void SalvarTransportes(const IdDeclaracaoPtr& id, const TransportesGanhoCapital& transportes) = 0;
    virtual void Salvar(const IdDeclaracaoPtr& id) = 0;

    // Each list: the live iterator, an insertion the store takes over, and a save that writes
    // the list into the document.
    virtual std::shared_ptr<IIteratorGanhoCapital> RecuperarBensImoveis(const IdDeclaracaoPtr& id) = 0;
    virtual void IncluirBemImovel(const IdDeclaracaoPtr& id, std::unique_ptr<BemImovelGanhoCapital> bem) = 0;
    virtual void SalvarBensImoveis(const IdDeclaracaoPtr& id) = 0;
    virtual std::shared_ptr<IIteratorGanhoCapital> RecuperarBensMoveis(const IdDeclaracaoPtr& id) = 0;
    virtual void SalvarBensMoveis(const IdDeclaracaoPtr& id) = 0;
    virtual void IncluirBemMovel(const IdDeclaracaoPtr& id, std::unique_ptr<BemMovelGanhoCapital> bem) = 0;
    virtual std::shared_ptr<IIteratorGanhoCapital> RecuperarBensParticipacao(const IdDeclaracaoPtr& id) = 0;
    virtual void IncluirBemParticipacao(const IdDeclaracaoPtr& id,
                                        std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem) = 0;
    virtual void SalvarBensParticipacao(const IdDeclaracaoPtr& id) = 0;
};
