/*
 * Writes and reads one operation element. Writing dispatches on the object's class, and reading
 * dispatches on the kind the caller passes. Kinds 0 and 1 hand their attributes and instalments to
 * FabricaApuracaoVC, because those operation classes are computations themselves, and then add
 * IdentificacaoVC. The mixed kind nests two computations and a tax list. Especie extends the
 * NumeroItem map with its own values and a sales list. Readers fetch every child with FilhoOuNovo,
 * so reading a document that lacks a child adds that child empty.
 */
#include "store/variacaocambial/FabricaVariacaoCambial.h"

#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"
#include "store/variacaocambial/FabricaApuracaoVC.h"
#include "store/variacaocambial/FabricaCustoAlienacaoEspecie.h"
#include "store/variacaocambial/FabricaIdentificacaoVC.h"
#include "store/variacaocambial/FabricaImpostoConsolidadoMistoVC.h"
#include "store/xml/NoXML.h"

namespace {

// Child element names; kIdentificacao matches FabricaIdentificacaoVC::Elemento.
const char* const kIdentificacao = "IdentificacaoVC";
const char* const kApuracaoReal = "ApuracaoReal";
const char* const kApuracaoEstrangeira = "ApuracaoEstrangeira";
const char* const kImpostos = "ColecaoICM";
const char* const kCustos = "ColecaoCAE";

}  // namespace

// NumeroItem from the base map comes first, then country, currency, gain and tax, in that order.
const MapaXML<Especie>& FabricaVariacaoCambial::AtributosEspecie()
{
    using E = Especie;
    using Mapa = MapaXML<E>;
    static const Mapa& mapa = *new Mapa(Mapa::Juntar({
        Mapa::Herdados(FabricaVariacaoCambial::Atributos()),
        {Mapa::Texto("NomePais", &E::GetNomePais, &E::SetNomePais),
         Mapa::Texto("NomeMoeda", &E::GetNomeMoeda, &E::SetNomeMoeda),
         Mapa::Numero("GanhoCapital", &E::GetGanhoCapital, &E::SetGanhoCapital),
         Mapa::Numero("Imposto", &E::GetImposto, &E::SetImposto)},
    }));
    return mapa;
}

namespace {

void GravarIdentificacao(const IdentificacaoVC& identificacao, pugi::xml_node pai)
{
    // The identification goes into a new child appended after whatever the element already holds.
    FabricaIdentificacaoVC::Gravar(&identificacao, pai.append_child(kIdentificacao));
}

IdentificacaoVC LerIdentificacao(const pugi::xml_node& pai)
{
    // A missing child is created first, so Ler always receives a node, and the result is returned
    // by value.
    return *FabricaIdentificacaoVC::Ler(NoXML::FilhoOuNovo(pai, kIdentificacao));
}

void GravarMista(const VariacaoCambialMista& mista, pugi::xml_node elemento)
{
    // The mixed operation writes only NumeroItem on its own element; everything else lives in
    // children.
    FabricaVariacaoCambial::Atributos().Gravar(mista, elemento);
    GravarIdentificacao(mista.GetIdentificacaoVC(), elemento);
    // FabricaApuracaoVC picks its map from the dynamic class of each computation, not from the
    // child name.
    FabricaApuracaoVC::Gravar(&mista.GetApuracaoReal(), elemento.append_child(kApuracaoReal));
    FabricaApuracaoVC::Gravar(&mista.GetApuracaoEstrangeira(), elemento.append_child(kApuracaoEstrangeira));
    FabricaColecaoImpostoConsolidadoMistoVC::Gravar(mista.GetColecaoICM().GetLista(), elemento.append_child(kImpostos));
}

std::unique_ptr<VariacaoCambialMista> LerMista(const pugi::xml_node& elemento)
{
    auto mista = std::make_unique<VariacaoCambialMista>();
    FabricaVariacaoCambial::Atributos().Ler(elemento, *mista);
    mista->SetIdentificacaoVC(LerIdentificacao(elemento));
    // Each computation is filled in place through the reference the getter returns.
    FabricaApuracaoVC::Ler(NoXML::FilhoOuNovo(elemento, kApuracaoReal), mista->GetApuracaoReal());
    FabricaApuracaoVC::Ler(NoXML::FilhoOuNovo(elemento, kApuracaoEstrangeira), mista->GetApuracaoEstrangeira());
    // A missing ColecaoICM element is created and reads as an empty tax list.
    mista->SetColecaoICM(
        ColecaoImpostoConsolidadoMistoVC(FabricaColecaoImpostoConsolidadoMistoVC::Ler(NoXML::FilhoOuNovo(elemento, kImpostos))));
    return mista;
}

void GravarEspecie(const Especie& especie, pugi::xml_node elemento)
{
    FabricaVariacaoCambial::AtributosEspecie().Gravar(especie, elemento);
    FabricaColecaoCustoAlienacaoEspecie::Gravar(especie.GetColecaoCAE().GetLista(), elemento.append_child(kCustos));
}

std::unique_ptr<Especie> LerEspecie(const pugi::xml_node& elemento)
{
    auto especie = std::make_unique<Especie>();
    FabricaVariacaoCambial::AtributosEspecie().Ler(elemento, *especie);
    especie->SetColecaoCAE(
        ColecaoCustoAlienacaoEspecie(FabricaColecaoCustoAlienacaoEspecie::Ler(NoXML::FilhoOuNovo(elemento, kCustos))));
    return especie;
}

// Kinds 0 and 1: the operation is its own computation, followed by its identification.
template <typename Operacao>
std::unique_ptr<Operacao> LerComApuracao(const pugi::xml_node& elemento)
{
    auto operacao = std::make_unique<Operacao>();
    // The attributes and the instalment container are read from the operation element itself, not
    // from a child.
    FabricaApuracaoVC::Ler(elemento, *operacao);
    operacao->SetIdentificacaoVC(LerIdentificacao(elemento));
    return operacao;
}

}  // namespace

const MapaXML<VariacaoCambial>& FabricaVariacaoCambial::Atributos()
{
    using Mapa = MapaXML<VariacaoCambial>;
    static const Mapa& mapa = *new Mapa{
        Mapa::Inteiro("NumeroItem", &VariacaoCambial::GetNumeroItem, &VariacaoCambial::SetNumeroItem),
    };
    return mapa;
}

void FabricaVariacaoCambial::Gravar(const VariacaoCambial* operacao, pugi::xml_node elemento)
{
    // The classes are checked in order. A non-null object of any other class still gets
    // NumeroItem, and null writes nothing.
    if (const auto* reais = dynamic_cast<const VariacaoCambialReais*>(operacao)) {
        FabricaApuracaoVC::Gravar(reais, elemento);
        GravarIdentificacao(reais->GetIdentificacaoVC(), elemento);
    } else if (const auto* estrangeira = dynamic_cast<const VariacaoCambialMEstrangeira*>(operacao)) {
        FabricaApuracaoVC::Gravar(estrangeira, elemento);
        GravarIdentificacao(estrangeira->GetIdentificacaoVC(), elemento);
    } else if (const auto* mista = dynamic_cast<const VariacaoCambialMista*>(operacao)) {
        GravarMista(*mista, elemento);
    } else if (const auto* especie = dynamic_cast<const Especie*>(operacao)) {
        GravarEspecie(*especie, elemento);
    } else if (operacao) {
        Atributos().Gravar(*operacao, elemento);
    }
}

std::unique_ptr<VariacaoCambial> FabricaVariacaoCambial::Ler(const pugi::xml_node& elemento, int tipo)
{
    switch (tipo) {
    // For example, a Variacao found under REAIS is read with kind 0 into a VariacaoCambialReais,
    // taking its instalments from ColecaoPrazoVCReal.
    case 0: return LerComApuracao<VariacaoCambialReais>(elemento);
    case 1: return LerComApuracao<VariacaoCambialMEstrangeira>(elemento);
    case 2: return LerMista(elemento);
    // Any other value, such as 3 or -1, reads an Especie.
    default: return LerEspecie(elemento);
    }
}
