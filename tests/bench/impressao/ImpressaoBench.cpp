// Printing the large declaration of the facade benchmark (DeclaracaoGrande) to a PDF: the whole
// declaration report, pages per second. Its own program: the report layer needs Qt.

#include <benchmark/benchmark.h>

#include <QApplication>

#include "model/fachada/FachadaKIRU.h"
#include "print/declaracao/TfrImpressaoDeclaracao.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/DeclaracaoGrande.h"
#include "tests/apoio/PastaDados.h"

namespace {

// Fills the declaration once, outside the timed loop; each iteration prints the whole report over
// the same PDF path.
void BM_ImprimirDeclaracaoPdf(benchmark::State& state)
{
    PastaDados pasta;
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave("11144477735");
    DeclaracaoGrande::Preencher(*fachada, id);
    TfrImpressaoDeclaracao relatorio(fachada);
    relatorio.SetDestino({pasta.Inicial() + "/declaracao.pdf"});
    int paginas = 0;
    for (auto _ : state) {
        relatorio.Imprimir(id);
        // Summed across iterations so the rate counter divides total pages by elapsed time: three
        // runs of 40 pages in 2 s give 60 pages per second.
        paginas += relatorio.PaginasImpressas();
    }
    state.counters["paginas_por_segundo"] = benchmark::Counter(paginas, benchmark::Counter::kIsRate);
    // The page count of the last printing alone, beside the rate.
    state.counters["paginas"] = relatorio.PaginasImpressas();
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
}
// Fixed at three iterations instead of letting the library pick the count.
BENCHMARK(BM_ImprimirDeclaracaoPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    // A platform already set in the environment is kept; otherwise it runs without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before any benchmark runs and alive until all have finished.
    QApplication aplicacao(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
