/*
 * Loads a rural-statement record sheet for the side the host reports. When lado_.Ler returns true,
 * the list of the side Anterior() is loaded, stripped of its blank records and saved first. Only
 * then is the side Exterior() set up and its list loaded.
 */
#include "forms/comum/TFichaRegistrosAR.h"

#include "forms/comum/IHospedeFicha.h"

TFichaRegistrosAR::TFichaRegistrosAR(const char* ficha, int ajudaBrasil, int ajudaExterior, TConfigRegistros config,
                                     bool purgarSempre)
    : TFichaRegistros(TLadoRural(ficha, ajudaBrasil, ajudaExterior).Titulo(false), Completar(std::move(config))),
      lado_(ficha, ajudaBrasil, ajudaExterior), purgarSempre_(purgarSempre)
{
    setProperty("contextoAjuda", ajudaBrasil);
}

// Each load shows the side's list in item order; the code search checks nothing of its own.
TConfigRegistros TFichaRegistrosAR::Completar(TConfigRegistros config)
{
    if (config.Ordenar) {
        config.LerOrdemItem = [] { return true; };
        config.GravarOrdemItem = [](bool) {};
        if (!config.ValidarCodigo)
            config.ValidarCodigo = [](const std::string&) {};
    }
    return config;
}

void TFichaRegistrosAR::CarregarRegistros(const IdDeclaracaoPtr& id)
{
    id_ = id;
    if (lado_.Ler(id, Hospede().LadoExterior())) {
        exterior_ = lado_.Anterior();
        CarregarLista();
        Registros().ExcluirEmBranco();
        Registros().Salvar();
    }
    // exterior_ is set before Aplicar, PrepararLado and CarregarLista because those read the side
    // through Exterior().
    exterior_ = lado_.Exterior();
    lado_.Aplicar(*this);
    PrepararLado();
    CarregarLista();
    // With purgarSempre_, the list is saved only when at least one blank record was actually
    // removed.
    if (purgarSempre_ && Registros().ExcluirEmBranco() > 0)
        Registros().Salvar();
}
