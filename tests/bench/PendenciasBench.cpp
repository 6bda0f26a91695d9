// F5 on the large declaration of the facade benchmark (DeclaracaoGrande), as the pending-item
// window runs it: the sheets' checks, then the delivery file's records built without writing
// them (goal: 250 ms).

#include <benchmark/benchmark.h>

#include "exchange/VerificacaoRegistros.h"
#include "model/declaracao/Declaracao.h"
#include "model/declaracao/MemoriaCalculo.h"
#include "model/fachada/FachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/bench/BenchGrande.h"

namespace {

void BM_VerificarPendenciasComRegistros(benchmark::State& state)
{
    BenchGrande::Declaracao();
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(BenchGrande::Cpf);
    Declaracao& declaracao = *fachada->RecuperarDeclaracao(id);
    size_t itens = 0;
    for (auto _ : state) {
        ListaPendencias lista;
        MemoriaCalculo memoria(declaracao);
        declaracao.VerificarPendencias(lista);
        VerificacaoRegistros::Verificar(*fachada, declaracao, lista);
        itens = lista.size();
        benchmark::DoNotOptimize(lista.data());
    }
    state.counters["pendencias"] = static_cast<double>(itens);
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
}
BENCHMARK(BM_VerificarPendenciasComRegistros)->Unit(benchmark::kMillisecond);

}  // namespace
