/*
 * Appends timestamped lines to KIRU.TXT in the application folder while the EfetuarLog preference
 * is on. Inicializar keeps a settings holder and routes TIni and ArquivoAtomico failures into
 * Gravar; Finalizar undoes both. Gravar opens the file again for each line and gives up silently
 * on any failure.
 */
#include "model/util/TLog.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/util/ArquivoAtomico.h"
#include "model/util/Datas.h"
#include "model/util/TIni.h"

namespace {

TIni* iniDoLog = nullptr;

} // namespace

void TLog::Inicializar()
{
    if (!iniDoLog)
        iniDoLog = TIni::Create();
    TIni::DefinirOuvinteFalha(&TLog::Gravar);
    ArquivoAtomico::DefinirOuvinteFalha(&TLog::Gravar);
}

void TLog::Finalizar()
{
    // Listeners are cleared before the holder is freed, so no failure reaches Gravar once
    // Finalizar has begun.
    TIni::DefinirOuvinteFalha(nullptr);
    ArquivoAtomico::DefinirOuvinteFalha(nullptr);
    if (iniDoLog)
        iniDoLog->Free();
    iniDoLog = nullptr;
}

void TLog::Gravar(const std::string& mensagem)
{
    TIni::Referencia ini;
    if (!ini->GetEfetuarLog())
        return;
    const std::string caminho = ini->GetDirAplicacao() + "KIRU.TXT";
    const std::string agora = Datas::AgoraTexto();
    // Never through a link, and only into a regular file with no other name: anything else in
    // the log's place is left alone and the line is lost.
    constexpr int kAbertura = O_WRONLY | O_APPEND | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    std::string marca;
    int fd = ::open(caminho.c_str(), kAbertura);
    if (fd < 0 && errno == ENOENT) {
        // O_EXCL: if another writer made the file in between, this open fails and the line is
        // dropped.
        fd = ::open(caminho.c_str(), kAbertura | O_CREAT | O_EXCL, 0644);
        marca = agora + ", Arquivo de log CRIADO\r\n\r\n";
    }
    if (fd < 0)
        return;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_nlink != 1) {
        ::close(fd);
        return;
    }
    // A file of 1000001 bytes is emptied; O_APPEND then puts the mark and the line at offset 0.
    if (info.st_size > 1000000) {
        if (::ftruncate(fd, 0) != 0) {
            ::close(fd);
            return;
        }
        marca = agora + ", Arquivo de log ZERADO\r\n\r\n";
    }
    // With mensagem "x" and no mark, the line is "<agora>, x" and CRLF; an empty mensagem leaves
    // only the mark and a CRLF.
    const std::string linha = marca + (mensagem.empty() ? std::string() : agora + ", " + mensagem) + "\r\n";
    // A short write resumes from feito. EINTR retries; any other error or a zero write stops, and
    // the rest is lost.
    for (size_t feito = 0; feito < linha.size();) {
        const ssize_t n = ::write(fd, linha.data() + feito, linha.size() - feito);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        feito += static_cast<size_t>(n);
    }
    ::close(fd);
}
