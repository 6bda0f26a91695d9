#pragma once
// Iterator over the keys of the declaration index: navigation only (no positional access, no search).

#include "model/comum/IIteratorNavegacao.h"
#include "model/comum/IdDeclaracao.h"

class IIteratorIdDeclaracao : public IIteratorNavegacao<IdDeclaracaoPtr> {};
