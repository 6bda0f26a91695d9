#pragma once
// The payments and donations in the declaration document: container Pagamentos (placed after
// Alimentandos), cache kind 10; sorted by code in mode 2.

#include <memory>

#include "model/pagamentos/ColecaoPagamentos.h"
#include "model/pagamentos/IRepositorioPagamento.h"
#include "store/comum/RepositorioListaXML.h"
#include "store/pagamentos/FabricaPagamento.h"

class RepositorioPagamentoXML : public RepositorioListaXML<IRepositorioPagamento, ColecaoPagamentos, FabricaPagamento> {
public:
    explicit RepositorioPagamentoXML(std::shared_ptr<IRepositorioKIRUXML> raiz);
};
