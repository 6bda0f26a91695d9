/*
 * A list of income entries, navigated through the IIteratorRendPJ interface.
 */
#pragma once

#include "model/comum/ColecaoLista.h"
#include "model/rendpj/IIteratorRendPJ.h"

class ColecaoRendPJ : public ColecaoLista<RendPJ*, IIteratorRendPJ> {
public:
    using ColecaoLista::ColecaoLista;
};
