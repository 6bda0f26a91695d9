// Loading all seventeen reference tables through the file repository, beside a baseline that
// only reads the same files and sums their bytes.

#include "model/tabelas/RepositorioTabelasArquivo.h"
#include "model/tabelas/TDefRepositorios.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

namespace {

const std::string kPasta = KIRU_SOURCE_DIR "/TabelasBase/";

void BM_CarregarTabelas(benchmark::State& state)
{
    for (auto _ : state) {
        RepositorioTabelasArquivo repositorio(kPasta);
        int linhas = 0;
        linhas += repositorio.RecuperarUFs()->Quantidade();
        linhas += repositorio.RecuperarNaturezaOcupacao()->Quantidade();
        linhas += repositorio.RecuperarRepresentacoes()->Quantidade();
        linhas += repositorio.RecuperarOcupacaoPrincipal()->Quantidade(); // both occupation files
        linhas += repositorio.RecuperarDependencias()->Quantidade();
        linhas += repositorio.RecuperarTipoBens()->Quantidade();
        linhas += repositorio.RecuperarTipoDivida()->Quantidade();
        linhas += repositorio.RecuperarTipoPagamentos()->Quantidade();
        linhas += repositorio.RecuperarTipoAtividadesRurais()->Quantidade();
        linhas += repositorio.RecuperarCondicoesExploracao()->Quantidade();
        linhas += repositorio.RecuperarBancos()->Quantidade();
        linhas += repositorio.RecuperarTipoBensAR()->Quantidade();
        linhas += repositorio.RecuperarPaises()->Quantidade();
        linhas += repositorio.RecuperarMunicipios()->Quantidade();
        linhas += repositorio.RecuperarTipoLogradouros()->Quantidade();
        linhas += repositorio.RecuperarCeps()->Quantidade();
        benchmark::DoNotOptimize(linhas);
    }
}
BENCHMARK(BM_CarregarTabelas)->Unit(benchmark::kMicrosecond);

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
