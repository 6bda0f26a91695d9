#pragma once
// The debts container Dividas: one Divida per debt of the list, blank ones left out.

#include "store/comum/FabricaColecaoXML.h"
#include "store/dividas/FabricaDivida.h"

using FabricaColecaoDividas = FabricaColecaoXML<FabricaDivida>;
