#pragma once
// A field placed in a record: the field and its 0-based start offset in the line.

#include <string>

#include "exchange/records/TCampoTXT.h"

class TCampoReg {
public:
    TCampoReg(const std::string& nome, const std::string& especificacao) : campo_(nome, especificacao) {}
    TCampoReg(const std::string& nome, bool chave, const std::string& especificacao)
        : campo_(nome, chave, especificacao) {}

    TCampoTXT& GetCampo() { return campo_; }
    const TCampoTXT& GetCampo() const { return campo_; }
    int GetInicio() const { return inicio_; }
    void SetInicio(int inicio) { inicio_ = inicio; }
    int GetFim() const { return inicio_ + campo_.GetTamanho() - 1; }

private:
    TCampoTXT campo_;
    int inicio_ = 0;
};
