#pragma once
// An operation of kind 0: an asset, right or application acquired with income in reais.

#include "model/variacaocambial/ApuracaoVCReal.h"
#include "model/variacaocambial/IdentificacaoVC.h"

class VariacaoCambialReais : public ApuracaoVCReal {
public:
    static constexpr const char* Ficha = "Rend. Auferidos em Reais";
    KIRU_PARTE(IdentificacaoVC, IdentificacaoVC)
};
