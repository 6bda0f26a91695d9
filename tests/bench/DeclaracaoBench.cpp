// A large declaration over the in-memory registries: 2,000 assets, 1,000 payments, 500 incomes
// from legal entities and 100 dependants. Times the pending-item sweep and the two summaries.

#include <benchmark/benchmark.h>

#include <string>

#include "model/resumos/ControladorResumos.h"
#include "tests/apoio/DeclaracaoTeste.h"
#include "tests/apoio/RepositorioUmaDeclaracao.h"

namespace {

template <typename Modelo>
void Preencher(DeclaracaoTeste<Modelo>& d)
{
    d.tabelas.Linhas(TDefRepositorios::TipoBens, {{"11", "Apartamento"}, {"12", "Casa"}, {"61", "Conta no Brasil"}});
    d.tabelas.Linhas(TDefRepositorios::TipoPagamentos, {{"01", "Instrução"}, {"03", "Instrução dependente"}, {"07", "Médico"}});
    d.tabelas.Linhas(TDefRepositorios::Dependencias, {{"11", "Filho"}});
    for (int i = 0; i < 2000; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo(i % 2 ? "11" : "12");
        bem->SetDiscriminacao("IMOVEL " + std::to_string(i));
        bem->SetValorAnoAnterior(1000 + i);
        bem->SetValorAnoAtual(i % 7 ? 1100 + i : -1);  // some pending items
        d.registros.bens.Incluir(d.id, std::move(bem));
    }
    for (int i = 0; i < 100; ++i) {
        auto dependente = std::make_unique<Dependente>();
        dependente->SetCodigo("11");
        dependente->SetNome("FILHO NUMERO " + std::to_string(i));
        d.registros.dependentes.Incluir(d.id, std::move(dependente));
    }
    for (int i = 0; i < 1000; ++i) {
        Pagamento* p = d.Pagar(i % 3 == 0 ? "03" : (i % 3 == 1 ? "07" : "01"), 100 + i, i % 3 == 0 ? 1 + i % 100 : 0);
        p->SetNome("CLINICA " + std::to_string(i));
        p->SetNIBeneficiario("11144477735");
    }
    for (int i = 0; i < 500; ++i) {
        RendPJ* rend = d.Rendimento(1000 + i, 50, 80, i % 5 == 0, 90);
        rend->SetCGCCPF("11222333000181");
        rend->SetNomeFontePagadora("EMPRESA " + std::to_string(i));
    }
}

// The sweep into a list kept between sweeps (cleared each time), as a caller that sweeps
// repeatedly would hold it: the sweep's own work.
void BM_VerificarPendencias(benchmark::State& state)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    Preencher(d);
    ListaPendencias lista;
    for (auto _ : state) {
        lista.clear();
        d->VerificarPendencias(lista);
        benchmark::DoNotOptimize(lista.data());
    }
    state.counters["pendencias"] = static_cast<double>(lista.size());
}
BENCHMARK(BM_VerificarPendencias)->Unit(benchmark::kMillisecond);

// The sweep into a new list each time: it also pays for growing the list and, when the list's
// memory goes back to the system on release, for faulting it in again.
void BM_VerificarPendenciasListaNova(benchmark::State& state)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    Preencher(d);
    size_t itens = 0;
    for (auto _ : state) {
        ListaPendencias lista;
        d->VerificarPendencias(lista);
        itens = lista.size();
        benchmark::DoNotOptimize(lista.data());
    }
    state.counters["pendencias"] = static_cast<double>(itens);
}
BENCHMARK(BM_VerificarPendenciasListaNova)->Unit(benchmark::kMillisecond);

// One summary of the declaration of the model, filled by the summaries controller.
template <typename Modelo, typename Resumo, void (ControladorResumos::*Calcular)(Resumo&)>
void BM_Resumo(benchmark::State& state)
{
    DeclaracaoTeste<Modelo> d;
    Preencher(d);
    ControladorResumos controlador(std::make_shared<CadastroDeclaracoes>(std::make_shared<RepositorioUmaDeclaracao>(d.declaracao)));
    for (auto _ : state) {
        Resumo resumo(d.id);
        (controlador.*Calcular)(resumo);
        benchmark::DoNotOptimize(resumo.ImpostoDevido);
    }
}
BENCHMARK(BM_Resumo<DeclaracaoCompleta, CalculosResumoCompleta, &ControladorResumos::CalcularResumoCompleta>)
    ->Name("BM_ResumoCompleta")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Resumo<DeclaracaoSimplificada, CalculosResumoSimples, &ControladorResumos::CalcularResumoSimples>)
    ->Name("BM_ResumoSimples")
    ->Unit(benchmark::kMillisecond);

}  // namespace
