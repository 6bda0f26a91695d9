#pragma once
// The stand-in of a sheet not built yet: its title in the tree and the title panel, a notice,
// nothing loaded or saved.

#include "forms/comum/TFrameGenerico.h"

class TFichaEmConstrucao : public TFrameGenerico {
    Q_OBJECT
public:
    explicit TFichaEmConstrucao(const QString& titulo);

    void Carregar(const IdDeclaracaoPtr&) override {}
    void Salvar() override {}
};
