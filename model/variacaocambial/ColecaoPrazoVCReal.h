#pragma once
// The instalments of a computation in reais; it owns them.

#include "model/comum/ColecaoPropria.h"
#include "model/variacaocambial/PrazoVC.h"

using ColecaoPrazoVCReal = ColecaoPropria<PrazoVC>;
