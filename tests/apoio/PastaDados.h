#pragma once
// A start-up folder for one test with an empty data folder "Dados/" inside, made the folder
// of the settings file (TIni) for the test's duration, plus helpers to lay out declarations.

#include <string>

#include "tests/apoio/PastaTemporaria.h"

class PastaDados {
public:
    PastaDados();
    ~PastaDados();

    // The start-up folder (without "/") and the data folder (with "/").
    const std::string& Inicial() const { return inicial_.Caminho(); }
    std::string Dados() const { return inicial_.Caminho() + "/Dados/"; }

    // Writes a file below the data folder, creating its folders ("11144477735/DEC11144477735.xml").
    void Gravar(const std::string& relativo, const std::string& conteudo) const;
    std::string Ler(const std::string& relativo) const;
    bool Existe(const std::string& relativo) const;
    // A declaration folder whose DEC document holds a key element with the identifier and name.
    void CriarDeclaracao(const std::string& pasta, const std::string& identificador, const std::string& nome) const;

private:
    PastaTemporaria inicial_;
    std::string anterior_;
};
