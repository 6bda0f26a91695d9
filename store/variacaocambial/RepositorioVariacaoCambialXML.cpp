/*
 * Serves a declaration's exchange-variation operations and statement totals from the separate
 * document that the root repository holds. Each read or insert first opens the declaration, then
 * finds the container for the kind under the root, creating it if missing. Methods that do not
 * read first require the declaration to be open already. Incluir only marks the document changed,
 * while SalvarTransportes and Salvar write it through the root. Failures inside try blocks are
 * rethrown as repository errors, each with its own message.
 */
#include "store/variacaocambial/RepositorioVariacaoCambialXML.h"

#include <string>

#include "model/comum/TArqTools.h"
#include "model/erros/Excecoes.h"
#include "model/variacaocambial/ColecaoVariacaoCambial.h"
#include "store/comum/RecarregarDocumento.h"
#include "store/comum/RelancarErro.h"
#include "store/variacaocambial/FabricaColecaoVariacaoCambial.h"
#include "store/variacaocambial/FabricaTransportesVariacaoCambial.h"
#include "store/xml/NoXML.h"

namespace {

const char* const kRaiz = "VariacaoCambial";
const char* const kTransportes = "TransportesVC";

}  // namespace

RepositorioVariacaoCambialXML::RepositorioVariacaoCambialXML(std::shared_ptr<IRepositorioKIRUXML> raiz)
    : raiz_(std::move(raiz))
{
}

// An unknown kind gives null, which ContainerDoTipo turns into EIndiceInvalido.
const char* RepositorioVariacaoCambialXML::Container(int tipo)
{
    switch (tipo) {
    case TipoVariacaoCambial::Reais: return "REAIS";
    case TipoVariacaoCambial::MEstrangeira: return "ESTRANGEIRAS";
    case TipoVariacaoCambial::Mista: return "MISTAS";
    case TipoVariacaoCambial::Especie: return "ESPECIES";
    }
    return nullptr;
}

pugi::xml_node RepositorioVariacaoCambialXML::Raiz()
{
    // Root element of the exchange-variation document, not of the declaration document.
    const pugi::xml_node raiz = raiz_->GetDocumentoVariacaoCambial().Raiz();
    if (!raiz) throw ERepositorioXMLError("Repositório XML - Documento sem elemento raiz: VariacaoCambial");
    return raiz;
}

pugi::xml_node RepositorioVariacaoCambialXML::ContainerDoTipo(int tipo)
{
    const char* nome = Container(tipo);
    if (!nome) throw EIndiceInvalido("Tipo de variação cambial inválido: " + std::to_string(tipo));
    // A missing container is created, so an empty kind reads as an empty list.
    return NoXML::FilhoOuNovo(Raiz(), nome);
}

void RepositorioVariacaoCambialXML::ExigirAberta(const IdDeclaracaoPtr& id, const char* mensagem) const
{
    if (!raiz_->EhDeclaracaoAberta(id)) throw ERepositorioXMLError(mensagem);
}

std::shared_ptr<IIteratorVariacaoCambial> RepositorioVariacaoCambialXML::Recuperar(const IdDeclaracaoPtr& id, int tipo)
{
    try {
        raiz_->AbrirDeclaracao(id);
        // A new collection is built from the current document on every call.
        return std::make_shared<ColecaoVariacaoCambial>(FabricaColecaoVariacaoCambial::Ler(ContainerDoTipo(tipo), tipo));
    } catch (...) {
        RelancarErroRepositorio("Repositório XML - Erro recuperando Variação Cambial");
    }
}

bool RepositorioVariacaoCambialXML::PossuiVariacoes(const IdDeclaracaoPtr& id)
{
    // The loop relies on the kinds Reais through Especie being consecutive integers. It stops at
    // the first kind that has an operation, and each pass reopens the declaration and reads that
    // whole list.
    for (int tipo = TipoVariacaoCambial::Reais; tipo <= TipoVariacaoCambial::Especie; ++tipo)
        if (Recuperar(id, tipo)->Quantidade() > 0) return true;
    return false;
}

void RepositorioVariacaoCambialXML::Incluir(const IdDeclaracaoPtr& id, int tipo, const VariacaoCambial& operacao)
{
    try {
        raiz_->AbrirDeclaracao(id);
        // The new element goes to the end of the kind's container, so on the next read it is the
        // last operation.
        FabricaVariacaoCambial::Gravar(&operacao, ContainerDoTipo(tipo).append_child(FabricaVariacaoCambial::Elemento));
        // The document is only marked changed; Salvar writes it.
        raiz_->GetDocumentoVariacaoCambial().MarcarAlterado();
    } catch (...) {
        RelancarErroRepositorio("Repositório XML - Erro ao Incluir Variação Cambial no repositório");
    }
}

TransportesVariacaoCambial RepositorioVariacaoCambialXML::RecuperarTransportes(const IdDeclaracaoPtr& id)
{
    try {
        raiz_->AbrirDeclaracao(id);
        pugi::xml_node raiz = Raiz();
        const pugi::xml_node transportes = NoXML::Filho(raiz, kTransportes);
        if (transportes) return *FabricaTransportesVariacaoCambial::Ler(transportes);
        // A missing totals element is added as the root's first child, and default-constructed
        // totals are returned.
        raiz.prepend_child(kTransportes);
        return TransportesVariacaoCambial();
    } catch (...) {
        RelancarErroRepositorio("Repositório XML - Erro recuperando Transportes Variação Cambial");
    }
}

void RepositorioVariacaoCambialXML::SalvarTransportes(const IdDeclaracaoPtr& id, const TransportesVariacaoCambial& transportes)
{
    ExigirAberta(id, "Repositório XML - Atualizar Transportes Variação Cambial antes de Recuperar Transportes Variação Cambial");
    pugi::xml_node raiz = Raiz();
    const pugi::xml_node antigo = NoXML::Filho(raiz, kTransportes);
    // The new element is placed where the old one is, or first if there is none. The old one is
    // removed only after writing, so the totals keep their position.
    const pugi::xml_node novo = antigo ? raiz.insert_child_before(kTransportes, antigo) : raiz.prepend_child(kTransportes);
    FabricaTransportesVariacaoCambial::Gravar(&transportes, novo);
    if (antigo) raiz.remove_child(antigo);
    // Unlike Incluir, this saves the document at once, and errors here are not wrapped by
    // RelancarErroRepositorio.
    raiz_->SalvarDocumentoVariacaoCambial();
}

void RepositorioVariacaoCambialXML::Salvar(const IdDeclaracaoPtr& id)
{
    ExigirAberta(id, "Repositório XML - Salvar Variação Cambial antes de Recuperar Variação Cambial");
    raiz_->SalvarDocumentoVariacaoCambial();
}

void RepositorioVariacaoCambialXML::ExcluirRepositorio(const IdDeclaracaoPtr& id)
{
    ExigirAberta(id,
                 "Repositório XML - Excluir Repositório Variação Cambial antes de Recuperar Repositório Variação Cambial");
    // Novo is called with the root name; nothing is saved here.
    raiz_->GetDocumentoVariacaoCambial().Novo(kRaiz);
}

void RepositorioVariacaoCambialXML::Recarregar(const IdDeclaracaoPtr& id)
{
    ExigirAberta(id, "Repositório XML - Recarregar Variação Cambial antes de Recuperar Variação Cambial");
    // Reloads from the file located for this declaration; the message is used when that file
    // cannot be opened.
    RecarregarDocumento(raiz_->GetDocumentoVariacaoCambial(), TArqTools::LocalizarArquivoVariacaoCambial(*id),
                        "Repositório XML - Erro Fatal, arquivo de Variação Cambial não pode ser aberto!");
}
