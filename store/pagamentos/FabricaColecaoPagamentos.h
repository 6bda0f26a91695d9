#pragma once
// The payments container Pagamentos: one Pagamento per payment of the list, blank ones left out.

#include "store/comum/FabricaColecaoXML.h"
#include "store/pagamentos/FabricaPagamento.h"

using FabricaColecaoPagamentos = FabricaColecaoXML<FabricaPagamento>;
