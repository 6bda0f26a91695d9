// Loading all seventeen reference tables through the file repository, beside a baseline that
// only reads the same files and sums their bytes.

#include "model/tabelas/TDefRepositorios.h"
#include "model/tabelas/arquivo/RepositorioTabelasArquivo.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

const std::string kPasta = KIRU_SOURCE_DIR "/TabelasBase/";

// Retrieves the seventeen tables and hands each cursor to usar, adding up what it returns.
template <class Usar>
int UsarTabelas(RepositorioTabelasArquivo& repositorio, Usar usar)
{
    int linhas = 0;
    linhas += usar(*repositorio.RecuperarUFs());
    linhas += usar(*repositorio.RecuperarNaturezaOcupacao());
    linhas += usar(*repositorio.RecuperarRepresentacoes());
    linhas += usar(*repositorio.RecuperarOcupacaoPrincipal()); // both occupation files
    linhas += usar(*repositorio.RecuperarDependencias());
    linhas += usar(*repositorio.RecuperarTipoBens());
    linhas += usar(*repositorio.RecuperarTipoDivida());
    linhas += usar(*repositorio.RecuperarTipoPagamentos());
    linhas += usar(*repositorio.RecuperarTipoAtividadesRurais());
    linhas += usar(*repositorio.RecuperarCondicoesExploracao());
    linhas += usar(*repositorio.RecuperarBancos());
    linhas += usar(*repositorio.RecuperarTipoBensAR());
    linhas += usar(*repositorio.RecuperarPaises());
    linhas += usar(*repositorio.RecuperarMunicipios());
    linhas += usar(*repositorio.RecuperarTipoLogradouros());
    linhas += usar(*repositorio.RecuperarCeps());
    return linhas;
}

// Loading: every table read, proven and counted.
void BM_CarregarTabelas(benchmark::State& state)
{
    for (auto _ : state) {
        RepositorioTabelasArquivo repositorio(kPasta);
        benchmark::DoNotOptimize(UsarTabelas(repositorio, [](auto& tabela) { return tabela.Quantidade(); }));
    }
}
BENCHMARK(BM_CarregarTabelas)->Unit(benchmark::kMicrosecond);

// Loading and then the first walk of every table, which builds all its rows.
void BM_CarregarEPercorrerTabelas(benchmark::State& state)
{
    for (auto _ : state) {
        RepositorioTabelasArquivo repositorio(kPasta);
        benchmark::DoNotOptimize(
            UsarTabelas(repositorio, [](auto& tabela) { return static_cast<int>(tabela.GetLista().size()); }));
    }
}
BENCHMARK(BM_CarregarEPercorrerTabelas)->Unit(benchmark::kMicrosecond);

void BM_LerESomarBytesDasTabelas(benchmark::State& state)
{
    RepositorioTabelasArquivo caminhos(kPasta);
    for (auto _ : state) {
        std::string conteudo; // fresh memory for every load, as the repository has
        uint64_t soma = 0;
        for (int tabela = 0; tabela < TDefRepositorios::QuantidadeTabelas; ++tabela) {
            RepositorioTabelasArquivo::LerArquivo(caminhos.CaminhoTabela(tabela), conteudo);
            for (unsigned char c : conteudo)
                soma += c;
        }
        benchmark::DoNotOptimize(soma);
    }
}
BENCHMARK(BM_LerESomarBytesDasTabelas)->Unit(benchmark::kMicrosecond);

} // namespace
