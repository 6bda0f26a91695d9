/*
 * The iterator over one side's assets, searchable by code and sortable by the key
 * Ordem::ChaveCodigo derives from each asset's code.
 */
#pragma once

#include "model/comum/ColecaoLista.h"
#include "model/comum/Ordem.h"
#include "model/rural/bens/IIteratorBensAR.h"

class ColecaoBensAR : public ColecaoLista<BemAR*, IIteratorBensAR> {
public:
    using ColecaoLista::ColecaoLista;

    BemAR* Localizar(const std::string& codigo) const override;

    static long long ChaveOrdenacao(const BemAR& bem) { return Ordem::ChaveCodigo(bem.GetCodigo()); }
};
