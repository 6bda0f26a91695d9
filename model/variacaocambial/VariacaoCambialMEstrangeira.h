#pragma once
// An operation of kind 1: acquired with income in foreign currency.

#include "model/variacaocambial/ApuracaoVCEstrangeira.h"
#include "model/variacaocambial/IdentificacaoVC.h"

class VariacaoCambialMEstrangeira : public ApuracaoVCEstrangeira {
public:
    static constexpr const char* Ficha = "Rend. Auferidos em Moeda Estrangeira";
    KIRU_PARTE(IdentificacaoVC, IdentificacaoVC)
};
