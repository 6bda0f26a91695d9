#pragma once
// One declaration as a whole. It holds the key, two answers, the quotas, the previous receipt
// number, the bank data and one reference per registry (not owned); the records stay in the
// registries, asked with the key. The full and the simplified models fill in the computation.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/comum/IdDeclaracao.h"
#include "model/declaracao/MemoriaCalculo.h"
#include "model/identificacao/InformacoesBancarias.h"
#include "model/pendencias/Pendencia.h"

class CadastroContribuintes;
class CadastroInventariantes;
class CadastroConjuges;
class CadastroDependentes;
class CadastroBens;
class CadastroDividas;
class CadastroRendaVariavel;
class CadastroGanhosCapital;
class CadastroVariacaoCambial;
class CadastroIdentificacaoAR;
class CadastroReceitasDespesasAR;
class CadastroReceitasDespesasExteriorAR;
class CadastroBensAR;
class CadastroDividasAR;
class CadastroRebanhoAR;
class CadastroResultadoAR;
class CadastroRendPJ;
class ColecaoRendaVariavel;
class Contribuinte;
class Conjuge;
class Inventariante;
class IIteratorBem;
class IIteratorBensAR;
class IIteratorDependentes;
class IIteratorDivida;
class IIteratorDividasAR;
class IIteratorIdentificacaoAR;
class IIteratorRebanhoAR;
class IIteratorReceitasDespesasAR;
class IIteratorReceitasDespesasExteriorAR;
class IIteratorRendPJ;
class ResultadoAR;

class Declaracao {
public:
    explicit Declaracao(IdDeclaracaoPtr id);
    virtual ~Declaracao();
    Declaracao(const Declaracao&) = delete;
    Declaracao& operator=(const Declaracao&) = delete;

    // Computation slots.
    virtual bool EhObrigatoriaEntrega() = 0;
    virtual void VerificarPendencias(ListaPendencias& lista);
    virtual void SalvarFichas();
    virtual void CarregarFichas();
    virtual double CalcularTotalRendTributaveis() = 0;
    virtual double CalcularImpostoRetidoFonte() = 0;
    virtual double CalcularDeducoes() = 0;
    virtual double CalcularTotalIsentos() = 0;
    virtual double CalcularTotalExclusivos() = 0;
    virtual double CalcularImpostoTabela(double base);
    virtual double CalcularImpostoDevido() = 0;
    virtual double CalcularImpostoPago() = 0;

    // The annual progressive table of the base year.
    static double CalcularImpostoTabelaAnual(double base);

    // Tax base, balance and quotas.
    double CalcularBaseCalculo();
    // Positive: tax to pay; negative: tax to be refunded.
    double CalcularSaldoImposto();
    bool TemImpostoPagar();
    // Also normalises NumeroQuotas (0 when there is nothing to pay, at least 1 otherwise).
    int32_t CalcularNumeroMaximoQuotas();
    double CalcularValorQuota();
    // The quotas to pay as recorded for delivery and printed: the chosen number held between 1
    // and the maximum (0 quotas of 0 when nothing is to be paid) and the balance cut to cents
    // per quota. Leaves NumeroQuotas as it is.
    struct Quotas {
        int32_t Numero = 0;
        double Valor = 0;
    };
    static Quotas CalcularQuotas(double saldo, int32_t escolhidas);
    Quotas CalcularQuotas() { return CalcularQuotas(CalcularSaldoImposto(), NumeroQuotas_); }

    // Key and answers.
    const IdDeclaracaoPtr& GetIdDeclaracao() const { return id_; }
    void SetIdDeclaracao(IdDeclaracaoPtr id) { id_ = std::move(id); }
    const std::string& GetCPF() const { return id_->GetCPF(); }
    const std::string& GetNome() const { return id_->GetNome(); }
    bool GetCompleta() const { return id_->GetCompleta(); }
    bool GetGerada() const { return id_->GetGerada(); }
    void SetGerada(bool gerada) { id_->SetGerada(gerada); }
    uint8_t GetRetificadora() const { return id_->GetRetificadora(); }
    void SetRetificadora(uint8_t retificadora) { id_->SetRetificadora(retificadora); }

    uint8_t GetDeclaracaoConjunta() const { return DeclaracaoConjunta_; }
    void SetDeclaracaoConjunta(uint8_t valor) { DeclaracaoConjunta_ = valor; }
    uint8_t GetMudancaEndereco() const { return MudancaEndereco_; }
    void SetMudancaEndereco(uint8_t valor) { MudancaEndereco_ = valor; }
    int32_t GetNumeroQuotas() const { return NumeroQuotas_; }
    void SetNumeroQuotas(int32_t valor) { NumeroQuotas_ = valor; }
    const std::string& GetNumeroReciboDeclaracaoAnterior() const { return NumeroReciboDeclaracaoAnterior_; }
    void SetNumeroReciboDeclaracaoAnterior(const std::string& valor) { NumeroReciboDeclaracaoAnterior_ = valor; }
    InformacoesBancarias* GetInformacoesBancarias() const { return InformacoesBancarias_.get(); }
    void SetInformacoesBancarias(std::unique_ptr<InformacoesBancarias> informacoes);

    // Checks of the declaration's own data; each raises.
    static void ValidarDeclaracaoConjunta(uint8_t valor);
    static void ValidarRetificadora(uint8_t valor);
    static void ValidarMudancaEndereco(uint8_t valor);
    static void ValidarNumeroReciboDeclaracaoAnterior(const std::string& recibo);
    void ValidarCPFInventariante();
    // A Brazil rural sheet filled while the Brazil side has no rural property.
    void VerificarFichaIdentificacaoAR();

    // Records through the registries.
    Contribuinte* GetContribuinte();
    // None when the store cannot open the declaration.
    Contribuinte* RecuperarContribuinte();
    Conjuge* GetConjuge();
    Conjuge* RecuperarConjuge() { return GetConjuge(); }
    Inventariante* GetInventariante();
    std::shared_ptr<IIteratorBem> RecuperarBens();
    std::shared_ptr<IIteratorDivida> RecuperarDividas();
    std::shared_ptr<IIteratorDependentes> RecuperarDependentes();
    std::shared_ptr<IIteratorRendPJ> RecuperarRendPJTitular();
    std::shared_ptr<IIteratorRendPJ> RecuperarRendPJDependentes();
    // The twelve months.
    std::shared_ptr<ColecaoRendaVariavel> RecuperarRendasVariaveis();
    // The CNPJ/CPF of the titular's payer with the largest taxable income; of all payers.
    std::string RecuperarFontePagadoraPrincipalTitular();
    std::string RecuperarFontePagadoraPrincipal();

    // Rural records by side (false Brazil, true abroad).
    std::shared_ptr<IIteratorIdentificacaoAR> RecuperarIdentificacaoAR(bool exterior);
    std::shared_ptr<IIteratorIdentificacaoAR> RecuperarIdentificacaoARBrasil() { return RecuperarIdentificacaoAR(false); }
    std::shared_ptr<IIteratorIdentificacaoAR> RecuperarIdentificacaoARExterior() { return RecuperarIdentificacaoAR(true); }
    std::shared_ptr<IIteratorBensAR> RecuperarBensAR(bool exterior);
    std::shared_ptr<IIteratorBensAR> RecuperarBensARBrasil() { return RecuperarBensAR(false); }
    std::shared_ptr<IIteratorBensAR> RecuperarBensARExterior() { return RecuperarBensAR(true); }
    std::shared_ptr<IIteratorDividasAR> RecuperarDividasAR(bool exterior);
    std::shared_ptr<IIteratorDividasAR> RecuperarDividasARBrasil() { return RecuperarDividasAR(false); }
    std::shared_ptr<IIteratorDividasAR> RecuperarDividasARExterior() { return RecuperarDividasAR(true); }
    std::shared_ptr<IIteratorRebanhoAR> RecuperarRebanhoAR(bool exterior);
    std::shared_ptr<IIteratorRebanhoAR> RecuperarRebanhoARBrasil() { return RecuperarRebanhoAR(false); }
    std::shared_ptr<IIteratorRebanhoAR> RecuperarRebanhoARExterior() { return RecuperarRebanhoAR(true); }
    ResultadoAR* RecuperarResultadoAR(bool exterior);
    ResultadoAR* RecuperarResultadoARBrasil() { return RecuperarResultadoAR(false); }
    ResultadoAR* RecuperarResultadoARExterior() { return RecuperarResultadoAR(true); }
    // Brazil, twelve months.
    std::shared_ptr<IIteratorReceitasDespesasAR> RecuperarReceitasDespesasAR();
    std::shared_ptr<IIteratorReceitasDespesasAR> RecuperarReceitasDespesasARBrasil() { return RecuperarReceitasDespesasAR(); }
    std::shared_ptr<IIteratorReceitasDespesasExteriorAR> RecuperarReceitasDespesasExteriorAR();

    // Totals forwarded to the registries.
    double CalcularTotalBensAnoAnterior();
    double CalcularTotalBensAnoAtual();
    double CalcularTotalDividasAnoAnterior();
    double CalcularTotalDividasAnoAtual();
    // Cut to cents.
    double CalcularTotalRendPJTitular();
    double CalcularTotalRendPJDependentes();
    double CalcularImpostoRetidoFonteTitular();
    double CalcularImpostoRetidoFonteDependentes();
    double CalcularTotalDecimoTerceiroTitular();
    double CalcularTotalDecimoTerceiroDependentes();
    double CalcularTotalConjuge();
    double CalcularImpostoPagoRendaVariavel();
    double CalcularImpostoPagoGanhoCapital();
    double CalcularImpostoPagoVariacaoCambialBens();
    double ObterImpostoPagoVariacaoCambialBens() { return CalcularImpostoPagoVariacaoCambialBens(); }
    double CalcularImpostoPagoVariacaoCambialEspecie();

    // Variable income of month 1 to 12.
    double CalcularBaseCalculoMesOpComuns(int mes);
    double CalcularBaseCalculoMesDayTrade(int mes);
    double CalcularImpostoDevidoMesOpComuns(int mes);
    double CalcularImpostoDevidoMesDayTrade(int mes);
    double CalcularTotalImpostoDevidoMes(int mes);
    double CalcularIRFonteMesesAnterioresDayTrade(int mes);
    double CalcularIRFonteDayTradeACompensar(int mes);
    double CalcularImpostoAPagarMes(int mes);
    double CalcularPrejuizoACompensarMesOpComuns(int mes);
    double CalcularPrejuizoACompensarMesDayTrade(int mes);
    double CalcularResultadoNegativoMesAnteriorOpComuns(int mes);
    double CalcularResultadoNegativoMesAnteriorDayTrade(int mes);
    // Variable income of the year.
    double CalcularTotalAnualBaseCalculoRendaVariavel();
    double CalcularTotalAnualFonteDayTradeCompensar();
    double CalcularTotalAnualFonteDayTradeMesesAnteriores();
    double CalcularTotalAnualImpostoDevidoRendaVariavel();
    double CalcularTotalAnualImpostoDevidoConsolidacao();
    double CalcularTotalAnualImpostoPagarRendaVariavel();
    double CalcularTotalAnualPrejuizoCompensar();
    double CalcularTotalAnualResultadoNegativoMesAnterior();
    double CalcularTotalAnualResultadoLiquidoRendaVariavel();

    // The rural result of both sides, cut to cents: a loss on one side never reduces a gain on
    // the other. The taxable one is never below 0.
    double CalcularResultadoAR();
    double CalcularResultadoTributavelAR();

    // Tests of the obligation to file.
    bool PossuiRendaVariavel();
    bool PossuiImpostoGanhoCapital();
    bool PossuiImpostoVariacaoCambial();

    // Registries, injected by the store each time it hands the declaration out.
    void SetCadastroContribuintes(CadastroContribuintes* cadastro) { contribuintes_ = cadastro; }
    void SetCadastroInventariantes(CadastroInventariantes* cadastro) { inventariantes_ = cadastro; }
    void SetCadastroConjuges(CadastroConjuges* cadastro) { conjuges_ = cadastro; }
    void SetCadastroBens(CadastroBens* cadastro) { bens_ = cadastro; }
    void SetCadastroDividas(CadastroDividas* cadastro) { dividas_ = cadastro; }
    void SetCadastroDependentes(CadastroDependentes* cadastro) { dependentes_ = cadastro; }
    void SetCadastroRendaVariavel(CadastroRendaVariavel* cadastro) { rendaVariavel_ = cadastro; }
    void SetCadastroGanhosCapital(CadastroGanhosCapital* cadastro) { ganhosCapital_ = cadastro; }
    void SetCadastroVariacaoCambial(CadastroVariacaoCambial* cadastro) { variacaoCambial_ = cadastro; }
    void SetCadastroIdentificacaoAR(CadastroIdentificacaoAR* cadastro) { identificacaoAR_ = cadastro; }
    void SetCadastroReceitasDespesasAR(CadastroReceitasDespesasAR* cadastro) { receitasDespesasAR_ = cadastro; }
    void SetCadastroReceitasDespesasExteriorAR(CadastroReceitasDespesasExteriorAR* cadastro) { receitasDespesasExteriorAR_ = cadastro; }
    void SetCadastroBensAR(CadastroBensAR* cadastro) { bensAR_ = cadastro; }
    void SetCadastroDividasAR(CadastroDividasAR* cadastro) { dividasAR_ = cadastro; }
    void SetCadastroRebanhoAR(CadastroRebanhoAR* cadastro) { rebanhoAR_ = cadastro; }
    void SetCadastroResultadoAR(CadastroResultadoAR* cadastro) { resultadoAR_ = cadastro; }
    void SetCadastroRendPJ(CadastroRendPJ* cadastro) { rendPJ_ = cadastro; }

    // The summaries' parts: taxable income and deductions, the tax, the other information;
    // one sheet shows them all unless the model has one for each.
    enum class ParteResumo { Rendimentos, Imposto, Outras };
    virtual std::string FichaResumo(ParteResumo) const { return "Resumo da Declaração"; }

protected:
    // One value of the delivery file that the program computes from many entries, with the
    // sheet that shows it and the words that name it.
    struct ValorCalculado {
        std::string ficha;
        const char* nome;
        double valor;
    };
    // The computed values both models write; each model adds its own.
    virtual std::vector<ValorCalculado> ValoresCalculados();

    // Limits of the obligation to file.
    static constexpr double LimiteRendTributaveis = 12696.00;
    static constexpr double LimiteIsentosExclusivos = 40000.00;
    static constexpr double LimiteBens = 80000.00;
    static constexpr double LimiteReceitaRural = 63480.00;

    static double Centavos(double valor);

    // The total from the memory open on the declaration (MemoriaCalculo.h), or computed now
    // when none is open.
    template <typename Calculo>
    double Lembrar(MemoriaCalculo::Total total, Calculo&& calcular)
    {
        return memoria_ ? memoria_->Lembrar(total, calcular) : calcular();
    }

    // The obligation tests 1 to 6 shared by both models, with the model's own totals.
    bool ObrigadoPelasRegrasComuns();
    // The Brazil gross rural revenue plus the abroad result I in reais is above the limit.
    bool ObrigadoPelaReceitaRural();

private:
    // The variable-income values of the filled months and of the year.
    void VerificarLimitesRendaVariavel(ListaPendencias& lista);
    void VerificarLimitesGanhosCapital(ListaPendencias& lista);

    uint8_t DeclaracaoConjunta_ = 255;
    uint8_t MudancaEndereco_ = 1;
    int32_t NumeroQuotas_ = 1;
    std::string NumeroReciboDeclaracaoAnterior_;
    std::unique_ptr<InformacoesBancarias> InformacoesBancarias_;
    IdDeclaracaoPtr id_;
    friend class MemoriaCalculo;
    MemoriaCalculo* memoria_ = nullptr;

protected:
    // The registries, not owned.
    CadastroContribuintes* contribuintes_ = nullptr;
    CadastroInventariantes* inventariantes_ = nullptr;
    CadastroConjuges* conjuges_ = nullptr;
    CadastroDependentes* dependentes_ = nullptr;
    CadastroBens* bens_ = nullptr;
    CadastroDividas* dividas_ = nullptr;
    CadastroRendaVariavel* rendaVariavel_ = nullptr;
    CadastroGanhosCapital* ganhosCapital_ = nullptr;
    CadastroVariacaoCambial* variacaoCambial_ = nullptr;
    CadastroIdentificacaoAR* identificacaoAR_ = nullptr;
    CadastroReceitasDespesasAR* receitasDespesasAR_ = nullptr;
    CadastroReceitasDespesasExteriorAR* receitasDespesasExteriorAR_ = nullptr;
    CadastroBensAR* bensAR_ = nullptr;
    CadastroDividasAR* dividasAR_ = nullptr;
    CadastroRebanhoAR* rebanhoAR_ = nullptr;
    CadastroResultadoAR* resultadoAR_ = nullptr;
    CadastroRendPJ* rendPJ_ = nullptr;
};
