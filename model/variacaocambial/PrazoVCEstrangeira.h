#pragma once
// One instalment of a computation in foreign currency.

#include "model/variacaocambial/PrazoVC.h"

class PrazoVCEstrangeira : public PrazoVC {
public:
    KIRU_CAMPO(double, CotacaoDolar)
    KIRU_CAMPO(double, GanhoCapital1Real)
};
