/*
 * Numbered list of dependants whose sort key is taken from each dependant's code through
 * Ordem::ChaveCodigo.
 */
#pragma once

#include "model/comum/ColecaoListaNumerada.h"
#include "model/comum/Ordem.h"
#include "model/dependentes/IIteratorDependentes.h"

class ColecaoDependentes : public ColecaoListaNumerada<Dependente*, IIteratorDependentes> {
public:
    using ColecaoListaNumerada::ColecaoListaNumerada;

    static long long ChaveOrdenacao(const Dependente& dependente) { return Ordem::ChaveCodigo(dependente.GetCodigo()); }
};
