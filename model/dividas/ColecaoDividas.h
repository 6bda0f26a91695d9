/*
 * Declares the debt collection: the generic list plus search by code and a static sort key taken
 * from the code.
 */
#pragma once

#include "model/comum/ColecaoLista.h"
#include "model/dividas/IIteratorDivida.h"

class ColecaoDividas : public ColecaoLista<Divida*, IIteratorDivida> {
public:
    using ColecaoLista::ColecaoLista;

    Divida* Localizar(const std::string& codigo) const override;

    static long long ChaveOrdenacao(const Divida& divida);
};
