/*
 * Holds up to two result records per declaration, one for Brazil and one for abroad, each loaded
 * on first request. Switching declaration drops both. Salvar copies a cached side back into
 * salvos_.
 */
#include "tests/apoio/RepositorioResultadoARMemoria.h"

#include "model/erros/Excecoes.h"
#include "model/rural/RegrasAR.h"

ResultadoAR* RepositorioResultadoARMemoria::Recuperar(const IdDeclaracaoPtr& id, bool exterior)
{
    const std::string& identificador = id->IDDeclaracao();
    if (dono_ != identificador) {
        // Switching declaration resets both sides, losing their unsaved edits.
        for (auto& resultado : cache_) resultado.reset();
        dono_ = identificador;
    }
    // A side loads once per ownership. If no record was saved, map operator[] gives a
    // default-constructed one.
    if (!cache_[exterior]) {
        cache_[exterior] = std::make_unique<ResultadoAR>(salvos_[identificador][exterior]);
        cache_[exterior]->SetCadastroReceitasDespesasAR(receitasDespesas_);
        cache_[exterior]->SetCadastroReceitasDespesasExteriorAR(receitasDespesasExterior_);
        // Counts reads of this side.
        ++carregamentos_[exterior];
    }
    exterior_ = exterior;
    return cache_[exterior].get();
}

void RepositorioResultadoARMemoria::Salvar(const IdDeclaracaoPtr& id, bool exterior)
{
    // This throws if another declaration is cached or this side was never retrieved.
    if (dono_ != id->IDDeclaracao() || !cache_[exterior]) {
        const std::string nome = "Apuração de Resultado Rural " + RegrasAR::Pais(exterior);
        throw ERepositorioXMLError("Repositório XML - Salvar " + nome + " antes de Recuperar " + nome);
    }
    salvos_[id->IDDeclaracao()][exterior] = *cache_[exterior];
}
