#pragma once
// The large declaration (DeclaracaoGrande) in a temporary data folder, made once for the whole
// run and shared by the benchmarks of every file. The settings stay held as the program's main
// window holds them, so a data folder made later (PastaDados) would not be the one the facade
// uses: the benchmarks work on this one. The reference tables are the program's own, as the
// pending-item check reads them.

#include <filesystem>
#include <string>

#include "model/fachada/FachadaKIRU.h"
#include "model/util/TIni.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/DeclaracaoGrande.h"
#include "tests/apoio/PastaDados.h"

namespace BenchGrande {

inline const std::string Cpf = "11144477735";

struct Grande {
    Grande()
    {
        std::filesystem::create_directory_symlink(KIRU_SOURCE_DIR "/TabelasBase", pasta.Inicial() + "/TabelasBase");
        auto fachada = FabricaKIRU::ObterFachada();
        DeclaracaoGrande::Preencher(*fachada, DeclaracaoDisco::Chave(Cpf));
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }
    ~Grande() { FachadaKIRU::LiberarInstancia(); }

    std::string Arquivo(const char* tipo) const { return pasta.Dados() + DeclaracaoDisco::Arquivo(tipo, Cpf); }

    PastaDados pasta;
    // The settings, read once and held as the program's main window holds them.
    TIni::Referencia ini;
};

inline Grande& Declaracao()
{
    static Grande grande;
    return grande;
}

}  // namespace BenchGrande
