/*
 * Keeps one ResultadoAR per side, slot false for Brazil and slot true for abroad, read from the
 * declaration's rural section and written back on Salvar. Recuperar reuses a slot only when
 * DetemCache confirms it still belongs to the key. Otherwise it opens the declaration and reloads
 * that one side. A failed load resets the side to an empty record, clears both ownership marks and
 * rethrows. Salvar needs an earlier Recuperar for the same key and side, and it rebuilds the
 * section's element from the cached record.
 */
#include "store/rural/RepositorioResultadoARXML.h"

#include <string>

#include "model/erros/Excecoes.h"
#include "model/rural/RegrasAR.h"
#include "store/comum/RelancarErro.h"
#include "store/rural/FabricaAtividadeRural.h"
#include "store/rural/FabricaResultadoAR.h"
#include "store/xml/NoXML.h"

namespace {

// Side label used in every error message of this file.
std::string Nome(bool exterior)
{
    return "Apuração de Resultado Rural " + RegrasAR::Pais(exterior);
}

pugi::xml_node Secao(IRepositorioKIRUXML& raiz, bool exterior)
{
    const pugi::xml_node secao = exterior ? FabricaAtividadeRural::SecaoExterior(raiz) : FabricaAtividadeRural::SecaoBrasil(raiz);
    // A missing section is never created here; it throws, and the callers' catch blocks turn it
    // into a repository error.
    if (!secao) throw ERepositorioXMLError("Repositório XML - Documento sem elemento raiz: " + Nome(exterior));
    return secao;
}

}  // namespace

RepositorioResultadoARXML::RepositorioResultadoARXML(std::shared_ptr<IRepositorioKIRUXML> raiz) : raiz_(std::move(raiz))
{
    // Both slots start as empty records, so cache_ never holds null. At this point the registry
    // pointers are still null, because the setters can only run after construction.
    for (auto& resultado : cache_) resultado = NovoResultado(nullptr);
}

ResultadoAR* RepositorioResultadoARXML::Recuperar(const IdDeclaracaoPtr& id, bool exterior)
{
    if (!DetemCache(id, exterior)) {
        try {
            raiz_->AbrirDeclaracao(id);
            CarregarCache(exterior);
        } catch (...) {
            // The slot and both ownership marks are reset, so the next Recuperar retries the load
            // instead of reusing a half-read record.
            cache_[exterior] = NovoResultado(nullptr);
            dono_[exterior].reset();
            raiz_->SetIdDeclaracaoCache(nullptr, TipoCache(exterior));
            RelancarErroRepositorio("Repositório XML - Erro recuperando cache local de " + Nome(exterior));
        }
    }
    // Recorded only for GetTipoCache; the other side's slot is left as it is.
    exterior_ = exterior;
    return cache_[exterior].get();
}

void RepositorioResultadoARXML::Salvar(const IdDeclaracaoPtr& id, bool exterior)
{
    // Saving needs a record read for this same declaration and side, so Salvar cannot write a
    // stale or default record.
    if (!DetemCache(id, exterior))
        throw ERepositorioXMLError("Repositório XML - Salvar " + Nome(exterior) + " antes de Recuperar " + Nome(exterior));
    try {
        const pugi::xml_node secao = Secao(*raiz_, exterior);
        // The ResultadoAR element is rebuilt from the cached record, and the lambda fills the new
        // node.
        NoXML::Regravar(secao, NoXML::Filho(secao, FabricaResultadoAR::Elemento), FabricaResultadoAR::Elemento, "",
                        [&](pugi::xml_node novo) { FabricaResultadoAR::Gravar(cache_[exterior].get(), novo); });
        raiz_->SalvarDocumentoDeclaracao();
    } catch (...) {
        RelancarErroRepositorio("Repositório XML - Erro salvando " + Nome(exterior));
    }
}

bool RepositorioResultadoARXML::DetemCache(const IdDeclaracaoPtr& id, bool exterior) const
{
    // Three checks must all pass: the declaration is open, this side was read for it, and the root
    // still names it as owner of the side's cache kind. If the root's owner has changed, the next
    // Recuperar reloads.
    if (!raiz_->EhDeclaracaoAberta(id) || !dono_[exterior] || !dono_[exterior]->MesmaDeclaracao(*id)) return false;
    const IdDeclaracaoPtr dono = raiz_->GetIdDeclaracaoCache(TipoCache(exterior));
    return dono && dono->MesmaDeclaracao(*id);
}

// A record missing from the section is created empty in place, after RDsAR.
void RepositorioResultadoARXML::CarregarCache(bool exterior)
{
    const IdDeclaracaoPtr aberta = raiz_->GetIdDeclaracaoAberta();
    // Ownership is claimed before reading; if the read throws, Recuperar's catch clears it again.
    raiz_->SetIdDeclaracaoCache(aberta, TipoCache(exterior));
    const pugi::xml_node secao = Secao(*raiz_, exterior);
    pugi::xml_node elemento = NoXML::Filho(secao, FabricaResultadoAR::Elemento);
    if (!elemento) elemento = NoXML::CriarApos(secao, FabricaResultadoAR::Elemento, "RDsAR");
    cache_[exterior] = NovoResultado(FabricaResultadoAR::Ler(elemento));
    dono_[exterior] = aberta;
}

std::unique_ptr<ResultadoAR> RepositorioResultadoARXML::NovoResultado(std::unique_ptr<ResultadoAR> resultado) const
{
    // A null argument stands for an empty record; both registries are attached in every case.
    if (!resultado) resultado = std::make_unique<ResultadoAR>();
    resultado->SetCadastroReceitasDespesasAR(receitasDespesas_);
    resultado->SetCadastroReceitasDespesasExteriorAR(receitasDespesasExterior_);
    return resultado;
}
