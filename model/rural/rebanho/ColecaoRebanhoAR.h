/*
 * The iterator over one side's herd rows, with the search by animal code and the quantity test.
 */
#pragma once

#include "model/comum/ColecaoLista.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"

class ColecaoRebanhoAR : public ColecaoLista<RebanhoAR*, IIteratorRebanhoAR> {
public:
    using ColecaoLista::ColecaoLista;

    RebanhoAR* Localizar(int32_t codigo) const override;
    bool PossuiValores() const override;
};
