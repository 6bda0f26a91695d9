/*
 * Maps a share-holding to and from its PS element, with the same steps on both sides. First come
 * the cost-sheet lines (ColecaoPACGC) and the acquisition costs (ColecaoCAGC), each through its
 * collection mapper. Next come the attributes, from one static map that joins the five own
 * attributes to the common block. Last come the months, through FabricaBemGanhoCapital.
 */
#include "store/ganhocapital/FabricaBemParticipacaoSocietariaGanhoCapital.h"

#include "store/ganhocapital/FabricaBemGanhoCapital.h"
#include "store/ganhocapital/FabricaCustoAquisicaoParticipacaoSocietaria.h"
#include "store/ganhocapital/FabricaPlanilhaApuracaoCusto.h"
#include "store/xml/NoXML.h"

namespace {

// Child tags of the cost sheet and of the acquisition costs; Gravar appends them and Ler finds
// them by the same names.
const char* const kPlanilha = "ColecaoPACGC";
const char* const kCustos = "ColecaoCAGC";

}  // namespace

const MapaXML<BemParticipacaoSocietariaGanhoCapital>& FabricaBemParticipacaoSocietariaGanhoCapital::Atributos()
{
    using B = BemParticipacaoSocietariaGanhoCapital;
    using Mapa = MapaXML<B>;
    static const Mapa& mapa = *new Mapa(Mapa::Juntar({
        {Mapa::Texto("CNPJSociedade", &B::GetCNPJSociedade, &B::SetCNPJSociedade),
         Mapa::Texto("NomeSociedade", &B::GetNomeSociedade, &B::SetNomeSociedade),
         Mapa::Texto("CidadeSociedade", &B::GetCidadeSociedade, &B::SetCidadeSociedade),
         Mapa::Texto("SiglaUF", &B::GetSiglaUF, &B::SetSiglaUF),
         Mapa::Booleano("IndFichaCusto", &B::GetIndFichaCusto, &B::SetIndFichaCusto)},
        Mapa::Herdados(FabricaBemGanhoCapital::AtributosComuns()),
    }));
    return mapa;
}

void FabricaBemParticipacaoSocietariaGanhoCapital::Gravar(const BemParticipacaoSocietariaGanhoCapital* bem,
                                                          pugi::xml_node elemento)
{
    // A null asset writes nothing and leaves the element empty.
    if (!bem) return;
    // Both collections are appended ahead of GravarMeses, PACGC first and then CAGC, so
    // ColecaoCPGC stays the last child.
    FabricaColecaoPlanilhaApuracaoCustoGanhoCapital::Gravar(bem->GetColecaoPACGC().GetLista(), elemento.append_child(kPlanilha));
    FabricaColecaoCustoAquisicaoGanhoCapital::Gravar(bem->GetColecaoCAGC().GetLista(), elemento.append_child(kCustos));
    Atributos().Gravar(*bem, elemento);
    FabricaBemGanhoCapital::GravarMeses(*bem, elemento);
}

std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> FabricaBemParticipacaoSocietariaGanhoCapital::Ler(
    const pugi::xml_node& elemento)
{
    auto bem = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    // A null node yields a default share-holding with its collections as constructed.
    if (!elemento) return bem;
    bem->SetColecaoPACGC(ColecaoPlanilhaApuracaoCustoGanhoCapital(
        FabricaColecaoPlanilhaApuracaoCustoGanhoCapital::Ler(NoXML::Filho(elemento, kPlanilha))));
    bem->SetColecaoCAGC(
        ColecaoCustoAquisicaoGanhoCapital(FabricaColecaoCustoAquisicaoGanhoCapital::Ler(NoXML::Filho(elemento, kCustos))));
    Atributos().Ler(elemento, *bem);
    FabricaBemGanhoCapital::LerMeses(elemento, *bem);
    return bem;
}
