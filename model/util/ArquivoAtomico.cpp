#include "model/util/ArquivoAtomico.h"

#include "model/util/DonoProcesso.h"
#include "model/util/TravaArquivo.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool GravarTudo(int fd, std::string_view conteudo)
{
    while (!conteudo.empty()) {
        const ssize_t n = SistemaArquivos().escrever(fd, conteudo.data(), conteudo.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        conteudo.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

// The folder part of a path ("." when it has none).
std::string PastaDe(const std::string& caminho)
{
    const size_t barra = caminho.rfind('/');
    if (barra == std::string::npos)
        return ".";
    return barra == 0 ? "/" : caminho.substr(0, barra);
}

// The owner a name of Gravar's form "<name>.tmp<owner>-<digits>" carries; false for any other
// name.
bool DonoDoTemporario(std::string_view nome, DonoProcesso& dono)
{
    const size_t barra = nome.rfind('/');
    if (barra != std::string_view::npos)
        nome.remove_prefix(barra + 1);
    const size_t marca = nome.rfind(".tmp");
    if (marca == std::string_view::npos || marca == 0)
        return false;
    const std::string_view resto = nome.substr(marca + 4);
    const size_t traco = resto.find('-');
    if (traco == std::string_view::npos)
        return false;
    const std::string_view numero = resto.substr(traco + 1);
    if (numero.empty() || numero.find_first_not_of("0123456789") != std::string_view::npos)
        return false;
    return DonoProcesso::Ler(resto.substr(0, traco), dono);
}

// What `caminho` is as a temporary file; for Abandonado, `trava` holds its lock when the file
// system gives one.
ArquivoAtomico::Temporario Examinar(const std::string& caminho, TravaArquivo& trava)
{
    using Temporario = ArquivoAtomico::Temporario;
    DonoProcesso dono;
    if (!DonoDoTemporario(caminho, dono))
        return Temporario::Nao;
    // Without locks the name's owner is all there is to go by.
    switch (trava.Tomar(caminho, TravaArquivo::Nomeado::PeloNome(dono))) {
    case TravaArquivo::Resultado::Obtida:
        return Temporario::Abandonado;
    case TravaArquivo::Resultado::Ausente:
        return Temporario::Nao;
    default:
        // Held, or what cannot be told: left as it is.
        return Temporario::EmUso;
    }
}

} // namespace

bool ArquivoAtomico::NomeTemporario(std::string_view nome)
{
    DonoProcesso dono;
    return DonoDoTemporario(nome, dono);
}

TravaArquivo::Nomeado ArquivoAtomico::Escritor(std::string_view caminho)
{
    DonoProcesso dono;
    if (!DonoDoTemporario(caminho, dono))
        dono = {};
    return TravaArquivo::Nomeado::PeloNome(dono);
}

ArquivoAtomico::Temporario ArquivoAtomico::TipoTemporario(const std::string& caminho)
{
    TravaArquivo trava;
    return Examinar(caminho, trava);
}

namespace {

ArquivoAtomico::OuvinteFalha ouvinteFalha = nullptr;

void Relatar(const std::string& linha)
{
    if (ouvinteFalha)
        ouvinteFalha(linha);
}

} // namespace

void ArquivoAtomico::DefinirOuvinteFalha(OuvinteFalha ouvinte) { ouvinteFalha = ouvinte; }

bool ArquivoAtomico::RemoverAbandonado(const std::string& caminho)
{
    TravaArquivo trava;
    if (Examinar(caminho, trava) != Temporario::Abandonado)
        return false;
    // Deleted while its lock is held: a writer that made it in the meantime finds it gone.
    if (::unlink(caminho.c_str()) == 0)
        return true;
    if (errno != ENOENT)
        Relatar("Arquivo temporário de gravação interrompida não pôde ser apagado: " + caminho + ": " +
                     std::strerror(errno));
    return false;
}

bool ArquivoAtomico::SincronizarPasta(const std::string& pasta)
{
    ChamadasSistema& sistema = SistemaArquivos();
    const int fd = sistema.abrir(pasta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0)
        return false;
    const bool ok = sistema.sincronizar(fd) == 0;
    sistema.fechar(fd);
    return ok;
}

bool ArquivoAtomico::CriarPasta(const std::string& pasta)
{
    if (::mkdir(pasta.c_str(), 0700) != 0)
        return errno == EEXIST;
    return SincronizarPasta(PastaDe(pasta));
}

bool ArquivoAtomico::RemoverArvore(const std::string& pasta)
{
    struct stat info;
    if (::lstat(pasta.c_str(), &info) != 0)
        return errno == ENOENT;
    if (S_ISDIR(info.st_mode)) {
        if (DIR* d = ::opendir(pasta.c_str())) {
            while (const dirent* entrada = ::readdir(d)) {
                const std::string_view nome = entrada->d_name;
                if (nome != "." && nome != "..")
                    RemoverArvore(pasta + "/" + entrada->d_name);
            }
            ::closedir(d);
        }
    }
    return SistemaArquivos().remover(pasta.c_str()) == 0 || errno == ENOENT;
}

int ArquivoAtomico::RemoverTemporarios(const std::string& pasta)
{
    DIR* d = ::opendir(pasta.c_str());
    if (!d) {
        const int erro = errno;
        Relatar("Pasta não pôde ser lida para apagar os arquivos temporários de gravações interrompidas: " + pasta +
                     ": " + std::strerror(erro));
        return 0;
    }
    int removidos = 0;
    while (const dirent* entrada = ::readdir(d)) {
        if (RemoverAbandonado(pasta + "/" + entrada->d_name))
            ++removidos;
    }
    ::closedir(d);
    return removidos;
}

bool ArquivoAtomico::Gravar(const std::string& caminho, std::string_view conteudo)
{
    TravaArquivo trava;
    return Gravar(caminho, conteudo, trava);
}

bool ArquivoAtomico::Gravar(const std::string& caminho, std::string_view conteudo, TravaArquivo& trava)
{
    // A file-size limit makes the write fail like a full disk instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    static unsigned contador = 0;
    std::string temporario;
    trava.Liberar();
    // A fresh name beside the target, readable by the owner only (tax data), locked before
    // anyone else can take it up and held until it has taken the target's name or is deleted.
    for (int tentativa = 0; tentativa < 100 && !trava.Aberta(); ++tentativa) {
        temporario = caminho + ".tmp" + DonoProcesso::Proprio().Texto() + "-" + std::to_string(++contador);
        if (trava.Criar(temporario) == TravaArquivo::Resultado::Falhou && errno != EEXIST && errno != EAGAIN)
            return false;
    }
    if (!trava.Aberta())
        return false;
    // Written through the locked descriptor and closed only after the rename: where locks belong
    // to the process (NFS), closing any descriptor of the file would let it go.
    const int fd = trava.Descritor();
    struct stat atual;
    if (::stat(caminho.c_str(), &atual) == 0)
        ::fchmod(fd, atual.st_mode & 07777);
    const bool ok = GravarTudo(fd, conteudo) && SistemaArquivos().sincronizar(fd) == 0 &&
                    SistemaArquivos().renomear(temporario.c_str(), caminho.c_str()) == 0;
    if (!ok) {
        ::unlink(temporario.c_str());
        trava.Liberar();
        return false;
    }
    // The rename itself reaches the disk, so a power cut cannot bring the old file back.
    SincronizarPasta(PastaDe(caminho));
    return true;
}

bool ArquivoAtomico::Ler(const std::string& caminho, std::string& conteudo)
{
    FILE* f = std::fopen(caminho.c_str(), "rb");
    if (!f)
        return false;
    std::string r;
    // The whole file read at once into the text (then read to its end, in case it has grown).
    struct stat info;
    if (fstat(fileno(f), &info) == 0 && info.st_size > 0) {
        r.resize(static_cast<size_t>(info.st_size));
        r.resize(std::fread(r.data(), 1, r.size(), f));
    }
    char buf[65536];
    size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0)
        r.append(buf, n);
    const bool ok = !std::ferror(f);
    std::fclose(f);
    if (ok)
        conteudo = std::move(r);
    return ok;
}
