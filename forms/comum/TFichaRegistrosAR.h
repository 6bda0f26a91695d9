#pragma once
// A record sheet of the rural statement, one instance shown under both sides of the tree. The
// host hands the side over on every load; a load on the other side first closes the side shown
// before (its blank records deleted, its list saved) and then loads the new side's list.
// Title and help follow the side; every facade call of the sheet passes Exterior().
//
// A sheet supplies its list (CarregarLista for the side Exterior()) and adapts its controls to
// the side (PrepararLado); the rest is the record-sheet protocol of TFichaRegistros.

#include "forms/comum/TFichaRegistros.h"
#include "forms/comum/TLadoRural.h"

class TFichaRegistrosAR : public TFichaRegistros {
    Q_OBJECT
public:
    // `ficha` is the model's sheet name ("Bens da Atividade Rural"). With `purgarSempre` the
    // blank records of the side shown are deleted on every load too.
    TFichaRegistrosAR(const char* ficha, int ajudaBrasil, int ajudaExterior, TConfigRegistros config,
                      bool purgarSempre = false);

    bool Exterior() const { return exterior_; }

protected:
    const IdDeclaracaoPtr& Id() const { return id_; }
    // Fills the sheet's boxes and shows or hides the controls of the side Exterior().
    virtual void PrepararLado() {}
    // Loads the list of the side Exterior() into Registros().
    virtual void CarregarLista() = 0;

private:
    static TConfigRegistros Completar(TConfigRegistros config);
    void CarregarRegistros(const IdDeclaracaoPtr& id) final;

    TLadoRural lado_;
    IdDeclaracaoPtr id_;
    bool exterior_ = false;
    bool purgarSempre_;
};
