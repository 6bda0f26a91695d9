/*
 * Names the list repository for assets and their iterator interface.
 */
#pragma once

#include "model/bens/IIteratorBem.h"
#include "model/comum/IRepositorioLista.h"

class IRepositorioBem : public IRepositorioLista<Bem, IIteratorBem> {};
