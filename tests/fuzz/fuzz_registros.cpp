// Parsing one line with every record layout of the declaration-related files: the first
// byte picks the layout, the second whether the line is cut or padded to its length. A record
// read writes a line of its length, and a line read writes back a line that reads back with the
// same values; a declaration record whose control is computed afresh passes the control check.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "exchange/records/TRegistroVCTXT.h"
#include "model/erros/Excecoes.h"
#include "model/texto/Cp1252.h"
#include "model/texto/Utf8.h"

namespace {

struct Escolha {
    int tipoArquivo;
    std::string tipo;
    bool vc;
};

const std::vector<Escolha>& Escolhas()
{
    static const std::vector<Escolha> escolhas = [] {
        std::vector<Escolha> r;
        for (const char* t : CatalogoLayouts::TiposDeclaracao())
            r.push_back({1, t, false});
        for (const char* t : CatalogoLayouts::TiposAnoAnterior())
            r.push_back({5, t, false});
        for (const char* t : CatalogoLayouts::TiposRecibo())
            r.push_back({6, t, false});
        for (const char* t : CatalogoLayouts::TiposVariacaoCambial())
            r.push_back({1, t, true});
        r.push_back({9, "", false});
        r.push_back({10, "", false});
        return r;
    }();
    return escolhas;
}

std::unique_ptr<TRegistroTXT> Criar(const Escolha& e)
{
    if (e.vc)
        return std::make_unique<TRegistroVCTXT>(e.tipoArquivo, e.tipo);
    return FabricaDeclaracaoCentralTXT::CriarRegistro(e.tipoArquivo, e.tipo);
}

// A field's value: a number's from its content, sign included; any other field's content.
std::string Valor(const TCampoTXT& campo)
{
    if (campo.GetTipo() != 'N')
        return campo.GetConteudo();
    try {
        return std::to_string(campo.GetComoInteiro());
    } catch (const EInvalido&) {
        std::abort();  // a number accepted from a line reads as a number
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    if (tamanho < 2)
        return 0;
    const Escolha& e = Escolhas()[dados[0] % Escolhas().size()];
    std::unique_ptr<TRegistroTXT> registro = Criar(e);
    std::string linha = Cp1252::ParaUtf8(std::string(reinterpret_cast<const char*>(dados + 2), tamanho - 2));
    if (dados[1] & 1)
        linha = Utf8::AjustarDireita(linha, static_cast<size_t>(registro->GetTamanho()));
    try {
        registro->LerLinha(linha);
    } catch (const EInvalido&) {
        return 0;
    }
    // A generated line is exactly the record's length.
    const std::string gerada = registro->GerarLinha();
    if (Utf8::Comprimento(gerada) != static_cast<size_t>(registro->GetTamanho()))
        std::abort();
    // The line written reads back, with the same values, and writes itself again.
    std::unique_ptr<TRegistroTXT> relido = Criar(e);
    try {
        relido->LerLinha(gerada);
    } catch (const EInvalido&) {
        std::abort();
    }
    const auto& campos = registro->GetCampos();
    const auto& camposRelidos = relido->GetCampos();
    for (size_t i = 0; i < campos.size(); ++i)
        if (Valor(campos[i].GetCampo()) != Valor(camposRelidos[i].GetCampo()))
            std::abort();
    if (relido->GerarLinha() != gerada)
        std::abort();
    registro->AlgumCampoPreenchido();
    for (const auto& placed : registro->GetCampos()) {
        const TCampoTXT& campo = placed.GetCampo();
        campo.GetComoData();
        campo.GetSimNao();
        try { campo.GetComoDecimal(); } catch (const EInvalido&) {}
        try { campo.GetComoInteiro(); } catch (const EInvalido&) {}
        try { campo.GetComoBooleano(); } catch (const EInvalido&) {}
    }
    if (registro->PossuiCampo("NR_CONTROLE")) {
        try { TRegistroKIRUTXT::VerificarControle(*registro, linha); } catch (const EInvalido&) {}
        std::string cadeia = "0";
        try { TRegistroKIRUTXT::VerificarControleEncadeado(*registro, linha, cadeia); } catch (const EInvalido&) {}
        // A control computed afresh passes the check.
        if (!e.vc && e.tipoArquivo == 1) {
            try {
                TRegistroKIRUTXT::CalcularControle(*registro);
            } catch (const EInvalido&) {
                return 0;  // a line too long for a control
            }
            try {
                TRegistroKIRUTXT::VerificarControle(*registro);
            } catch (const EInvalido&) {
                std::abort();
            }
        }
    }
    if (e.tipo == "RC") {
        try { TRegistroKIRUTXT::VerificarAssinaturaRecibo(*registro, "0123456789"); } catch (const EInvalido&) {}
    }
    return 0;
}
