/*
 * Holds the shared part of a declaration: the annual tax table, base, balance and quotas, the
 * checks of its own answers, the pending-item scan, saving and loading, and the totals and
 * obligation tests. Records are never kept here. Each query passes the key id_ to one of the
 * injected registries, so every Set…Cadastro must be called before any method that reaches that
 * registry. Totals wrapped in Lembrar are served from a MemoriaCalculo while one is open on the
 * declaration, as VerificarPendencias does, and are computed afresh otherwise. The full and
 * simplified models supply the pure virtual totals that the base, balance and obligation tests
 * build on.
 */
#include "model/declaracao/Declaracao.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "model/bens/CadastroBens.h"
#include "model/comum/Conversao.h"
#include "model/comum/LimitesCampo.h"
#include "model/comum/Ordem.h"
#include "model/comum/PercursoLista.h"
#include "model/conjuge/CadastroConjuges.h"
#include "model/dependentes/CadastroDependentes.h"
#include "model/dividas/CadastroDividas.h"
#include "model/erros/Excecoes.h"
#include "model/ganhocapital/CadastroGanhosCapital.h"
#include "model/ganhocapital/ImpostoDevidoGanhosCapital.h"
#include "model/identificacao/CadastroContribuintes.h"
#include "model/inventariante/CadastroInventariantes.h"
#include "model/rendavariavel/CadastroRendaVariavel.h"
#include "model/rendavariavel/ColecaoRendaVariavel.h"
#include "model/rendavariavel/RendaVariavel.h"
#include "model/rendpj/CadastroRendPJ.h"
#include "model/rural/bens/CadastroBensAR.h"
#include "model/rural/dividas/CadastroDividasAR.h"
#include "model/rural/imoveis/CadastroIdentificacaoAR.h"
#include "model/rural/rebanho/CadastroRebanhoAR.h"
#include "model/rural/receitas/CadastroReceitasDespesasAR.h"
#include "model/rural/receitas/CadastroReceitasDespesasExteriorAR.h"
#include "model/rural/resultado/CadastroResultadoAR.h"
#include "model/variacaocambial/CadastroVariacaoCambial.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/comum/ClasseNumeroRecibo.h"
#include "model/util/TClasseStr.h"
#include "model/texto/Utf8.h"

namespace {
// Sheet name under which the identification checks in VerificarPendencias file their findings.
const char* const FichaIdentificacao = "Identificação do Contribuinte";

// Whether some item of the list satisfies the test; walks first to last and stops at the first hit.
template <typename Iterador, typename Teste>
bool AlgumItem(const Iterador& iterador, Teste&& teste)
{
    // An empty list answers false without calling Primeiro, so the test never sees an item from a
    // list that has none.
    if (iterador.Quantidade() == 0) return false;
    auto item = iterador.Primeiro();
    // Ends either on the first item that passes the test or when TemProximo reports no successor,
    // so each item is tested at most once.
    for (;;) {
        if (teste(item)) return true;
        if (!iterador.TemProximo(item)) return false;
        item = iterador.Proximo(item);
    }
}
}  // namespace

// Starts with an empty InformacoesBancarias, so GetInformacoesBancarias has an object to return
// until SetInformacoesBancarias replaces it. The registry pointers stay null until the store
// injects them.
Declaracao::Declaracao(IdDeclaracaoPtr id) : InformacoesBancarias_(std::make_unique<InformacoesBancarias>()), id_(std::move(id)) {}

Declaracao::~Declaracao() = default;

// Every value in this file that is cut to cents goes through TClasseStr::TruncarDuasCasas here.
double Declaracao::Centavos(double valor)
{
    return TClasseStr::TruncarDuasCasas(valor);
}

void Declaracao::SetInformacoesBancarias(std::unique_ptr<InformacoesBancarias> informacoes)
{
    InformacoesBancarias_ = std::move(informacoes);
}

// ---- Annual table, base, balance and quotas

double Declaracao::CalcularImpostoTabelaAnual(double base)
{
    // Computed in long double and cut to cents. Worked examples: 20000 gives 3000 − 1904.40 =
    // 1095.60, and 30000 gives 8250 − 5076.90 = 3173.10. The bands join without a step: 12696 ×
    // 0.15 − 1904.40 = 0, and at 25380 both formulas give 1902.60.
    const long double b = base;
    if (b <= 12696.00L) return 0;
    if (b <= 25380.00L) return Centavos(static_cast<double>(b * 0.15L - 1904.40L));
    return Centavos(static_cast<double>(b * 0.275L - 5076.90L));
}

// The default for the virtual slot, which a model may override with its own table.
double Declaracao::CalcularImpostoTabela(double base)
{
    return CalcularImpostoTabelaAnual(base);
}

double Declaracao::CalcularBaseCalculo()
{
    // Taxable income minus deductions, cut to cents and never negative. For example, 30000 of
    // income against 35000 of deductions gives a base of 0, not −5000.
    return Lembrar(MemoriaCalculo::BaseCalculo, [&] {
        const double base = Centavos(CalcularTotalRendTributaveis() - CalcularDeducoes());
        return base > 0 ? base : 0;
    });
}

double Declaracao::CalcularSaldoImposto()
{
    // Tax due minus tax paid, cut to cents. For example, 1095.60 due and 1200.00 withheld give
    // −104.40, which is a refund.
    return Lembrar(MemoriaCalculo::SaldoImposto, [&] { return Centavos(CalcularImpostoDevido() - CalcularImpostoPago()); });
}

bool Declaracao::TemImpostoPagar()
{
    return CalcularSaldoImposto() > 0;
}

namespace {

// The largest number of quotas, at most six, whose whole reais reach 50; 0 without a balance.
int32_t MaximoQuotas(double saldo)
{
    // Tries 6 quotas down to 2 and keeps the first count whose whole-real share is at least 50.
    // For example, 200 gives 6→33, 5→40, 4→50, so 4 quotas. Any balance under 100 falls through to
    // 1.
    if (saldo <= 0) return 0;
    for (int32_t n = 6; n > 1; --n)
        if (std::trunc(saldo / n) >= 50) return n;
    return 1;
}

}  // namespace

// Besides returning the maximum, this adjusts NumeroQuotas_: it becomes 0 when nothing is to be
// paid, and a stored 0 becomes 1 when there is a balance. A stored choice above the maximum is
// left as it is.
int32_t Declaracao::CalcularNumeroMaximoQuotas()
{
    const double saldo = CalcularSaldoImposto();
    if (saldo <= 0) {
        NumeroQuotas_ = 0;
        return 0;
    }
    if (NumeroQuotas_ == 0) NumeroQuotas_ = 1;
    return MaximoQuotas(saldo);
}

double Declaracao::CalcularValorQuota()
{
    const double saldo = CalcularSaldoImposto();
    // Uses the stored number as it stands, reading 0 or less as 1, with no limit to the maximum.
    // For example, a balance of 300 over 3 quotas gives 100.00 each.
    const int32_t quotas = NumeroQuotas_ > 0 ? NumeroQuotas_ : 1;
    if (saldo > 0) return Centavos(saldo / quotas);
    // Only a refund resets the stored number to 0; a balance of exactly 0 leaves it untouched.
    if (saldo < 0) NumeroQuotas_ = 0;
    return 0;
}

Declaracao::Quotas Declaracao::CalcularQuotas(double saldo, int32_t escolhidas)
{
    const int32_t maximo = MaximoQuotas(saldo);
    if (maximo == 0) return {};
    // The choice is held between 1 and the maximum. For example, a balance of 200 with 6 chosen
    // gives a maximum of 4, so 4 quotas of 50.00; a choice of 0 gives 1 quota of 200.00.
    const int32_t numero = std::max<int32_t>(1, std::min(escolhidas, maximo));
    return {numero, Centavos(saldo / numero)};
}

// ---- Checks of the declaration's own data

void Declaracao::ValidarDeclaracaoConjunta(uint8_t valor)
{
    // Only the SemResposta value fails. Every other byte passes, and the same holds for the two
    // validators below.
    if (valor == TClasseStr::SemResposta) throw EErroKiru("Pergunta \"Esta declaração é em conjunto\" sem resposta");
}

void Declaracao::ValidarRetificadora(uint8_t valor)
{
    if (valor == TClasseStr::SemResposta) throw EErroKiru("Pergunta \"Esta declaração é retificadora\" sem resposta");
}

void Declaracao::ValidarMudancaEndereco(uint8_t valor)
{
    if (valor == TClasseStr::SemResposta)
        throw EErroKiru("Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta");
}

void Declaracao::ValidarNumeroReciboDeclaracaoAnterior(const std::string& recibo)
{
    // A blank number, after Aparar, is a warning on its own. A non-blank number goes to
    // ClasseNumeroRecibo::Validar, run through SubstituirErro with ENumeroReciboInvalido and
    // EAvisoKiru and this message.
    if (Utf8::Aparar(recibo).empty()) throw EAvisoKiru("Falta Nº do recibo da declaração anterior");
    SubstituirErro<ENumeroReciboInvalido, EAvisoKiru>("Nº do recibo da declaração anterior inválido",
                                                       [&] { ClasseNumeroRecibo::Validar(recibo); });
}

void Declaracao::ValidarCPFInventariante()
{
    // Compares the declaration's CPF string with the one stored for the inventariante as plain
    // strings.
    if (GetCPF() == GetInventariante()->GetCPFInventariante())
        throw EErroKiru("O CPF do Inventariante não pode ser o mesmo do Contribuinte");
}

void Declaracao::VerificarFichaIdentificacaoAR()
{
    // Any Brazil property identified means there is nothing to object to.
    if (RecuperarIdentificacaoARBrasil()->Quantidade() > 0) return;
    // Kept as a lambda so the result record is read only when the revenue sheet is empty,
    // following the short-circuit order below.
    const auto resultadoPreenchido = [&] {
        const ResultadoAR* resultado = RecuperarResultadoARBrasil();
        return resultado->GetPrejuizoExercicioAnterior() != 0 || resultado->GetReceitaRecebidaAnoAtualVendaEntregaFutura() != 0 ||
               resultado->GetValorAdiantamentoAteAnoAnterior() != 0 || resultado->GetOpcaoArbitramento() != 0;
    };
    // Checked in order: revenues and expenses, the result fields, herd, assets, debts. The first
    // filled one settles the answer.
    const bool outraFicha = RecuperarReceitasDespesasAR()->PossuiValores() || resultadoPreenchido() ||
                            RecuperarRebanhoARBrasil()->PossuiValores() || RecuperarBensARBrasil()->Quantidade() > 0 ||
                            RecuperarDividasARBrasil()->Quantidade() > 0;
    if (outraFicha) throw EErroKiru("Ficha Identificação em branco e outra ficha da Atividade Rural preenchida.");
}

// ---- Pending items, saving and loading

void Declaracao::VerificarPendencias(ListaPendencias& lista)
{
    // The order of the checks is the order in which pending items are added to the list. Rural
    // sheets come first, then identification and the answers, estate, assets, debts, dependents,
    // company income, variable income, and finally the limits of the computed values.
    const IdDeclaracaoPtr& id = id_;
    // The rural identification check is filed under the Brazil property sheet with item 0.
    VerificarCampo(lista, "Dados e Identificação do Imóvel Explorado - Brasil", "Código da Atividade", 0,
                   [&] { VerificarFichaIdentificacaoAR(); });
    identificacaoAR_->VerificarPendencias(id, lista);
    receitasDespesasAR_->VerificarPendencias(id, lista);
    receitasDespesasExteriorAR_->VerificarPendencias(id, lista);
    resultadoAR_->VerificarPendencias(id, lista);
    rebanhoAR_->VerificarPendencias(id, lista);
    bensAR_->VerificarPendencias(id, lista);
    dividasAR_->VerificarPendencias(id, lista);
    VerificarCampo(lista, FichaIdentificacao, "Nome do Contribuinte", 0, [&] { IdDeclaracao::ValidarCPF(id->GetCPF()); });
    VerificarCampo(lista, FichaIdentificacao, "Nome do Contribuinte", 0, [&] { IdDeclaracao::ValidarNome(id->GetNome()); });
    contribuintes_->VerificarPendencias(id, lista);
    VerificarCampo(lista, FichaIdentificacao, "Pergunta \"Esta declaração é em conjunto\"", 0,
                   [&] { ValidarDeclaracaoConjunta(DeclaracaoConjunta_); });
    VerificarCampo(lista, FichaIdentificacao, "Pergunta \"Esta declaração é retificadora\"", 0,
                   [&] { ValidarRetificadora(GetRetificadora()); });
    // The previous receipt number is checked only when the amending answer is Sim.
    if (GetRetificadora() == TClasseStr::Sim)
        VerificarCampo(lista, FichaIdentificacao, "Nº do recibo da declaração anterior", 0,
                       [&] { ValidarNumeroReciboDeclaracaoAnterior(NumeroReciboDeclaracaoAnterior_); });
    VerificarCampo(lista, "Outras Informações Obrigatórias",
                   "Pergunta \"O atual endereço é diferente do constante na última declaração\"", 0,
                   [&] { ValidarMudancaEndereco(MudancaEndereco_); });
    inventariantes_->VerificarPendencias(id, lista);
    VerificarCampo(lista, "Espólio", "N.º do CPF do Inventariante", 0, [&] { ValidarCPFInventariante(); });
    bens_->VerificarPendencias(id, lista);
    dividas_->VerificarPendencias(id, lista);
    dependentes_->VerificarPendencias(id, lista);
    rendPJ_->VerificarPendencias(id, lista);
    rendaVariavel_->VerificarPendencias(id, lista);
    // A computed value the delivery file cannot hold would stop the recording: it is an error here.
    VerificarLimitesRendaVariavel(lista);
    VerificarLimitesGanhosCapital(lista);
    // Kept alive through the loop below so that totals ValoresCalculados reaches more than once
    // through Lembrar, such as the taxable income inside both the base and its own line, can be
    // served from this memory instead of recomputed.
    MemoriaCalculo memoria(*this);
    // Each computed value is checked against its field with item 0, and its own name serves as the
    // message.
    for (const ValorCalculado& v : ValoresCalculados()) VerificarLimite(lista, v.ficha, v.nome, 0, v.nome, v.valor);
}

void Declaracao::VerificarLimitesRendaVariavel(ListaPendencias& lista)
{
    // Every variable-income finding is filed under this one field label, with the month number as
    // the item.
    const std::string campo = std::string("Operações Comuns - ") + GanhosLiquidosPerdas::Linhas()[0].Rotulo;
    const auto meses = RecuperarRendasVariaveis();
    struct Linha {
        const char* nome;
        double valor;
    };
    bool preenchido = false;
    for (int m = 1; m <= 12; ++m) {
        const RendaVariavel* mes = meses->RecuperarPorMes(m);
        // Months with no record, or with a record that is not filled, add no findings and do not
        // count toward the annual checks.
        if (!mes || !mes->EstaPreenchido()) continue;
        preenchido = true;
        const Linha linhas[] = {
            {"O resultado das operações comuns", mes->GetGCComuns().CalcularTotal()},
            {"O resultado das operações day-trade", mes->GetGCDayTrade().CalcularTotal()},
            {"O resultado negativo até o mês anterior nas operações comuns", CalcularResultadoNegativoMesAnteriorOpComuns(m)},
            {"O resultado negativo até o mês anterior nas operações day-trade", CalcularResultadoNegativoMesAnteriorDayTrade(m)},
            {"A base de cálculo das operações comuns", CalcularBaseCalculoMesOpComuns(m)},
            {"A base de cálculo das operações day-trade", CalcularBaseCalculoMesDayTrade(m)},
            {"O prejuízo a compensar nas operações comuns", CalcularPrejuizoACompensarMesOpComuns(m)},
            {"O prejuízo a compensar nas operações day-trade", CalcularPrejuizoACompensarMesDayTrade(m)},
            {"O imposto devido nas operações comuns", CalcularImpostoDevidoMesOpComuns(m)},
            {"O imposto devido nas operações day-trade", CalcularImpostoDevidoMesDayTrade(m)},
            {"O total do imposto devido", CalcularTotalImpostoDevidoMes(m)},
            {"O imposto retido nos meses anteriores (day-trade)", CalcularIRFonteMesesAnterioresDayTrade(m)},
            {"O imposto retido a compensar (day-trade)", CalcularIRFonteDayTradeACompensar(m)},
            {"O imposto a pagar", CalcularImpostoAPagarMes(m)},
        };
        // Fourteen figures per filled month, each named with its month. For example, " do mês 3"
        // is added to every figure of March.
        for (const auto& linha : linhas)
            VerificarLimite(lista, RendaVariavel::Ficha, campo, m, std::string(linha.nome) + " do mês " + std::to_string(m),
                            linha.valor);
    }
    // With no filled month, the annual totals are not checked at all.
    if (!preenchido) return;
    // A sum of the months points at the month that takes it past the field; the others are
    // December's figures.
    using Parte = std::function<double(int)>;
    struct Total {
        const char* nome;
        double valor;
        Parte parte;
    };
    // A total with a monthly part is pointed at the month found by LimitesCampo::MesQuePassa from
    // that part. A total without one, given as nullptr, is filed under December.
    const Total totais[] = {
        {"O total anual dos resultados líquidos", CalcularTotalAnualResultadoLiquidoRendaVariavel(),
         [&](int m) {
             return rendaVariavel_->CalcularResultadoLiquidoComuns(id_, m) + rendaVariavel_->CalcularResultadoLiquidoDayTrade(id_, m);
         }},
        {"O total anual dos resultados negativos até o mês anterior", CalcularTotalAnualResultadoNegativoMesAnterior(), nullptr},
        {"O total anual das bases de cálculo", CalcularTotalAnualBaseCalculoRendaVariavel(),
         [&](int m) { return CalcularBaseCalculoMesOpComuns(m) + CalcularBaseCalculoMesDayTrade(m); }},
        {"O total anual do prejuízo a compensar", CalcularTotalAnualPrejuizoCompensar(), nullptr},
        {"O total anual do imposto devido", CalcularTotalAnualImpostoDevidoRendaVariavel(),
         [&](int m) { return CalcularImpostoDevidoMesOpComuns(m) + CalcularImpostoDevidoMesDayTrade(m); }},
        {"O total anual do imposto devido na consolidação", CalcularTotalAnualImpostoDevidoConsolidacao(),
         [&](int m) { return CalcularTotalImpostoDevidoMes(m); }},
        {"O total anual do imposto retido nos meses anteriores (day-trade)", CalcularTotalAnualFonteDayTradeMesesAnteriores(), nullptr},
        {"O total anual do imposto retido a compensar (day-trade)", CalcularTotalAnualFonteDayTradeCompensar(), nullptr},
        {"O total anual do imposto a pagar", CalcularTotalAnualImpostoPagarRendaVariavel(),
         [&](int m) { return CalcularImpostoAPagarMes(m); }},
    };
    for (const auto& total : totais) {
        // Totals that fit the value field add nothing.
        if (LimitesCampo::Cabe(total.valor, LimitesCampo::Valor)) continue;
        const int mes = total.parte ? LimitesCampo::MesQuePassa(total.parte) : 12;
        VerificarLimite(lista, RendaVariavel::Ficha, campo, mes, total.nome, total.valor);
    }
}

// The statement comes from its own program in fields as wide as the declaration's; only the sums
// made here can outgrow them, and only that program can change what they add up.
void Declaracao::VerificarLimitesGanhosCapital(ListaPendencias& lista)
{
    // Added to each finding, since the statement's entries are changed in the program that
    // produced them.
    static constexpr const char* Conselho =
        "Corrija o Demonstrativo de Ganhos de Capital no programa em que ele foi preenchido e importe-o de novo.";
    const auto imoveis = ganhosCapital_->RecuperarBensImoveis(id_);
    const auto moveis = ganhosCapital_->RecuperarBensMoveis(id_);
    const auto participacoes = ganhosCapital_->RecuperarBensParticipacao(id_);
    // The three shared_ptr locals keep the lists alive while listas holds raw pointers to them.
    // The index order (real estate, movables, holdings) must match FichasGanhoCapital.
    ListasGanhoCapital listas = {imoveis.get(), moveis.get(), participacoes.get()};
    // Each asset's total received in instalments is checked against the value field and filed
    // under its own item number.
    for (int i = 0; i < 3; ++i)
        PercorrerLista(*listas[i], [&](const BemGanhoCapital* bem) {
            VerificarLimite(lista, FichasGanhoCapital[i], "Valor Recebido em Reais", bem->GetNumeroItem(),
                            "O total recebido a prazo do item " + std::to_string(bem->GetNumeroItem()),
                            bem->GetTotalRecebidoPrazo(), LimitesCampo::Valor, Conselho);
        });
    // Pointed at the asset that takes the sum past the field.
    bool apontado = false;
    // The callback receives the running sum after each asset. Only the first asset at which the
    // sum stops fitting is reported, and apontado silences all the later ones.
    SomarImpostoDevidoGanhosCapital(listas, [&](int i, const BemGanhoCapital& bem, double soma) {
        if (apontado || LimitesCampo::Cabe(soma, LimitesCampo::Valor))
            return;
        apontado = true;
        VerificarLimite(lista, FichasGanhoCapital[i], "Imposto Devido em Reais", bem.GetNumeroItem(),
                        "O imposto devido sobre ganhos de capital somado até o item " +
                            std::to_string(bem.GetNumeroItem()) + " desta ficha",
                        soma, LimitesCampo::Valor, Conselho);
    });
}

// The sheet names come from the virtual FichaResumo, so a model with one summary sheet per part
// files each value under the right one, and a model with a single sheet files them all together.
std::vector<Declaracao::ValorCalculado> Declaracao::ValoresCalculados()
{
    const std::string rendimentos = FichaResumo(ParteResumo::Rendimentos);
    const std::string imposto = FichaResumo(ParteResumo::Imposto);
    const std::string outras = FichaResumo(ParteResumo::Outras);
    return {
        {rendimentos, "Rendimentos recebidos de pessoas jurídicas pelo titular", CalcularTotalRendPJTitular()},
        {rendimentos, "Rendimentos recebidos de pessoas jurídicas pelos dependentes", CalcularTotalRendPJDependentes()},
        {rendimentos, "Resultado tributável da atividade rural", CalcularResultadoTributavelAR()},
        {rendimentos, "Total dos rendimentos tributáveis", CalcularTotalRendTributaveis()},
        {rendimentos, "Total das deduções", CalcularDeducoes()},
        {imposto, "Base de cálculo do imposto", CalcularBaseCalculo()},
        {imposto, "Imposto devido", CalcularImpostoDevido()},
        {imposto, "Imposto retido na fonte do titular", CalcularImpostoRetidoFonteTitular()},
        {imposto, "Imposto retido na fonte dos dependentes", CalcularImpostoRetidoFonteDependentes()},
        {imposto, "Total do imposto pago", CalcularImpostoPago()},
        {imposto, "Saldo do imposto a pagar ou a restituir", std::fabs(CalcularSaldoImposto())},
        {imposto, "Imposto pago sobre ganhos de capital em moeda estrangeira em espécie",
         CalcularImpostoPagoVariacaoCambialEspecie()},
        {outras, "Bens e direitos em 31/12/2003", CalcularTotalBensAnoAnterior()},
        {outras, "Bens e direitos em 31/12/2004", CalcularTotalBensAnoAtual()},
        {outras, "Dívidas e ônus reais em 31/12/2003", CalcularTotalDividasAnoAnterior()},
        {outras, "Dívidas e ônus reais em 31/12/2004", CalcularTotalDividasAnoAtual()},
        {outras, "Total das informações do cônjuge", CalcularTotalConjuge()},
        {outras, "Total dos rendimentos isentos e não-tributáveis", CalcularTotalIsentos()},
        {outras, "Total dos rendimentos sujeitos à tributação exclusiva/definitiva", CalcularTotalExclusivos()},
        {outras, "Imposto pago sobre ganhos de capital", CalcularImpostoPagoGanhoCapital()},
        {outras, "Imposto pago sobre renda variável", CalcularImpostoPagoRendaVariavel()},
        {outras, "Imposto pago sobre ganhos de capital em moeda estrangeira - bens", CalcularImpostoPagoVariacaoCambialBens()},
    };
}

// Saves through each registry with the key. Each rural registry with a side is saved twice, Brazil
// (false) then abroad (true), and the capital-gains lists are saved one by one.
void Declaracao::SalvarFichas()
{
    inventariantes_->SalvarInventariante(id_);
    contribuintes_->SalvarContribuinte(id_);
    conjuges_->Salvar(id_);
    bens_->Salvar(id_);
    dividas_->Salvar(id_);
    rendaVariavel_->Salvar(id_);
    ganhosCapital_->SalvarBensImoveis(id_);
    ganhosCapital_->SalvarBensMoveis(id_);
    ganhosCapital_->SalvarBensParticipacao(id_);
    for (bool exterior : {false, true}) identificacaoAR_->Salvar(id_, exterior);
    receitasDespesasAR_->Salvar(id_);
    receitasDespesasExteriorAR_->Salvar(id_);
    for (bool exterior : {false, true}) bensAR_->Salvar(id_, exterior);
    for (bool exterior : {false, true}) dividasAR_->Salvar(id_, exterior);
    for (bool exterior : {false, true}) rebanhoAR_->Salvar(id_, exterior);
    for (bool exterior : {false, true}) resultadoAR_->Salvar(id_, exterior);
}

// Only the registry calls matter here; the returned records are dropped. Rural data is reached
// through the accessors for both sides, so each rural registry is asked with the same flags that
// SalvarFichas writes.
void Declaracao::CarregarFichas()
{
    inventariantes_->RecuperarInventariante(id_);
    contribuintes_->RecuperarContribuinte(id_);
    conjuges_->Recuperar(id_);
    bens_->Recuperar(id_, Ordem::Documento);
    dividas_->Recuperar(id_, Ordem::Documento);
    rendaVariavel_->Recuperar(id_);
    RecuperarIdentificacaoARBrasil();
    RecuperarReceitasDespesasAR();
    RecuperarBensARBrasil();
    RecuperarDividasARBrasil();
    RecuperarRebanhoARBrasil();
    RecuperarResultadoARBrasil();
    RecuperarIdentificacaoARExterior();
    RecuperarReceitasDespesasExteriorAR();
    RecuperarBensARExterior();
    RecuperarDividasARExterior();
    RecuperarRebanhoARExterior();
    RecuperarResultadoARExterior();
    ganhosCapital_->RecuperarBensImoveis(id_);
    ganhosCapital_->RecuperarBensMoveis(id_);
    ganhosCapital_->RecuperarBensParticipacao(id_);
}

// ---- Records and totals through the registries

Contribuinte* Declaracao::GetContribuinte()
{
    // Asks the registry directly. RecuperarContribuinte below first checks that
    // SelecionarDeclaracao succeeds and returns nullptr when it does not.
    return contribuintes_->RecuperarContribuinte(id_);
}

Contribuinte* Declaracao::RecuperarContribuinte()
{
    return contribuintes_->SelecionarDeclaracao(id_) ? contribuintes_->RecuperarContribuinte(id_) : nullptr;
}

Conjuge* Declaracao::GetConjuge()
{
    return conjuges_->Recuperar(id_);
}

Inventariante* Declaracao::GetInventariante()
{
    return inventariantes_->RecuperarInventariante(id_);
}

std::shared_ptr<IIteratorBem> Declaracao::RecuperarBens()
{
    return bens_->Recuperar(id_, Ordem::Documento);
}

std::shared_ptr<IIteratorDivida> Declaracao::RecuperarDividas()
{
    return dividas_->Recuperar(id_, Ordem::Documento);
}

std::shared_ptr<IIteratorDependentes> Declaracao::RecuperarDependentes()
{
    return dependentes_->Recuperar(id_, Ordem::Documento);
}

std::shared_ptr<IIteratorRendPJ> Declaracao::RecuperarRendPJTitular()
{
    // The false flag selects the titular's records; RecuperarRendPJDependentes passes true for the
    // dependents'.
    return rendPJ_->Recuperar(id_, false);
}

std::shared_ptr<IIteratorRendPJ> Declaracao::RecuperarRendPJDependentes()
{
    return rendPJ_->Recuperar(id_, true);
}

std::shared_ptr<ColecaoRendaVariavel> Declaracao::RecuperarRendasVariaveis()
{
    return rendaVariavel_->Recuperar(id_);
}

std::string Declaracao::RecuperarFontePagadoraPrincipalTitular()
{
    // The false flag limits the search to the titular's payers, while the next method searches the
    // whole declaration.
    return rendPJ_->RecuperarPrincipalFontePagadora(id_, false);
}

std::string Declaracao::RecuperarFontePagadoraPrincipal()
{
    return rendPJ_->RecuperarPrincipalFontePagadoraDeclaracao(id_);
}

std::shared_ptr<IIteratorIdentificacaoAR> Declaracao::RecuperarIdentificacaoAR(bool exterior)
{
    return identificacaoAR_->Recuperar(id_, exterior, Ordem::Documento);
}

std::shared_ptr<IIteratorBensAR> Declaracao::RecuperarBensAR(bool exterior)
{
    return bensAR_->Recuperar(id_, exterior, Ordem::Documento);
}

std::shared_ptr<IIteratorDividasAR> Declaracao::RecuperarDividasAR(bool exterior)
{
    return dividasAR_->Recuperar(id_, exterior, Ordem::Documento);
}

std::shared_ptr<IIteratorRebanhoAR> Declaracao::RecuperarRebanhoAR(bool exterior)
{
    return rebanhoAR_->Recuperar(id_, exterior);
}

ResultadoAR* Declaracao::RecuperarResultadoAR(bool exterior)
{
    return resultadoAR_->Recuperar(id_, exterior);
}

std::shared_ptr<IIteratorReceitasDespesasAR> Declaracao::RecuperarReceitasDespesasAR()
{
    return receitasDespesasAR_->Recuperar(id_);
}

std::shared_ptr<IIteratorReceitasDespesasExteriorAR> Declaracao::RecuperarReceitasDespesasExteriorAR()
{
    return receitasDespesasExteriorAR_->Recuperar(id_);
}

double Declaracao::CalcularTotalBensAnoAnterior()
{
    // Each of the four totals of assets and debts has its own memory slot, so one filled for the
    // previous year is never served for the current year.
    return Lembrar(MemoriaCalculo::BensAnoAnterior, [&] { return bens_->CalcularTotalAnoAnterior(id_); });
}

double Declaracao::CalcularTotalBensAnoAtual()
{
    return Lembrar(MemoriaCalculo::BensAnoAtual, [&] { return bens_->CalcularTotalAnoAtual(id_); });
}

double Declaracao::CalcularTotalDividasAnoAnterior()
{
    return Lembrar(MemoriaCalculo::DividasAnoAnterior, [&] { return dividas_->CalcularTotalAnoAnterior(id_); });
}

double Declaracao::CalcularTotalDividasAnoAtual()
{
    return Lembrar(MemoriaCalculo::DividasAnoAtual, [&] { return dividas_->CalcularTotalAnoAtual(id_); });
}

double Declaracao::CalcularTotalRendPJTitular()
{
    // Company-income totals and withheld tax are cut to cents before they are remembered, so the
    // cached value is already cut.
    return Lembrar(MemoriaCalculo::RendPJTitular, [&] { return Centavos(rendPJ_->CalcularTotalRendimentos(id_, false)); });
}

double Declaracao::CalcularTotalRendPJDependentes()
{
    return Lembrar(MemoriaCalculo::RendPJDependentes, [&] { return Centavos(rendPJ_->CalcularTotalRendimentos(id_, true)); });
}

double Declaracao::CalcularImpostoRetidoFonteTitular()
{
    return Lembrar(MemoriaCalculo::ImpostoRetidoFonteTitular, [&] { return Centavos(rendPJ_->CalcularTotalImpostoRetidoFonte(id_, false)); });
}

double Declaracao::CalcularImpostoRetidoFonteDependentes()
{
    return Lembrar(MemoriaCalculo::ImpostoRetidoFonteDependentes, [&] { return Centavos(rendPJ_->CalcularTotalImpostoRetidoFonte(id_, true)); });
}

double Declaracao::CalcularTotalDecimoTerceiroTitular()
{
    // Unlike the totals above, the thirteenth-salary totals are neither cut to cents nor
    // remembered.
    return rendPJ_->CalcularTotalDecimoTerceiroTitular(id_);
}

double Declaracao::CalcularTotalDecimoTerceiroDependentes()
{
    return rendPJ_->CalcularTotalDecimoTerceiroDependentes(id_);
}

double Declaracao::CalcularTotalConjuge()
{
    // Uses the spouse record that the registry returns for this key without checking it first.
    return GetConjuge()->CalcularTotal();
}

double Declaracao::CalcularImpostoPagoRendaVariavel()
{
    return rendaVariavel_->CalcularTotalImpostoPago(id_);
}

double Declaracao::CalcularImpostoPagoGanhoCapital()
{
    // The tax paid on capital gains and on foreign-currency gains comes from each registry's
    // transport values for this key.
    return ganhosCapital_->RecuperarTransportes(id_).GetTotalImpostoPago();
}

double Declaracao::CalcularImpostoPagoVariacaoCambialBens()
{
    return variacaoCambial_->RecuperarTransportes(id_).GetImpostoBens();
}

double Declaracao::CalcularImpostoPagoVariacaoCambialEspecie()
{
    return variacaoCambial_->RecuperarTransportes(id_).GetImpostoEspecie();
}

// ---- Variable income

double Declaracao::CalcularBaseCalculoMesOpComuns(int mes) { return rendaVariavel_->CalcularBaseCalculoComuns(id_, mes); }
// One-line forwarders that pass the key and the month, 1 to 12, to the variable-income registry.
double Declaracao::CalcularBaseCalculoMesDayTrade(int mes) { return rendaVariavel_->CalcularBaseCalculoDayTrade(id_, mes); }
double Declaracao::CalcularImpostoDevidoMesOpComuns(int mes) { return rendaVariavel_->CalcularImpostoDevidoComuns(id_, mes); }
double Declaracao::CalcularImpostoDevidoMesDayTrade(int mes) { return rendaVariavel_->CalcularImpostoDevidoDayTrade(id_, mes); }
double Declaracao::CalcularTotalImpostoDevidoMes(int mes) { return rendaVariavel_->CalcularTotalImpostoDevido(id_, mes); }
double Declaracao::CalcularIRFonteMesesAnterioresDayTrade(int mes)
{
    return rendaVariavel_->CalcularIRFonteDayTradeMesesAnteriores(id_, mes);
}
double Declaracao::CalcularIRFonteDayTradeACompensar(int mes) { return rendaVariavel_->CalcularIRFonteDayTradeACompensar(id_, mes); }
double Declaracao::CalcularImpostoAPagarMes(int mes) { return rendaVariavel_->CalcularImpostoAPagar(id_, mes); }
double Declaracao::CalcularPrejuizoACompensarMesOpComuns(int mes) { return rendaVariavel_->CalcularPrejuizoACompensarComuns(id_, mes); }
double Declaracao::CalcularPrejuizoACompensarMesDayTrade(int mes) { return rendaVariavel_->CalcularPrejuizoACompensarDayTrade(id_, mes); }
double Declaracao::CalcularResultadoNegativoMesAnteriorOpComuns(int mes)
{
    return rendaVariavel_->CalcularResultadoNegativoAteMesAnteriorComuns(id_, mes);
}
double Declaracao::CalcularResultadoNegativoMesAnteriorDayTrade(int mes)
{
    return rendaVariavel_->CalcularResultadoNegativoAteMesAnteriorDayTrade(id_, mes);
}
double Declaracao::CalcularTotalAnualBaseCalculoRendaVariavel() { return rendaVariavel_->CalcularTotalAnualBaseCalculo(id_); }
double Declaracao::CalcularTotalAnualFonteDayTradeCompensar() { return rendaVariavel_->CalcularTotalAnualIRFonteDayTradeACompensar(id_); }
double Declaracao::CalcularTotalAnualFonteDayTradeMesesAnteriores()
{
    return rendaVariavel_->CalcularTotalAnualIRFonteDayTradeMesesAnteriores(id_);
}
double Declaracao::CalcularTotalAnualImpostoDevidoRendaVariavel() { return rendaVariavel_->CalcularTotalAnualImpostoDevido(id_); }
double Declaracao::CalcularTotalAnualImpostoDevidoConsolidacao() { return rendaVariavel_->CalcularTotalAnualImpostoDevidoConsolidacao(id_); }
double Declaracao::CalcularTotalAnualImpostoPagarRendaVariavel() { return rendaVariavel_->CalcularTotalAnualImpostoAPagar(id_); }
double Declaracao::CalcularTotalAnualPrejuizoCompensar() { return rendaVariavel_->CalcularTotalAnualPrejuizoACompensar(id_); }
double Declaracao::CalcularTotalAnualResultadoNegativoMesAnterior()
{
    return rendaVariavel_->CalcularTotalAnualResultadoNegativoAteMesAnterior(id_);
}
double Declaracao::CalcularTotalAnualResultadoLiquidoRendaVariavel() { return rendaVariavel_->CalcularTotalAnualResultadoLiquido(id_); }

// ---- Rural result and the obligation tests

double Declaracao::CalcularResultadoAR()
{
    // Cached under its own slot, so the taxable figure below reuses it while a memory is open.
    return Lembrar(MemoriaCalculo::ResultadoAR, [&] { return resultadoAR_->CalcularResultadoAR(id_); });
}

double Declaracao::CalcularResultadoTributavelAR()
{
    const double resultado = CalcularResultadoAR();
    // A rural loss counts as 0 taxable. For example, −5000 gives 0, and 3000 stays 3000.
    return resultado > 0 ? resultado : 0;
}

bool Declaracao::PossuiRendaVariavel()
{
    // A nonzero net result of either kind in any month counts, so a month with only a loss of −100
    // makes this true.
    for (int mes = 1; mes <= 12; ++mes)
        if (rendaVariavel_->CalcularResultadoLiquidoComuns(id_, mes) != 0 ||
            rendaVariavel_->CalcularResultadoLiquidoDayTrade(id_, mes) != 0)
            return true;
    return false;
}

bool Declaracao::PossuiImpostoGanhoCapital()
{
    // Only a positive tax due counts. An asset with 0 or less does not make the declaration owe on
    // capital gains.
    const auto comImposto = [](const BemGanhoCapital* bem) { return bem->GetImpostoDevido() > 0; };
    return AlgumItem(*ganhosCapital_->RecuperarBensImoveis(id_), comImposto) ||
           AlgumItem(*ganhosCapital_->RecuperarBensMoveis(id_), comImposto) ||
           AlgumItem(*ganhosCapital_->RecuperarBensParticipacao(id_), comImposto);
}

bool Declaracao::PossuiImpostoVariacaoCambial()
{
    // Each test casts the operation to its own kind, and any item of another kind answers false
    // instead of being read as the wrong type.
    const auto apuracaoComImposto = [](const VariacaoCambial* operacao) {
        const auto* apuracao = dynamic_cast<const ApuracaoVC*>(operacao);
        return apuracao && apuracao->GetTotalImpostoDevido() > 0;
    };
    const auto mistaComImposto = [](const VariacaoCambial* operacao) {
        const auto* mista = dynamic_cast<const VariacaoCambialMista*>(operacao);
        return mista && (mista->GetApuracaoReal().GetTotalImpostoDevido() > 0 ||
                         mista->GetApuracaoEstrangeira().GetTotalImpostoDevido() > 0);
    };
    const auto especieComImposto = [](const VariacaoCambial* operacao) {
        const auto* especie = dynamic_cast<const Especie*>(operacao);
        return especie && especie->GetImposto() > 0;
    };
    // The lists are searched in order (reais, foreign currency, mixed, cash), and the first hit
    // stops the search.
    return AlgumItem(*variacaoCambial_->RecuperarReais(id_), apuracaoComImposto) ||
           AlgumItem(*variacaoCambial_->RecuperarMEstrangeira(id_), apuracaoComImposto) ||
           AlgumItem(*variacaoCambial_->RecuperarMistas(id_), mistaComImposto) ||
           AlgumItem(*variacaoCambial_->RecuperarEspecies(id_), especieComImposto);
}

bool Declaracao::ObrigadoPelasRegrasComuns()
{
    // Each limit is a strict "above": exactly 12696.00 of taxable income does not oblige filing,
    // but 12696.01 does. The tests are tried left to right, and the first true one ends the
    // evaluation.
    return CalcularTotalRendTributaveis() > LimiteRendTributaveis ||
           CalcularTotalIsentos() + CalcularTotalExclusivos() > LimiteIsentosExclusivos ||
           CalcularTotalBensAnoAtual() > LimiteBens || PossuiRendaVariavel() || PossuiImpostoGanhoCapital() ||
           PossuiImpostoVariacaoCambial();
}

bool Declaracao::ObrigadoPelaReceitaRural()
{
    // Sums the Brazil gross revenue (flag false) and the abroad result converted to reais (flag
    // true) before comparing with the limit.
    const double receitaBrasil = RecuperarResultadoARBrasil()->CalcularReceitaTotal(id_, false);
    const double resultadoExterior = RecuperarResultadoARExterior()->CalcularResultadoIReais(id_, true);
    return receitaBrasil + resultadoExterior > LimiteReceitaRural;
}
