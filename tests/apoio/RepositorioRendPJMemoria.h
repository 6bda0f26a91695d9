#pragma once
// In-memory stand-in for the store of income from legal entities: the titular's and the
// dependants' lists of the declaration last asked for, each reloaded from its saved copy when
// another declaration is asked for; deleting or saving a declaration the cache does not hold
// raises the store's message.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/erros/Excecoes.h"
#include "model/rendpj/ColecaoRendPJ.h"
#include "model/rendpj/IRepositorioRendPJ.h"
#include "tests/apoio/CacheListaMemoria.h"

class RepositorioRendPJMemoria : public IRepositorioRendPJ {
public:
    std::shared_ptr<IIteratorRendPJ> Recuperar(const IdDeclaracaoPtr& id, int tipo) override
    {
        Lista(tipo).Garantir(id->IDDeclaracao());
        return Lista(tipo).Lista().Iterador();
    }

    void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<RendPJ> rend, int tipo) override
    {
        Lista(tipo).Garantir(id->IDDeclaracao());
        Lista(tipo).Lista().Incluir(std::move(rend));
    }

    void Excluir(const IdDeclaracaoPtr& id, RendPJ* rend, int tipo) override
    {
        Exigir(id, tipo, "Repositório XML - Erro ao Excluir Rendimento PJ com Declaração inativa");
        Lista(tipo).Lista().Excluir(rend);
    }

    void Salvar(const IdDeclaracaoPtr& id, int tipo) override
    {
        Exigir(id, tipo, "Repositório XML - Erro ao Salvar Rendimento PJ com Declaração inativa");
        Lista(tipo).Gravar();
    }

    // What the last Salvar wrote for the declaration's list.
    const std::vector<RendPJ>& Salvo(const std::string& identificador, int tipo) { return Lista(tipo).Salvo(identificador); }

private:
    CacheListaMemoria<RendPJ, ColecaoRendPJ>& Lista(int tipo)
    {
        if (tipo != Titular && tipo != Dependentes) throw EIndiceInvalido("Tipo de lista inválido");
        return listas_[tipo];
    }

    void Exigir(const IdDeclaracaoPtr& id, int tipo, const char* mensagem)
    {
        if (!Lista(tipo).Detem(id->IDDeclaracao())) throw ERepositorioXMLError(mensagem);
    }

    std::array<CacheListaMemoria<RendPJ, ColecaoRendPJ>, 2> listas_;
};
