#pragma once
// While alive, the file calls of every whole-file write (ArquivoAtomico::Sistema: open, write,
// sync, close, rename, remove, and the folder syncs) are counted, and the one numbered `qual` (from 0)
// fails with `erro`, or kills the process where it stands (SIGKILL, as a power cut would) when
// `morrer` is set. `qual` -1 only counts.

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

#include "model/util/ArquivoAtomico.h"

class ChamadasArquivo {
public:
    explicit ChamadasArquivo(int qual = -1, int erro = EIO, bool morrer = false) : anteriores_(ArquivoAtomico::Sistema())
    {
        Estado() = {0, qual, erro, morrer};
        ArquivoAtomico::Sistema() = {Abrir, Escrever, Sincronizar, Fechar, Renomear, Remover};
    }
    ~ChamadasArquivo() { ArquivoAtomico::Sistema() = anteriores_; }
    ChamadasArquivo(const ChamadasArquivo&) = delete;
    ChamadasArquivo& operator=(const ChamadasArquivo&) = delete;

    // The calls made since the object was built.
    static int Feitas() { return Estado().feitas; }

private:
    struct Controle {
        int feitas;
        int qual;
        int erro;
        bool morrer;
    };
    static Controle& Estado()
    {
        static Controle controle{};
        return controle;
    }
    static bool Falha()
    {
        Controle& c = Estado();
        if (c.feitas++ != c.qual) return false;
        if (c.morrer) ::kill(::getpid(), SIGKILL);
        errno = c.erro;
        return true;
    }
    static int Abrir(const char* caminho, int flags, mode_t modo) { return Falha() ? -1 : ::open(caminho, flags, modo); }
    static ssize_t Escrever(int fd, const void* dados, size_t tamanho) { return Falha() ? -1 : ::write(fd, dados, tamanho); }
    static int Sincronizar(int fd) { return Falha() ? -1 : ::fsync(fd); }
    static int Fechar(int fd)
    {
        const bool falha = Falha();
        return ::close(fd) != 0 || falha ? -1 : 0;
    }
    static int Renomear(const char* de, const char* para) { return Falha() ? -1 : ::rename(de, para); }
    static int Remover(const char* caminho) { return Falha() ? -1 : ::remove(caminho); }

    ArquivoAtomico::Chamadas anteriores_;
};
