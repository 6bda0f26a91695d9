// The capital-gains export-file reader over arbitrary bytes: it builds a statement or refuses
// the file with a program error, never anything else. With the first byte odd, every line after
// the first is sealed with its checksum first, so that the records reach the parsing.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "exchange/imports/RepositorioImportacaoGanhoCapitalTXT.h"
#include "exchange/imports/SomaControle.h"
#include "model/comum/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "tests/fuzz/PastaFuzz.h"

namespace {

// Each line after the first gets the checksum of its bytes as its last five characters.
std::string Selar(const std::string& bytes)
{
    std::string saida;
    size_t inicio = 0;
    for (bool primeira = true; inicio <= bytes.size(); primeira = false) {
        size_t fim = bytes.find('\n', inicio);
        if (fim == std::string::npos)
            fim = bytes.size();
        std::string linha = bytes.substr(inicio, fim - inicio);
        const bool cr = !linha.empty() && linha.back() == '\r';
        if (cr)
            linha.pop_back();
        if (!primeira && linha.size() >= 5)
            linha = linha.substr(0, linha.size() - 5) +
                    CompletarDigitos(CalcularSomaControle(std::string_view(linha).substr(0, linha.size() - 5)));
        saida += linha + (cr ? "\r" : "") + (fim < bytes.size() ? "\n" : "");
        inicio = fim + 1;
    }
    return saida;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static const PastaFuzz pasta("ganhoscapital");
    const std::string caminho = pasta.Caminho() + "/11144477.ge4";
    std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
    if (!bytes.empty() && (bytes.front() & 1))
        bytes = Selar(bytes.substr(1));
    {
        std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    IdDeclaracao id("11144477735");
    id.SetCPF("11144477735");
    try {
        RepositorioImportacaoGanhoCapitalTXT(caminho).Ler(id);
    } catch (const EKiruExcecao&) {
    }
    return 0;
}
