#pragma once
// The declaration in the simplified model: a standard discount of 20% of the taxable income,
// capped at 9,400.00, instead of itemised deductions. Income from individuals and abroad, the
// monthly tax and the exempt and exclusive income come as annual totals from one sheet; the
// totals of the special statements are carried into the exempt and exclusive totals.

#include "model/declaracao/Declaracao.h"

class CadastroRendImpostoPago;
class RendImpostoPago;

class DeclaracaoSimplificada : public Declaracao {
public:
    static constexpr double LimiteDesconto = 9400.00;

    explicit DeclaracaoSimplificada(IdDeclaracaoPtr id) : Declaracao(std::move(id)) {}

    bool EhObrigatoriaEntrega() override;
    void VerificarPendencias(ListaPendencias& lista) override;
    void SalvarFichas() override;
    double CalcularTotalRendTributaveis() override;
    double CalcularImpostoRetidoFonte() override;
    // The discount.
    double CalcularDeducoes() override;
    double CalcularTotalIsentos() override;
    double CalcularTotalExclusivos() override;
    double CalcularImpostoDevido() override;
    double CalcularImpostoPago() override;

    // 20% of the taxable income: exactly the cap above it, otherwise cut to cents.
    static double CalcularDesconto(double rendTributaveis);

    RendImpostoPago* GetRendImpostoPago();

    double CalcularTotalRendimentosPFExterior();
    // Monthly tax of titular and dependants; 0 when the store cannot open the declaration.
    double CalcularTotalCarneLeao();

    // Amounts carried from the special statements.
    double ObterGanhoCapitalExclusivo();
    double ObterGanhoCapitalIsento();
    double ObterVariacaoCambialExclusivoBens();
    double ObterVariacaoCambialExclusivoEspecie();
    double ObterVariacaoCambialIsentoBens();
    double ObterGanhoLiquidoRendaVariavel();
    double CalcularResultadoNaoTributavelAR();
    double CalcularSubtotalExclusivosTransportados();
    double CalcularSubtotalIsentosTransportados();

    // Exempt and exclusive income.
    double ObterIsentosTitularInformados();
    double CalcularTotalIsentosDependentes();
    double ObterExclusivosTitularInformados();
    double CalcularTotalExclusivosDependentes();
    double CalcularTotalIsentosTitular();
    double CalcularTotalExclusivosTitular();

    void SetCadastroRendImpostoPago(CadastroRendImpostoPago* cadastro) { rendImpostoPago_ = cadastro; }

protected:
    std::vector<ValorCalculado> ValoresCalculados() override;

private:
    CadastroRendImpostoPago* rendImpostoPago_ = nullptr;
};
