#pragma once
// A movable asset of the capital-gains statement.

#include "model/ganhocapital/BemComumImovelMovelGanhoCapital.h"

class BemMovelGanhoCapital : public BemComumImovelMovelGanhoCapital {};
