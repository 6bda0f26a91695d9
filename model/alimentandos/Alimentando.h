#pragma once
// One person to whom the taxpayer pays alimony by court decision. Its key (Chave) is an order
// number set by whoever creates it; education payments of codes 05 and 06 point to it. It has
// no checks and no pending items.

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"

class Alimentando {
public:
    KIRU_CAMPO(int32_t, Chave)
    KIRU_CAMPO(std::string, Nome)
};
