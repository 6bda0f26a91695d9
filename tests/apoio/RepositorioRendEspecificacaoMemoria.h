#pragma once
// In-memory stand-in for the store of the income detail lists, with its observable
// semantics: one cache holding one list of one declaration at a time, behind one iterator that
// every retrieval hands out (it shows whichever list was asked for last); the list's last order
// number is saved with it; deleting, updating or saving a list the cache does not hold raises
// the store's message; unsaved changes are lost when another list is loaded.

#include <memory>
#include <string>
#include <vector>

#include "model/erros/Excecoes.h"
#include "model/rendespecificacao/ColecaoRendEspecificacoes.h"
#include "model/rendespecificacao/IRepositorioRendEspecificacao.h"
#include "tests/apoio/CacheListaMemoria.h"

class RepositorioRendEspecificacaoMemoria : public IRepositorioRendEspecificacao {
public:
    std::shared_ptr<IIteratorRendEspecificacoes> Recuperar(const IdDeclaracaoPtr& id, const std::string& lista) override
    {
        cache_.Garantir(Dono(id, lista));
        return cache_.Lista().Iterador();
    }

    void Salvar(const IdDeclaracaoPtr& id, const std::string& lista) override
    {
        Exigir(id, lista, "Salvar");
        cache_.Gravar();
    }

    void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<RendEspecificacao> linha, const std::string& lista) override
    {
        cache_.Garantir(Dono(id, lista));
        cache_.Lista().Incluir(std::move(linha));
    }

    void Excluir(const IdDeclaracaoPtr& id, RendEspecificacao* linha, const std::string& lista) override
    {
        Exigir(id, lista, "Excluir");
        cache_.Lista().Excluir(linha);
    }

    void Atualizar(const IdDeclaracaoPtr& id, RendEspecificacao*, const std::string& lista) override
    {
        Exigir(id, lista, "Atualizar");
    }

    // What the last Salvar wrote for the declaration's list, and its last order number.
    const std::vector<RendEspecificacao>& Salvo(const std::string& identificador, const std::string& lista)
    {
        return cache_.Salvo(Dono(identificador, lista));
    }
    int32_t UltimoSalvo(const std::string& identificador, const std::string& lista)
    {
        return cache_.ContadorSalvo(Dono(identificador, lista));
    }
    // Sets a saved list as a document without its last order number holds it (before it is
    // retrieved).
    void DefinirSalvo(const std::string& identificador, const std::string& lista, std::vector<RendEspecificacao> linhas)
    {
        cache_.DefinirSalvo(Dono(identificador, lista), std::move(linhas));
    }

private:
    static std::string Dono(const std::string& identificador, const std::string& lista) { return identificador + "/" + lista; }
    static std::string Dono(const IdDeclaracaoPtr& id, const std::string& lista) { return Dono(id->IDDeclaracao(), lista); }

    void Exigir(const IdDeclaracaoPtr& id, const std::string& lista, const std::string& operacao) const
    {
        if (!cache_.Detem(Dono(id, lista)))
            throw ERepositorioXMLError("Repositório XML - " + operacao + " RendEspecificacoes antes de Recuperar RendEspecificacoes");
    }

    CacheListaMemoria<RendEspecificacao, ColecaoRendEspecificacoes> cache_;
};
