/*
 * Record repository specialised for Inventariante, adding no members.
 */
#pragma once

#include "model/comum/IRepositorioRegistro.h"
#include "model/inventariante/Inventariante.h"

class IRepositorioInventariante : public IRepositorioRegistro<Inventariante> {};
