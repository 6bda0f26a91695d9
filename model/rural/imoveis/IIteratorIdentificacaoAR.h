#pragma once

#include <string>

#include "model/comum/IIteratorLista.h"
#include "model/rural/imoveis/IdentificacaoAR.h"

class IIteratorIdentificacaoAR : public IIteratorLista<IdentificacaoAR*> {
public:
    // None for an empty list; the first property with exactly that code; raises EErroKiru when
    // none has it.
    virtual IdentificacaoAR* Localizar(const std::string& codigo) const = 0;
};
