// The capital-gains export-file reader over arbitrary bytes: it builds a statement or refuses
// the file with a program error, never anything else. With the first byte odd, every line after
// the first is sealed with its checksum first, so that the records reach the parsing; such a
// file is never refused for a checksum.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "exchange/imports/RepositorioImportacaoGanhoCapitalTXT.h"
#include "model/comum/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "tests/fuzz/PastaFuzz.h"

namespace {

// The checksum worked out here: each byte mod 11 times its weight, the weights 1 to 29 over and
// over; the last five digits.
std::string Soma(std::string_view bytes)
{
    long long soma = 0;
    int peso = 1;
    for (unsigned char b : bytes) {
        soma += (b % 11) * peso;
        peso = peso == 29 ? 1 : peso + 1;
    }
    const std::string digitos = "00000" + std::to_string(soma);
    return digitos.substr(digitos.size() - 5);
}

// Each line after the first gets the checksum of its bytes as its last five characters; false
// when a line after the first is too short to hold one.
bool Selar(std::string& bytes)
{
    bool todas = true;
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
        const bool ultimaVazia = fim == bytes.size() && inicio == bytes.size();
        if (!primeira && linha.size() >= 5)
            linha = linha.substr(0, linha.size() - 5) + Soma(std::string_view(linha).substr(0, linha.size() - 5));
        else if (!primeira && !ultimaVazia)
            todas = false;
        saida += linha + (cr ? "\r" : "") + (fim < bytes.size() ? "\n" : "");
        inicio = fim + 1;
    }
    bytes = saida;
    return todas;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static const PastaFuzz pasta("ganhoscapital");
    const std::string caminho = pasta.Caminho() + "/11144477.ge4";
    std::string bytes(reinterpret_cast<const char*>(dados), tamanho);
    bool selado = false;
    if (!bytes.empty() && (bytes.front() & 1)) {
        bytes.erase(0, 1);
        selado = Selar(bytes);
    }
    {
        std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
        f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }

    IdDeclaracao id("11144477735");
    id.SetCPF("11144477735");
    try {
        RepositorioImportacaoGanhoCapitalTXT(caminho).Ler(id);
    } catch (const EKiruExcecao& e) {
        if (selado && std::string_view(e.what()).starts_with("As informações da declaração foram corrompidas"))
            std::abort();
    }
    return 0;
}
