#pragma once
// The main window's door through which the pendency window opens a sheet at a pending field.

#include "model/comum/IdDeclaracao.h"
#include "model/pendencias/Pendencia.h"

class IMostraCampos {
public:
    virtual ~IMostraCampos() = default;
    virtual void MostrarCampo(const IdDeclaracaoPtr& id, const Pendencia& pendencia) = 0;
};
