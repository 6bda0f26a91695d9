#pragma once
// The imports a sheet offers on its own: the monthly-tax export file for the grid of income
// from individuals and abroad, the rural cash-book export file for the rural receipts and
// expenses. Each shows its first screen modally and returns when it is closed.

#include "model/declaracao/IdDeclaracao.h"

// Shows nothing when the preference for information screens is off and the call is not forced.
void ExibirImportacaoCarneLeao(const IdDeclaracaoPtr& id, bool fichaPreenchida, bool forcada);
void ExibirImportacaoAtividadeRural(const IdDeclaracaoPtr& id, bool fichaPreenchida, bool exterior);
