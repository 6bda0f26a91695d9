// Recording the large declaration of the facade benchmark (DeclaracaoGrande) as the delivery
// file, beside writing the same bytes to a file (goal: at most twice as long).

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/util/ArquivoAtomico.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/DeclaracaoGrande.h"
#include "tests/apoio/PastaDados.h"

namespace {

const std::string kCpfGravacao = "11144477735";

void BM_GravarDeclaracaoEntrega(benchmark::State& state)
{
    PastaDados pasta;
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kCpfGravacao);
    DeclaracaoGrande::Preencher(*fachada, id);
    const std::string caminho = pasta.Inicial() + "/" + kCpfGravacao + "-KIRU-2005-2004-ORIGI.DEC";
    for (auto _ : state)
        RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, caminho).Gravar(id);
    std::ifstream arquivo(caminho, std::ios::binary);
    std::stringstream bytes;
    bytes << arquivo.rdbuf();
    state.counters["bytes"] = static_cast<double>(bytes.str().size());
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
}
BENCHMARK(BM_GravarDeclaracaoEntrega)->Unit(benchmark::kMillisecond);

// The baseline: the same bytes, already made, written whole to the same kind of file.
void BM_GravarMesmosBytes(benchmark::State& state)
{
    PastaDados pasta;
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kCpfGravacao);
    DeclaracaoGrande::Preencher(*fachada, id);
    const std::string caminho = pasta.Inicial() + "/" + kCpfGravacao + "-KIRU-2005-2004-ORIGI.DEC";
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, caminho).Gravar(id);
    std::string bytes;
    ArquivoAtomico::Ler(caminho, bytes);
    for (auto _ : state)
        benchmark::DoNotOptimize(ArquivoAtomico::Gravar(caminho + ".base", bytes));
    state.counters["bytes"] = static_cast<double>(bytes.size());
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
}
BENCHMARK(BM_GravarMesmosBytes)->Unit(benchmark::kMillisecond);

}  // namespace
