#pragma once
// One detail list's element (named by the list): its last order number in
// ultimoNroOrdem and one RendEspecificacao per line, blank lines left out.

#include "store/comum/FabricaColecaoXML.h"
#include "store/rendespecificacao/FabricaRendEspecificacao.h"

using FabricaColecaoRendEspecificacoes = FabricaColecaoXML<FabricaRendEspecificacao>;
