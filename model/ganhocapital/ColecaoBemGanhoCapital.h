#pragma once
// The iterator over one asset list of the store (which owns the list and the assets); a live
// view, so it stays valid while the store reloads the same list.

#include "model/comum/ColecaoLista.h"
#include "model/ganhocapital/IIteratorGanhoCapital.h"

class ColecaoBemGanhoCapital : public ColecaoLista<BemGanhoCapital*, IIteratorGanhoCapital> {
public:
    using ColecaoLista::ColecaoLista;

    BemGanhoCapital* Localizar(int32_t numeroItem) const override;
};
