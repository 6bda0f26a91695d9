#pragma once
// The acquisition costs per share species of a share-holding, in the order they were added; it
// owns them.

#include "model/comum/ColecaoPropria.h"
#include "model/ganhocapital/CustoAquisicaoParticipacaoSocietaria.h"

using ColecaoCustoAquisicaoGanhoCapital = ColecaoPropria<CustoAquisicaoParticipacaoSocietaria>;
