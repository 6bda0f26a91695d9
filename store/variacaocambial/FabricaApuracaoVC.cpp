/*
 * Builds the attribute maps of the two computation classes and writes or reads a computation
 * together with its instalment list. The base map joins FabricaVariacaoCambial's NumeroItem with
 * the ten shared values. The maps for reais and for foreign currency inherit that base and append
 * their own entries, so attributes come in the order NumeroItem, shared values, then
 * class-specific ones. Gravar picks the map by the object's dynamic class and adds the instalment
 * container after the attributes. Ler is overloaded on the concrete class, so the caller decides
 * which layout is read.
 */
#include "store/variacaocambial/FabricaApuracaoVC.h"

#include "store/variacaocambial/FabricaPrazoVC.h"
#include "store/variacaocambial/FabricaPrazoVCEstrangeira.h"
#include "store/variacaocambial/FabricaVariacaoCambial.h"
#include "store/xml/NoXML.h"

namespace {

// Child element names of the instalment containers, one for each currency.
const char* const kPrazosReal = "ColecaoPrazoVCReal";
const char* const kPrazosEstrangeira = "ColecaoPrazoVCE";

// NumeroItem and the ten values shared by both currencies.
const MapaXML<ApuracaoVC>& Atributos()
{
    using A = ApuracaoVC;
    using Mapa = MapaXML<A>;
    // Built on the first call and never freed, so the reference stays valid even during static
    // destruction.
    static const Mapa& mapa = *new Mapa(Mapa::Juntar({
        Mapa::Herdados(FabricaVariacaoCambial::Atributos()),
        {Mapa::Numero("Aquisicao", &A::GetAquisicao, &A::SetAquisicao),
         Mapa::Numero("Alienacao", &A::GetAlienacao, &A::SetAlienacao),
         Mapa::Numero("TotalRecebidoParcelas", &A::GetTotalRecebidoParcelas, &A::SetTotalRecebidoParcelas),
         Mapa::Numero("TotalCustoParcelas", &A::GetTotalCustoParcelas, &A::SetTotalCustoParcelas),
         Mapa::Numero("GanhoCapital1", &A::GetGanhoCapital1, &A::SetGanhoCapital1),
         Mapa::Numero("TotalReducao", &A::GetTotalReducao, &A::SetTotalReducao),
         Mapa::Numero("GanhoCapital2", &A::GetGanhoCapital2, &A::SetGanhoCapital2),
         Mapa::Numero("TotalImpostoDevido", &A::GetTotalImpostoDevido, &A::SetTotalImpostoDevido),
         Mapa::Numero("TotalImpostoPago", &A::GetTotalImpostoPago, &A::SetTotalImpostoPago),
         Mapa::Numero("GanhoCapital3", &A::GetGanhoCapital3, &A::SetGanhoCapital3)},
    }));
    return mapa;
}

}  // namespace

const MapaXML<ApuracaoVCReal>& FabricaApuracaoVC::AtributosReal()
{
    using A = ApuracaoVCReal;
    using Mapa = MapaXML<A>;
    // Herdados comes first, so NumeroItem and the ten shared values come before the fields that
    // only the reais computation has.
    static const Mapa& mapa = *new Mapa(Mapa::Juntar({
        Mapa::Herdados(Atributos()),
        {Mapa::Booleano("IndUltimaParcela", &A::GetIndUltimaParcela, &A::SetIndUltimaParcela),
         Mapa::Data("DataUltimaParcela", &A::GetDataUltimaParcela, &A::SetDataUltimaParcela),
         Mapa::Numero("ReducaoAjuste", &A::GetReducaoAjuste, &A::SetReducaoAjuste),
         Mapa::Numero("GanhoCapital4", &A::GetGanhoCapital4, &A::SetGanhoCapital4),
         Mapa::Numero("ImpostoAjuste", &A::GetImpostoAjuste, &A::SetImpostoAjuste),
         Mapa::Numero("SaldoImpostoAjuste", &A::GetSaldoImpostoAjuste, &A::SetSaldoImpostoAjuste),
         Mapa::Numero("ImpostoPagoAjuste", &A::GetImpostoPagoAjuste, &A::SetImpostoPagoAjuste),
         Mapa::Booleano("IndFichaAjuste", &A::GetIndFichaAjuste, &A::SetIndFichaAjuste)},
    }));
    return mapa;
}

const MapaXML<ApuracaoVCEstrangeira>& FabricaApuracaoVC::AtributosEstrangeira()
{
    using A = ApuracaoVCEstrangeira;
    using Mapa = MapaXML<A>;
    // This map uses the same base as AtributosReal and adds only the spot rate and the gain in
    // reais.
    static const Mapa& mapa = *new Mapa(Mapa::Juntar({
        Mapa::Herdados(Atributos()),
        {Mapa::Numero("CotacaoVista", &A::GetCotacaoVista, &A::SetCotacaoVista),
         Mapa::Numero("GanhoCapital1Reais", &A::GetGanhoCapital1Reais, &A::SetGanhoCapital1Reais)},
    }));
    return mapa;
}

void FabricaApuracaoVC::Gravar(const ApuracaoVC* apuracao, pugi::xml_node elemento)
{
    // A null pointer or an object of another class fails both casts and writes nothing.
    if (const auto* real = dynamic_cast<const ApuracaoVCReal*>(apuracao)) {
        AtributosReal().Gravar(*real, elemento);
        // The list is appended as a new child, so the element must be fresh: a second call on the
        // same element would add a second list.
        FabricaColecaoPrazoVC::Gravar(real->GetColecaoPrazoVCReal().GetLista(), elemento.append_child(kPrazosReal));
    } else if (const auto* estrangeira = dynamic_cast<const ApuracaoVCEstrangeira*>(apuracao)) {
        AtributosEstrangeira().Gravar(*estrangeira, elemento);
        FabricaColecaoPrazoVCEstrangeira::Gravar(estrangeira->GetColecaoPrazoVCE().GetLista(),
                                                 elemento.append_child(kPrazosEstrangeira));
    }
}

void FabricaApuracaoVC::Ler(const pugi::xml_node& elemento, ApuracaoVCReal& apuracao)
{
    // A null node leaves the object as it was, defaults included.
    if (!elemento) return;
    AtributosReal().Ler(elemento, apuracao);
    // FilhoOuNovo creates a missing list element, so this read changes the document; the empty
    // element then yields no instalments.
    apuracao.SetColecaoPrazoVCReal(ColecaoPrazoVCReal(FabricaColecaoPrazoVC::Ler(NoXML::FilhoOuNovo(elemento, kPrazosReal))));
}

void FabricaApuracaoVC::Ler(const pugi::xml_node& elemento, ApuracaoVCEstrangeira& apuracao)
{
    if (!elemento) return;
    AtributosEstrangeira().Ler(elemento, apuracao);
    // The foreign computation follows the same pattern with its own container name and collection
    // factory.
    apuracao.SetColecaoPrazoVCE(
        ColecaoPrazoVCEstrangeira(FabricaColecaoPrazoVCEstrangeira::Ler(NoXML::FilhoOuNovo(elemento, kPrazosEstrangeira))));
}
