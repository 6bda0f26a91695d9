#pragma once
// The spouse's record of a declaration; the store keeps it inside the taxpayer's record.

#include "model/comum/IRepositorioRegistro.h"
#include "model/conjuge/Conjuge.h"

class IRepositorioConjuge : public IRepositorioRegistro<Conjuge> {};
