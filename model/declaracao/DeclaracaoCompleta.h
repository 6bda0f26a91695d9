#pragma once
// The declaration in the full model: itemised deductions from the income, incentives deducted
// from the tax, and the credit for tax paid abroad up to its limit. Two amounts of the sheet
// "Imposto Pago" live in the object itself.

#include <memory>

#include "model/comum/Campos.h"
#include "model/declaracao/Declaracao.h"

class CadastroAlimentandos;
class CadastroRendimentosPFExterior;
class CadastroPagamentos;
class CadastroRendIsentosNaoTributaveis;
class CadastroRendTribExclusiva;
class ColecaoRendimentosPF;
class IIteratorAlimentandos;
class IIteratorPagamento;
class RendIsentosNaoTributaveis;
class RendTribExclusiva;

class DeclaracaoCompleta : public Declaracao {
public:
    // Cap of each person's education.
    static constexpr double LimiteInstrucao = 1998.00;

    explicit DeclaracaoCompleta(IdDeclaracaoPtr id) : Declaracao(std::move(id)) {}

    bool EhObrigatoriaEntrega() override;
    void VerificarPendencias(ListaPendencias& lista) override;
    void SalvarFichas() override;
    void CarregarFichas() override;
    double CalcularTotalRendTributaveis() override;
    // Not offered by the full model: raises std::logic_error.
    double CalcularImpostoRetidoFonte() override;
    double CalcularDeducoes() override;
    double CalcularTotalIsentos() override;
    double CalcularTotalExclusivos() override;
    double CalcularImpostoDevido() override;
    double CalcularImpostoPago() override;

    // Income (dependentes: false the titular's side, true the dependants').
    double CalcularTotalRendimentosPF(bool dependentes);
    double CalcularTotalRendimentosExterior(bool dependentes);

    // Deductions.
    double CalcularDeducaoDependentes();
    double CalcularTotalPrevidenciaOficial();
    double CalcularPrevidenciaOficialTitular();
    double CalcularPrevidenciaOficialDependentes();
    double CalcularDeducaoInstrucao();
    double CalcularDespesaInstrucaoTitular();
    double CalcularDeducaoDespesasMedicas();
    double CalcularDeducaoPensaoAlimenticia();
    double CalcularTotalLivroCaixa(bool dependentes);
    double CalcularTotalPrevidenciaPrivada();
    double CalcularTotalFAPI();
    double CalcularDeducaoPrevidenciaPrivada();

    // Tax.
    double CalcularTotalPagamentosCodigo15();
    double CalcularTotalPagamentosCodigo16();
    double CalcularTotalPagamentosCodigo17();
    double CalcularTotalIncentivos();
    // Capped at 6% of the table tax; not cut.
    double CalcularDeducaoIncentivo();
    double CalcularDeducaoImposto();
    double ObterImpostoDevido();
    double ObterImpostoPago();
    double CalcularImpostoDevidoComRendimentosExterior();
    double CalcularImpostoDevidoSemRendimentosExterior();
    double CalcularLimiteImpostoPagoExterior();
    double CalcularImpostoPagoExteriorDedutivel();
    double CalcularTotalCarneLeao(bool dependentes);

    // Checks.
    static void ValidarValorMonetario(double valor);
    void ValidarImpostoPagoExterior();
    void ValidarImpostoComplementar();
    void ValidarLivroCaixa();

    // Records.
    std::shared_ptr<IIteratorPagamento> RecuperarPagamentos();
    std::shared_ptr<IIteratorPagamento> RecuperarPagamentosOrdenados(int ordem);
    std::shared_ptr<IIteratorAlimentandos> RecuperarAlimentandos();
    std::shared_ptr<ColecaoRendimentosPF> RecuperarRendimentosPFExterior(bool dependentes);
    RendIsentosNaoTributaveis* GetRendIsentosNaoTributaveis();
    RendTribExclusiva* GetRendTribExclusiva();
    bool PossuiRendimentosPFExterior(bool dependentes);
    // Distinct beneficiary keys of the education payments of dependants (03, 04) and of
    // alimentandos (05, 06).
    int ContarDependentesDespesaInstrucao();
    int ContarAlimentandosDespesaInstrucao();

    void SetCadastroAlimentandos(CadastroAlimentandos* cadastro) { alimentandos_ = cadastro; }
    void SetCadastroRendimentosPFExterior(CadastroRendimentosPFExterior* cadastro) { rendimentosPF_ = cadastro; }
    void SetCadastroPagamentos(CadastroPagamentos* cadastro) { pagamentos_ = cadastro; }
    void SetCadastroRendIsentosNaoTributaveis(CadastroRendIsentosNaoTributaveis* cadastro) { isentos_ = cadastro; }
    void SetCadastroRendTribExclusiva(CadastroRendTribExclusiva* cadastro) { exclusiva_ = cadastro; }

    KIRU_CAMPO(double, ImpostoPagoExterior)
    KIRU_CAMPO(double, ImpostoComplementar)

    std::string FichaResumo(ParteResumo parte) const override;

protected:
    std::vector<ValorCalculado> ValoresCalculados() override;

private:
    // x, or the cap when x exceeds it by more than 0.001.
    static double Limitado(double valor, double teto);
    // The number of distinct keys among the payments of the two codes.
    int ContarChaves(const char* codigo1, const char* codigo2);
    // The total of a CadastroPagamentos::Grupo, cut to cents.
    double TotalPagamentos(int grupo);

    CadastroAlimentandos* alimentandos_ = nullptr;
    CadastroRendimentosPFExterior* rendimentosPF_ = nullptr;
    CadastroPagamentos* pagamentos_ = nullptr;
    CadastroRendIsentosNaoTributaveis* isentos_ = nullptr;
    CadastroRendTribExclusiva* exclusiva_ = nullptr;
};
