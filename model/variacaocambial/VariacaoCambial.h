#pragma once
// Base of every operation of the currency-variation statement. Operations arrive computed from
// the companion program's file; the model holds and lists them, and checks nothing.

#include <cstdint>

#include "model/comum/Campos.h"

class VariacaoCambial {
public:
    VariacaoCambial() = default;
    VariacaoCambial(const VariacaoCambial&) = default;
    VariacaoCambial& operator=(const VariacaoCambial&) = default;
    virtual ~VariacaoCambial() = default;  // a kind's list owns its operations through this base

    KIRU_CAMPO(int32_t, NumeroItem)  // the operation's number within its kind
};
