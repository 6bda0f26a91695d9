#pragma once
// The sales of one foreign currency; it owns them.

#include "model/comum/ColecaoPropria.h"
#include "model/variacaocambial/CustoAlienacaoEspecie.h"

using ColecaoCustoAlienacaoEspecie = ColecaoPropria<CustoAlienacaoEspecie>;
