/*
 * Names the list repository of dependants, bound to their numbered-order iterator.
 */
#pragma once

#include "model/comum/IRepositorioLista.h"
#include "model/dependentes/IIteratorDependentes.h"

class IRepositorioDependente : public IRepositorioLista<Dependente, IIteratorDependentes> {};
