#pragma once
// A money field of the summary objects: public (the consumers read it directly), 0 until
// filled, with its getter and setter.
//
//   KIRU_VALOR_RESUMO(BaseCalculo)   double BaseCalculo = 0; GetBaseCalculo(); SetBaseCalculo(double)

#define KIRU_VALOR_RESUMO(Nome)                       \
    double Nome = 0;                                  \
    double Get##Nome() const { return Nome; }         \
    void Set##Nome(double valor) { Nome = valor; }
