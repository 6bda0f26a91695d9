/*
 * Serves the twelve monthly rows of a declaration from one cache. The first retrieval of a
 * declaration that has no saved copy seeds one, and Salvar is refused unless the cache holds the
 * asked declaration.
 */
#include "tests/apoio/RepositorioReceitasDespesasARMemoria.h"

#include <algorithm>

#include "model/erros/Excecoes.h"

std::shared_ptr<IIteratorReceitasDespesasAR> RepositorioReceitasDespesasARMemoria::Recuperar(const IdDeclaracaoPtr& id)
{
    const std::string& dono = id->IDDeclaracao();
    // Seeding happens only for declarations never passed to DefinirSalvo, so a saved copy, whether
    // set by a test or written by Salvar, is never overwritten here.
    if (std::find(definidos_.begin(), definidos_.end(), dono) == definidos_.end()) {
        std::vector<ReceitaDespesaAR> meses(12);
        // Month m goes to index m-1, so meses[11] is month 12.
        for (int32_t mes = 1; mes <= 12; ++mes) meses[mes - 1].SetMes(mes);
        DefinirSalvo(dono, std::move(meses));
    }
    cache_.Garantir(dono);
    return cache_.Lista().Iterador();
}

void RepositorioReceitasDespesasARMemoria::Salvar(const IdDeclaracaoPtr& id)
{
    if (!cache_.Detem(id->IDDeclaracao()))
        throw ERepositorioXMLError(
            "Repositório XML - Salvar Receitas e Despesas Rurais Brasil antes de Recuperar Receitas e Despesas Rurais Brasil");
    cache_.Gravar();
}

void RepositorioReceitasDespesasARMemoria::DefinirSalvo(const std::string& identificador, std::vector<ReceitaDespesaAR> linhas)
{
    cache_.DefinirSalvo(identificador, std::move(linhas));
    // Repeated calls append duplicates, and the find above only needs presence.
    definidos_.push_back(identificador);
}
