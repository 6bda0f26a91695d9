/*
 * Keeps one declaration's months in a ListaCache. The cache is refilled from copies of the saved
 * months when another declaration is asked for, and it is copied back only on Salvar. Salvo seeds
 * twelve months for unknown declarations. Gravar replaces a saved copy and forces the next
 * retrieval to reload.
 */
#include "tests/apoio/RepositorioRendaVariavelMemoria.h"

#include "model/erros/Excecoes.h"

std::shared_ptr<ColecaoRendaVariavel> RepositorioRendaVariavelMemoria::Recuperar(const IdDeclaracaoPtr& id)
{
    // Fresh copies mean cached edits never touch salvos_ until Salvar.
    if (dono_ != id->IDDeclaracao()) {
        std::vector<std::unique_ptr<RendaVariavel>> meses;
        for (const RendaVariavel& mes : Salvo(id->IDDeclaracao())) meses.push_back(std::make_unique<RendaVariavel>(mes));
        cache_.Carregar(std::move(meses));
        dono_ = id->IDDeclaracao();
        // Counts reloads. Asking for the same declaration again adds nothing.
        ++carregamentos_;
    }
    return cache_.Iterador();
}

void RepositorioRendaVariavelMemoria::Salvar(const IdDeclaracaoPtr& id)
{
    // This throws when nothing was retrieved or a different declaration is cached.
    if (dono_.empty() || dono_ != id->IDDeclaracao())
        throw ERepositorioXMLError("Repositório XML - Salvar Renda Variável antes de Recuperar Renda Variável");
    std::vector<RendaVariavel>& salvo = salvos_[dono_];
    salvo.clear();
    // The saved months are replaced by copies of every row in the cache's master list.
    for (const auto& mes : cache_.Mestre()) salvo.push_back(*mes);
}

void RepositorioRendaVariavelMemoria::Gravar(const std::string& identificador, std::vector<RendaVariavel> meses)
{
    salvos_[identificador] = std::move(meses);
    // Clearing the owner makes the next Recuperar reload, which discards unsaved cached edits.
    if (dono_ == identificador) dono_.clear();
}

const std::vector<RendaVariavel>& RepositorioRendaVariavelMemoria::Salvo(const std::string& identificador)
{
    auto salvo = salvos_.find(identificador);
    if (salvo == salvos_.end()) {
        std::vector<RendaVariavel> novos;
        // Each month is constructed from its number, 1 to 12.
        for (int mes = 1; mes <= 12; ++mes) novos.emplace_back(mes);
        salvo = salvos_.emplace(identificador, std::move(novos)).first;
    }
    return salvo->second;
}
