#pragma once

#include "model/comum/IRepositorioLista.h"
#include "model/dividas/IIteratorDivida.h"

class IRepositorioDivida : public IRepositorioLista<Divida, IIteratorDivida> {};
