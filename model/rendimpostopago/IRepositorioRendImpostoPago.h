/*
 * Binds the generic record repository to RendImpostoPago, adding no operations.
 */
#pragma once

#include "model/comum/IRepositorioRegistro.h"
#include "model/rendimpostopago/RendImpostoPago.h"

class IRepositorioRendImpostoPago : public IRepositorioRegistro<RendImpostoPago> {};
