/*
 * List repository binding Pagamento records to the payment iterator interface.
 */
#pragma once

#include "model/comum/IRepositorioLista.h"
#include "model/pagamentos/IIteratorPagamento.h"

class IRepositorioPagamento : public IRepositorioLista<Pagamento, IIteratorPagamento> {};
