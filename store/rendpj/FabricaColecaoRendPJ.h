#pragma once
// The lists Titular and Dependente of RendsPJ: one RendPJ per entry, blank entries left out.

#include "store/comum/FabricaColecaoXML.h"
#include "store/rendpj/FabricaRendPJ.h"

using FabricaColecaoRendPJ = FabricaColecaoXML<FabricaRendPJ>;
