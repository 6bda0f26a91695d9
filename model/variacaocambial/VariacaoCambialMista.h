#pragma once
// An operation of kind 2: acquired partly with income in reais and partly in foreign currency,
// with one computation for each part.

#include "model/variacaocambial/ApuracaoVCEstrangeira.h"
#include "model/variacaocambial/ApuracaoVCReal.h"
#include "model/variacaocambial/ColecaoImpostoConsolidadoMistoVC.h"
#include "model/variacaocambial/IdentificacaoVC.h"

class VariacaoCambialMista : public VariacaoCambial {
public:
    static constexpr const char* Ficha = "Rend. Auferidos em Reais e em Moeda Estrangeira";
    KIRU_PARTE(ApuracaoVCReal, ApuracaoReal)
    KIRU_PARTE(ApuracaoVCEstrangeira, ApuracaoEstrangeira)
    KIRU_PARTE(IdentificacaoVC, IdentificacaoVC)
    KIRU_PARTE(ColecaoImpostoConsolidadoMistoVC, ColecaoICM)
};
