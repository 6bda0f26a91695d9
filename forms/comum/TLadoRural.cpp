/*
 * Keeps the side of a rural sheet from one load to the next and turns it into the sheet's title
 * and help context. Ler must run on each load before Titulo, Ajuda or Aplicar show the new side.
 */
#include "forms/comum/TLadoRural.h"

#include "forms/comum/TFrameGenerico.h"
#include "widgets/TTextoQt.h"
#include "model/rural/RegrasAR.h"

TLadoRural::TLadoRural(const char* ficha, int ajudaBrasil, int ajudaExterior)
    : ficha_(ficha), ajudaBrasil_(ajudaBrasil), ajudaExterior_(ajudaExterior)
{
}

bool TLadoRural::Ler(const IdDeclaracaoPtr& id, bool exterior)
{
    // A first load (no key kept yet) or a null key never counts as a change of side.
    const bool lido = id_ && id && id_->MesmaDeclaracao(*id);
    anterior_ = exterior_;
    exterior_ = exterior;
    id_ = id;
    return lido && anterior_ != exterior_;
}

QString TLadoRural::Titulo(bool exterior) const
{
    return Q(RegrasAR::Ficha(ficha_, RegrasAR::Pais(exterior)));
}

void TLadoRural::Aplicar(TFrameGenerico& ficha) const
{
    ficha.SetTitulo(Titulo());
    ficha.setProperty("contextoAjuda", Ajuda());
}
