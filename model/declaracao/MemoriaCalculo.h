#pragma once
// The totals of one declaration kept for one computation (a summary, a recording): each total
// is computed the first time it is asked for and given back from then on. The caller opens the
// memory on the declaration for the length of its call, over data that does not change
// meanwhile; with no memory open every total is computed on each call.
//
//   MemoriaCalculo memoria(declaracao);
//   resumo.SetBaseCalculo(declaracao.CalcularBaseCalculo());  // computed once for the whole call
//
// A memory opened while another is open on the same declaration leaves the outer one in use.

#include <array>
#include <optional>

class Declaracao;

class MemoriaCalculo {
public:
    enum Total {
        BaseCalculo,
        SaldoImposto,
        TotalRendTributaveis,
        Deducoes,
        TotalIsentos,
        TotalExclusivos,
        ImpostoDevido,
        ImpostoPago,
        BensAnoAnterior,
        BensAnoAtual,
        DividasAnoAnterior,
        DividasAnoAtual,
        RendPJTitular,
        RendPJDependentes,
        ImpostoRetidoFonteTitular,
        ImpostoRetidoFonteDependentes,
        ResultadoAR,
        RendimentosPFTitular,
        RendimentosPFDependentes,
        RendimentosExteriorTitular,
        RendimentosExteriorDependentes,
        LivroCaixaTitular,
        LivroCaixaDependentes,
        CarneLeaoTitular,
        CarneLeaoDependentes,
        DeducaoDependentes,
        PrevidenciaOficial,
        DeducaoInstrucao,
        DespesasMedicas,
        PensaoAlimenticia,
        PrevidenciaPrivada,
        FAPI,
        DeducaoPrevidenciaPrivada,
        Incentivos,
        DeducaoIncentivo,
        ImpostoDevidoSemRendimentosExterior,
        LimiteImpostoPagoExterior,
        PagamentosInstrucaoTitular,
        PagamentosCodigo15,
        PagamentosCodigo16,
        PagamentosCodigo17,
        Quantidade
    };

    explicit MemoriaCalculo(Declaracao& declaracao);
    ~MemoriaCalculo();
    MemoriaCalculo(const MemoriaCalculo&) = delete;
    MemoriaCalculo& operator=(const MemoriaCalculo&) = delete;

    // The titular's total of a pair (XTitular followed by XDependentes), or the dependants'.
    static Total Lado(Total titular, bool dependentes) { return static_cast<Total>(titular + (dependentes ? 1 : 0)); }

    template <typename Calculo>
    double Lembrar(Total total, Calculo&& calcular)
    {
        std::optional<double>& valor = valores_[total];
        if (!valor) valor = calcular();
        return *valor;
    }

private:
    Declaracao& declaracao_;
    bool aberta_ = false;  // false when an outer memory stays in use
    std::array<std::optional<double>, Quantidade> valores_;
};
