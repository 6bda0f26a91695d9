#pragma once
// The side of a shared rural sheet ("Brasil" or "Exterior"). The host hands it over on every
// load (IHospedeFicha::LadoExterior); the sheet keeps the side of its previous load, so that a
// load on the other side can first close the previous side (blank records dropped, saved).
// Title and help context follow the side.
//
//   TLadoRural lado_{"Bens da Atividade Rural", 9506, 14005};
//   if (lado_.Ler(id, Hospede().LadoExterior())) ...close lado_.Anterior()...
//   lado_.Aplicar(*this);   // "Bens da Atividade Rural - Exterior", help 14005

#include <string>

#include <QString>

#include "model/comum/IdDeclaracao.h"

class TFrameGenerico;

class TLadoRural {
public:
    TLadoRural(const char* ficha, int ajudaBrasil, int ajudaExterior);

    // Takes the side the host shows for a load of the key. True when the previous load was of
    // the same declaration on the other side.
    bool Ler(const IdDeclaracaoPtr& id, bool exterior);
    bool Exterior() const { return exterior_; }
    // The side of the load before the last one.
    bool Anterior() const { return anterior_; }
    // "<ficha> - Brasil" or "<ficha> - Exterior".
    QString Titulo() const { return Titulo(exterior_); }
    QString Titulo(bool exterior) const;
    int Ajuda() const { return exterior_ ? ajudaExterior_ : ajudaBrasil_; }
    // Gives the sheet the title and help context of the side.
    void Aplicar(TFrameGenerico& ficha) const;

private:
    std::string ficha_;
    int ajudaBrasil_;
    int ajudaExterior_;
    bool exterior_ = false;
    bool anterior_ = false;
    IdDeclaracaoPtr id_;
};
