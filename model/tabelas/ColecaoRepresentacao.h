#pragma once
// Cursor over the representations abroad.

#include "model/tabelas/ColecaoCursor.h"
#include "model/tabelas/IIteratorRepresentacao.h"

class ColecaoRepresentacao : public ColecaoCursor<Representacao> {
public:
    using ColecaoCursor::ColecaoCursor;
};
