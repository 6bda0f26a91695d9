#pragma once
// A read-only sheet of money lines (the summaries): each load asks the model for its figures
// and shows every line; nothing is typed and nothing is saved.

#include <memory>

#include "forms/comum/TFrameGenerico.h"
#include "forms/comum/TLinhasValor.h"

class TFichaResumo : public TFrameGenerico {
public:
    explicit TFichaResumo(const QString& titulo) : TFrameGenerico(titulo), linhas_(this) {}

    void Carregar(const IdDeclaracaoPtr& id) override
    {
        SetModificado(false);
        Calcular(id);
        linhas_.AtualizarCalculados();
    }
    void Salvar() override {}

protected:
    // Fills the figures the lines read.
    virtual void Calcular(const IdDeclaracaoPtr& id) = 0;

    TLinhasValor linhas_;
};
