#pragma once
// Navigation plus positional access. Families add their own search (Localizar) to this.

#include "model/comum/IIteratorNavegacao.h"

template <typename Item>
class IIteratorLista : public IIteratorNavegacao<Item> {
public:
    // Position counted from 0; -1 when the item is absent.
    virtual int IndiceDe(const Item& item) const = 0;
    // The item at a position counted from 0; outside the list raises EIndiceInvalido.
    virtual Item Obter(int posicao) const = 0;
};
