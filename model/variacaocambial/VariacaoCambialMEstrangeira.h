#pragma once
// An operation of kind 1: acquired with income in foreign currency.

#include "model/variacaocambial/ApuracaoVCEstrangeira.h"
#include "model/variacaocambial/IdentificacaoVC.h"

class VariacaoCambialMEstrangeira : public ApuracaoVCEstrangeira {
public:
    KIRU_PARTE(IdentificacaoVC, IdentificacaoVC)
};
