#pragma once
// One declaration as a whole. It holds the key, two answers, the quotas, the previous receipt
// number, the bank data and one reference per registry (not owned); the records stay in the
// registries, asked with the key. The full and the simplified models fill in the computation.

#include <cstdint>
#include <memory>
#include <string>

#include "model/declaracao/IdDeclaracao.h"
#include "model/identificacao/InformacoesBancarias.h"
#include "model/pendencias/Pendencia.h"

class CadastroContribuintes;
class CadastroInventariantes;
class CadastroConjuges;
class CadastroBens;
class CadastroDividas;
class Contribuinte;
class Conjuge;
class Inventariante;
class IIteratorBem;
class IIteratorDivida;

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

    // Records through the registries.
    Contribuinte* GetContribuinte();
    // None when the store cannot open the declaration.
    Contribuinte* RecuperarContribuinte();
    Conjuge* GetConjuge();
    Conjuge* RecuperarConjuge() { return GetConjuge(); }
    Inventariante* GetInventariante();
    std::shared_ptr<IIteratorBem> RecuperarBens();
    std::shared_ptr<IIteratorDivida> RecuperarDividas();

    // Totals forwarded to the registries.
    double CalcularTotalBensAnoAnterior();
    double CalcularTotalBensAnoAtual();
    double CalcularTotalDividasAnoAnterior();
    double CalcularTotalDividasAnoAtual();
    double CalcularTotalConjuge();

    // Registries, injected by the store each time it hands the declaration out.
    void SetCadastroContribuintes(CadastroContribuintes* cadastro) { contribuintes_ = cadastro; }
    void SetCadastroInventariantes(CadastroInventariantes* cadastro) { inventariantes_ = cadastro; }
    void SetCadastroConjuges(CadastroConjuges* cadastro) { conjuges_ = cadastro; }
    void SetCadastroBens(CadastroBens* cadastro) { bens_ = cadastro; }
    void SetCadastroDividas(CadastroDividas* cadastro) { dividas_ = cadastro; }

protected:
    // Limits of the obligation to file.
    static constexpr double LimiteRendTributaveis = 12696.00;
    static constexpr double LimiteIsentosExclusivos = 40000.00;
    static constexpr double LimiteBens = 80000.00;
    static constexpr double LimiteReceitaRural = 63480.00;

    static double Centavos(double valor);

private:
    uint8_t DeclaracaoConjunta_ = 255;
    uint8_t MudancaEndereco_ = 1;
    int32_t NumeroQuotas_ = 1;
    std::string NumeroReciboDeclaracaoAnterior_;
    std::unique_ptr<InformacoesBancarias> InformacoesBancarias_;
    IdDeclaracaoPtr id_;

    CadastroContribuintes* contribuintes_ = nullptr;
    CadastroInventariantes* inventariantes_ = nullptr;
    CadastroConjuges* conjuges_ = nullptr;
    CadastroBens* bens_ = nullptr;
    CadastroDividas* dividas_ = nullptr;
};
