#include "exchange/records/SobrasGravacao.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <regex>
#include <sys/stat.h>
#include <unistd.h>

#include "model/util/ArquivoAtomico.h"
#include "model/util/TravaArquivo.h"
#include "model/util/TLog.h"

bool SobrasGravacao::EhSobra(const std::string& nome)
{
    // A renamed file keeps its name in any case, and so does what a rewrite of it leaves: its
    // ".novo", and the temporary files of either.
    static const std::regex sobra(R"([0-9]{11}-KIRU-2005-2004-(ORIGI|RETIF)\.(DEC|DBK|REC)(\.novo)?(\.tmp.*)?)",
                                  std::regex::icase);
    std::smatch partes;
    if (!std::regex_match(nome, partes, sobra))
        return false;
    return partes[4].matched ? ArquivoAtomico::NomeTemporario(nome) : partes[3].matched;
}

int SobrasGravacao::Remover(const std::string& pasta)
{
    DIR* d = ::opendir(pasta.c_str());
    if (!d) {
        TLog::Gravar("Pasta não pôde ser lida para apagar as sobras de gravações interrompidas: " + pasta + ": " +
                     std::strerror(errno));
        return 0;
    }
    static const std::regex sonda(R"(TEste\.tst(\.[A-Za-z0-9]+)?)");
    const std::string prefixo = pasta.empty() || pasta.back() == '/' ? pasta : pasta + "/";
    int removidos = 0;
    while (const dirent* entrada = ::readdir(d)) {
        const std::string nome = entrada->d_name;
        const bool ehSonda = std::regex_match(nome, sonda);
        if (!ehSonda && !EhSobra(nome))
            continue;
        const std::string caminho = prefixo + nome;
        // A temporary file goes only once its writer has ended (another program's write, or
        // this one's, may be in progress).
        if (ArquivoAtomico::NomeTemporario(nome)) {
            if (ArquivoAtomico::RemoverAbandonado(caminho))
                ++removidos;
            continue;
        }
        struct stat info;
        // Only regular files; a probe only while empty (a file of the user's of that name has content).
        if (::lstat(caminho.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || (ehSonda && info.st_size != 0))
            continue;
        // A ".novo" is held by its recording until it takes the file's name: it goes only once no
        // one holds it (what cannot be told stays). It names no process, so where the file system
        // refuses flock only this program's own recording holds it.
        TravaArquivo trava;
        if (!ehSonda && trava.Tomar(caminho, ArquivoAtomico::Escritor(caminho)) != TravaArquivo::Resultado::Obtida)
            continue;
        if (::unlink(caminho.c_str()) == 0)
            ++removidos;
        else
            TLog::Gravar("Sobra de gravação interrompida não pôde ser apagada: " + caminho + ": " + std::strerror(errno));
    }
    ::closedir(d);
    return removidos;
}
