/*
 * Provides the table of spouse fields that the shared XML factory base reads and writes. Each
 * entry pairs one element name with a getter and setter of Conjuge and gives the value kind: text,
 * number or yes/no answer.
 */
#include "store/conjuge/FabricaConjuge.h"

const MapaXML<Conjuge>& FabricaConjuge::Atributos()
{
    using Mapa = MapaXML<Conjuge>;
    // The table is built on the first call and never deleted, so it stays valid through static
    // destruction. C++ makes this function-local static initialization thread-safe.
    static const Mapa& mapa = *new Mapa{
        Mapa::TextoSePresente("CPF", &Conjuge::GetCPF, &Conjuge::SetCPF),
        Mapa::Numero("BaseCalculo", &Conjuge::GetBaseCalculo, &Conjuge::SetBaseCalculo),
        Mapa::Numero("ImpostoRetidoFonte", &Conjuge::GetImpostoRetidoFonte, &Conjuge::SetImpostoRetidoFonte),
        Mapa::Numero("CarneLeao", &Conjuge::GetCarneLeao, &Conjuge::SetCarneLeao),
        Mapa::Numero("RendIsentos", &Conjuge::GetRendIsentos, &Conjuge::SetRendIsentos),
        Mapa::Numero("RendTribExclusiva", &Conjuge::GetRendTribExclusiva, &Conjuge::SetRendTribExclusiva),
        Mapa::SimNao("BensComunsInformados", &Conjuge::GetBensComunsInformados, &Conjuge::SetBensComunsInformados),
        Mapa::SimNao("EhSimplificada", &Conjuge::GetEhSimplificada, &Conjuge::SetEhSimplificada),
    };
    return mapa;
}
