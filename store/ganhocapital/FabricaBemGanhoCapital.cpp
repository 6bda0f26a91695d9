/*
 * Gives the capital-gain asset factory its table of common fields, plus two hooks that move the
 * asset's monthly term-sale collection to and from a child element through the collection factory.
 * The table covers acquirer data, card flags, the sale date, amounts and the item number. The
 * months are a nested collection rather than table entries, so they are written and read apart
 * from the table.
 */
#include "store/ganhocapital/FabricaBemGanhoCapital.h"

#include "store/ganhocapital/FabricaColecaoCalculoPrazoGanhoCapital.h"
#include "store/xml/NoXML.h"

const MapaXML<BemGanhoCapital>& FabricaBemGanhoCapital::AtributosComuns()
{
    using B = BemGanhoCapital;
    using Mapa = MapaXML<B>;
    // Built on the first call and never deleted, so the reference stays valid during static
    // destruction.
    static const Mapa& mapa = *new Mapa{
        Mapa::Texto("CGCCPFAdquirente", &B::GetCGCCPFAdquirente, &B::SetCGCCPFAdquirente),
        Mapa::Texto("NomeAdquirente", &B::GetNomeAdquirente, &B::SetNomeAdquirente),
        Mapa::Booleano("IndFichaIdentif", &B::GetIndFichaIdentif, &B::SetIndFichaIdentif),
        Mapa::Booleano("IndFichaCalculo", &B::GetIndFichaCalculo, &B::SetIndFichaCalculo),
        Mapa::Booleano("IndFichaPrazo", &B::GetIndFichaPrazo, &B::SetIndFichaPrazo),
        Mapa::Booleano("IndFichaApuracao", &B::GetIndFichaApuracao, &B::SetIndFichaApuracao),
        Mapa::Booleano("IndConjuntoBensBaixoVlr", &B::GetIndConjuntoBensBaixoVlr, &B::SetIndConjuntoBensBaixoVlr),
        Mapa::Booleano("IndAlienacaoPrazo", &B::GetIndAlienacaoPrazo, &B::SetIndAlienacaoPrazo),
        Mapa::Booleano("IndBemIsentoPeqValor", &B::GetIndBemIsentoPeqValor, &B::SetIndBemIsentoPeqValor),
        Mapa::Data("DataAlienacao", &B::GetDataAlienacao, &B::SetDataAlienacao),
        Mapa::Numero("Alienacao", &B::GetAlienacao, &B::SetAlienacao),
        Mapa::Numero("Custo", &B::GetCusto, &B::SetCusto),
        Mapa::Numero("Resultado1", &B::GetResultado1, &B::SetResultado1),
        Mapa::Numero("GanhoCapital", &B::GetGanhoCapital, &B::SetGanhoCapital),
        Mapa::Numero("ImpostoDevido", &B::GetImpostoDevido, &B::SetImpostoDevido),
        Mapa::Numero("Isento", &B::GetIsento, &B::SetIsento),
        Mapa::Numero("Exclusivo", &B::GetExclusivo, &B::SetExclusivo),
        Mapa::Numero("ImpostoPago", &B::GetImpostoPago, &B::SetImpostoPago),
        Mapa::Numero("TotalRecebidoPrazo", &B::GetTotalRecebidoPrazo, &B::SetTotalRecebidoPrazo),
        Mapa::Texto("DescricaoBem", &B::GetDescricaoBem, &B::SetDescricaoBem),
        Mapa::Inteiro("NumeroItem", &B::GetNumeroItem, &B::SetNumeroItem),
        Mapa::Numero("Resultado2", &B::GetResultado2, &B::SetResultado2),
    };
    return mapa;
}

void FabricaBemGanhoCapital::GravarMeses(const BemGanhoCapital& bem, pugi::xml_node elemento)
{
    // A new child is appended on every call, so the element passed in should not already hold one.
    FabricaColecaoCalculoPrazoGanhoCapital::Gravar(bem.GetColecaoCPGC(),
                                                   elemento.append_child(FabricaColecaoCalculoPrazoGanhoCapital::Elemento));
}

void FabricaBemGanhoCapital::LerMeses(const pugi::xml_node& elemento, BemGanhoCapital& bem)
{
    // Replaces the asset's whole collection with what was read. The child is found by the same
    // element name GravarMeses writes, so the two calls round-trip.
    bem.SetColecaoCPGC(
        FabricaColecaoCalculoPrazoGanhoCapital::Ler(NoXML::Filho(elemento, FabricaColecaoCalculoPrazoGanhoCapital::Elemento)));
}
