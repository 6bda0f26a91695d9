#pragma once
// The writers and readers of the declaration file's records and the record factories.

#include <memory>
#include <string>

#include "exchange/records/TRegistroTXT.h"

class Declaracao;

class FabricaDeclaracaoCentralTXT {
public:
    static std::unique_ptr<TRegistroTXT> CriarRegistro(int tipoArquivo, const std::string& tipoRegistro);
    static std::unique_ptr<TRegistroTXT> CriarRegistroOpcional(int tipoArquivo, const std::string& tipoRegistro,
                                                               bool opcional);

    // The header "KI" of the declaration file, from the model.
    static ListaRegistros GerarRegistroKI(Declaracao& declaracao);
};
