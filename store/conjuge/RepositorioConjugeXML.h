#pragma once
// The spouse's store: the Conjuge element lives inside the taxpayer's, so the spouse is the
// one of the record the identification repository caches, and saving it saves that record.

#include <memory>

#include "model/conjuge/IRepositorioConjuge.h"
#include "model/identificacao/IRepositorioContribuinte.h"

class RepositorioConjugeXML : public IRepositorioConjuge {
public:
    explicit RepositorioConjugeXML(std::shared_ptr<IRepositorioContribuinte> contribuintes);

    Conjuge* Recuperar(const IdDeclaracaoPtr& id) override;
    void Salvar(const IdDeclaracaoPtr& id) override;
    bool Selecionar(const IdDeclaracaoPtr& id) override;

private:
    std::shared_ptr<IRepositorioContribuinte> contribuintes_;
};
