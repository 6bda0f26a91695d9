#pragma once
// One month of the variable-income statement, kept on one page, from the month's entry and the
// figures the model computes for it.

#include "print/relatorio/Bloco.h"

class RendaVariavel;

namespace SecaoRendaVariavel {

// The figures of one month the facade computes; index 0 common operations, 1 day trade.
struct CalculosMes {
    double resultadoLiquido[2] = {};
    double resultadoNegativo[2] = {};
    double baseCalculo[2] = {};
    double prejuizo[2] = {};
    double impostoDevido[2] = {};
    double totalImpostoDevido = 0;
    double irFonteAnterior = 0;
    double irFonteCompensar = 0;
    double impostoAPagar = 0;
};

// "JANEIRO/2004" for month 1.
std::string NomeMes(int mes);
Secao Mes(int mes, const RendaVariavel& renda, const CalculosMes& calculos);

}  // namespace SecaoRendaVariavel
