/*
 * Finds or builds the two rural-activity sections under the declaration root. ObterElemento looks
 * a section up by name. When it is missing, it inserts the section after its predecessor and fills
 * it with empty containers and pre-written fixed rows. SecaoBrasil and SecaoExterior are the
 * parent lookups handed to the rural repositories.
 */
#include "store/rural/FabricaAtividadeRural.h"

#include "model/rural/rebanho/RebanhoAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "store/rural/FabricaRebanhoAR.h"
#include "store/rural/FabricaReceitaDespesaAR.h"
#include "store/rural/FabricaResultadoAR.h"
#include "store/xml/NoXML.h"

pugi::xml_node FabricaAtividadeRural::ObterElemento(const DocumentoXML& documento, bool exterior)
{
    const pugi::xml_node raiz = documento.Raiz();
    if (!raiz) return {};
    const pugi::xml_node secao = NoXML::Filho(raiz, Nome(exterior));
    if (secao) return secao;
    // Brazil goes after RendImpostoPago, and abroad goes after the Brazil section.
    const pugi::xml_node nova = NoXML::CriarApos(raiz, Nome(exterior), exterior ? Brasil : "RendImpostoPago");
    // Only a new section is filled; an existing one is returned as found, even when it lacks
    // children.
    Preencher(nova, exterior);
    return nova;
}

pugi::xml_node FabricaAtividadeRural::SecaoBrasil(IRepositorioKIRUXML& raiz)
{
    return ObterElemento(raiz.GetDocumentoDeclaracao(), false);
}

pugi::xml_node FabricaAtividadeRural::SecaoExterior(IRepositorioKIRUXML& raiz)
{
    // The result is discarded: this call only ensures the Brazil section exists, so the abroad one
    // has its anchor.
    ObterElemento(raiz.GetDocumentoDeclaracao(), false);
    return ObterElemento(raiz.GetDocumentoDeclaracao(), true);
}

void FabricaAtividadeRural::Preencher(pugi::xml_node secao, bool exterior)
{
    secao.append_child("IdsAR");
    pugi::xml_node rebanhos = secao.append_child("RebanhosAR");
    RebanhoAR rebanho;
    // One default-constructed row is reused with only its code changed, so codes 1 to Especies are
    // written with the other values left as constructed.
    for (int32_t codigo = 1; codigo <= FabricaRebanhoAR::Especies; ++codigo) {
        rebanho.SetCodigo(codigo);
        FabricaRebanhoAR::Gravar(&rebanho, rebanhos.append_child(FabricaRebanhoAR::Elemento));
    }
    secao.append_child("BensAR");
    secao.append_child("DividasAR");
    pugi::xml_node receitasDespesas = secao.append_child("RDsAR");
    // Abroad rows are one per country and start empty; Brazil gets months 1 to 12 written up
    // front.
    if (!exterior) {
        ReceitaDespesaAR mes;
        for (int32_t numero = 1; numero <= FabricaReceitaDespesaAR::Meses; ++numero) {
            mes.SetMes(numero);
            FabricaReceitaDespesaAR::Gravar(&mes, receitasDespesas.append_child(FabricaReceitaDespesaAR::Elemento));
        }
    }
    // ResultadoAR is appended bare, with no attributes written.
    secao.append_child(FabricaResultadoAR::Elemento);
}
