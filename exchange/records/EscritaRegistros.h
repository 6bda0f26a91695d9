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

// A new record of the type for every item, in list order, filled by preencher(p, item).
template <typename Iterador, typename Preencher>
void UmPorItem(ListaRegistros& lista, const Iterador& iterador, const std::string& cpf, const char* tipo,
               bool opcional, Preencher&& preencher)
{
    auto escrever = [&](auto* item) {
        auto r = FabricaDeclaracaoCentralTXT::NovoRegistro(cpf, tipo, opcional);
        PreenchedorRegistro p(*r);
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
                         Preencher&& preencher)
{
    ListaRegistros lista;
    UmPorItem(lista, iterador, cpf, tipo, opcional, preencher);
    return lista;
}
