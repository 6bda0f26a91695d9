/*
 * Keeps one side of the monthly sheet in a cache whose owner is tracked by the root repository per
 * cache kind. Recuperar opens the declaration if needed and loads the cache; Salvar rebuilds the
 * element from the cache and writes the document. Failures are rethrown as repository errors.
 */
#include "store/rendpf/MesesRendPFXML.h"

#include "model/erros/Excecoes.h"
#include "store/comum/RelancarErro.h"
#include "store/rendpf/FabricaColecaoRendimentosPF.h"
#include "store/xml/NoXML.h"

MesesRendPFXML::MesesRendPFXML(std::shared_ptr<IRepositorioKIRUXML> raiz, const DescricaoMesesRendPFXML& descricao)
    : raiz_(std::move(raiz)), d_(descricao)
{
}

std::shared_ptr<ColecaoRendimentosPF> MesesRendPFXML::Recuperar(const IdDeclaracaoPtr& id)
{
    // Another declaration is open, so the cached months belong elsewhere and are dropped before
    // the ownership check.
    if (!raiz_->EhDeclaracaoAberta(id)) cache_.Limpar();
    if (!DetemCache(id)) {
        try {
            if (!raiz_->EhDeclaracaoAberta(id)) raiz_->AbrirDeclaracao(id);
            CarregarCache();
        } catch (...) {
            cache_.Limpar();
            Colecao().GetCPFDependentes().clear();
            raiz_->SetIdDeclaracaoCache(nullptr, d_.tipoCache);
            RelancarErroRepositorio("Repositório XML - Erro recuperando cache local de Rendimentos PF");
        }
    }
    return std::static_pointer_cast<ColecaoRendimentosPF>(cache_.Iterador());
}

void MesesRendPFXML::Salvar(const IdDeclaracaoPtr& id)
{
    // Thrown outside the try, so this message is not replaced by the save error.
    if (!DetemCache(id))
        throw ERepositorioXMLError("Repositório XML - Salvar Rendimentos PF antes de Recuperar Rendimentos PF");
    try {
        const pugi::xml_node raiz = Raiz();
        // The new element gets the months first, then, on the dependants' side, the CPFs after
        // them.
        NoXML::Regravar(raiz, NoXML::Filho(raiz, d_.elemento), d_.elemento, d_.ancora, [&](pugi::xml_node novo) {
            FabricaColecaoRendimentosPF::Gravar(cache_.Mestre(), novo);
            if (d_.comCPFs) FabricaColecaoRendimentosPF::GravarCPFDependentes(Colecao().GetCPFDependentes(), novo);
        });
        raiz_->SalvarDocumentoDeclaracao();
    } catch (...) {
        RelancarErroRepositorio("Repositório XML - Erro salvando Rendimentos PF");
    }
}

bool MesesRendPFXML::DetemCache(const IdDeclaracaoPtr& id) const
{
    // The declaration must be open and own this kind; a null owner means nothing is held.
    if (!raiz_->EhDeclaracaoAberta(id)) return false;
    const IdDeclaracaoPtr dono = raiz_->GetIdDeclaracaoCache(d_.tipoCache);
    return dono && dono->MesmaDeclaracao(*id);
}

void MesesRendPFXML::CarregarCache()
{
    // The owner is set before reading; if reading fails, Recuperar's catch resets it to null.
    raiz_->SetIdDeclaracaoCache(raiz_->GetIdDeclaracaoAberta(), d_.tipoCache);
    try {
        pugi::xml_node raiz = Raiz();
        pugi::xml_node elemento = NoXML::Filho(raiz, d_.elemento);
        if (!elemento) {
            // CarregarCache never writes the document itself; the new element reaches storage when
            // the document is saved, as Salvar does.
            elemento = NoXML::CriarApos(raiz, d_.elemento, d_.ancora);
            FabricaColecaoRendimentosPF::Gravar(FabricaColecaoRendimentosPF::DozeMeses(), elemento);
        }
        cache_.Carregar(FabricaColecaoRendimentosPF::Ler(elemento));
        if (d_.comCPFs) Colecao().GetCPFDependentes() = FabricaColecaoRendimentosPF::LerCPFDependentes(elemento);
    } catch (...) {
        RelancarErroRepositorio("Repositório XML - Erro carregando cache local de Rendimentos PF");
    }
}

pugi::xml_node MesesRendPFXML::Raiz() const
{
    const pugi::xml_node raiz = raiz_->GetDocumentoDeclaracao().Raiz();
    if (!raiz) throw ERepositorioXMLError(std::string("Repositório XML - Documento sem elemento raiz: ") + d_.elemento);
    return raiz;
}

// Like Recuperar's cast, relies on the iterator being the ColecaoRendimentosPF the cache is built
// with.
ColecaoRendimentosPF& MesesRendPFXML::Colecao() const
{
    return static_cast<ColecaoRendimentosPF&>(*cache_.Iterador());
}
