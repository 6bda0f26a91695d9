/*
 * Writes a new declaration's skeleton by appending each element under the root in call order. The
 * sequence of calls therefore fixes the document's layout. Month rows come from one helper, which
 * starts every amount at zero.
 */
#include "store/raiz/EsqueletoDeclaracao.h"

#include <initializer_list>
#include <string>

#include "model/identificacao/Contribuinte.h"
#include "store/comum/ValorXML.h"
#include "store/identificacao/FabricaContribuinte.h"
#include "store/indice/FabricaIdDeclaracao.h"
#include "store/rural/FabricaAtividadeRural.h"
#include "store/xml/NoXML.h"

namespace {

// An element with an integer attribute followed by amounts of 0.
pugi::xml_node Linha(pugi::xml_node pai, const char* nome, const char* chave, int valor,
                     std::initializer_list<const char*> valores)
{
    // Rows are appended, so callers get ascending months only by calling in month order.
    pugi::xml_node linha = pai.append_child(nome);
    NoXML::DefinirAtributo(linha, chave, ValorXML::Inteiro(valor));
    // Every listed amount is written as 0, not left out, so each month row carries the same
    // attribute set from the start.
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
    // A default-built taxpayer gives Contribuinte its initial attributes instead of a bare
    // element.
    const Contribuinte contribuinte;
    FabricaContribuinte::Gravar(&contribuinte, raiz.append_child("Contribuinte"));

    pugi::xml_node rendsPJ = raiz.append_child("RendsPJ");
    rendsPJ.append_child("Titular");
    rendsPJ.append_child("Dependente");

    pugi::xml_node rendsPF = raiz.append_child("RendsPF");
    // Twelve rows with Mes set to 1 through 12, in that order.
    for (int mes = 1; mes <= 12; ++mes)
        Linha(rendsPF, "RendimentoPFExterior", "Mes", mes,
              {"RendPF", "RendExterior", "PrevidenciaOficial", "DeducaoDependentes", "PensaoAlimenticia", "LivroCaixa",
               "CarneLeao"});

    // Appended in list order, which keeps Inventariante directly after Dividas.
    for (const char* nome : {"RendimentosIsento", "RendTribExclusiva", "Dependentes", "Pagamentos", "Bens", "Dividas",
                             "Inventariante"})
        raiz.append_child(nome);

    pugi::xml_node rendaVariaveis = raiz.append_child("RendaVariaveis");
    for (int mes = 1; mes <= 12; ++mes) {
        pugi::xml_node rendaVariavel =
            Linha(rendaVariaveis, "RendaVariavel", "Mes", mes,
                  {"IRFonteDayTradeMes", "IRFonteDayTradeAnteriorJaneiro", "ImpostoPago",
                   "ResultNegAteMesAnteriorOpComuns", "ResultNegAteMesAnteriorOpDayTrade"});
        // The children go in after the month's attributes are set.
        rendaVariavel.append_child("GCComuns");
        rendaVariavel.append_child("GCDayTrade");
    }

    raiz.append_child("Procurador");
    raiz.append_child("RendImpostoPago");
    // Called with false, then true, so both rural sections get created, one per flag value.
    FabricaAtividadeRural::ObterElemento(documento, false);
    FabricaAtividadeRural::ObterElemento(documento, true);
}
