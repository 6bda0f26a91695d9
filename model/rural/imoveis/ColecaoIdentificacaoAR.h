/*
 * The iterator over one side's properties, searchable by code and sortable by the key
 * Ordem::ChaveCodigo derives from each property's code.
 */
#pragma once

#include "model/comum/ColecaoLista.h"
#include "model/comum/Ordem.h"
#include "model/rural/imoveis/IIteratorIdentificacaoAR.h"

class ColecaoIdentificacaoAR : public ColecaoLista<IdentificacaoAR*, IIteratorIdentificacaoAR> {
public:
    using ColecaoLista::ColecaoLista;

    IdentificacaoAR* Localizar(const std::string& codigo) const override;

    static long long ChaveOrdenacao(const IdentificacaoAR& imovel) { return Ordem::ChaveCodigo(imovel.GetCodigo()); }
};
