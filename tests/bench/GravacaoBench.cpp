// Recording the large declaration of the facade benchmark (DeclaracaoGrande) as the delivery
// file, beside writing the same bytes to a file (goal: at most twice as long).

#include <benchmark/benchmark.h>

#include <string>

#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/util/ArquivoAtomico.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/bench/BenchGrande.h"

namespace {

// Both on the shared large declaration: a data folder of their own would not be the one the
// held settings name, and each repetition would add the declaration's items again.
void BM_GravarDeclaracaoEntrega(benchmark::State& state)
{
    const BenchGrande::Grande& grande = BenchGrande::Declaracao();
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(BenchGrande::Cpf);
    const std::string caminho = grande.pasta.Inicial() + "/" + BenchGrande::Cpf + "-KIRU-2005-2004-ORIGI.DEC";
    for (auto _ : state)
        RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, caminho).Gravar(id);
    std::string bytes;
    ArquivoAtomico::Ler(caminho, bytes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
}
BENCHMARK(BM_GravarDeclaracaoEntrega)->Unit(benchmark::kMillisecond);

// The baseline: the same bytes, already made, written whole to the same kind of file.
void BM_GravarMesmosBytes(benchmark::State& state)
{
    const BenchGrande::Grande& grande = BenchGrande::Declaracao();
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(BenchGrande::Cpf);
    const std::string caminho = grande.pasta.Inicial() + "/" + BenchGrande::Cpf + "-KIRU-2005-2004-ORIGI.DEC";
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
