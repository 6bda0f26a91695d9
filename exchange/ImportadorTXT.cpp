/*
 * Gives the import and restore flows one RepositorioDeclaracaoCentralTXT at a time, keeping it
 * across calls while the path and the file kind stay the same, so the document loaded to read a
 * key is the one later checked, restored or imported. Callers read the key first (LerIdDeclaracao
 * or LerIdDeclaracaoAnterior), then call VerificarCopia and RestaurarCopia, or
 * ImportarDeclaracaoAnterior, on the same path.
 */
#include "exchange/ImportadorTXT.h"

#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "model/fachada/IFachadaKIRU.h"

namespace {

// The kinds handed to the repository as its file kind; a held repository serves a call only when
// its kind matches the one asked for.
constexpr int TipoDeclaracao = 1;
constexpr int TipoAnterior = 5;

// Runs the reading, then lets the file go, whether it succeeds or not.
template <class Acao>
void LerELimpar(ImportadorTXT& importador, Acao acao)
{
    // Limpar runs before the rethrow so a failure leaves nothing held, and the rethrow passes the
    // original exception, message included, to the caller.
    try {
        acao();
    } catch (...) {
        importador.Limpar();
        throw;
    }
    importador.Limpar();
}

} // namespace

ImportadorTXT::ImportadorTXT(std::shared_ptr<IFachadaKIRU> fachada) : fachada_(std::move(fachada)) {}

ImportadorTXT::~ImportadorTXT() = default;

RepositorioDeclaracaoCentralTXT& ImportadorTXT::Repositorio(const std::string& arquivo, int tipo)
{
    // For example, LerIdDeclaracao then VerificarCopia on one path share a repository and its
    // loaded document, while the same path asked for with TipoAnterior gets a new one.
    if (!repositorio_ || repositorio_->GetCaminho() != arquivo || tipo_ != tipo) {
        repositorio_ = std::make_unique<RepositorioDeclaracaoCentralTXT>(fachada_, tipo, nullptr, arquivo);
        tipo_ = tipo;
    }
    return *repositorio_;
}

IdDeclaracaoPtr ImportadorTXT::LerIdDeclaracao(const std::string& arquivo)
{
    return Repositorio(arquivo, TipoDeclaracao).RecuperarIdDeclaracao();
}

void ImportadorTXT::VerificarCopia(const std::string& arquivo)
{
    Repositorio(arquivo, TipoDeclaracao).VerificarCopia();
}

void ImportadorTXT::RestaurarCopia(const std::string& arquivo, const IdDeclaracaoPtr& id)
{
    RepositorioDeclaracaoCentralTXT& repositorio = Repositorio(arquivo, TipoDeclaracao);
    // When this call made a new repository, this loads its document and sets its own key before
    // Recuperar runs.
    repositorio.RecuperarIdDeclaracao();
    LerELimpar(*this, [&] { repositorio.Recuperar(id); });
}

IdDeclaracaoPtr ImportadorTXT::LerIdDeclaracaoAnterior(const std::string& arquivo)
{
    // The file is always loaded afresh here, even when the same path was just read.
    repositorio_.reset();
    RepositorioDeclaracaoCentralTXT& repositorio = Repositorio(arquivo, TipoAnterior);
    // Only the header is checked: last year's program made the lines' controls.
    return repositorio.RecuperarIdDeclaracaoAnterior();
}

void ImportadorTXT::ImportarDeclaracaoAnterior(const std::string& arquivo, const IdDeclaracaoPtr& id)
{
    // Worked out before Repositorio, which would replace the repository and turn the test false;
    // only a repository made here still needs its header read and checked before the import.
    const bool novo = !repositorio_ || repositorio_->GetCaminho() != arquivo || tipo_ != TipoAnterior;
    RepositorioDeclaracaoCentralTXT& repositorio = Repositorio(arquivo, TipoAnterior);
    if (novo)
        repositorio.RecuperarIdDeclaracaoAnterior();
    LerELimpar(*this, [&] { repositorio.ImportarDeclaracaoAnterior(id); });
}

void ImportadorTXT::Limpar()
{
    repositorio_.reset();
    tipo_ = 0;
}
