/*
 * Creates a uniquely named folder under the system temporary directory and removes it with all its
 * contents on destruction; Gravar and Ler work on files directly inside it.
 */
#include "tests/apoio/PastaTemporaria.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

PastaTemporaria::PastaTemporaria()
{
    std::string modelo = (std::filesystem::temp_directory_path() / "kiru-teste-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in modelo's own buffer, so modelo holds the real path
    // afterwards.
    if (!::mkdtemp(modelo.data()))
        throw std::runtime_error("mkdtemp falhou");
    caminho_ = modelo;
}

PastaTemporaria::~PastaTemporaria()
{
    std::error_code erro;
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(caminho_, erro);
}

void PastaTemporaria::Gravar(const std::string& nome, const std::string& conteudo) const
{
    std::ofstream f(Arquivo(nome), std::ios::binary);
    f << conteudo;
}

std::string PastaTemporaria::Ler(const std::string& nome) const
{
    std::ifstream f(Arquivo(nome), std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}
