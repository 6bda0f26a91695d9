#pragma once
// The registry of a sheet kept as two lists (IRepositorioListaDupla): the repository's
// operations one to one, the walks of CadastroLista on the chosen list, and a pending-item
// sweep of the first list and then the second. Every entity handed out or taken in first
// passes through Identificar, where a family writes into it what the list it is in says
// (the rural records' side); by default nothing.

#include <cstdint>
#include <memory>
#include <utility>

#include "model/comum/IdDeclaracao.h"
#include "model/comum/Ordem.h"
#include "model/comum/PercursoLista.h"
#include "model/pendencias/Pendencia.h"

template <typename IRepositorio>
class CadastroListaDupla {
public:
    using Entidade = typename IRepositorio::Entidade;
    using Iterador = typename IRepositorio::Iterador;

    explicit CadastroListaDupla(std::shared_ptr<IRepositorio> repositorio) : repositorio_(std::move(repositorio)) {}
    virtual ~CadastroListaDupla() = default;

    std::shared_ptr<Iterador> Recuperar(const IdDeclaracaoPtr& id, bool segunda, int ordem)
    {
        std::shared_ptr<Iterador> iterador = repositorio_->Recuperar(id, segunda, ordem);
        PercorrerLista(*iterador, [&](Entidade* item) { Identificar(*item, segunda); });
        return iterador;
    }

    void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<Entidade> item, bool segunda)
    {
        Identificar(*item, segunda);
        repositorio_->Incluir(id, std::move(item), segunda);
    }

    void Excluir(const IdDeclaracaoPtr& id, Entidade* item, bool segunda) { repositorio_->Excluir(id, item, segunda); }
    void Atualizar(const IdDeclaracaoPtr& id, Entidade* item, bool segunda) { repositorio_->Atualizar(id, item, segunda); }
    void Salvar(const IdDeclaracaoPtr& id, bool segunda) { repositorio_->Salvar(id, segunda); }
    void Ordenar(const IdDeclaracaoPtr& id, bool segunda, int ordem) { repositorio_->Ordenar(id, segunda, ordem); }

    template <typename Acao>
    static void Percorrer(const Iterador& iterador, Acao&& acao)
    {
        PercorrerLista(iterador, std::forward<Acao>(acao));
    }

protected:
    virtual void Identificar(Entidade&, bool) {}

    // Every item's VerificarPendencias(lista, n): the first list numbered from 1 in document
    // order, then the second list numbered again from 1.
    void VerificarPendenciasItens(const IdDeclaracaoPtr& id, ListaPendencias& lista)
    {
        for (bool segunda : {false, true}) {
            int32_t numero = 0;
            Percorrer(*Recuperar(id, segunda, Ordem::Documento),
                      [&](const auto& item) { item->VerificarPendencias(lista, ++numero); });
        }
    }

    IRepositorio& Repositorio() { return *repositorio_; }

private:
    std::shared_ptr<IRepositorio> repositorio_;
};
