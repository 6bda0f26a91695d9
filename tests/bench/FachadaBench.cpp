// A large declaration through the facade over the store, in a temporary data folder (see
// DeclaracaoGrande). Each figure stands beside a baseline doing the same XML work with pugixml
// alone. The memory figures are the peak resident size an operation adds (the kernel's
// high-water mark, reset before it), read once.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <malloc.h>

#include <pugixml.hpp>

#include "model/fachada/FachadaKIRU.h"
#include "model/util/ArquivoAtomico.h"
#include "model/util/TIni.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/bench/BenchGrande.h"

namespace {

const std::string& kCpf = BenchGrande::Cpf;
using BenchGrande::Declaracao;
using BenchGrande::Grande;

// The declaration and its four big lists, through the facade; the number of records.
int Abrir(IFachadaKIRU& fachada)
{
    IdDeclaracaoPtr id = fachada.RecuperarIdDeclaracao(kCpf);
    fachada.RecuperarDeclaracao(id);
    return fachada.RecuperarBens(id, 0)->Quantidade() + fachada.RecuperarPagamentos(id, 0)->Quantidade()
        + fachada.RecuperarRendimentosPJ(id, false)->Quantidade() + fachada.RecuperarDependentes(id, 0)->Quantidade();
}

// Open at the program's start: a fresh facade (index check included), then the declaration.
void BM_FachadaAbrir(benchmark::State& state)
{
    Declaracao();
    int registros = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FachadaKIRU::LiberarInstancia();
        state.ResumeTiming();
        registros = Abrir(*FabricaKIRU::ObterFachada());
    }
    state.counters["registros"] = registros;
    FachadaKIRU::LiberarInstancia();
}
BENCHMARK(BM_FachadaAbrir)->Unit(benchmark::kMillisecond);

// A fresh facade (its index check done) whose DEC file then changes, as in a running program.
std::shared_ptr<IFachadaKIRU> FachadaComDecAlterado(const Grande& grande)
{
    FachadaKIRU::LiberarInstancia();
    auto fachada = FabricaKIRU::ObterFachada();
    std::filesystem::last_write_time(grande.Arquivo("DEC"), std::filesystem::file_time_type::clock::now());
    return fachada;
}

// Open in a running program: the facade (and its index check) is there already, and the DEC
// file changed since the check read it, so the open reads it again.
void BM_FachadaAbrirDeclaracao(benchmark::State& state)
{
    const Grande& grande = Declaracao();
    int registros = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fachada = FachadaComDecAlterado(grande);
        state.ResumeTiming();
        registros = Abrir(*fachada);
    }
    state.counters["registros"] = registros;
    FachadaKIRU::LiberarInstancia();
}
BENCHMARK(BM_FachadaAbrirDeclaracao)->Unit(benchmark::kMillisecond);

// The same open, then a look at the last entity of each of the four lists: every entity made.
void BM_FachadaAbrirEUsarListas(benchmark::State& state)
{
    const Grande& grande = Declaracao();
    double soma = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto fachada = FachadaComDecAlterado(grande);
        state.ResumeTiming();
        Abrir(*fachada);
        IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
        soma = fachada->RecuperarBens(id, 0)->Ultimo()->GetValorAnoAtual() +
               fachada->RecuperarPagamentos(id, 0)->Ultimo()->GetValorPago() +
               fachada->RecuperarRendimentosPJ(id, false)->Ultimo()->GetRendimentoPJ() +
               static_cast<double>(fachada->RecuperarDependentes(id, 0)->Ultimo()->GetNome().size());
    }
    benchmark::DoNotOptimize(soma);
    FachadaKIRU::LiberarInstancia();
}
BENCHMARK(BM_FachadaAbrirEUsarListas)->Unit(benchmark::kMillisecond);

void BM_PugiLerDocumentos(benchmark::State& state)
{
    const Grande& grande = Declaracao();
    double bytes = 0;
    for (auto _ : state) {
        bytes = 0;
        for (const char* tipo : {"DEC", "GC", "VC"}) {
            pugi::xml_document documento;
            if (!documento.load_file(grande.Arquivo(tipo).c_str())) state.SkipWithError("documento não lido");
            bytes += static_cast<double>(std::filesystem::file_size(grande.Arquivo(tipo)));
        }
    }
    state.counters["bytes"] = bytes;
}
BENCHMARK(BM_PugiLerDocumentos)->Unit(benchmark::kMillisecond);

// Resident kilobytes: "VmHWM" (the peak) or "VmRSS" (now).
double Residente(const char* campo)
{
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha))
        if (linha.rfind(campo, 0) == 0) return std::stod(linha.substr(std::string(campo).size() + 1));
    return 0;
}

// The peak resident size the action adds, in kB: freed memory goes back to the system first and
// the high-water mark starts again from the current size.
template <typename Acao>
double PicoAcrescentado(Acao acao)
{
    malloc_trim(0);
    std::ofstream("/proc/self/clear_refs") << "5";
    const double antes = Residente("VmRSS:");
    acao();
    return Residente("VmHWM:") - antes;
}

void BM_MemoriaAbrir(benchmark::State& state)
{
    Declaracao();
    FachadaKIRU::LiberarInstancia();
    double pico = 0;
    for (auto _ : state) pico = PicoAcrescentado([] { Abrir(*FabricaKIRU::ObterFachada()); });
    state.counters["pico_kB"] = pico;
    FachadaKIRU::LiberarInstancia();
}
BENCHMARK(BM_MemoriaAbrir)->Iterations(1);

void BM_MemoriaPugi(benchmark::State& state)
{
    const Grande& grande = Declaracao();
    double pico = 0;
    for (auto _ : state) {
        pugi::xml_document documentos[3];
        pico = PicoAcrescentado([&] {
            int i = 0;
            for (const char* tipo : {"DEC", "GC", "VC"}) documentos[i++].load_file(grande.Arquivo(tipo).c_str());
        });
    }
    state.counters["pico_kB"] = pico;
}
BENCHMARK(BM_MemoriaPugi)->Iterations(1);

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
