#include "store/raiz/EsqueletoDeclaracao.h"

#include <initializer_list>
#include <string>

#include "model/identificacao/Contribuinte.h"
#include "store/comum/ValorXML.h"
#include "store/identificacao/FabricaContribuinte.h"
#include "store/indice/FabricaIdDeclaracao.h"
#include "store/xml/NoXML.h"

namespace {

// An element with an integer attribute followed by amounts of 0.
pugi::xml_node Linha(pugi::xml_node pai, const char* nome, const char* chave, int valor,
                     std::initializer_list<const char*> valores)
{
    pugi::xml_node linha = pai.append_child(nome);
    NoXML::DefinirAtributo(linha, chave, ValorXML::Inteiro(valor));
    for (const char* atributo : valores) NoXML::DefinirAtributo(linha, atributo, ValorXML::Numero(0));
    return linha;
}

}  // namespace

void EsqueletoDeclaracao::Escrever(DocumentoXML& documento, const IdDeclaracao& id)
{
    documento.Novo("Declaracao");
    pugi::xml_node raiz = documento.Raiz();
    raiz.append_child("DadosDeclaracao");
    FabricaIdDeclaracao::Gravar(&id, raiz.append_child("IdDeclaracao"));
    const Contribuinte contribuinte;
    FabricaContribuinte::Gravar(&contribuinte, raiz.append_child("Contribuinte"));

    pugi::xml_node rendsPJ = raiz.append_child("RendsPJ");
    rendsPJ.append_child("Titular");
    rendsPJ.append_child("Dependente");

    pugi::xml_node rendsPF = raiz.append_child("RendsPF");
    for (int mes = 1; mes <= 12; ++mes)
        Linha(rendsPF, "RendimentoPFExterior", "Mes", mes,
              {"RendPF", "RendExterior", "PrevidenciaOficial", "DeducaoDependentes", "PensaoAlimenticia", "LivroCaixa",
               "CarneLeao"});

    for (const char* nome : {"RendimentosIsento", "RendTribExclusiva", "Dependentes", "Pagamentos", "Bens", "Dividas",
                             "Inventariante"})
        raiz.append_child(nome);

    pugi::xml_node rendaVariaveis = raiz.append_child("RendaVariaveis");
    for (int mes = 1; mes <= 12; ++mes) {
        pugi::xml_node rendaVariavel =
            Linha(rendaVariaveis, "RendaVariavel", "Mes", mes,
                  {"IRFonteDayTradeMes", "IRFonteDayTradeAnteriorJaneiro", "ImpostoPago",
                   "ResultNegAteMesAnteriorOpComuns", "ResultNegAteMesAnteriorOpDayTrade"});
        rendaVariavel.append_child("GCComuns");
        rendaVariavel.append_child("GCDayTrade");
    }

    raiz.append_child("Procurador");
    raiz.append_child("RendImpostoPago");
    EscreverAtividadeRural(raiz.append_child("ATIVIDADERURAL_BRASIL"), false);
    EscreverAtividadeRural(raiz.append_child("ATIVIDADERURAL_EXTERIOR"), true);
}

void EsqueletoDeclaracao::EscreverAtividadeRural(pugi::xml_node secao, bool exterior)
{
    secao.append_child("IdsAR");
    pugi::xml_node rebanhos = secao.append_child("RebanhosAR");
    for (int codigo = 1; codigo <= 5; ++codigo) {
        pugi::xml_node rebanho = rebanhos.append_child("RebanhoAR");
        NoXML::DefinirAtributo(rebanho, "Pais", "");
        NoXML::DefinirAtributo(rebanho, "Codigo", ValorXML::Inteiro(codigo));
        for (const char* atributo : {"EstoqueInicial", "Aquisicoes", "Nascidos", "ConsumosPerdas", "Vendas"})
            NoXML::DefinirAtributo(rebanho, atributo, ValorXML::Numero(0));
    }
    secao.append_child("BensAR");
    secao.append_child("DividasAR");
    pugi::xml_node receitasDespesas = secao.append_child("RDsAR");
    if (!exterior)
        for (int mes = 1; mes <= 12; ++mes)
            Linha(receitasDespesas, "RDAR", "Mes", mes, {"ReceitaBrutaMensal", "DespesaCusteioInvestimento"});
    secao.append_child("ResultadoAR");
}
