#pragma once
// A computation in foreign currency (US dollars), with its instalments.

#include "model/variacaocambial/ApuracaoVC.h"
#include "model/variacaocambial/ColecaoPrazoVCEstrangeira.h"

class ApuracaoVCEstrangeira : public ApuracaoVC {
public:
    KIRU_CAMPO(double, CotacaoVista)  // reais per US dollar
    KIRU_CAMPO(double, GanhoCapital1Reais)
    KIRU_PARTE(ColecaoPrazoVCEstrangeira, ColecaoPrazoVCE)
};
