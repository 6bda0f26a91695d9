#pragma once

#include <cstdint>

#include "model/comum/ColecaoListaNumerada.h"
#include "model/rendespecificacao/IIteratorRendEspecificacoes.h"

class ColecaoRendEspecificacoes : public ColecaoListaNumerada<RendEspecificacao*, IIteratorRendEspecificacoes> {
public:
    using ColecaoListaNumerada::ColecaoListaNumerada;

    // Also passes every key already in the list, so a last order number behind the lines (one
    // read as 0 from a document without it) never gives an existing key again.
    int32_t RecuperarProximoNumeroOrdem() override;
};
