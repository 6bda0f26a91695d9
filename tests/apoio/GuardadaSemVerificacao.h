#pragma once
// While alive, the look at anything in a kept state ("<id>.anterior/...": SistemaArquivos().estado)
// fails with EIO, as a check of a kept declaration's document that cannot be made.

#include <cerrno>
#include <string>
#include <sys/stat.h>

#include "model/util/ChamadasSistema.h"

class GuardadaSemVerificacao {
public:
    GuardadaSemVerificacao() : anteriores_(SistemaArquivos())
    {
        SistemaArquivos().estado = [](const char* caminho, struct stat* info) {
            if (std::string(caminho).find(".anterior/") == std::string::npos) return ::stat(caminho, info);
            errno = EIO;
            return -1;
        };
    }
    ~GuardadaSemVerificacao() { SistemaArquivos() = anteriores_; }
    GuardadaSemVerificacao(const GuardadaSemVerificacao&) = delete;
    GuardadaSemVerificacao& operator=(const GuardadaSemVerificacao&) = delete;

private:
    ChamadasSistema anteriores_;
};
