#pragma once
// While alive, the file calls of every whole-file write and lock (SistemaArquivos: open, write,
// sync, close, rename, remove, lock, and the folder syncs) are counted and recorded in order, and the
// one numbered `qual` (from 0) fails with `erro`, or kills the process where it stands (SIGKILL)
// when `morrer` is set. `qual` -1 only counts. A lock that does not fail is taken by the lock call
// in place before (a file system that refuses flock, or locks as NFS does, stays so).
//
// A kill stops the process, not the machine: what it wrote stays in the system's cache and
// reaches the disk all the same, so a killed child cannot show a missing or misplaced sync. The
// recorded order can (Sequencia).

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

#include "model/util/ArquivoAtomico.h"

class ChamadasArquivo {
public:
    struct Chamada {
        std::string tipo;   // abrir, escrever, sincronizar, fechar, renomear, remover, travar
        std::string alvo;   // the path (of the open file for the calls on a descriptor); "de para" for a rename
        bool pasta = false; // on a folder opened to sync it
    };

    explicit ChamadasArquivo(int qual = -1, int erro = EIO, bool morrer = false) : anteriores_(SistemaArquivos())
    {
        Estado() = {0, qual, erro, morrer, {}, {}, {}, anteriores_.travar == Travar ? ::flock : anteriores_.travar};
        ChamadasSistema& sistema = SistemaArquivos();
        sistema.abrir = Abrir;
        sistema.escrever = Escrever;
        sistema.sincronizar = Sincronizar;
        sistema.fechar = Fechar;
        sistema.renomear = Renomear;
        sistema.remover = Remover;
        sistema.travar = Travar;
        sistema.renomearNovo = RenomearNovo;
    }
    // The call numbered `qual` is made after `antes` runs (once), as if the process paused there
    // while another one acted.
    ChamadasArquivo(int qual, std::function<void()> antes) : ChamadasArquivo(qual) { Estado().antes = std::move(antes); }
    ~ChamadasArquivo()
    {
        SistemaArquivos() = anteriores_;
        if (Estado().qual < 0) Contagem() = Estado().registro;
    }
    ChamadasArquivo(const ChamadasArquivo&) = delete;
    ChamadasArquivo& operator=(const ChamadasArquivo&) = delete;

    // The calls made since the object was built (still readable after it goes).
    static int Feitas() { return Estado().feitas; }
    static const std::vector<Chamada>& Registro() { return Estado().registro; }

    // A call as a line "<tipo> <alvo>" ("<tipo> pasta <alvo>" on a folder), paths relative to
    // the folder `raiz` ("." for the folder itself), temporary names "<name>.tmp<owner>-<n>" as
    // "<name>.tmp" and an owner file being made "dono.<owner>" as "dono.novo".
    static std::string Linha(const Chamada& chamada, std::string raiz)
    {
        while (raiz.size() > 1 && raiz.back() == '/') raiz.pop_back();
        return chamada.tipo + (chamada.pasta ? " pasta " : " ") + Relativo(chamada.alvo, raiz);
    }

    // The calls (those recorded, or `chamadas`) as lines, a run of writes to one file as one.
    static std::vector<std::string> Sequencia(const std::string& raiz, const std::vector<Chamada>& chamadas = Registro())
    {
        std::vector<std::string> linhas;
        for (const Chamada& c : chamadas) {
            std::string linha = Linha(c, raiz);
            if (c.tipo == "escrever" && !linhas.empty() && linhas.back() == linha) continue;
            linhas.push_back(std::move(linha));
        }
        return linhas;
    }

    // Whether the call that failed may fail without the operation reporting it: a folder's sync
    // (its open, sync or close; the file it made durable is already in place), the close of a
    // file synced and already renamed into place or of one only held for its lock (nothing written
    // to it), or the deletion of what a finished change
    // discards (the next start deletes it). Any other failure must be reported. False when no
    // call failed.
    static bool FalhaPodeSerCalada()
    {
        const Controle& c = Estado();
        if (c.qual < 0 || c.qual >= static_cast<int>(c.registro.size())) return false;
        const Chamada& falhada = c.registro[static_cast<size_t>(c.qual)];
        bool renomeado = false;
        bool escrito = false;
        for (int i = 0; i < c.qual; ++i) {
            const Chamada& antes = c.registro[static_cast<size_t>(i)];
            renomeado = renomeado || (antes.tipo == "renomear" && antes.alvo.rfind(falhada.alvo + " ", 0) == 0);
            escrito = escrito || (antes.tipo == "escrever" && antes.alvo == falhada.alvo);
        }
        return falhada.pasta || (falhada.tipo == "fechar" && (renomeado || !escrito)) ||
               (falhada.tipo == "remover" && falhada.alvo.find(".descarte") != std::string::npos);
    }

    // The call numbered `qual` of the last run that only counted, as "<n> <tipo> <alvo>", for
    // messages.
    static std::string Descrever(int qual)
    {
        const auto& registro = Contagem();
        if (qual < 0 || qual >= static_cast<int>(registro.size())) return std::to_string(qual) + " (não feita)";
        const Chamada& c = registro[static_cast<size_t>(qual)];
        return std::to_string(qual) + " " + c.tipo + (c.pasta ? " pasta " : " ") + c.alvo;
    }

private:
    struct Controle {
        int feitas;
        int qual;
        int erro;
        bool morrer;
        std::vector<Chamada> registro;
        std::map<int, Chamada> abertos;  // by descriptor
        std::function<void()> antes;
        int (*travar)(int fd, int operacao);
    };
    static Controle& Estado()
    {
        static Controle controle{};
        return controle;
    }
    static std::vector<Chamada>& Contagem()
    {
        static std::vector<Chamada> contagem;
        return contagem;
    }
    static std::string Relativo(const std::string& caminho, const std::string& raiz)
    {
        static const std::regex temporario(R"(\.tmp[0-9]+(\.[0-9]+)?-[0-9]+)");
        static const std::regex donoNovo(R"(dono\.[0-9]+\.[0-9]+)");
        std::string r = std::regex_replace(std::regex_replace(caminho, temporario, ".tmp"), donoNovo, "dono.novo");
        const std::string prefixo = raiz + "/";
        for (size_t p; (p = r.find(prefixo)) != std::string::npos;) r.erase(p, prefixo.size());
        for (size_t p; (p = r.find(raiz)) != std::string::npos;) r.replace(p, raiz.size(), ".");
        return r;
    }
    static Chamada NoDescritor(const char* tipo, int fd)
    {
        const auto& abertos = Estado().abertos;
        const auto it = abertos.find(fd);
        return it == abertos.end() ? Chamada{tipo, "?", false} : Chamada{tipo, it->second.alvo, it->second.pasta};
    }
    static bool Falha(Chamada chamada)
    {
        Controle& c = Estado();
        c.registro.push_back(std::move(chamada));
        if (c.feitas++ != c.qual) return false;
        if (c.antes) {
            const auto antes = std::move(c.antes);
            c.antes = nullptr;
            antes();
            return false;
        }
        if (c.morrer) ::kill(::getpid(), SIGKILL);
        errno = c.erro;
        return true;
    }
    static int Abrir(const char* caminho, int flags, mode_t modo)
    {
        const Chamada chamada{"abrir", caminho, (flags & O_DIRECTORY) != 0};
        if (Falha(chamada)) return -1;
        const int fd = ::open(caminho, flags, modo);
        if (fd >= 0) Estado().abertos[fd] = chamada;
        return fd;
    }
    static ssize_t Escrever(int fd, const void* dados, size_t tamanho)
    {
        return Falha(NoDescritor("escrever", fd)) ? -1 : ::write(fd, dados, tamanho);
    }
    static int Sincronizar(int fd) { return Falha(NoDescritor("sincronizar", fd)) ? -1 : ::fsync(fd); }
    static int Fechar(int fd)
    {
        const bool falha = Falha(NoDescritor("fechar", fd));
        Estado().abertos.erase(fd);
        return ::close(fd) != 0 || falha ? -1 : 0;
    }
    static int Renomear(const char* de, const char* para)
    {
        return Falha({"renomear", std::string(de) + " " + para}) ? -1 : ::rename(de, para);
    }
    static int Remover(const char* caminho) { return Falha({"remover", caminho}) ? -1 : ::remove(caminho); }
    static int Travar(int fd, int operacao) { return Falha(NoDescritor("travar", fd)) ? -1 : Estado().travar(fd, operacao); }
    static int RenomearNovo(const char* de, const char* para)
    {
        return Falha({"renomear", std::string(de) + " " + para}) ? -1 : ArquivoAtomico::RenomearSemSubstituir(de, para);
    }

    ChamadasSistema anteriores_;
};
