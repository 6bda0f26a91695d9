#pragma once
// The cursor over the rows of a reference table that every table retrieval hands out, fresh
// and at 0 each time, so two callers never share a position.

#include <vector>

template <class Linha>
class IIteratorCursor {
public:
    using Lista = std::vector<const Linha*>;

    virtual ~IIteratorCursor() = default;

    // The row at the cursor; the cursor moves on by one. Past the end: EIndiceInvalido.
    virtual const Linha* Proximo() = 0;
    // True while the cursor is before the end of the list.
    virtual bool TemProximo() const = 0;
    // 0 starts the walk again.
    virtual void SetPosicao(int posicao) = 0;
    virtual int Quantidade() const = 0;
    virtual const Lista& GetLista() const = 0;
};
