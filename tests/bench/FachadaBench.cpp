// A large declaration through the facade over the store, in a temporary data folder (see
// DeclaracaoGrande). Each figure stands beside a baseline doing the same XML work with pugixml
// alone.

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "model/fachada/FachadaKIRU.h"
#include "model/util/ArquivoAtomico.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/DeclaracaoGrande.h"
#include "tests/apoio/PastaDados.h"

namespace {

const std::string kCpf = "11144477735";

// The data folder and the declaration, made once for the whole run.
struct Grande {
    Grande()
    {
        auto fachada = FabricaKIRU::ObterFachada();
        DeclaracaoGrande::Preencher(*fachada, DeclaracaoDisco::Chave(kCpf));
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }
    ~Grande() { FachadaKIRU::LiberarInstancia(); }

    std::string Arquivo(const char* tipo) const { return pasta.Dados() + DeclaracaoDisco::Arquivo(tipo, kCpf); }

    PastaDados pasta;
};

Grande& Declaracao()
{
    static Grande grande;
    return grande;
}

// Open: a fresh facade (index check included), the declaration and its four big lists.
void BM_FachadaAbrir(benchmark::State& state)
{
    Declaracao();
    int registros = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FachadaKIRU::LiberarInstancia();
        state.ResumeTiming();
        auto fachada = FabricaKIRU::ObterFachada();
        IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
        fachada->RecuperarDeclaracao(id);
        registros = fachada->RecuperarBens(id, 0)->Quantidade() + fachada->RecuperarPagamentos(id, 0)->Quantidade()
            + fachada->RecuperarRendimentosPJ(id, false)->Quantidade() + fachada->RecuperarDependentes(id, 0)->Quantidade();
    }
    state.counters["registros"] = registros;
    FachadaKIRU::LiberarInstancia();
}
BENCHMARK(BM_FachadaAbrir)->Unit(benchmark::kMillisecond);

void BM_PugiLerDocumentos(benchmark::State& state)
{
    const Grande& grande = Declaracao();
    for (auto _ : state) {
        for (const char* tipo : {"DEC", "GC", "VC"}) {
            pugi::xml_document documento;
            benchmark::DoNotOptimize(documento.load_file(grande.Arquivo(tipo).c_str()));
        }
    }
}
BENCHMARK(BM_PugiLerDocumentos)->Unit(benchmark::kMillisecond);

// Save one sheet: one asset changed, the assets written into the document and the file saved.
void BM_FachadaSalvarBens(benchmark::State& state)
{
    Declaracao();
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
    fachada->RecuperarDeclaracao(id);
    auto bens = fachada->RecuperarBens(id, 0);
    double valor = 0;
    for (auto _ : state) {
        Bem* bem = bens->Obter(2500);
        bem->SetValorAnoAtual(valor += 1);
        fachada->AtualizarBem(id, bem);
        fachada->SalvarBens(id);
    }
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
}
BENCHMARK(BM_FachadaSalvarBens)->Unit(benchmark::kMillisecond);

void BM_PugiGravarDocumento(benchmark::State& state)
{
    const Grande& grande = Declaracao();
    pugi::xml_document documento;
    documento.load_file(grande.Arquivo("DEC").c_str());
    const std::string caminho = grande.Arquivo("DEC") + ".base";
    for (auto _ : state) {
        std::ostringstream texto;
        documento.save(texto, "", pugi::format_raw);
        benchmark::DoNotOptimize(ArquivoAtomico::Gravar(caminho, texto.str()));
    }
}
BENCHMARK(BM_PugiGravarDocumento)->Unit(benchmark::kMillisecond);

// The full summary of the open declaration.
void BM_FachadaResumoCompleta(benchmark::State& state)
{
    Declaracao();
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
    fachada->RecuperarDeclaracao(id);
    for (auto _ : state) {
        CalculosResumoCompleta resumo(id);
        fachada->CalcularResumoCompleta(resumo);
        benchmark::DoNotOptimize(resumo.ImpostoDevido);
    }
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
}
BENCHMARK(BM_FachadaResumoCompleta)->Unit(benchmark::kMillisecond);

}  // namespace
