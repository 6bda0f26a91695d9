#pragma once
// The cost-sheet lines of a share-holding, in the order they were added; it owns them.

#include "model/comum/ColecaoPropria.h"
#include "model/ganhocapital/PlanilhaApuracaoCusto.h"

using ColecaoPlanilhaApuracaoCustoGanhoCapital = ColecaoPropria<PlanilhaApuracaoCusto>;
