// The settings file over arbitrary content: reading keys, then writing a preference.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "model/util/TIni.h"
#include "tests/fuzz/PastaFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static const PastaFuzz temporaria("ini");
    const std::string& pasta = temporaria.Caminho();
    TIni::DefinirPastaInicial(pasta);
    const std::string arquivo = pasta + "/KIRU2005.INI";
    if (FILE* f = std::fopen(arquivo.c_str(), "wb")) {
        std::fwrite(dados, 1, tamanho, f);
        std::fclose(f);
    }
    {
        TIni::Referencia ini;
        ini->GetOrdPorCPF();
        ini->LerTexto("Dir", "DirDados");
        ini->SetOrdBemItem(true);
        if (!ini->GetOrdBemItem())
            std::abort(); // a written preference must read back
    }
    std::remove(arquivo.c_str());
    return 0;
}
