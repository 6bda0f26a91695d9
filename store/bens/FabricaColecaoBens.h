#pragma once
// The assets container Bens: one Bem per asset of the list, blank assets left out.

#include "store/bens/FabricaBem.h"
#include "store/comum/FabricaColecaoXML.h"

using FabricaColecaoBens = FabricaColecaoXML<FabricaBem>;
