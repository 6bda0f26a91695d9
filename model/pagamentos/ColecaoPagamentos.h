/*
 * Binds the generic list collection to Pagamento pointers and the payment iterator interface,
 * supplying code lookup and the sort key.
 */
#pragma once

#include "model/comum/ColecaoLista.h"
#include "model/pagamentos/IIteratorPagamento.h"

class ColecaoPagamentos : public ColecaoLista<Pagamento*, IIteratorPagamento> {
public:
    using ColecaoLista::ColecaoLista;

    Pagamento* Localizar(const std::string& codigo) const override;

    static long long ChaveOrdenacao(const Pagamento& pagamento);
};
