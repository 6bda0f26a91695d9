#pragma once
// The walk every family makes over a sheet's list: the first item, then the next while there
// is one. Works with any iterator interface (IIteratorNavegacao and its children).
//
//   PercorrerLista(*iterador, [&](RendPJ* rend) { ... });
//   double total = SomarLista(*iterador, &RendPJ::GetRendimentoPJ);

template <typename Iterador, typename Acao>
void PercorrerLista(const Iterador& iterador, Acao&& acao)
{
    if (iterador.Quantidade() == 0) return;
    auto item = iterador.Primeiro();
    acao(item);
    while (iterador.TemProximo(item)) {
        item = iterador.Proximo(item);
        acao(item);
    }
}

// Plain floating-point sum of a field over the list in its order; no rounding step, 0 for an
// empty list.
template <typename Iterador, typename Valor>
double SomarLista(const Iterador& iterador, Valor valor)
{
    double total = 0;
    PercorrerLista(iterador, [&](const auto& item) { total += ((*item).*valor)(); });
    return total;
}
