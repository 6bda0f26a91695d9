#pragma once
// While alive, every lock taken through the file-call seam (SistemaArquivos().travar)
// fails with `erro`: ENOLCK stands for a file system that refuses flock. With `pasta`, only the
// locks on files below that folder fail, as when that folder alone lies on such a file system;
// the others go to the seam as it was. One at a time.

#include <cerrno>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "model/util/ArquivoAtomico.h"

class TravaRecusada {
public:
    explicit TravaRecusada(int erro = ENOLCK, const std::string& pasta = {}) : anteriores_(SistemaArquivos())
    {
        Recusa& recusa = Atual();
        recusa.erro = erro;
        recusa.pasta = pasta.empty() ? std::string() : std::filesystem::canonical(pasta).string() + '/';
        recusa.travar = anteriores_.travar;
        SistemaArquivos().travar = [](int fd, int operacao) {
            if (!Abaixo(fd))
                return Atual().travar(fd, operacao);
            errno = Atual().erro;
            return -1;
        };
    }
    ~TravaRecusada() { SistemaArquivos() = anteriores_; }
    TravaRecusada(const TravaRecusada&) = delete;
    TravaRecusada& operator=(const TravaRecusada&) = delete;

private:
    struct Recusa {
        int erro = ENOLCK;
        std::string pasta;  // empty: every file
        int (*travar)(int, int) = nullptr;
    };
    static Recusa& Atual()
    {
        static Recusa recusa;
        return recusa;
    }
    // Whether the file open as `fd` lies below the refusing folder.
    static bool Abaixo(int fd)
    {
        const std::string& pasta = Atual().pasta;
        if (pasta.empty())
            return true;
        char caminho[4096] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t tamanho = ::readlink(link.c_str(), caminho, sizeof caminho - 1);
        return tamanho > 0 && std::string(caminho, static_cast<size_t>(tamanho)).rfind(pasta, 0) == 0;
    }
    ChamadasSistema anteriores_;
};
