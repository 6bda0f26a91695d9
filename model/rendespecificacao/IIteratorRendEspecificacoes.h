#pragma once
// Navigation over one detail list, with the list's order-number counter: the key of a
// line about to be added is RecuperarProximoNumeroOrdem.

#include "model/comum/IIteratorListaNumerada.h"
#include "model/rendespecificacao/RendEspecificacao.h"

class IIteratorRendEspecificacoes : public IIteratorListaNumerada<RendEspecificacao*> {};
