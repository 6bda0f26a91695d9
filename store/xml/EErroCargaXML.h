#pragma once
// A document that could not be loaded: a syntax error (with its line and column, both from 1)
// or a file that could not be read. Callers turn it into their own message.

#include <string>

#include "model/erros/Excecoes.h"

class EErroCargaXML : public ERepositorioXMLError {
public:
    EErroCargaXML(const std::string& mensagem, bool sintaxe, int linha, int coluna)
        : ERepositorioXMLError(mensagem), sintaxe_(sintaxe), linha_(linha), coluna_(coluna)
    {
    }

    bool EhErroSintaxe() const { return sintaxe_; }
    int Linha() const { return linha_; }
    int Coluna() const { return coluna_; }

private:
    bool sintaxe_;
    int linha_;
    int coluna_;
};
