#pragma once

#include "model/bens/IIteratorBem.h"
#include "model/comum/ColecaoLista.h"

class ColecaoBens : public ColecaoLista<Bem*, IIteratorBem> {
public:
    using ColecaoLista::ColecaoLista;

    Bem* Localizar(const std::string& codigo) const override;

    // Sort key of the order by code: the code as a whole number (0 when it is not one).
    static long long ChaveOrdenacao(const Bem& bem);
};
