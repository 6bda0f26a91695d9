#pragma once
// The computation of one operation.

#include "model/variacaocambial/VariacaoCambial.h"

class ApuracaoVC : public VariacaoCambial {
public:
    KIRU_CAMPO(double, Aquisicao)  // reais for kind 0, US dollars for kind 1
    KIRU_CAMPO(double, Alienacao)  // the same currency as Aquisicao
    KIRU_CAMPO(double, TotalRecebidoParcelas)
    KIRU_CAMPO(double, TotalCustoParcelas)
    KIRU_CAMPO(double, GanhoCapital1)
    KIRU_CAMPO(double, TotalReducao)
    KIRU_CAMPO(double, GanhoCapital2)
    KIRU_CAMPO(double, TotalImpostoDevido)
    KIRU_CAMPO(double, TotalImpostoPago)
    KIRU_CAMPO(double, GanhoCapital3)
};
