// Loading and verifying documents of the declaration file (kind 1, also as a backup copy),
// last year's file (5) and the receipt file (6): the first byte picks the kind, the rest is
// the file. Its folder goes when the run ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <zlib.h>

#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/DocumentoAjusteTXT.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/HashAdaptor.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "model/comum/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "model/texto/Cp1252.h"
#include "tests/fuzz/PastaFuzz.h"

namespace {

const std::string& Pasta()
{
    static const PastaFuzz pasta("documentos");
    return pasta.Caminho();
}

// The file hash: from 0, zlib's crc32 of each line's bytes (Windows-1252, as the file holds
// them) after the header, up to and including the trailer, each from the value before; ten digits.
// None when a line is too long for a control.
std::optional<std::string> Cadeia(const ListaLinhas& linhas)
{
    uLong valor = 0;
    for (size_t i = 1; i < linhas.size(); ++i) {
        const std::string bytes = Cp1252::DeUtf8(linhas[i]);
        if (bytes.size() > HashAdaptor::TamanhoMaximo)
            return std::nullopt;
        valor = crc32(valor, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
        if (linhas[i].starts_with("T9"))
            break;
    }
    char texto[11];
    std::snprintf(texto, sizeof texto, "%010lu", static_cast<unsigned long>(valor));
    return std::string(texto);
}

// NR_HASH of the header line, read by its record (fields count characters, not bytes).
std::string NrHash(const std::string& cabecalho)
{
    auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(1, "KI");
    try {
        registro->LerLinha(cabecalho);
    } catch (const EInvalido&) {
        return std::string();
    }
    return registro->ObterCampo("NR_HASH").GetConteudoFormatado();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho < 1)
        return 0;
    static const int tipos[] = {1, 5, 6};
    const int tipoArquivo = tipos[dados[0] % 3];
    const std::string caminho = Pasta() + (tipoArquivo == 6 ? "/11144477735-KIRU-2005-2004-ORIGI.REC"
                                                            : "/11144477735-KIRU-2005-2004-ORIGI.DEC");
    if (FILE* f = std::fopen(caminho.c_str(), "wb")) {
        std::fwrite(dados + 1, 1, tamanho - 1, f);
        std::fclose(f);
    }
    IdDeclaracao id("11144477735");
    id.SetCPF("11144477735");
    DocumentoAjusteTXT doc(tipoArquivo, nullptr, caminho);
    try {
        doc.Carregar();
    } catch (const EInvalido&) {
        return 0;
    }
    if (tipoArquivo == 6) {
        try { doc.VerificarRecibo(id); } catch (const EInvalido&) {}
        for (const char* tipo : CatalogoLayouts::TiposRecibo())
            try { doc.ObterRegistros(tipo); } catch (const EInvalido&) {}
        return 0;
    }
    try { doc.VerificarHeader(id); } catch (const EInvalido&) {}
    try { doc.VerificarLinhas(); } catch (const EInvalido&) {}
    const auto tiposRegistro = tipoArquivo == 1 ? CatalogoLayouts::TiposDeclaracao() : CatalogoLayouts::TiposAnoAnterior();
    for (const char* tipo : tiposRegistro)
        try { doc.ObterRegistros(tipo); } catch (const EInvalido&) {}
    try { doc.CalcularHash(); } catch (const EInvalido&) {}
    if (tipoArquivo == 1) {
        // The restore's checks of a whole body: a delivery file's hash, a backup copy's trailer.
        // With the trailer's counts right, the hash check passes exactly when the header's
        // NR_HASH is the chain worked out here.
        bool contagemConfere = true;
        try { doc.VerificarTrailer(false); } catch (const EInvalido&) { contagemConfere = false; }
        bool hashConfere = true;
        try { doc.VerificarTrailer(true); } catch (const EInvalido&) { hashConfere = false; }
        if (hashConfere && !contagemConfere)
            std::abort();
        if (contagemConfere) {
            const std::optional<std::string> cadeia = Cadeia(doc.GetLinhas());
            if (hashConfere != (cadeia && *cadeia == NrHash(doc.GetLinhas().front())))
                std::abort();
        }
        // A backup copy's key takes its name from record 16.
        const std::string copia = Pasta() + "/11144477735-KIRU-2005-2004-ORIGI.DBK";
        std::rename(caminho.c_str(), copia.c_str());
        try { RepositorioDeclaracaoCentralTXT(nullptr, 1, nullptr, copia).RecuperarIdDeclaracao(); } catch (const EInvalido&) {}
    }
    return 0;
}
