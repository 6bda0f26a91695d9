#pragma once
// A sheet of money lines (the summaries): each load asks the model for its figures and shows
// every line. Only the few typed fields a summary holds (the refund bank account) write, through
// the kit's fields; nothing else is saved.

#include <memory>

#include "forms/comum/TFicha.h"
#include "forms/comum/TLinhasValor.h"

class TFichaResumo : public TFicha {
public:
    explicit TFichaResumo(const QString& titulo) : TFicha(titulo), linhas_(this) {}

    // A pending item only shows the sheet.
    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia&) override { CarregarParaPendencia(id); }
    void Salvar() override {}

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override
    {
        SetModificado(false);
        Calcular(id);
        linhas_.AtualizarCalculados();
    }
    // Fills the figures the lines read.
    virtual void Calcular(const IdDeclaracaoPtr& id) = 0;

    TLinhasValor linhas_;
};
