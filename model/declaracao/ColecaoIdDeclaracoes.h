#pragma once
// Keys listed from the declaration index. The collection owns its list; the keys are shared
// and stay valid after the iterator is released.

#include <vector>

#include "model/comum/ColecaoLista.h"
#include "model/declaracao/IIteratorIdDeclaracao.h"

class ColecaoIdDeclaracoes : public ColecaoLista<IdDeclaracaoPtr, IIteratorIdDeclaracao> {
public:
    explicit ColecaoIdDeclaracoes(std::vector<IdDeclaracaoPtr> chaves)
        : ColecaoLista(std::make_shared<const std::vector<IdDeclaracaoPtr>>(std::move(chaves)))
    {
    }
};
