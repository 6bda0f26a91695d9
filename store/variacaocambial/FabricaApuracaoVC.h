#pragma once
// The computation of an operation, by its class:
//  - in reais (ApuracaoVCReal, and operations of kind 0): NumeroItem, the ten computation values
//    Aquisicao to GanhoCapital3, IndUltimaParcela, DataUltimaParcela (written only when filled),
//    ReducaoAjuste, GanhoCapital4, ImpostoAjuste, SaldoImpostoAjuste, ImpostoPagoAjuste and
//    IndFichaAjuste, then the child ColecaoPrazoVCReal;
//  - in foreign currency (ApuracaoVCEstrangeira, and operations of kind 1): NumeroItem, the ten
//    values, CotacaoVista and GanhoCapital1Reais, then the child ColecaoPrazoVCE.
// Readers fill an object of the right class; a missing instalment list is added to the document
// empty and reads as no instalments.

#include <pugixml.hpp>

#include "model/variacaocambial/ApuracaoVCEstrangeira.h"
#include "model/variacaocambial/ApuracaoVCReal.h"
#include "store/comum/MapaXML.h"

class FabricaApuracaoVC {
public:
    static const MapaXML<ApuracaoVCReal>& AtributosReal();
    static const MapaXML<ApuracaoVCEstrangeira>& AtributosEstrangeira();

    // Any other class writes nothing.
    static void Gravar(const ApuracaoVC* apuracao, pugi::xml_node elemento);
    static void Ler(const pugi::xml_node& elemento, ApuracaoVCReal& apuracao);
    static void Ler(const pugi::xml_node& elemento, ApuracaoVCEstrangeira& apuracao);
};
