#pragma once

#include <cstdint>

#include "model/comum/IIteratorLista.h"
#include "model/rendespecificacao/RendEspecificacao.h"

class IIteratorRendEspecificacoes : public IIteratorLista<RendEspecificacao*> {
public:
    // The list's last order number, as the declaration document keeps it.
    virtual void SetUltimoNroOrdem(int32_t numero) = 0;
    virtual int32_t GetUltimoNroOrdem() const = 0;
    // The key of a line about to be added: the last order number plus 1, which becomes the last
    // order number. It only grows, so deleting lines never brings a key back.
    virtual int32_t RecuperarProximoNumeroOrdem() = 0;
};
