// Loading and verifying documents of the declaration file (kind 1, also as a backup copy),
// last year's file (5) and the receipt file (6): the first byte picks the kind, the rest is
// the file. Its folder goes when the run ends.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/DocumentoAjusteTXT.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "model/comum/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "tests/fuzz/PastaFuzz.h"

namespace {

const std::string& Pasta()
{
    static const PastaFuzz pasta("documentos");
    return pasta.Caminho();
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
        // A file that ends at a trailer whose header passes the hash check holds the hash
        // CalcularHash gives.
        bool hashConfere = true;
        try { doc.VerificarTrailer(true); } catch (const EInvalido&) { hashConfere = false; }
        const ListaLinhas& linhas = doc.GetLinhas();
        if (hashConfere && linhas.back().substr(0, 2) == "T9") {
            std::string hash;
            try { hash = doc.CalcularHash(); } catch (const EInvalido&) { std::abort(); }
            if (linhas[0].size() < 111 || linhas[0].substr(101, 10) != hash)
                std::abort();
        }
        try { doc.VerificarTrailer(false); } catch (const EInvalido&) {}
        // A backup copy's key takes its name from record 16.
        const std::string copia = Pasta() + "/11144477735-KIRU-2005-2004-ORIGI.DBK";
        std::rename(caminho.c_str(), copia.c_str());
        try { RepositorioDeclaracaoCentralTXT(nullptr, 1, nullptr, copia).RecuperarIdDeclaracao(); } catch (const EInvalido&) {}
    }
    return 0;
}
