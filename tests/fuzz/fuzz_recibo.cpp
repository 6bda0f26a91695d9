// The receipt file (".REC") as the transmission, the receipt printing and the payment read it:
// the chained controls and the CPF, the receipt record and its signature, the gateway flag and
// the fine notice. Each input is read as it is and again with its controls recomputed, so that
// the records get past the chain and reach the field readers; a file of plain lines whose chain
// was recomputed is never refused for a control.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

#include "exchange/GatewayAdaptor.h"
#include "exchange/records/HashAdaptor.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "model/comum/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "model/util/Formatador.h"
#include "tests/fuzz/PastaFuzz.h"

namespace {

// The lines with each control (the last ten characters) recomputed along the chain.
std::string Encadear(const std::string& texto)
{
    std::string resultado;
    uint32_t cadeia = 0;
    size_t inicio = 0;
    while (inicio < texto.size()) {
        size_t fim = texto.find('\n', inicio);
        if (fim == std::string::npos)
            fim = texto.size();
        std::string linha = texto.substr(inicio, fim - inicio);
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        if (linha.size() > 10) {
            linha.resize(linha.size() - 10);
            cadeia = HashAdaptor::CRC32(linha.data(), linha.size(), cadeia);
            linha += HashAdaptor::FormatarControle(cadeia);
        }
        resultado += linha + "\r\n";
        inicio = fim + 1;
    }
    return resultado;
}

// Printable ASCII that the upper-casing and accent folding leave as it is, line by line.
bool Simples(const std::string& texto)
{
    size_t inicio = 0;
    while (inicio < texto.size()) {
        const size_t fim = texto.find("\r\n", inicio);
        if (fim == std::string::npos)
            return false;
        const std::string linha = texto.substr(inicio, fim - inicio);
        for (unsigned char c : linha)
            if (c < 0x20 || c > 0x7E)
                return false;
        if (Formatador::NormalizarTexto(linha) != linha)
            return false;
        inicio = fim + 2;
    }
    return true;
}

void Ler(const std::string& caminho, bool encadeado)
{
    IdDeclaracao id("11144477735");
    id.SetCPF("11144477735");
    try {
        RepositorioDeclaracaoCentralTXT(nullptr, 6, nullptr, caminho).VerificarRecibo(id);
    } catch (const EKiruExcecao& e) {
        if (encadeado && std::string_view(e.what()).starts_with("Número de controle inválido"))
            std::abort();
    }
    try {
        GatewayAdaptor::ObterGateway(caminho);
    } catch (const EKiruExcecao&) {
    }
    try {
        RepositorioDeclaracaoCentralTXT recibo(nullptr, 6, nullptr, caminho);
        if (auto rc = recibo.ObterRegistroRC())
            TRegistroKIRUTXT::VerificarAssinaturaRecibo(*rc, "1234567890");
        for (const auto& nc : recibo.ObterRegistros("NC")) {
            nc->ObterCampo("QT_MESES").GetComoInteiro();
            nc->ObterCampo("VR_MULTA").GetComoDecimal();
            nc->ObterCampo("DT_VENCIMENTO").GetConteudoFormatado();
        }
    } catch (const EKiruExcecao&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static const PastaFuzz pasta("recibo");
    const std::string caminho = pasta.Caminho() + "/11144477735-KIRU-2005-2004-ORIGI.REC";
    const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << texto;
    Ler(caminho, false);
    const std::string encadeado = Encadear(texto);
    std::ofstream(caminho, std::ios::binary | std::ios::trunc) << encadeado;
    Ler(caminho, Simples(encadeado));
    return 0;
}
