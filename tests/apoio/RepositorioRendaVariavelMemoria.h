#pragma once
// In-memory repository of the variable-income statement, with the store's observable semantics:
// one cache holding one declaration's months at a time, the same collection on every retrieval,
// edits reaching the saved copy only on Salvar, and a new declaration starting with the twelve
// empty months. Gravar stands for a document written by someone else (any months, any order).

#include <map>
#include <string>
#include <vector>

#include "model/comum/ListaCache.h"
#include "model/rendavariavel/IRepositorioRendaVariavel.h"

class RepositorioRendaVariavelMemoria : public IRepositorioRendaVariavel {
public:
    std::shared_ptr<ColecaoRendaVariavel> Recuperar(const IdDeclaracaoPtr& id) override;
    void Salvar(const IdDeclaracaoPtr& id) override;

    // Stores these months for the declaration; its next retrieval reads them.
    void Gravar(const std::string& identificador, std::vector<RendaVariavel> meses);
    // What the last Salvar (or Gravar) stored for the declaration.
    const std::vector<RendaVariavel>& Salvo(const std::string& identificador);
    int Carregamentos() const { return carregamentos_; }

private:
    ListaCache<RendaVariavel, ColecaoRendaVariavel> cache_;
    std::string dono_;
    std::map<std::string, std::vector<RendaVariavel>> salvos_;
    int carregamentos_ = 0;
};
