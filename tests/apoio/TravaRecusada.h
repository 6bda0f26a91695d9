#pragma once
// While alive, every lock taken through the file-call seam (SistemaArquivos().travar)
// fails with `erro`: ENOLCK stands for a file system that refuses flock.

#include <cerrno>

#include "model/util/ArquivoAtomico.h"

class TravaRecusada {
public:
    explicit TravaRecusada(int erro = ENOLCK) : anteriores_(SistemaArquivos())
    {
        Erro() = erro;
        SistemaArquivos().travar = [](int, int) {
            errno = Erro();
            return -1;
        };
    }
    ~TravaRecusada() { SistemaArquivos() = anteriores_; }
    TravaRecusada(const TravaRecusada&) = delete;
    TravaRecusada& operator=(const TravaRecusada&) = delete;

private:
    static int& Erro()
    {
        static int erro = ENOLCK;
        return erro;
    }
    ChamadasSistema anteriores_;
};
