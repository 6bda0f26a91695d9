#pragma once
// A fresh empty folder for one test, removed with everything in it at the end.

#include <string>

class PastaTemporaria {
public:
    PastaTemporaria();
    ~PastaTemporaria();
    PastaTemporaria(const PastaTemporaria&) = delete;
    PastaTemporaria& operator=(const PastaTemporaria&) = delete;

    // The folder, without a trailing "/".
    const std::string& Caminho() const { return caminho_; }
    // Caminho() + "/" + nome.
    std::string Arquivo(const std::string& nome) const { return caminho_ + "/" + nome; }
    void Gravar(const std::string& nome, const std::string& conteudo) const;
    std::string Ler(const std::string& nome) const;

private:
    std::string caminho_;
};
