// The monthly-tax and rural cash-book imports over arbitrary file contents: either the file is
// imported or it is refused with a program error and the months are left exactly as they were.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "exchange/imports/ImportarAtividadeRural.h"
#include "exchange/imports/ImportarCarneLeao.h"
#include "model/erros/Excecoes.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rural/receitas/ColecaoReceitasDespesasAR.h"
#include "model/rural/resultado/ResultadoAR.h"
#include "tests/fuzz/PastaFuzz.h"

namespace {

// Twelve months owned here, handed to a collection as its list.
template <typename Entidade, typename Colecao>
struct Doze {
    // Builds months 1 to 12; the collection gets raw pointers to the items owned by itens. Because
    // colecao is declared after itens, it is destroyed first, while the items still exist.
    Doze()
    {
        auto lista = std::make_shared<std::vector<Entidade*>>();
        for (int i = 1; i <= 12; ++i) {
            itens.push_back(std::make_unique<Entidade>());
            itens.back()->SetMes(i);
            lista->push_back(itens.back().get());
        }
        colecao = std::make_unique<Colecao>(lista);
    }
    std::vector<std::unique_ptr<Entidade>> itens;
    std::unique_ptr<Colecao> colecao;
};

std::vector<double> Valores(const Doze<RendimentoPFExterior, ColecaoRendimentosPF>& d)
{
    std::vector<double> v;
    // Seven figures per month, flattened in month order into 84 values, so the comparison notices
    // a change to any one of them.
    for (const auto& m : d.itens)
        v.insert(v.end(), {m->GetRendPF(), m->GetRendExterior(), m->GetPrevidenciaOficial(),
                           m->GetDeducaoDependentes(), m->GetPensaoAlimenticia(), m->GetLivroCaixa(),
                           m->GetCarneLeao()});
    return v;
}

std::vector<double> Valores(const Doze<ReceitaDespesaAR, ColecaoReceitasDespesasAR>& d, const ResultadoAR& r)
{
    // Two result figures, then two per month: 2 + 24 = 26 values.
    std::vector<double> v{r.GetValorAdiantamentoAteAnoAnterior(), r.GetReceitaRecebidaAnoAtualVendaEntregaFutura()};
    for (const auto& m : d.itens)
        v.insert(v.end(), {m->GetReceitaBrutaMensal(), m->GetDespesaCusteioInvestimento()});
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    static const PastaFuzz pasta("importacoes");
    // The same file is fed to both importers in turn.
    const std::string caminho = pasta.Caminho() + "/11144477.exp";
    {
        std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(dados), static_cast<std::streamsize>(tamanho));
    }

    Doze<RendimentoPFExterior, ColecaoRendimentosPF> meses;
    const auto antes = Valores(meses);
    // A successful import may change the months. Only when a program error is thrown must every
    // value match the snapshot; any other exception escapes as a crash.
    try {
        FabricaImportarCarneLeao::Criar(caminho)->Importar(*meses.colecao);
    } catch (const EKiruExcecao&) {
        if (Valores(meses) != antes)
            std::abort();
    }

    // Fresh months and a fresh result, so the rural check cannot see changes left by the first
    // import.
    Doze<ReceitaDespesaAR, ColecaoReceitasDespesasAR> rural;
    ResultadoAR resultado;
    const auto ruralAntes = Valores(rural, resultado);
    try {
        FabricaImportarAtividadeRural::Criar(caminho)->ImportarBrasil(*rural.colecao, resultado);
    } catch (const EKiruExcecao&) {
        if (Valores(rural, resultado) != ruralAntes)
            std::abort();
    }
    return 0;
}
