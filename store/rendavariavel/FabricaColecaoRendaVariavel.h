#pragma once
// The container RendaVariaveis: one RendaVariavel per month of the list, in list order; a
// child that gives no month is skipped.

#include "store/comum/FabricaColecaoXML.h"
#include "store/rendavariavel/FabricaRendaVariavel.h"

using FabricaColecaoRendaVariavel = FabricaColecaoXML<FabricaRendaVariavel>;
