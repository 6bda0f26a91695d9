#pragma once
// Reading declaration files back into the store: last year's file (partial read) and a
// backup copy or recorded file (full read).

#include <string>

#include "model/comum/IdDeclaracao.h"

class IImportacao {
public:
    virtual ~IImportacao() = default;
    virtual void ImportarDeclaracaoAnterior(const std::string& arquivo, const IdDeclaracaoPtr& id) = 0;
    virtual IdDeclaracaoPtr LerIdDeclaracaoAnterior(const std::string& arquivo) = 0;
    virtual void RestaurarCopia(const std::string& arquivo, const IdDeclaracaoPtr& id) = 0;
    virtual IdDeclaracaoPtr LerIdDeclaracao(const std::string& arquivo) = 0;
    virtual void Limpar() = 0;
    // The whole file checked (header, every line's control, every record read, the trailer's
    // counters and a delivery file's hash) before the store is touched.
    virtual void VerificarCopia(const std::string& arquivo) = 0;
};
