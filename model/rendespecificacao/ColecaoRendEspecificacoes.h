#pragma once

#include <cstdint>

#include "model/comum/ColecaoLista.h"
#include "model/rendespecificacao/IIteratorRendEspecificacoes.h"

class ColecaoRendEspecificacoes : public ColecaoLista<RendEspecificacao*, IIteratorRendEspecificacoes> {
public:
    using ColecaoLista::ColecaoLista;

    void SetUltimoNroOrdem(int32_t numero) override { ultimoNroOrdem_ = numero; }
    int32_t GetUltimoNroOrdem() const override { return ultimoNroOrdem_; }
    // Also passes every key already in the list, so a last order number behind the lines (one
    // read as 0 from a document without it) never gives an existing key again. Raises EErroKiru
    // when the numbers are exhausted.
    int32_t RecuperarProximoNumeroOrdem() override;

private:
    int32_t ultimoNroOrdem_ = 0;
};
