#pragma once
// A fresh folder for one fuzz target's files, removed with everything in it when the process
// ends normally (a function-local static is destroyed at exit). After a crash it stays for
// the post-mortem.
//
//   static const PastaFuzz pasta("ini");

#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

class PastaFuzz {
public:
    explicit PastaFuzz(const std::string& nome)
    {
        std::string modelo = (std::filesystem::temp_directory_path() / ("kiru-fuzz-" + nome + "-XXXXXX")).string();
        if (!::mkdtemp(modelo.data()))
            std::abort();
        caminho_ = modelo;
    }
    ~PastaFuzz()
    {
        std::error_code erro;
        std::filesystem::remove_all(caminho_, erro);
    }
    PastaFuzz(const PastaFuzz&) = delete;
    PastaFuzz& operator=(const PastaFuzz&) = delete;

    // Without a trailing "/".
    const std::string& Caminho() const { return caminho_; }

private:
    std::string caminho_;
};
