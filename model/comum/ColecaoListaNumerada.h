#pragma once
// The list collection plus the counter of the order numbers given to its items
// (IIteratorListaNumerada). The counter starts at 0.

#include <cstdint>
#include <limits>

#include "model/comum/ColecaoLista.h"
#include "model/comum/IIteratorListaNumerada.h"

template <typename Item, typename InterfaceIterador = IIteratorListaNumerada<Item>>
class ColecaoListaNumerada : public ColecaoLista<Item, InterfaceIterador> {
public:
    using ColecaoLista<Item, InterfaceIterador>::ColecaoLista;

    void SetUltimoNroOrdem(int32_t numero) override { ultimoNroOrdem_ = numero; }
    int32_t GetUltimoNroOrdem() const override { return ultimoNroOrdem_; }

    int32_t RecuperarProximoNumeroOrdem() override
    {
        // A counter read from a file may already be at the top of the range.
        if (ultimoNroOrdem_ == std::numeric_limits<int32_t>::max())
            throw EIndiceInvalido("Número de ordem fora dos limites da lista");
        return ++ultimoNroOrdem_;
    }

private:
    int32_t ultimoNroOrdem_ = 0;
};
