#pragma once
// The capital-gains statement's total tax due as the declaration file carries it: the tax due
// above 0 of every real estate, movable asset and shareholding, added in that order.

#include <functional>

#include "model/ganhocapital/IIteratorGanhoCapital.h"

// The three asset lists: real estate, movable assets, shareholdings.
using ListasGanhoCapital = const IIteratorGanhoCapital* const[3];
// The sheets that show them.
inline constexpr const char* FichasGanhoCapital[3] = {
    "Ganhos de Capital - Bens Imóveis",
    "Ganhos de Capital - Bens Móveis",
    "Ganhos de Capital - Participações Societárias",
};

// `passo`, when given, sees each asset added (its list's position 0 to 2) with the sum so far,
// that asset included.
double SomarImpostoDevidoGanhosCapital(
    ListasGanhoCapital& listas,
    const std::function<void(int lista, const BemGanhoCapital& bem, double soma)>& passo = nullptr);
