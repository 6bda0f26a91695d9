#pragma once
// The items of a list iterator of the model, in its order.

#include <vector>

template <class Item, class Iterador>
std::vector<const Item*> Itens(const Iterador& iterador)
{
    std::vector<const Item*> itens;
    for (int i = 0; i < iterador.Quantidade(); ++i) itens.push_back(iterador.Obter(i));
    return itens;
}
