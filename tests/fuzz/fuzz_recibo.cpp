// The receipt file (".REC") as the transmission, the receipt printing and the payment read it:
// the chained controls and the CPF, the receipt record and its signature, the gateway flag and
// the fine notice. Each input is read as it is and again with its controls recomputed, so that
// the records get past the chain and reach the field readers.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "exchange/GatewayAdaptor.h"
#include "exchange/records/HashAdaptor.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "model/comum/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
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

void Ler(const std::string& caminho)
{
    IdDeclaracao id("11144477735");
    id.SetCPF("11144477735");
    try {
        RepositorioDeclaracaoCentralTXT(nullptr, 6, nullptr, caminho).VerificarRecibo(id);
    } catch (const EKiruExcecao&) {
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
    for (const std::string& conteudo : {texto, Encadear(texto)}) {
        std::ofstream(caminho, std::ios::binary | std::ios::trunc) << conteudo;
        Ler(caminho);
    }
    return 0;
}
