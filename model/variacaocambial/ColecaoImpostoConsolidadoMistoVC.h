#pragma once
// The consolidated-tax lines of a mixed operation; it owns them.

#include "model/comum/ColecaoPropria.h"
#include "model/variacaocambial/ImpostoConsolidadoMistoVC.h"

using ColecaoImpostoConsolidadoMistoVC = ColecaoPropria<ImpostoConsolidadoMistoVC>;
