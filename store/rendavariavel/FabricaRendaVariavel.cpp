/*
 * Writes and reads one month element. The Mes attribute goes first, then five amounts through a
 * local map, then two child groups, common and day-trade, each handled by
 * FabricaGanhosLiquidosPerdas. Gravar and Ler use the same attribute and child names, so a month
 * that is written reads back into the same fields.
 */
#include "store/rendavariavel/FabricaRendaVariavel.h"

#include "store/comum/MapaXML.h"
#include "store/rendavariavel/FabricaGanhosLiquidosPerdas.h"
#include "store/xml/NoXML.h"

namespace {

const char* const kComuns = "GCComuns";
const char* const kDayTrade = "GCDayTrade";

// The five amounts after Mes (Mes is set only by the constructor).
const MapaXML<RendaVariavel>& Valores()
{
    using R = RendaVariavel;
    using Mapa = MapaXML<R>;
    // Built once and kept for the life of the process. Mes stays out of the map because Ler must
    // have it before the object exists and passes it to the constructor.
    static const Mapa& mapa = *new Mapa{
        Mapa::Numero("IRFonteDayTradeMes", &R::GetIRFonteDayTradeMes, &R::SetIRFonteDayTradeMes),
        Mapa::Numero("IRFonteDayTradeAnteriorJaneiro", &R::GetIRFonteDayTradeAnteriorJaneiro,
                     &R::SetIRFonteDayTradeAnteriorJaneiro),
        Mapa::Numero("ImpostoPago", &R::GetImpostoPago, &R::SetImpostoPago),
        Mapa::Numero("ResultNegAteMesAnteriorOpComuns", &R::GetResultNegAteMesAnteriorOpComuns,
                     &R::SetResultNegAteMesAnteriorOpComuns),
        Mapa::Numero("ResultNegAteMesAnteriorOpDayTrade", &R::GetResultNegAteMesAnteriorOpDayTrade,
                     &R::SetResultNegAteMesAnteriorOpDayTrade),
    };
    return mapa;
}

}  // namespace

void FabricaRendaVariavel::Gravar(const RendaVariavel* mes, pugi::xml_node elemento)
{
    // A null month writes nothing and leaves the element as the caller appended it.
    if (!mes) return;
    NoXML::DefinirAtributo(elemento, "Mes", ValorXML::Inteiro(mes->GetMes()));
    Valores().Gravar(*mes, elemento);
    // append_child adds a new child on every call, so Gravar expects a fresh element: writing
    // twice into the same element would give two GCComuns and two GCDayTrade.
    FabricaGanhosLiquidosPerdas::Gravar(&mes->GetGCComuns(), elemento.append_child(kComuns));
    FabricaGanhosLiquidosPerdas::Gravar(&mes->GetGCDayTrade(), elemento.append_child(kDayTrade));
}

std::unique_ptr<RendaVariavel> FabricaRendaVariavel::Ler(const pugi::xml_node& elemento)
{
    int numero = 0;
    // A null element, or a Mes that is missing or not an integer, yields nullptr, and the month is
    // skipped by the collection. A valid Mes such as 3 builds RendaVariavel(3) before any other
    // field is read.
    if (!elemento || !ValorXML::LerInteiro(NoXML::Atributo(elemento, "Mes"), numero)) return nullptr;
    auto mes = std::make_unique<RendaVariavel>(numero);
    Valores().Ler(elemento, *mes);
    // FilhoOuNovo adds an empty group when it is missing, so reading can change the document in
    // memory; that empty group then reads as all zero.
    mes->SetGCComuns(*FabricaGanhosLiquidosPerdas::Ler(NoXML::FilhoOuNovo(elemento, kComuns)));
    mes->SetGCDayTrade(*FabricaGanhosLiquidosPerdas::Ler(NoXML::FilhoOuNovo(elemento, kDayTrade)));
    return mes;
}
