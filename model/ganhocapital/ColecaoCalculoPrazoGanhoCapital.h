#pragma once
// The twelve months of an asset's sale in instalments: exactly one entry per month 1 to 12.

#include <array>
#include <vector>

#include "model/ganhocapital/CalculoPrazoGanhoCapital.h"

class ColecaoCalculoPrazoGanhoCapital {
public:
    // Twelve empty months; then, only when the list holds 1 to 12 entries, each entry whose
    // MesRecebimento is 1 to 12 takes its month's place (a later entry for the same month wins).
    // Every entry of the list that is not kept is counted in Descartadas and written to the log.
    explicit ColecaoCalculoPrazoGanhoCapital(const std::vector<CalculoPrazoGanhoCapital>& lista = {});

    // Month 1 to 12; any other raises EIndiceInvalido.
    CalculoPrazoGanhoCapital& RecuperarPorMes(int mes);
    const CalculoPrazoGanhoCapital& RecuperarPorMes(int mes) const;
    // The entry takes the month's place (its own MesRecebimento is kept). A month outside 1 to 12
    // is ignored: nothing changes.
    void AlterarPorMes(int mes, const CalculoPrazoGanhoCapital& entrada);

    // How many entries of the constructor's list were left out (all of them for a list of 13 or
    // more, those of another month, those displaced by a later entry of the same month).
    int Descartadas() const { return descartadas_; }

private:
    static int Posicao(int mes);

    std::array<CalculoPrazoGanhoCapital, 12> meses_;
    int descartadas_ = 0;
};
