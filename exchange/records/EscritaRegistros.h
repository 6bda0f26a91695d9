#pragma once
// The shapes the record writers share: one record, and one record per item of a list.

#include <memory>
#include <string>

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/PreenchedorRegistro.h"
#include "model/comum/PercursoLista.h"

inline ListaRegistros Um(std::unique_ptr<TRegistroTXT> registro)
{
    ListaRegistros lista;
    lista.push_back(std::move(registro));
    return lista;
}

// A new record of the type for every item, in list order, filled by preencher(p, item); each
// stands for the line of the sheet `origem` names that is its place in the list.
template <typename Iterador, typename Preencher>
void UmPorItem(ListaRegistros& lista, const Iterador& iterador, const std::string& cpf, const char* tipo,
               bool opcional, PreenchedorRegistro::Origem origem, Preencher&& preencher)
{
    origem.item = 0;
    auto escrever = [&](auto* item) {
        auto r = FabricaDeclaracaoCentralTXT::NovoRegistro(cpf, tipo, opcional);
        ++origem.item;
        PreenchedorRegistro p(*r, origem);
        preencher(p, *item);
        lista.push_back(std::move(r));
    };
    // By position where the list has it (following Proximo searches the item each time).
    if constexpr (requires { iterador.Obter(0); }) {
        for (int i = 0; i < iterador.Quantidade(); ++i)
            escrever(iterador.Obter(i));
    } else {
        PercorrerLista(iterador, escrever);
    }
}

template <typename Iterador, typename Preencher>
ListaRegistros UmPorItem(const Iterador& iterador, const std::string& cpf, const char* tipo, bool opcional,
                         PreenchedorRegistro::Origem origem, Preencher&& preencher)
{
    ListaRegistros lista;
    UmPorItem(lista, iterador, cpf, tipo, opcional, origem, preencher);
    return lista;
}
