/*
 * Contribuinte record repository, extending the generic record interface with a get and set pair
 * for ignoring errors.
 */
#pragma once

#include "model/comum/IRepositorioRegistro.h"
#include "model/identificacao/Contribuinte.h"

class IRepositorioContribuinte : public IRepositorioRegistro<Contribuinte> {
public:
    // Without effect (the getter answers false).
    virtual void SetIgnorarErros(bool ignorar) = 0;
    virtual bool GetIgnorarErros() const = 0;
};
