/*
 * Builds and checks the paths of the declarations' files under the data folder taken from TIni,
 * lists the declarations found there, deletes the files of one, and tests folders and media for
 * writing. Each declaration lives in a folder named by its identifier, holding documents named
 * DEC, GC or VC followed by the identifier and ".xml". Every per-declaration path passes through
 * ObterPastaDeclaracao, which validates the identifier first, so an invalid one raises EErroKiru
 * before any path is built or anything is removed. Filesystem failures are read through error
 * codes, not exceptions.
 */
#include "model/comum/TArqTools.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

#include "model/comum/IdDeclaracao.h"
#include "model/util/TLog.h"
#include "model/util/TIni.h"

namespace fs = std::filesystem;

namespace {

std::string CaminhoDocumento(const IdDeclaracao& id, const char* prefixo)
{
    return TArqTools::ObterPastaDeclaracao(id) + prefixo + id.IDDeclaracao() + ".xml";
}

std::string SeExistir(const std::string& caminho)
{
    std::error_code erro;
    // An empty result means the file is absent or its existence could not be checked.
    return fs::exists(caminho, erro) ? caminho : std::string();
}

int CodigoErro(int erro)
{
    // Groups errno values into the codes ErroTesteGravacao reports: missing path 3, denied or
    // read-only 5, no space or quota 112, anything else 29.
    switch (erro) {
    case ENOENT:
    case ENOTDIR:
        return 3;
    case EACCES:
    case EPERM:
    case EROFS:
        return 5;
    case ENOSPC:
    case EDQUOT:
        return 112;
    default:
        return 29;
    }
}

}  // namespace

std::string TArqTools::ObterDiretorioDados()
{
    TIni::Referencia ini;
    // Names are appended to this text directly, with no separator added.
    return ini->GetDirDados();
}

std::vector<std::string> TArqTools::ListarDeclaracoes()
{
    const std::string dados = ObterDiretorioDados();
    std::vector<std::string> nomes;
    std::error_code erro;
    // A listing error ends the walk quietly and keeps the names found so far.
    for (fs::directory_iterator it(dados, erro), fim; !erro && it != fim; it.increment(erro)) {
        const std::string nome = it->path().filename().string();
        // Only folders named by a valid identifier that also hold their DEC document count; the
        // result is sorted by name.
        if (!IdDeclaracao::EhIdentificadorValido(nome) || !it->is_directory(erro)) continue;
        std::error_code erroArquivo;
        if (fs::exists(dados + nome + "/DEC" + nome + ".xml", erroArquivo)) nomes.push_back(nome);
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

std::vector<std::string> TArqTools::ListarArquivosDeclaracao()
{
    const std::string dados = ObterDiretorioDados();
    std::vector<std::string> caminhos;
    for (const std::string& nome : ListarDeclaracoes()) caminhos.push_back(dados + nome + "/DEC" + nome + ".xml");
    return caminhos;
}

std::string TArqTools::ObterPastaDeclaracao(const IdDeclaracao& id)
{
    IdDeclaracao::ValidarIdentificador(id.IDDeclaracao());
    return ObterDiretorioDados() + id.IDDeclaracao() + "/";
}

std::string TArqTools::ObterCaminhoArquivoDeclaracao(const IdDeclaracao& id) { return CaminhoDocumento(id, "DEC"); }
std::string TArqTools::ObterCaminhoArquivoGanhosCapital(const IdDeclaracao& id) { return CaminhoDocumento(id, "GC"); }
std::string TArqTools::ObterCaminhoArquivoVariacaoCambial(const IdDeclaracao& id) { return CaminhoDocumento(id, "VC"); }

std::string TArqTools::LocalizarArquivoDeclaracao(const IdDeclaracao& id) { return SeExistir(ObterCaminhoArquivoDeclaracao(id)); }
std::string TArqTools::LocalizarArquivoGanhosCapital(const IdDeclaracao& id) { return SeExistir(ObterCaminhoArquivoGanhosCapital(id)); }
std::string TArqTools::LocalizarArquivoVariacaoCambial(const IdDeclaracao& id) { return SeExistir(ObterCaminhoArquivoVariacaoCambial(id)); }

std::string TArqTools::ObterCaminhoIndice()
{
    return ObterDiretorioDados() + "declaracoes.xml";
}

void TArqTools::ExcluirArquivosDeclaracao(const IdDeclaracao& id)
{
    const std::string pasta = ObterPastaDeclaracao(id);
    // Removal errors are ignored, so a file that is already missing is not a failure.
    std::error_code erro;
    for (const std::string& caminho :
         {ObterCaminhoArquivoDeclaracao(id), ObterCaminhoArquivoGanhosCapital(id), ObterCaminhoArquivoVariacaoCambial(id)})
        fs::remove(caminho, erro);
    fs::remove(pasta, erro);  // only an empty folder goes
}

bool TArqTools::ExisteDisco(const std::string& pasta)
{
    std::error_code erro;
    // A folder counts only when this process may both create entries in it and enter it.
    return fs::is_directory(pasta, erro) && ::access(pasta.c_str(), W_OK | X_OK) == 0;
}

bool TArqTools::DiscoVazio(const std::string& pasta)
{
    std::error_code erro;
    if (!fs::is_directory(pasta, erro))
        return false;
    for (fs::directory_iterator it(pasta, erro), fim; !erro && it != fim; it.increment(erro)) {
        // What a file system or a desktop makes by itself on a medium is not the user's.
        const std::string nome = it->path().filename().string();
        if (nome != "lost+found" && nome != "System Volume Information" && !nome.starts_with(".Trash-"))
            return false;
    }
    // A listing that failed counts as not empty.
    return !erro;
}

bool TArqTools::ErroTesteGravacao(const std::string& arquivo, int& codigoErro)
{
    // Returns true on failure with codigoErro set from errno, and false with codigoErro 0 when a
    // file could be created and closed.
    codigoErro = 0;
    std::string nome = arquivo;
    int fd = ::open(nome.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    // A file of that name is never touched: the probe takes a fresh name beside it.
    if (fd < 0 && errno == EEXIST) {
        nome = arquivo + ".XXXXXX";
        // mkostemp replaces the six X with a unique suffix and creates that file exclusively.
        fd = ::mkostemp(nome.data(), O_CLOEXEC);
    }
    if (fd < 0) {
        codigoErro = CodigoErro(errno);
        return true;
    }
    ::close(fd);
    // A probe file left behind is only logged; the result still reports no error.
    if (::unlink(nome.c_str()) != 0)
        TLog::Gravar("O arquivo de teste de gravação não pôde ser apagado: " + nome + ": " + std::strerror(errno));
    return false;
}
