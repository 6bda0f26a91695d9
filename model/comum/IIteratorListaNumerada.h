#pragma once
// A list whose items take keys from a counter kept with the list (dependants, alimentandos,
// detail lines): the last order number given. Keys are never reused: deleting an
// item does not lower the counter. The store restores the counter when it reads the list.

#include <cstdint>

#include "model/comum/IIteratorLista.h"

template <typename Item>
class IIteratorListaNumerada : public IIteratorLista<Item> {
public:
    virtual void SetUltimoNroOrdem(int32_t numero) = 0;
    virtual int32_t GetUltimoNroOrdem() const = 0;
    // Adds 1 to the last order number and returns it: the key of an item about to be added.
    virtual int32_t RecuperarProximoNumeroOrdem() = 0;
};
