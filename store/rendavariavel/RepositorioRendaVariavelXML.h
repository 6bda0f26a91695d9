#pragma once
// The variable-income statement in the declaration document: the container RendaVariaveis
// (placed after Inventariante) with its twelve months, cache kind 14. The twelve months are
// fixed: no insertion, deletion or ordering. The cache holds one declaration's months and is
// read again only for another declaration; a document without the container gets it with
// twelve empty months on the first retrieval. Months are edited in place and reach the
// document only through Salvar of their own declaration: there is no modified mark to tell an
// edited month from a stale one.

#include <memory>

#include "model/comum/ListaCache.h"
#include "model/rendavariavel/IRepositorioRendaVariavel.h"
#include "store/comum/IRepositorioKIRUXML.h"

class RepositorioRendaVariavelXML : public IRepositorioRendaVariavel {
public:
    explicit RepositorioRendaVariavelXML(std::shared_ptr<IRepositorioKIRUXML> raiz);
    RepositorioRendaVariavelXML(const RepositorioRendaVariavelXML&) = delete;
    RepositorioRendaVariavelXML& operator=(const RepositorioRendaVariavelXML&) = delete;

    std::shared_ptr<ColecaoRendaVariavel> Recuperar(const IdDeclaracaoPtr& id) override;
    void Salvar(const IdDeclaracaoPtr& id) override;

private:
    bool DetemCache(const IdDeclaracaoPtr& id) const;
    void CarregarCache();
    void LimparCache();
    pugi::xml_node Raiz() const;
    void GravarContainer();

    std::shared_ptr<IRepositorioKIRUXML> raiz_;
    ListaCache<RendaVariavel, ColecaoRendaVariavel> cache_;
};
