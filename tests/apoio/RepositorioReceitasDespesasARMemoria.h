#pragma once
// In-memory months of the rural activity in Brazil, with the store's semantics: the cache holds
// one declaration's rows, reloaded from the saved copy when another declaration is asked for;
// a declaration without a saved copy starts with the twelve months, all amounts 0.

#include <string>
#include <vector>

#include "model/rural/receitas/ColecaoReceitasDespesasAR.h"
#include "model/rural/receitas/IRepositorioReceitasDespesasAR.h"
#include "tests/apoio/CacheListaMemoria.h"

class RepositorioReceitasDespesasARMemoria : public IRepositorioReceitasDespesasAR {
public:
    std::shared_ptr<IIteratorReceitasDespesasAR> Recuperar(const IdDeclaracaoPtr& id) override;
    void Salvar(const IdDeclaracaoPtr& id) override;

    const std::vector<ReceitaDespesaAR>& Salvo(const std::string& identificador) { return cache_.Salvo(identificador); }
    // Puts rows in the saved copy, as a document read from disk would have them.
    void DefinirSalvo(const std::string& identificador, std::vector<ReceitaDespesaAR> linhas);

private:
    CacheListaMemoria<ReceitaDespesaAR, ColecaoReceitasDespesasAR> cache_;
    std::vector<std::string> definidos_;
};
