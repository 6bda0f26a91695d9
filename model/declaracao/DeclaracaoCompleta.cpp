/*
 * Computes the full-model tax return: taxable income, deductions, the calculation base, the tax
 * due, the tax paid, the deductible foreign tax, the pending-item checks, the summary values, and
 * saving and loading. It reads record sets through the declaration's id (income from individuals
 * and from abroad, company income, payments, exempt and exclusive income, rural results,
 * dependants and alimentandos). Most totals pass through Lembrar under a MemoriaCalculo key and
 * are cut to cents, so the composite totals reuse the parts already worked out, such as the
 * deductions, the tax due and the tax paid. Income, deductions, the base and the table tax feed
 * the incentive cap, and the tax due with and without foreign income sets the foreign-tax limit.
 * All payment-group totals come from one pass in TotalPagamentos.
 */
#include "model/declaracao/DeclaracaoCompleta.h"

#include <map>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "model/alimentandos/CadastroAlimentandos.h"
#include "model/comum/Conversao.h"
#include "model/comum/Ordem.h"
#include "model/comum/Validador.h"
#include "model/dependentes/CadastroDependentes.h"
#include "model/erros/Excecoes.h"
#include "model/ganhocapital/CadastroGanhosCapital.h"
#include "model/pagamentos/CadastroPagamentos.h"
#include "model/rendexclusiva/CadastroRendTribExclusiva.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "model/rendisentos/CadastroRendIsentosNaoTributaveis.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/rendpf/CadastroRendimentosPFExterior.h"
#include "model/rendpj/CadastroRendPJ.h"
#include "model/rural/resultado/CadastroResultadoAR.h"

namespace {
// Sheet name under which VerificarPendencias files both tax-paid field checks.
const char* const FichaImpostoPago = "Imposto Pago";
// Values for the bool dependentes flag that the record stores take: false selects the holder's
// side and true the dependants' side.
const bool Titular = false;
const bool Dependentes = true;

// True when the payment's code matches either given code; used to pick education payments by pairs
// such as "03"/"04".
bool EhCodigo(const Pagamento& pagamento, const char* codigo1, const char* codigo2)
{
    return pagamento.GetCodigo() == codigo1 || pagamento.GetCodigo() == codigo2;
}
}  // namespace

// Returns valor unless it exceeds teto by more than 0.001, in which case it returns teto. Example:
// valor 100.0005 and teto 100 gives 100.0005 (inside the tolerance); valor 150 and teto 100 gives
// 100.
double DeclaracaoCompleta::Limitado(double valor, double teto)
{
    return valor - teto <= 0.001 ? valor : teto;
}

// ---- Income

double DeclaracaoCompleta::CalcularTotalRendimentosPF(bool dependentes)
{
    // MemoriaCalculo::Lado picks the holder or dependants key from the same base, so each side is
    // remembered apart.
    return Lembrar(MemoriaCalculo::Lado(MemoriaCalculo::RendimentosPFTitular, dependentes), [&] {
        return Centavos(rendimentosPF_->CalcularTotalRendPF(GetIdDeclaracao(), dependentes));
    });
}

double DeclaracaoCompleta::CalcularTotalRendimentosExterior(bool dependentes)
{
    return Lembrar(MemoriaCalculo::Lado(MemoriaCalculo::RendimentosExteriorTitular, dependentes), [&] {
        return Centavos(rendimentosPF_->CalcularTotalRendExterior(GetIdDeclaracao(), dependentes));
    });
}

// Sum of company, individual, foreign and rural taxable income for both sides. It also sets the
// 12% private-pension cap in CalcularDeducaoPrevidenciaPrivada.
double DeclaracaoCompleta::CalcularTotalRendTributaveis()
{
    return Lembrar(MemoriaCalculo::TotalRendTributaveis, [&] {
        double total = CalcularTotalRendPJDependentes();
        total += CalcularTotalRendPJTitular();
        total += CalcularTotalRendimentosPF(Titular);
        total += CalcularTotalRendimentosPF(Dependentes);
        total += CalcularTotalRendimentosExterior(Titular);
        total += CalcularTotalRendimentosExterior(Dependentes);
        total += CalcularResultadoTributavelAR();
        return Centavos(total);
    });
}

double DeclaracaoCompleta::CalcularImpostoRetidoFonte()
{
    // Always throws std::logic_error. Nothing in this class calls it; tax paid is built from the
    // holder and dependants withholding calls instead.
    throw std::logic_error("DeclaracaoCompleta::CalcularImpostoRetidoFonte: operação do modelo simplificado");
}

double DeclaracaoCompleta::CalcularTotalIsentos()
{
    return Lembrar(MemoriaCalculo::TotalIsentos, [&] { return Centavos(GetRendIsentosNaoTributaveis()->CalcularTotal()); });
}

double DeclaracaoCompleta::CalcularTotalExclusivos()
{
    return Lembrar(MemoriaCalculo::TotalExclusivos, [&] { return Centavos(GetRendTribExclusiva()->CalcularTotal()); });
}

// ---- Deductions

double DeclaracaoCompleta::CalcularDeducoes()
{
    // Sum of every deduction line, each already in cents;
    // CalcularImpostoDevidoSemRendimentosExterior later swaps out only the private-pension part of
    // this total.
    return Lembrar(MemoriaCalculo::Deducoes, [&] {
        double deducoes = CalcularDeducaoDependentes();
        deducoes += CalcularTotalPrevidenciaOficial();
        deducoes += CalcularDeducaoInstrucao();
        deducoes += CalcularDeducaoDespesasMedicas();
        deducoes += CalcularDeducaoPensaoAlimenticia();
        deducoes += CalcularTotalLivroCaixa(Titular);
        deducoes += CalcularTotalLivroCaixa(Dependentes);
        deducoes += CalcularDeducaoPrevidenciaPrivada();
        return Centavos(deducoes);
    });
}

double DeclaracaoCompleta::CalcularDeducaoDependentes()
{
    return Lembrar(MemoriaCalculo::DeducaoDependentes, [&] {
        // Count times a fixed per-dependant amount; with 3 dependants the deduction is 3 ×
        // DeducaoPorDependente.
        return Centavos(RecuperarDependentes()->Quantidade() * CadastroDependentes::DeducaoPorDependente);
    });
}

double DeclaracaoCompleta::CalcularTotalPrevidenciaOficial()
{
    return Lembrar(MemoriaCalculo::PrevidenciaOficial, [&] {
        const IdDeclaracaoPtr& id = GetIdDeclaracao();
        // Company and individual official-pension contributions for both sides. The two methods
        // below recompute each side directly and are not remembered.
        return Centavos(rendPJ_->CalcularTotalPrevidenciaOficial(id, Titular) + rendPJ_->CalcularTotalPrevidenciaOficial(id, Dependentes) +
                        rendimentosPF_->CalcularTotalPrevidenciaOficialPF(id, Titular) +
                        rendimentosPF_->CalcularTotalPrevidenciaOficialPF(id, Dependentes));
    });
}

double DeclaracaoCompleta::CalcularPrevidenciaOficialTitular()
{
    const IdDeclaracaoPtr& id = GetIdDeclaracao();
    return Centavos(rendPJ_->CalcularTotalPrevidenciaOficial(id, Titular) + rendimentosPF_->CalcularTotalPrevidenciaOficialPF(id, Titular));
}

double DeclaracaoCompleta::CalcularPrevidenciaOficialDependentes()
{
    const IdDeclaracaoPtr& id = GetIdDeclaracao();
    return Centavos(rendPJ_->CalcularTotalPrevidenciaOficial(id, Dependentes) +
                    rendimentosPF_->CalcularTotalPrevidenciaOficialPF(id, Dependentes));
}

double DeclaracaoCompleta::CalcularDeducaoInstrucao()
{
    return Lembrar(MemoriaCalculo::DeducaoInstrucao, [&] {
        // One walk in document order: the education total of each dependant (03, 04) and each
        // alimentando (05, 06), in the order their keys first appear, each capped.
        struct Beneficiario {
            double total = 0;
        };
        std::vector<Beneficiario> beneficiarios;
        // The bool in the key keeps a dependant and an alimentando with the same key apart.
        // try_emplace stores the next vector index only when the key is new.
        std::map<std::pair<bool, int32_t>, size_t> posicoes;  // (alimentando, key) -> position
        CadastroPagamentos::Percorrer(*RecuperarPagamentos(), [&](const Pagamento* pagamento) {
            const bool dependente = EhCodigo(*pagamento, "03", "04");
            if (!dependente && !EhCodigo(*pagamento, "05", "06")) return;
            const auto [posicao, nova] = posicoes.try_emplace({!dependente, pagamento->GetChaveDependente()}, beneficiarios.size());
            if (nova) beneficiarios.emplace_back();
            double& total = beneficiarios[posicao->second].total;
            // Amount paid minus the deductible value, added per beneficiary. Example: payments of
            // 100 and 50 with deductible values 30 and 0 leave 120.
            total = total + pagamento->GetValorPago() - pagamento->GetValorDedutivel();
        });
        double soma = 0;
        for (const Beneficiario& beneficiario : beneficiarios)
            soma += beneficiario.total > LimiteInstrucao ? LimiteInstrucao : beneficiario.total;
        // The holder's own education total comes from the payment groups and gets the same cap.
        double titular = Centavos(CalcularDespesaInstrucaoTitular());
        if (titular > LimiteInstrucao) titular = LimiteInstrucao;
        return Centavos(soma + titular);
    });
}

// A group of the payments cut to cents. The walk that works it out gives every group: with a
// memory open, all are kept from the first one asked for.
double DeclaracaoCompleta::TotalPagamentos(int grupo)
{
    // Indexed by the CadastroPagamentos group number, so its order must match those group
    // constants; grupo must lie in [0, QuantidadeGrupos).
    static constexpr MemoriaCalculo::Total Totais[CadastroPagamentos::QuantidadeGrupos] = {
        MemoriaCalculo::PagamentosInstrucaoTitular, MemoriaCalculo::DespesasMedicas, MemoriaCalculo::PensaoAlimenticia,
        MemoriaCalculo::PrevidenciaPrivada, MemoriaCalculo::FAPI, MemoriaCalculo::PagamentosCodigo15,
        MemoriaCalculo::PagamentosCodigo16, MemoriaCalculo::PagamentosCodigo17,
    };
    return Lembrar(Totais[grupo], [&] {
        // Reached only when the asked-for group is not yet remembered. Every group total is worked
        // out here in one call, and each index of totais must also index Totais.
        const auto totais = pagamentos_->CalcularTotaisGruposNaoNegativos(GetIdDeclaracao());
        // Each group is offered to Lembrar, so later calls for other groups find their value
        // without another walk.
        for (size_t g = 0; g < totais.size(); ++g) Lembrar(Totais[g], [&] { return Centavos(totais[g]); });
        return Centavos(totais[static_cast<size_t>(grupo)]);
    });
}

double DeclaracaoCompleta::CalcularDespesaInstrucaoTitular()
{
    return TotalPagamentos(CadastroPagamentos::InstrucaoTitular);
}

double DeclaracaoCompleta::CalcularDeducaoDespesasMedicas()
{
    return TotalPagamentos(CadastroPagamentos::DespesasMedicas);
}

double DeclaracaoCompleta::CalcularDeducaoPensaoAlimenticia()
{
    return TotalPagamentos(CadastroPagamentos::PensaoAlimenticia);
}

double DeclaracaoCompleta::CalcularTotalLivroCaixa(bool dependentes)
{
    return Lembrar(MemoriaCalculo::Lado(MemoriaCalculo::LivroCaixaTitular, dependentes), [&] {
        return Centavos(rendimentosPF_->CalcularTotalLivroCaixa(GetIdDeclaracao(), dependentes));
    });
}

double DeclaracaoCompleta::CalcularTotalPrevidenciaPrivada()
{
    return TotalPagamentos(CadastroPagamentos::PrevidenciaPrivada);
}

double DeclaracaoCompleta::CalcularTotalFAPI()
{
    return TotalPagamentos(CadastroPagamentos::FAPI);
}

double DeclaracaoCompleta::CalcularDeducaoPrevidenciaPrivada()
{
    return Lembrar(MemoriaCalculo::DeducaoPrevidenciaPrivada, [&] {
        // The cap is 12% of taxable income. Example: 100000 of income caps private pension plus
        // FAPI at 12000, so 15000 paid deducts 12000.
        const double teto = Centavos(CalcularTotalRendTributaveis() * 0.12);
        return Centavos(Limitado(CalcularTotalPrevidenciaPrivada() + CalcularTotalFAPI(), teto));
    });
}

// ---- Tax

double DeclaracaoCompleta::CalcularTotalPagamentosCodigo15()
{
    return TotalPagamentos(CadastroPagamentos::Codigo15);
}

double DeclaracaoCompleta::CalcularTotalPagamentosCodigo16()
{
    return TotalPagamentos(CadastroPagamentos::Codigo16);
}

double DeclaracaoCompleta::CalcularTotalPagamentosCodigo17()
{
    return TotalPagamentos(CadastroPagamentos::Codigo17);
}

double DeclaracaoCompleta::CalcularTotalIncentivos()
{
    return Lembrar(MemoriaCalculo::Incentivos, [&] {
        // Codes 15, 16 and 17 each come from their own payment group and are summed here before
        // any cap.
        return Centavos(CalcularTotalPagamentosCodigo15() + CalcularTotalPagamentosCodigo16() + CalcularTotalPagamentosCodigo17());
    });
}

double DeclaracaoCompleta::CalcularDeducaoIncentivo()
{
    return Lembrar(MemoriaCalculo::DeducaoIncentivo, [&] {
        // The cap is 6% of the table tax on the calculation base. Example: a table tax of 20000
        // allows 1200, so incentives of 1500 deduct 1200. The result here is not cut to cents;
        // CalcularDeducaoImposto does that.
        const double teto = Centavos(CalcularImpostoTabela(CalcularBaseCalculo()) * 0.06);
        return Limitado(CalcularTotalIncentivos(), teto);
    });
}

double DeclaracaoCompleta::CalcularDeducaoImposto()
{
    return Centavos(CalcularDeducaoIncentivo());
}

double DeclaracaoCompleta::CalcularImpostoDevido()
{
    return Lembrar(MemoriaCalculo::ImpostoDevido, [&] {
        const double impostoTabela = Centavos(CalcularImpostoTabela(CalcularBaseCalculo()));
        // Table tax minus the capped incentive deduction, with both terms cut to cents first.
        return Centavos(impostoTabela - CalcularDeducaoIncentivo());
    });
}

double DeclaracaoCompleta::ObterImpostoDevido()
{
    return Centavos(CalcularImpostoDevido());
}

double DeclaracaoCompleta::ObterImpostoPago()
{
    return Centavos(CalcularImpostoPago());
}

double DeclaracaoCompleta::CalcularImpostoDevidoComRendimentosExterior()
{
    // Same figure as CalcularImpostoDevido but not remembered; it is the "with" side of the
    // foreign-tax limit.
    return Centavos(CalcularImpostoTabela(CalcularBaseCalculo()) - CalcularDeducaoImposto());
}

double DeclaracaoCompleta::CalcularImpostoDevidoSemRendimentosExterior()
{
    return Lembrar(MemoriaCalculo::ImpostoDevidoSemRendimentosExterior, [&] {
        // Repeats the tax calculation with foreign income removed. Example: 100000 taxable with
        // 20000 from abroad leaves 80000, so the pension cap drops from 12000 to 9600.
        const double rendExterior = CalcularTotalRendimentosExterior(Titular) + CalcularTotalRendimentosExterior(Dependentes);
        const double tributaveis = Centavos(CalcularTotalRendTributaveis() - rendExterior);
        const double previdencia = CalcularDeducaoPrevidenciaPrivada();
        // The pension deduction already in CalcularDeducoes is capped again at 12% of the reduced
        // income, then put in its place. Other deductions stay as they are.
        const double previdenciaSem = Limitado(previdencia, Centavos(tributaveis * 0.12));
        const double deducoes = Centavos(CalcularDeducoes() - previdencia + previdenciaSem);
        const double base = Centavos(tributaveis - deducoes);
        // This base is built locally as income minus deductions rather than through
        // CalcularBaseCalculo.
        const double impostoTabela = CalcularImpostoTabela(base);
        // The incentive cap is also redone at 6% of the reduced table tax.
        const double incentivos = Limitado(CalcularTotalIncentivos(), Centavos(impostoTabela * 0.06));
        return Centavos(impostoTabela - incentivos);
    });
}

double DeclaracaoCompleta::CalcularLimiteImpostoPagoExterior()
{
    return Lembrar(MemoriaCalculo::LimiteImpostoPagoExterior, [&] {
        // The share of tax that foreign income adds, floored at zero. Example: 15000 with it and
        // 11000 without gives a limit of 4000.
        const double limite = Centavos(CalcularImpostoDevidoComRendimentosExterior() - CalcularImpostoDevidoSemRendimentosExterior());
        return limite > 0 ? limite : 0;
    });
}

double DeclaracaoCompleta::CalcularImpostoPagoExteriorDedutivel()
{
    const double limite = Centavos(CalcularLimiteImpostoPagoExterior());
    // Foreign tax paid counts up to the limit: with a limit of 4000, 5000 paid deducts 4000 and
    // 3000 paid deducts 3000.
    return GetImpostoPagoExterior() > limite ? Centavos(limite) : Centavos(GetImpostoPagoExterior());
}

double DeclaracaoCompleta::CalcularTotalCarneLeao(bool dependentes)
{
    return Lembrar(MemoriaCalculo::Lado(MemoriaCalculo::CarneLeaoTitular, dependentes), [&] {
        return Centavos(rendimentosPF_->CalcularTotalCarneLeao(GetIdDeclaracao(), dependentes));
    });
}

double DeclaracaoCompleta::CalcularImpostoPago()
{
    return Lembrar(MemoriaCalculo::ImpostoPago, [&] {
        // Withholding on both sides, the deductible foreign tax, complementary tax and carnê-leão
        // of both sides, added then cut to cents.
        double pago = CalcularImpostoRetidoFonteDependentes();
        pago += CalcularImpostoRetidoFonteTitular();
        pago += CalcularImpostoPagoExteriorDedutivel();
        pago += GetImpostoComplementar();
        pago += CalcularTotalCarneLeao(Titular);
        pago += CalcularTotalCarneLeao(Dependentes);
        return Centavos(pago);
    });
}

// ---- Obligation to file

bool DeclaracaoCompleta::EhObrigatoriaEntrega()
{
    // Short-circuits in order: the common rules first, then a rural loss to compensate under
    // either value of the flag, then the rural revenue rule.
    return ObrigadoPelasRegrasComuns() || resultadoAR_->CalcularPrejuizoCompensar(GetIdDeclaracao(), true) > 0 ||
           resultadoAR_->CalcularPrejuizoCompensar(GetIdDeclaracao(), false) > 0 || ObrigadoPelaReceitaRural();
}

// ---- Checks

void DeclaracaoCompleta::ValidarValorMonetario(double valor)
{
    // Runs the positive-amount check inside ConverterErro with EValorMonetarioInvalido as its type
    // argument.
    ConverterErro<EValorMonetarioInvalido>([&] { Validador::ValidarValorMonetarioPositivo(valor); });
}

void DeclaracaoCompleta::ValidarImpostoPagoExterior()
{
    // Only EErroKiru is caught; it is thrown again as a new EErroKiru whose message starts with
    // the field name, and other exceptions pass through unchanged.
    try {
        ValidarValorMonetario(GetImpostoPagoExterior());
    } catch (const EErroKiru& e) {
        throw EErroKiru(std::string("Imposto Pago no Exterior: ") + e.what());
    }
}

void DeclaracaoCompleta::ValidarImpostoComplementar()
{
    try {
        ValidarValorMonetario(GetImpostoComplementar());
    } catch (const EErroKiru& e) {
        throw EErroKiru(std::string("Imposto Complementar: ") + e.what());
    }
}

void DeclaracaoCompleta::ValidarLivroCaixa()
{
    const IdDeclaracaoPtr& id = GetIdDeclaracao();
    // Raw totals from the stores, not remembered and not cut to cents, summed over both sides.
    double livroCaixa = 0, rendimentos = 0;
    for (bool dependentes : {Titular, Dependentes}) {
        livroCaixa += rendimentosPF_->CalcularTotalLivroCaixa(id, dependentes);
        rendimentos += rendPJ_->CalcularTotalRendimentos(id, dependentes) + rendimentosPF_->CalcularTotalRendPF(id, dependentes) +
                       rendimentosPF_->CalcularTotalRendExterior(id, dependentes);
    }
    // Equal totals pass; livro caixa of 5000 against income of 4000 throws.
    if (livroCaixa > rendimentos)
        throw EErroKiru("Livro Caixa maior que rendimentos recebidos de pessoas jurídicas, pessoas físicas e do exterior");
}

// ---- Pending items, saving and loading

void DeclaracaoCompleta::VerificarPendencias(ListaPendencias& lista)
{
    // The base declaration's checks run first; the record-set checks and field checks follow in
    // this order.
    Declaracao::VerificarPendencias(lista);
    const IdDeclaracaoPtr& id = GetIdDeclaracao();
    rendimentosPF_->VerificarPendencias(id, lista);
    isentos_->VerificarPendencias(id, lista);
    exclusiva_->VerificarPendencias(id, lista);
    // Each field check runs its validator through VerificarCampo with the sheet name, field label
    // and a numeric argument.
    VerificarCampo(lista, FichaImpostoPago, "02. Imposto Pago no Exterior", 0, [&] { ValidarImpostoPagoExterior(); });
    VerificarCampo(lista, FichaImpostoPago, "01. Imposto Complementar", 0, [&] { ValidarImpostoComplementar(); });
    VerificarCampo(lista, "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior", "LivroCaixa", 1,
                   [&] { ValidarLivroCaixa(); });
    pagamentos_->VerificarPendencias(id, lista);
}

std::string DeclaracaoCompleta::FichaResumo(ParteResumo parte) const
{
    // Any part other than Rendimentos or Imposto falls to the "other information" title.
    switch (parte) {
    case ParteResumo::Rendimentos:
        return "Rendimentos Tributáveis e Deduções";
    case ParteResumo::Imposto:
        return "Cálculo do Imposto";
    default:
        return "Outras informações";
    }
}

std::vector<Declaracao::ValorCalculado> DeclaracaoCompleta::ValoresCalculados()
{
    // Starts from the base declaration's values and appends this model's, each tagged with its
    // summary section title.
    std::vector<ValorCalculado> valores = Declaracao::ValoresCalculados();
    const std::string rendimentos = FichaResumo(ParteResumo::Rendimentos);
    const std::string imposto = FichaResumo(ParteResumo::Imposto);
    const std::string outras = FichaResumo(ParteResumo::Outras);
    RendIsentosNaoTributaveis* isentos = GetRendIsentosNaoTributaveis();
    RendTribExclusiva* exclusiva = GetRendTribExclusiva();
    valores.insert(valores.end(), {
        {rendimentos, "Rendimentos recebidos de pessoas físicas pelo titular", CalcularTotalRendimentosPF(false)},
        {rendimentos, "Rendimentos recebidos de pessoas físicas pelos dependentes", CalcularTotalRendimentosPF(true)},
        {rendimentos, "Rendimentos recebidos do exterior pelo titular", CalcularTotalRendimentosExterior(false)},
        {rendimentos, "Rendimentos recebidos do exterior pelos dependentes", CalcularTotalRendimentosExterior(true)},
        {rendimentos, "Rendimentos recebidos do exterior",
         CalcularTotalRendimentosExterior(false) + CalcularTotalRendimentosExterior(true)},
        {rendimentos, "Décimo terceiro salário do titular", CalcularTotalDecimoTerceiroTitular()},
        {rendimentos, "Décimo terceiro salário dos dependentes", CalcularTotalDecimoTerceiroDependentes()},
        {rendimentos, "Contribuição à previdência oficial do titular", CalcularPrevidenciaOficialTitular()},
        {rendimentos, "Contribuição à previdência oficial dos dependentes", CalcularPrevidenciaOficialDependentes()},
        {rendimentos, "Contribuição à previdência oficial", CalcularTotalPrevidenciaOficial()},
        {rendimentos, "Contribuição à previdência privada", CalcularTotalPrevidenciaPrivada()},
        {rendimentos, "Contribuição ao FAPI", CalcularTotalFAPI()},
        {rendimentos, "Contribuição à previdência privada e FAPI", CalcularDeducaoPrevidenciaPrivada()},
        {rendimentos, "Dedução de dependentes", CalcularDeducaoDependentes()},
        {rendimentos, "Despesas com instrução", CalcularDeducaoInstrucao()},
        {rendimentos, "Despesas médicas", CalcularDeducaoDespesasMedicas()},
        {rendimentos, "Pensão alimentícia judicial", CalcularDeducaoPensaoAlimenticia()},
        {rendimentos, "Livro caixa do titular", CalcularTotalLivroCaixa(false)},
        {rendimentos, "Livro caixa dos dependentes", CalcularTotalLivroCaixa(true)},
        {rendimentos, "Livro caixa", CalcularTotalLivroCaixa(false) + CalcularTotalLivroCaixa(true)},
        {imposto, "Imposto pela tabela", CalcularImpostoTabela(CalcularBaseCalculo())},
        {imposto, "Dedução de incentivo", CalcularDeducaoImposto()},
        {imposto, "Imposto devido depois das deduções", ObterImpostoDevido()},
        {imposto, "Carnê-leão do titular", CalcularTotalCarneLeao(false)},
        {imposto, "Carnê-leão dos dependentes", CalcularTotalCarneLeao(true)},
        {imposto, "Carnê-leão", CalcularTotalCarneLeao(false) + CalcularTotalCarneLeao(true)},
        {imposto, "Imposto pago no exterior dedutível", CalcularImpostoPagoExteriorDedutivel()},
        {imposto, "Total do imposto pago informado", ObterImpostoPago()},
        {outras, "Rendimentos isentos e não-tributáveis do titular", isentos->CalcularTotalIsentoTitular()},
        {outras, "Rendimentos sujeitos à tributação exclusiva do titular", exclusiva->CalcularTotalTitular()},
        {outras, "Rendimentos sujeitos à tributação exclusiva dos dependentes",
         exclusiva->ObterRendDependentesExceto13() + exclusiva->ObterDecimoTerceiroDependentes()},
        {outras, "Ganho de capital isento", isentos->CalcularGCIsento()},
        {outras, "Resultado não tributável da atividade rural", isentos->CalcularResultadoNaoTributavelAR()},
        {outras, "Outros ganhos de capital isentos transportados", isentos->CalcularAvisoOutrosTransportado()},
        {outras, "Ganhos de capital isentos informados", isentos->CalcularGCTotalInformado()},
        {outras, "Ganhos de capital isentos transportados", isentos->CalcularGCTotalTransportado()},
        {outras, "Ganhos de capital isentos do Demonstrativo de Ganhos de Capital",
         ganhosCapital_->RecuperarTransportes(GetIdDeclaracao()).CalcularTotalIsento()},
        {outras, "Décimo terceiro salário do titular na tributação exclusiva", exclusiva->ObterDecimoTerceiroTitular()},
        {outras, "Décimo terceiro salário dos dependentes na tributação exclusiva",
         exclusiva->ObterDecimoTerceiroDependentes()},
        {outras, "Ganho de capital na tributação exclusiva", exclusiva->ObterGanhoCapital()},
        {outras, "Ganho líquido em renda variável", exclusiva->ObterGanhoLiquidoRendaVariavel()},
        {outras, "Ganho de capital em moeda estrangeira - bens", exclusiva->ObterGanhoCapitalBensMoedaEstrangeira()},
        {outras, "Ganho de capital em moeda estrangeira em espécie", exclusiva->ObterGanhoCapitalEspecieMoedaEstrangeira()},
    });
    return valores;
}

void DeclaracaoCompleta::SalvarFichas()
{
    // The base sheets are saved first, then each record set under this declaration's id. Company
    // income is saved for the holder's side only, while income from individuals is saved for both
    // sides.
    Declaracao::SalvarFichas();
    const IdDeclaracaoPtr& id = GetIdDeclaracao();
    dependentes_->Salvar(id);
    rendPJ_->Salvar(id, Titular);
    rendimentosPF_->SalvarRendimentosPF(id, Titular);
    rendimentosPF_->SalvarRendimentosPF(id, Dependentes);
    pagamentos_->Salvar(id);
    isentos_->SalvarRendIsentosNaoTributaveis(id);
    exclusiva_->SalvarRendTribExclusiva(id);
}

void DeclaracaoCompleta::CarregarFichas()
{
    // After the base load each record set is asked for once and the results are discarded, so the
    // calls are made only for what reading them does.
    Declaracao::CarregarFichas();
    RecuperarDependentes();
    RecuperarRendPJTitular();
    RecuperarRendimentosPFExterior(Titular);
    RecuperarRendimentosPFExterior(Dependentes);
    GetRendIsentosNaoTributaveis();
    GetRendTribExclusiva();
    RecuperarPagamentos();
}

// ---- Records

std::shared_ptr<IIteratorPagamento> DeclaracaoCompleta::RecuperarPagamentos()
{
    // Document order is the walk that CalcularDeducaoInstrucao and ContarChaves rely on for their
    // order of first appearance.
    return pagamentos_->Recuperar(GetIdDeclaracao(), Ordem::Documento);
}

std::shared_ptr<IIteratorPagamento> DeclaracaoCompleta::RecuperarPagamentosOrdenados(int ordem)
{
    // The caller picks the order, passed as an int to the payment store.
    return pagamentos_->Recuperar(GetIdDeclaracao(), ordem);
}

std::shared_ptr<IIteratorAlimentandos> DeclaracaoCompleta::RecuperarAlimentandos()
{
    return alimentandos_->Recuperar(GetIdDeclaracao());
}

std::shared_ptr<ColecaoRendimentosPF> DeclaracaoCompleta::RecuperarRendimentosPFExterior(bool dependentes)
{
    return rendimentosPF_->RecuperarRendimentosPF(GetIdDeclaracao(), dependentes);
}

RendIsentosNaoTributaveis* DeclaracaoCompleta::GetRendIsentosNaoTributaveis()
{
    return isentos_->RecuperarRendIsentosNaoTributaveis(GetIdDeclaracao());
}

RendTribExclusiva* DeclaracaoCompleta::GetRendTribExclusiva()
{
    return exclusiva_->RecuperarRendTribExclusiva(GetIdDeclaracao());
}

bool DeclaracaoCompleta::PossuiRendimentosPFExterior(bool dependentes)
{
    return rendimentosPF_->PossuiRendimentosPF(GetIdDeclaracao(), dependentes);
}

// Counts distinct dependant keys among payments with either code; repeated keys count once.
// Example: keys 7, 7 and 9 give 2.
int DeclaracaoCompleta::ContarChaves(const char* codigo1, const char* codigo2)
{
    std::set<int32_t> chaves;
    CadastroPagamentos::Percorrer(*RecuperarPagamentos(), [&](const Pagamento* pagamento) {
        if (EhCodigo(*pagamento, codigo1, codigo2)) chaves.insert(pagamento->GetChaveDependente());
    });
    return static_cast<int>(chaves.size());
}

int DeclaracaoCompleta::ContarDependentesDespesaInstrucao()
{
    // Codes 03 and 04 are the ones CalcularDeducaoInstrucao treats as dependants.
    return ContarChaves("03", "04");
}

int DeclaracaoCompleta::ContarAlimentandosDespesaInstrucao()
{
    // Codes 05 and 06 are the ones CalcularDeducaoInstrucao treats as alimentandos.
    return ContarChaves("05", "06");
}
