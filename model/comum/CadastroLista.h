#pragma once
// The registry of a sheet that holds a list: the repository's operations one to one, plus the
// two walks every family's totals and pending-item sweep are made of. A family's registry
// derives from it and adds only its totals and checks, for example
//
//   double CadastroBens::CalcularTotalAnoAtual(const IdDeclaracaoPtr& id)
//   { return Somar(id, &Bem::GetValorAnoAtual); }

#include <cstdint>
#include <memory>
#include <utility>

#include "model/comum/IdDeclaracao.h"
#include "model/comum/Ordem.h"
#include "model/comum/PercursoLista.h"
#include "model/pendencias/Pendencia.h"

template <typename IRepositorio>
class CadastroLista {
public:
    using Entidade = typename IRepositorio::Entidade;
    using Iterador = typename IRepositorio::Iterador;

    explicit CadastroLista(std::shared_ptr<IRepositorio> repositorio) : repositorio_(std::move(repositorio)) {}
    virtual ~CadastroLista() = default;

    std::shared_ptr<Iterador> Recuperar(const IdDeclaracaoPtr& id, int ordem) { return repositorio_->Recuperar(id, ordem); }
    void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<Entidade> item) { repositorio_->Incluir(id, std::move(item)); }
    void Excluir(const IdDeclaracaoPtr& id, Entidade* item) { repositorio_->Excluir(id, item); }
    void Salvar(const IdDeclaracaoPtr& id) { repositorio_->Salvar(id); }
    void Atualizar(const IdDeclaracaoPtr& id, Entidade* item) { repositorio_->Atualizar(id, item); }
    void Ordenar(const IdDeclaracaoPtr& id, int ordem) { repositorio_->Ordenar(id, ordem); }

    // Visits a list the way every family walks it (PercursoLista.h).
    template <typename Acao>
    static void Percorrer(const Iterador& iterador, Acao&& acao)
    {
        PercorrerLista(iterador, std::forward<Acao>(acao));
    }

protected:
    // Plain floating-point sum of a field over the list in its current order (ordem 1); no
    // rounding step, 0 for an empty list.
    template <typename Valor>
    double Somar(const IdDeclaracaoPtr& id, Valor valor)
    {
        return SomarLista(*Recuperar(id, Ordem::Atual), valor);
    }

    // The sheet's pending-item sweep: every item's VerificarPendencias(lista, n), numbered from 1
    // in document order (this also puts the list back in document order).
    void VerificarPendenciasItens(const IdDeclaracaoPtr& id, ListaPendencias& lista)
    {
        int32_t numero = 0;
        Percorrer(*Recuperar(id, Ordem::Documento), [&](const auto& item) { item->VerificarPendencias(lista, ++numero); });
    }

    // The first item, in the sort mode `ordem`, that satisfies the predicate; none when none does.
    template <typename Predicado>
    Entidade* LocalizarPrimeiro(const IdDeclaracaoPtr& id, int ordem, Predicado&& predicado)
    {
        const auto iterador = Recuperar(id, ordem);
        for (int i = 0; i < iterador->Quantidade(); ++i)
            if (Entidade* item = iterador->Obter(i); predicado(*item)) return item;
        return nullptr;
    }

    IRepositorio& Repositorio() { return *repositorio_; }

private:
    std::shared_ptr<IRepositorio> repositorio_;
};
