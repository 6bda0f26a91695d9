#pragma once
// An operation of kind 3: one foreign currency held in cash, with its sales.

#include <string>

#include "model/variacaocambial/ColecaoCustoAlienacaoEspecie.h"
#include "model/variacaocambial/VariacaoCambial.h"

class Especie : public VariacaoCambial {
public:
    static constexpr const char* Ficha = "Espécie";
    KIRU_CAMPO(std::string, NomePais)
    KIRU_CAMPO(std::string, NomeMoeda)
    KIRU_CAMPO(double, GanhoCapital)
    KIRU_CAMPO(double, Imposto)
    KIRU_PARTE(ColecaoCustoAlienacaoEspecie, ColecaoCAE)
};
