#pragma once
// The reduction lines of a real-estate gain, in the order they were added; it owns them.

#include "model/comum/ColecaoPropria.h"
#include "model/ganhocapital/ReducaoImovelGanhoCapital.h"

using ColecaoReducaoImovelGanhoCapital = ColecaoPropria<ReducaoImovelGanhoCapital>;
