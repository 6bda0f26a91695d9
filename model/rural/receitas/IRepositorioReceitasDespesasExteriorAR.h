#pragma once
// The country rows of the rural activity abroad, a list repository with the usual operations
// (its sort modes keep the list's order).

#include "model/comum/IRepositorioLista.h"
#include "model/rural/receitas/IIteratorReceitasDespesasExteriorAR.h"

class IRepositorioReceitasDespesasExteriorAR : public IRepositorioLista<ReceitaDespesaExteriorAR, IIteratorReceitasDespesasExteriorAR> {};
