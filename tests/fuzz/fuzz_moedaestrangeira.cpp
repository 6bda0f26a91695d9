// The foreign-currency program's export file over arbitrary lines, imported through the facade
// as the import screen does. Each input line gets its control (so the records themselves are
// exercised), and the program's header comes first unless the first byte is odd. Either the
// file is imported, or it is refused with a program error and the statement, in memory and on
// disk, is exactly as it was.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "exchange/imports/ImportadorVariacaoCambial.h"
#include "exchange/records/FabricaGravacaoVCambial.h"
#include "exchange/records/HashAdaptor.h"
#include "exchange/records/PreenchedorRegistro.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "exchange/records/TRegistroVCTXT.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/Formatador.h"
#include "model/util/TIni.h"
#include "model/variacaocambial/Especie.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/fuzz/PastaFuzz.h"

namespace {

const char* const kId = "11144477735";

std::string Ler(const std::string& caminho)
{
    std::ifstream f(caminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

// The statement as records, and its document on disk.
std::vector<std::string> Estado(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, const std::string& documento)
{
    std::vector<std::string> estado;
    for (const auto& r : FabricaGravacaoVCambial::GerarRegistros(fachada, id))
        estado.push_back(r->GerarLinha());
    estado.push_back(Ler(documento));
    return estado;
}

std::string Cabecalho()
{
    TRegistroVCTXT r(7, "DA");
    PreenchedorRegistro(r).Texto("SISTEMA", "DALK2004").Texto("NR_CPF", kId);
    return r.GerarLinha();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static const PastaFuzz inicial("moedaestrangeira");
    static std::shared_ptr<IFachadaKIRU> fachada;
    static IdDeclaracaoPtr id;
    if (!fachada) {
        TIni::DefinirPastaInicial(inicial.Caminho());
        std::filesystem::create_directories(inicial.Caminho() + "/Dados");
        fachada = FabricaKIRU::ObterFachada();
        id = std::make_shared<IdDeclaracao>(kId);
        id->SetCPF(kId);
        id->SetNome("FULANO");
        id->SetCompleta(true);
        fachada->RecuperarDeclaracao(id);
        fachada->SalvarDeclaracao(id);
    }
    if (tamanho == 0)
        return 0;
    const std::string documento = inicial.Caminho() + "/Dados/" + kId + "/VC" + kId + ".xml";
    const std::string caminho = inicial.Caminho() + "/11144477.me4";

    std::string arquivo = (dados[0] & 1) ? "" : Cabecalho() + "\r\n";
    const std::string resto(reinterpret_cast<const char*>(dados + 1), tamanho - 1);
    size_t inicio = 0;
    while (inicio < resto.size()) {
        size_t fim = resto.find('\n', inicio);
        if (fim == std::string::npos)
            fim = resto.size();
        std::string linha = resto.substr(inicio, fim - inicio);
        inicio = fim + 1;
        if (!linha.empty() && linha.back() == '\r')
            linha.pop_back();
        // The control of the normalised line; a line the control cannot take goes as it is.
        if (linha.size() <= HashAdaptor::TamanhoMaximo)
            try {
                linha += HashAdaptor::CalcularCRC(Formatador::NormalizarTexto(linha));
            } catch (const EKiruExcecao&) {
            }
        arquivo += linha + "\r\n";
    }
    {
        std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
        f << arquivo;
    }

    const std::vector<std::string> antes = Estado(*fachada, id, documento);
    try {
        ImportadorVariacaoCambial::Importar(*fachada, id, caminho, ImportadorVariacaoCambial::Arquivo::Exportacao);
    } catch (const EKiruExcecao&) {
        if (Estado(*fachada, id, documento) != antes)
            std::abort();
    }
    return 0;
}
