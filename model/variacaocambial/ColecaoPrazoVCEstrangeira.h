#pragma once
// The instalments of a computation in foreign currency; it owns them.

#include "model/comum/ColecaoPropria.h"
#include "model/variacaocambial/PrazoVCEstrangeira.h"

using ColecaoPrazoVCEstrangeira = ColecaoPropria<PrazoVCEstrangeira>;
