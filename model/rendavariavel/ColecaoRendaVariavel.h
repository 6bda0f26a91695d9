#pragma once
// The twelve months of one declaration's variable-income statement, over a list kept by the
// repository's cache (the collection neither creates nor frees the months).

#include "model/comum/ColecaoLista.h"
#include "model/rendavariavel/RendaVariavel.h"

class ColecaoRendaVariavel : public ColecaoLista<RendaVariavel*> {
public:
    // Repositories hand out the collection itself.
    using Interface = ColecaoRendaVariavel;

    using ColecaoLista::ColecaoLista;

    const Lista& GetLista() const { return Itens(); }
    // The first entry, from the first, whose month is mes; none when no entry has it. An empty
    // list raises EIndiceInvalido.
    RendaVariavel* RecuperarPorMes(int mes) const;
    // Some entry holds an informed value (the statement is printed only then).
    bool ExisteMesPreenchido() const;
};
