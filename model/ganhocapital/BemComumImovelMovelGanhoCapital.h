#pragma once
// What real-estate and movable assets add to every asset.

#include <string>

#include "model/ganhocapital/BemGanhoCapital.h"

class BemComumImovelMovelGanhoCapital : public BemGanhoCapital {
public:
    KIRU_CAMPO(double, DataAquisicao, DataVazia)
    KIRU_CAMPO(std::string, DescricaoOperacao)
};
