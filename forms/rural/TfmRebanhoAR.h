#pragma once
// "Movimentação do Rebanho - Brasil" / "- Exterior": the year's movement of five kinds of
// animal (opening stock, purchases, births, consumption and losses, sales) and the closing stock
// computed from them. One frame serves both sides: the host hands the side on every load, and a
// load on the other side first saves the side shown before.

#include <memory>

#include "forms/comum/TFicha.h"
#include "forms/comum/TLadoRural.h"

class IIteratorRebanhoAR;
class RebanhoAR;
class TGradeValores;

class TfmRebanhoAR : public TFicha {
    Q_OBJECT
public:
    static constexpr const char* Ficha = "Movimentação do Rebanho";

    TfmRebanhoAR();

    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void Atualizar() override;
    void Salvar() override;
    bool Exterior() const { return lado_.Exterior(); }

    TGradeValores* sgARRebanho;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;

private:
    RebanhoAR* Especie(int linha) const;

    IdDeclaracaoPtr id_;
    TLadoRural lado_{Ficha, 9505, 14004};
    std::shared_ptr<IIteratorRebanhoAR> rebanhos_;
};
