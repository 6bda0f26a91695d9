#pragma once
// The walk every family makes over a sheet's list: the first item, then the next while there
// is one. Works with any iterator interface (IIteratorNavegacao and its children); one that
// gives positions (IIteratorLista) is walked by position, without looking for each item to
// find the next. The action does not add or remove items of the list it walks.
//
//   PercorrerLista(*iterador, [&](RendPJ* rend) { ... });
//   double total = SomarLista(*iterador, &RendPJ::GetRendimentoPJ);

template <typename Iterador, typename Acao>
void PercorrerLista(const Iterador& iterador, Acao&& acao)
{
    if constexpr (requires { iterador.Obter(0); }) {
        const int quantidade = iterador.Quantidade();
        for (int i = 0; i < quantidade; ++i)
            acao(iterador.Obter(i));
    } else {
        if (iterador.Quantidade() == 0) return;
        auto item = iterador.Primeiro();
        acao(item);
        while (iterador.TemProximo(item)) {
            item = iterador.Proximo(item);
            acao(item);
        }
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
