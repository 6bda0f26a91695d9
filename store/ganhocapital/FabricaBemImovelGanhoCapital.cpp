/*
 * Maps a real-estate asset to and from its XML element. A static attribute map joins the asset's
 * own attributes to the common block of FabricaBemGanhoCapital. The ColecaoReducao child goes
 * through the Reducao collection mapper, and the months go through FabricaBemGanhoCapital. Gravar
 * and Ler take the same steps in the same order: reductions, then attributes, then months.
 */
#include "store/ganhocapital/FabricaBemImovelGanhoCapital.h"

#include "store/ganhocapital/FabricaBemGanhoCapital.h"
#include "store/ganhocapital/FabricaReducaoImovelGanhoCapital.h"
#include "store/xml/NoXML.h"

namespace {

// Child tag of the reduction lines; Gravar appends it and Ler looks it up under the same name.
const char* const kReducoes = "ColecaoReducao";

}  // namespace

const MapaXML<BemImovelGanhoCapital>& FabricaBemImovelGanhoCapital::Atributos()
{
    using B = BemImovelGanhoCapital;
    using Mapa = MapaXML<B>;
    // The map is built on the first call and never deleted, so the returned reference stays valid
    // for the rest of the program, static destruction included.
    static const Mapa& mapa = *new Mapa(Mapa::Juntar({
        {Mapa::Numero("CustoPermuta", &B::GetCustoPermuta, &B::SetCustoPermuta),
         Mapa::Numero("TotalReducaoDiferida", &B::GetTotalReducaoDiferida, &B::SetTotalReducaoDiferida),
         Mapa::Texto("EnderecoLogradouro", &B::GetEnderecoLogradouro, &B::SetEnderecoLogradouro),
         Mapa::Texto("EnderecoNumero", &B::GetEnderecoNumero, &B::SetEnderecoNumero),
         Mapa::Texto("EnderecoComplemento", &B::GetEnderecoComplemento, &B::SetEnderecoComplemento),
         Mapa::Texto("EnderecoBairro", &B::GetEnderecoBairro, &B::SetEnderecoBairro),
         Mapa::Texto("EnderecoCEP", &B::GetEnderecoCEP, &B::SetEnderecoCEP),
         Mapa::Texto("EnderecoMunicipio", &B::GetEnderecoMunicipio, &B::SetEnderecoMunicipio),
         Mapa::Texto("EnderecoUF", &B::GetEnderecoUF, &B::SetEnderecoUF),
         Mapa::Booleano("IndRedAmpliacaoReforma", &B::GetIndRedAmpliacaoReforma, &B::SetIndRedAmpliacaoReforma),
         Mapa::Booleano("IndRedAquisParcelada", &B::GetIndRedAquisParcelada, &B::SetIndRedAquisParcelada),
         Mapa::Booleano("IndPropriedadeOutroImov", &B::GetIndPropriedadeOutroImov, &B::SetIndPropriedadeOutroImov),
         Mapa::Booleano("IndOutraAlienacao", &B::GetIndOutraAlienacao, &B::SetIndOutraAlienacao),
         Mapa::Booleano("IndUnicoImovel", &B::GetIndUnicoImovel, &B::SetIndUnicoImovel),
         Mapa::Booleano("IndFichaReducao", &B::GetIndFichaReducao, &B::SetIndFichaReducao),
         Mapa::Booleano("IndReducaoUnica", &B::GetIndReducaoUnica, &B::SetIndReducaoUnica),
         Mapa::Numero("Resultado3", &B::GetResultado3, &B::SetResultado3),
         Mapa::Data("DataAquisicao", &B::GetDataAquisicao, &B::SetDataAquisicao),
         Mapa::Texto("DescricaoOperacao", &B::GetDescricaoOperacao, &B::SetDescricaoOperacao)},
        Mapa::Herdados(FabricaBemGanhoCapital::AtributosComuns()),
    }));
    return mapa;
}

void FabricaBemImovelGanhoCapital::Gravar(const BemImovelGanhoCapital* bem, pugi::xml_node elemento)
{
    // A null asset leaves the caller's element empty; this is how the repository's GravarItem
    // writes an asset of another class.
    if (!bem) return;
    // The reductions child is appended before GravarMeses runs, so ColecaoCPGC stays the element's
    // last child.
    FabricaColecaoReducaoImovelGanhoCapital::Gravar(bem->GetColecaoReducao().GetLista(), elemento.append_child(kReducoes));
    Atributos().Gravar(*bem, elemento);
    FabricaBemGanhoCapital::GravarMeses(*bem, elemento);
}

std::unique_ptr<BemImovelGanhoCapital> FabricaBemImovelGanhoCapital::Ler(const pugi::xml_node& elemento)
{
    auto bem = std::make_unique<BemImovelGanhoCapital>();
    // A null node gives a default asset rather than a null pointer.
    if (!elemento) return bem;
    bem->SetColecaoReducao(
        ColecaoReducaoImovelGanhoCapital(FabricaColecaoReducaoImovelGanhoCapital::Ler(NoXML::Filho(elemento, kReducoes))));
    Atributos().Ler(elemento, *bem);
    FabricaBemGanhoCapital::LerMeses(elemento, *bem);
    return bem;
}
