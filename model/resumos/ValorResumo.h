#pragma once
// A money field of the summary objects: public (the consumers read it directly), 0 until
// filled, with its setter.
//
//   KIRU_VALOR_RESUMO(BaseCalculo)   double BaseCalculo = 0; void SetBaseCalculo(double)

#define KIRU_VALOR_RESUMO(Nome) \
    double Nome = 0;            \
    void Set##Nome(double valor) { Nome = valor; }
