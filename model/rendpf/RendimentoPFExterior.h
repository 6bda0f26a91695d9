#pragma once
// One month of the sheet "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior" of
// the titular or of the dependants. Setters store the value unchanged.

#include <cstdint>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class RendimentoPFExterior {
public:
    static constexpr const char* Ficha = "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior";
    static constexpr const char* FichaDependentes =
        "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior pelos Dependentes";
    // The monthly deduction for each dependant.
    static constexpr int DeducaoPorDependente = 106;

    // The amount, written with 11 significant digits, must read back as a 32-bit whole number
    // that is a multiple of 106 (0 and negative multiples pass).
    static void ValidarDeducaoDependentes(double valor);

    // The income less the month's deductions.
    double CalcularBaseCalculo() const;

    // Appends the month's pending items.
    void VerificarPendencias(ListaPendencias& lista, int32_t item) const;
    // An error item when the month's base does not fit the delivery file.
    void VerificarLimites(ListaPendencias& lista, int32_t item, bool dependentes) const;

    KIRU_CAMPO(int32_t, Mes)  // 1 (January) to 12
    KIRU_CAMPO(double, RendPF)
    KIRU_CAMPO(double, RendExterior)
    KIRU_CAMPO(double, PrevidenciaOficial)
    KIRU_CAMPO(double, DeducaoDependentes)
    KIRU_CAMPO(double, PensaoAlimenticia)
    KIRU_CAMPO(double, LivroCaixa)
    KIRU_CAMPO(double, CarneLeao)
};
