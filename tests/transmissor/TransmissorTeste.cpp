// The test transmitter: a stand-in for the transmission program's library, built with the tests
// only. It answers as "transmissor.ini" beside the library says (section Transmissor, key
// Resultado: 0 delivered, 2 delivered late, anything else refused; key Gateway: the receipt's
// gateway flag) and, when it delivers, writes the receipt file beside the declaration file:
// HC, RC signed over the declaration's hash, NC when late, TC, each line chained to the one
// before.

#include <dlfcn.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "exchange/records/HashAdaptor.h"

namespace {

std::string Pasta()
{
    // dladdr on a function of this library gives the library's own file, so the ini file is looked
    // up beside the library rather than in the working directory; if that fails, "." is used.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&Pasta), &info) == 0 || !info.dli_fname)
        return ".";
    return std::filesystem::path(info.dli_fname).parent_path().string();
}

std::string Ler(const std::string& chave, const std::string& padrao)
{
    // The file is opened again on each call; when it or the key is missing, padrao is returned.
    // Section headers are not checked, so the first line starting with "key=" wins.
    std::ifstream arquivo(Pasta() + "/transmissor.ini");
    std::string linha;
    while (std::getline(arquivo, linha)) {
        // Dropping a trailing carriage return lets files with CRLF line ends be read.
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        if (linha.rfind(chave + "=", 0) == 0)
            return linha.substr(chave.size() + 1);
    }
    return padrao;
}

std::string Texto(const std::string& valor, size_t largura)
{
    // Cuts or pads with spaces to exactly largura, so Texto("DRF", 31) gives DRF followed by 28
    // spaces.
    std::string r = valor.substr(0, largura);
    r.resize(largura, ' ');
    return r;
}

std::string Numero(long long valor, int largura)
{
    char texto[32];
    // Pads with zeros to largura, so Numero(5, 2) gives "05"; a longer value is not cut.
    std::snprintf(texto, sizeof texto, "%0*lld", largura, valor);
    return texto;
}

void Copiar(char* destino, size_t tamanho, const std::string& texto)
{
    std::snprintf(destino, tamanho, "%s", texto.c_str());
}

} // namespace

extern "C" __attribute__((visibility("default"))) int EnviarDeclaracaoEx(void*, char* arquivo, int modo, char* mensagem,
                                                                         char*)
{
    const int resultado = std::stoi(Ler("Resultado", "0"));
    if (resultado != 0 && resultado != 2) {
        Copiar(mensagem, 1024, Ler("Mensagem", "Declaração recusada pelo transmissor de teste."));
        return resultado;
    }
    std::ifstream declaracao(arquivo, std::ios::binary);
    std::string cabecalho;
    // modo must be 0, and the first line must be at least 111 characters long, because the hash is
    // read from offset 101 with length 10.
    if (modo != 0 || !std::getline(declaracao, cabecalho) || cabecalho.size() < 111) {
        Copiar(mensagem, 1024, "Arquivo de declaração ilegível.");
        return 1;
    }
    const std::string cpf = cabecalho.substr(21, 11);
    const std::string hash = cabecalho.substr(101, 10);

    const std::time_t agora = std::time(nullptr);
    std::tm t{};
    // The receipt's date and time are taken in UTC.
    gmtime_r(&agora, &t);
    const int dia = t.tm_mday, mes = t.tm_mon + 1, ano = t.tm_year + 1900;

    std::string linhas;
    // cadeia carries the CRC from line to line: each line is hashed without its control, starting
    // from the previous value, so every control depends on all the lines before it.
    uint32_t cadeia = 0;
    auto escrever = [&](const std::string& semControle) {
        cadeia = HashAdaptor::CRC32(semControle.data(), semControle.size(), cadeia);
        linhas += semControle + HashAdaptor::FormatarControle(cadeia) + "\r\n";
    };
    escrever("HC" + cpf + "   ");
    escrever("RC" + cpf + "   " + Numero(dia, 2) + Numero(mes, 2) + Numero(ano, 4) + Numero(t.tm_hour, 2) +
             Numero(t.tm_min, 2) + Numero(t.tm_sec, 2) + Texto("TRANSMISSOR DE TESTE", 25) + "0001" +
             HashAdaptor::AssinarRecibo("000" + cpf, hash, dia, mes, ano, t.tm_hour, t.tm_min, t.tm_sec) +
             Texto(Ler("Gateway", "1"), 1) + " " + "1" + "  " + "   " + Texto("", 14) + Texto("", 30));
    if (resultado == 2)
        escrever("NC" + Texto("FULANO DE TAL", 40) + Texto("1234567", 8) + "1" + Texto("0100100", 7) +
                 Texto("DRF TESTE", 50) + Numero(ano * 10000 + mes * 100 + dia, 8) + Numero(1, 2) + Numero(16574, 13) +
                 "12345678901234" + "S" + Texto("DRF", 31) + Texto("", 75));
    escrever("TC" + cpf + "   " + Texto("", 32));

    std::filesystem::path recibo(arquivo);
    // The receipt goes to the declaration's path with its extension replaced by .REC.
    recibo.replace_extension(".REC");
    std::ofstream saida(recibo, std::ios::binary | std::ios::trunc);
    saida << linhas;
    if (!saida.flush()) {
        Copiar(mensagem, 1024, "Não foi possível gravar o recibo.");
        return 1;
    }
    Copiar(mensagem, 1024, "Declaração recebida pelo transmissor de teste.");
    // Returns 0 or 2, matching the result that was read.
    return resultado;
}
