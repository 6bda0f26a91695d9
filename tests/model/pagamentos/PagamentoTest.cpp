/*
 * Tests the checks on a single payment: the beneficiary-number rules by code, the beneficiary,
 * name, deductible and code checks, mask stripping, defaults and the pending items one payment
 * yields. Each check raises a warning or an error exception. Executar turns that exception into a
 * Falha so that tables of cases can compare outcomes. VerificarPendencias turns the same
 * exceptions into ListaPendencias entries numbered with the item passed in. The fixture loads
 * codes 01 to 17 into the payment code table, and the last test runs without that table.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/pagamentos/ColecaoPagamentos.h"
#include "model/pagamentos/Pagamento.h"
#include "tests/apoio/PendenciaTeste.h"
#include "tests/apoio/TabelasMemoria.h"

namespace {

const std::string Declarante = "11144477735";
const std::string OutroCPF = "52998224725";
const std::string CNPJ = "11222333000181";

const std::string Ficha = "Pagamentos e Doações Efetuados";
const std::string CampoCodigo = "Código do Pagamento";
const std::string CampoNome = "Nome do Beneficiário";
const std::string CampoNI = "CPF/CNPJ do Beneficiário";
const std::string CampoChave = "Nome do Dependente / Alimentando";
const std::string CampoValorPago = "Valor do Pagamento ou Doação";
const std::string CampoDedutivel = "Valor da parcela não dedutível ou reemboldada";

const std::string MsgCodigo = "Código de pagamentos e doações em branco ou inválido";
const std::string MsgMalha =
    "Número de inscrição no CNPJ/CPF do beneficiário em branco ou inválido. A ausência ou a informação incorreta do "
    "CPF/CNPJ do beneficiário de despesas efetuadas no Brasil pode reter sua declaração em malha.";
const std::string MsgNI = "Número de inscrição no CNPJ/CPF do beneficiário em branco ou inválido.";
const std::string MsgDeclarante = "Numero de inscrição no CPF do beneficiário não pode ser o mesmo do declarante";
const std::string MsgBeneficiario = "Nome do beneficiário não preenchido  e CNPJ/CPF inválido.";
const std::string MsgNomeAusente = "Nome do Beneficiário ausente";
const std::string MsgChave = "Nome do Dependente/Alimentando ausente";
const std::string MsgValorPago = "Valor do pagamento/doação não informado";
const std::string MsgReembolso = "Valor Reembolsado ou Parcela Não Dedutível maior que valor pago";

// The defaults give a named beneficiary with a valid CPF other than the declarant's and 100 paid,
// so each case changes only what it tests.
struct Dados {
    std::string codigo;
    std::string nome = "Escola Modelo";
    std::string ni = OutroCPF;
    double pago = 100;
    double dedutivel = 0;
    int32_t chave = 0;
};

// Returns, by value, a payment for the fixed declarant filled in from d.
Pagamento Novo(const Dados& d)
{
    Pagamento p(Declarante);
    p.SetCodigo(d.codigo);
    p.SetNome(d.nome);
    p.SetNIBeneficiario(d.ni);
    p.SetValorPago(d.pago);
    p.SetValorDedutivel(d.dedutivel);
    p.SetChaveDependente(d.chave);
    return p;
}

class PagamentoTest : public ::testing::Test {
protected:
    PagamentoTest()
    {
        // Codes 01 to 17, written with a leading zero, all with the same description.
        std::vector<std::pair<std::string, std::string>> codigos;
        for (const char* c : {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12", "13", "14", "15", "16", "17"})
            codigos.emplace_back(c, "Pagamento");
        tabelas.Linhas(TDefRepositorios::TipoPagamentos, codigos);
    }
    TabelasMemoria tabelas;
};

// The message of the exception the check raises, and whether it is a warning; none when it passes.
struct Falha {
    bool aviso;
    std::string mensagem;
    bool operator==(const Falha&) const = default;
};

// Catches only the two check families, the warning first. Any other exception leaves Executar and
// fails the test that ran it.
template <typename Verificacao>
std::optional<Falha> Executar(Verificacao&& verificacao)
{
    try {
        verificacao();
    } catch (const EAvisoKiru& e) {
        return Falha{true, e.what()};
    } catch (const EErroKiru& e) {
        return Falha{false, e.what()};
    }
    return std::nullopt;
}

}  // namespace

TEST_F(PagamentoTest, NumeroDoBeneficiarioSegundoOCodigo)
{
    struct Caso {
        std::string codigo;
        std::string ni;
        std::optional<Falha> esperada;
    };
    // Odd codes up to 11 (01, 07, 09 and 11 here) warn with MsgMalha, and codes 12 and above warn
    // with the short MsgNI.
    const std::vector<Caso> casos = {
        {"01", "12345678", Falha{true, MsgMalha}},
        {"11", "", Falha{true, MsgMalha}},
        {"07", "11144477736", Falha{true, MsgMalha}},  // wrong check digit
        {"01", OutroCPF, std::nullopt},
        {"09", CNPJ, std::nullopt},
        {"13", "12345678", Falha{true, MsgNI}},
        {"17", "", Falha{true, MsgNI}},
        {"12", CNPJ, std::nullopt},
        // Even codes up to 10 get no number check.
        {"02", "12345678", std::nullopt},
        {"10", "", std::nullopt},
        // The declarant's own CPF: refused whatever the code, once the number check passes.
        {"02", Declarante, Falha{false, MsgDeclarante}},
        {"01", Declarante, Falha{false, MsgDeclarante}},
        {"14", Declarante, Falha{false, MsgDeclarante}},
        // Without a code (or with one that is not a number) only the declarant comparison runs.
        {"", "12345678", std::nullopt},
        {"", Declarante, Falha{false, MsgDeclarante}},
        {"x1", "12345678", std::nullopt},
        {"x1", Declarante, Falha{false, MsgDeclarante}},
    };
    for (const Caso& caso : casos) {
        // Only the code is stored; the number under check is passed to ValidarNIBeneficiario
        // instead of being set on the payment.
        const Pagamento p = Novo({.codigo = caso.codigo});
        EXPECT_EQ(Executar([&] { p.ValidarNIBeneficiario(caso.ni); }), caso.esperada) << caso.codigo << " / " << caso.ni;
    }
}

TEST_F(PagamentoTest, ValidacoesDoBeneficiarioNomeEValores)
{
    // A missing name with no number fails as one error on the beneficiary, not as a number
    // warning.
    EXPECT_EQ(Executar([&] { Novo({.codigo = "01", .nome = "", .ni = ""}).ValidarBeneficiario(); }), (Falha{false, MsgBeneficiario}));
    // A warning of the number check also becomes the error.
    EXPECT_EQ(Executar([&] { Novo({.codigo = "01", .nome = "", .ni = "123"}).ValidarBeneficiario(); }), (Falha{false, MsgBeneficiario}));
    EXPECT_EQ(Executar([&] { Novo({.codigo = "01", .nome = "", .ni = OutroCPF}).ValidarBeneficiario(); }), std::nullopt);
    // Any name, even of blanks, is enough.
    EXPECT_EQ(Executar([&] { Novo({.codigo = "01", .nome = " ", .ni = ""}).ValidarBeneficiario(); }), std::nullopt);

    // ValidarNome treats a name of only spaces and tabs as absent and reports it as a warning,
    // while ValidarBeneficiario accepts such a name.
    EXPECT_EQ(Executar([] { Pagamento::ValidarNome(" \t "); }), (Falha{true, MsgNomeAusente}));
    EXPECT_EQ(Executar([] { Pagamento::ValidarNome("A"); }), std::nullopt);

    const Pagamento p = Novo({.codigo = "14", .pago = 100});
    // With 100 paid, a deductible of 100 passes and 100.01 fails, so the limit is inclusive.
    EXPECT_EQ(Executar([&] { p.ValidarValorDedutivel(100); }), std::nullopt);
    EXPECT_EQ(Executar([&] { p.ValidarValorDedutivel(100.01); }), (Falha{false, MsgReembolso}));

    EXPECT_EQ(Executar([] { Pagamento::ValidarCodigo("17"); }), std::nullopt);
    // 18 is not among the loaded codes, and 1 and " 01" are not written as listed, so all four
    // fail.
    for (const char* codigo : {"", "18", "1", " 01"})
        EXPECT_EQ(Executar([&] { Pagamento::ValidarCodigo(codigo); }), (Falha{false, MsgCodigo})) << '"' << codigo << '"';
}

TEST_F(PagamentoTest, NumeroSemMascaraEValoresIniciais)
{
    // The declarant's CPF is the only constructor argument; the dependant key and the amount start
    // at 0 and the code starts empty.
    Pagamento p(Declarante);
    EXPECT_EQ(p.GetCPFDeclarante(), Declarante);
    EXPECT_EQ(p.GetChaveDependente(), 0);
    EXPECT_EQ(p.GetValorPago(), 0);
    EXPECT_TRUE(p.GetCodigo().empty());
    // The dots, slash, dash and trailing underscore are dropped, leaving the 14 digits.
    p.SetNIBeneficiario("11.222.333/0001-81_");
    EXPECT_EQ(p.GetNIBeneficiario(), CNPJ);
    p.SetNIBeneficiario("529.982.247-25");
    EXPECT_EQ(p.GetNIBeneficiario(), OutroCPF);
}

TEST_F(PagamentoTest, PendenciasDeUmPagamento)
{
    struct Caso {
        const char* nome;
        Dados dados;
        ListaPendencias esperadas;
    };
    // Item number handed to VerificarPendencias and copied into every pending item it adds.
    const int n = 4;
    // Each case lists its items in the order the sweep adds them. "sem codigo" shows that an empty
    // code skips the number check, because its short number gives no warning. "valores negativos"
    // shows that code 02 gets the reimbursement check, since -1 exceeds -5. It also shows that a
    // negative amount paid gives "Valor negativo" and not the not-informed message.
    const std::vector<Caso> casos = {
        {"completo", {.codigo = "01", .ni = OutroCPF}, {}},
        {"numero curto, codigo de malha", {.codigo = "01", .ni = "12345678"}, {Aviso(Ficha, CampoNI, MsgMalha, n)}},
        {"numero curto, codigo acima de 11", {.codigo = "13", .ni = "12345678"}, {Aviso(Ficha, CampoNI, MsgNI, n)}},
        {"numero curto, codigo sem verificacao", {.codigo = "02", .ni = "12345678"}, {}},
        {"declarante como beneficiario", {.codigo = "02", .ni = Declarante}, {Erro(Ficha, CampoNI, MsgDeclarante, n)}},
        {"declarante, codigo de malha", {.codigo = "01", .ni = Declarante}, {Erro(Ficha, CampoNI, MsgDeclarante, n)}},
        // The first failure of the beneficiary guard ends it.
        {"sem nome e sem numero", {.codigo = "02", .nome = "", .ni = ""}, {Erro(Ficha, CampoNome, MsgBeneficiario, n)}},
        {"sem nome, numero invalido", {.codigo = "01", .nome = "", .ni = "123"}, {Erro(Ficha, CampoNome, MsgBeneficiario, n)}},
        {"nome de brancos", {.codigo = "02", .nome = "   ", .ni = OutroCPF}, {Aviso(Ficha, CampoNome, MsgNomeAusente, n)}},
        {"sem codigo", {.codigo = "", .ni = "12345678"}, {Erro(Ficha, CampoCodigo, MsgCodigo, n)}},
        {"codigo que nao e numero", {.codigo = "ab", .ni = "12345678"}, {Erro(Ficha, CampoCodigo, MsgCodigo, n)}},
        {"instrucao sem dependente", {.codigo = "03"}, {Erro(Ficha, CampoChave, MsgChave, n)}},
        {"instrucao de alimentando sem chave", {.codigo = "06"}, {Erro(Ficha, CampoChave, MsgChave, n)}},
        {"instrucao com dependente", {.codigo = "04", .chave = 2}, {}},
        {"valor nao informado", {.codigo = "02", .pago = 0}, {Erro(Ficha, CampoValorPago, MsgValorPago, n)}},
        {"reembolso maior, codigo 14", {.codigo = "14", .ni = CNPJ, .pago = 100, .dedutivel = 200}, {}},
        {"reembolso maior, codigo 07", {.codigo = "07", .ni = CNPJ, .pago = 100, .dedutivel = 200},
         {Erro(Ficha, CampoDedutivel, MsgReembolso, n)}},
        {"reembolso maior, codigo 16", {.codigo = "16", .ni = CNPJ, .pago = 100, .dedutivel = 100.01},
         {Erro(Ficha, CampoDedutivel, MsgReembolso, n)}},
        {"reembolso igual", {.codigo = "07", .ni = CNPJ, .pago = 100, .dedutivel = 100}, {}},
        // The empty code is no code of the reimbursement list.
        {"reembolso maior sem codigo", {.codigo = "", .pago = 100, .dedutivel = 200}, {Erro(Ficha, CampoCodigo, MsgCodigo, n)}},
        {"valores negativos", {.codigo = "02", .pago = -5, .dedutivel = -1},
         {Erro(Ficha, CampoDedutivel, MsgReembolso, n), Erro(Ficha, CampoValorPago, "Valor negativo", n),
          Erro(Ficha, CampoDedutivel, "Valor negativo", n)}},
        {"tudo vazio", {.codigo = "", .nome = "", .ni = "", .pago = 0},
         {Erro(Ficha, CampoCodigo, MsgCodigo, n), Erro(Ficha, CampoNome, MsgBeneficiario, n),
          Erro(Ficha, CampoValorPago, MsgValorPago, n)}},
    };
    // A new list for each case, so the comparison covers exactly one payment's items.
    for (const Caso& caso : casos) {
        ListaPendencias lista;
        Novo(caso.dados).VerificarPendencias(lista, n);
        EXPECT_EQ(lista, caso.esperadas) << caso.nome;
    }
}

TEST_F(PagamentoTest, LocalizarPorCodigo)
{
    // An empty collection answers Localizar with nullptr, while Primeiro throws.
    ColecaoPagamentos vazia(std::make_shared<std::vector<Pagamento*>>());
    EXPECT_EQ(vazia.Localizar("01"), nullptr);
    EXPECT_THROW(vazia.Primeiro(), EIndiceInvalido);

    Pagamento p(Declarante);
    // The code holds a format directive, and the message below shows the searched code verbatim,
    // percent signs included.
    p.SetCodigo("%s");
    ColecaoPagamentos colecao(std::make_shared<std::vector<Pagamento*>>(std::vector<Pagamento*>{&p}));
    // Of the model's family, so the sheet's search shows it as a warning.
    try {
        // In a non-empty collection with no match, Localizar throws instead of returning nullptr.
        colecao.Localizar("%n%s");
        FAIL() << "no payment has the code";
    } catch (const Ekiru& e) {
        EXPECT_STREQ(e.what(), "Pagamento com código %n%s não encontrado.");
    }
    // An exact match returns the stored pointer itself.
    EXPECT_EQ(colecao.Localizar("%s"), &p);
}

// A plain TEST, so no code table is loaded. The table's own exception propagates out of
// VerificarPendencias, and no item is added.
TEST(Pagamento, FalhaDeOutraFamiliaEncerraAVarredura)
{
    ListaPendencias lista;
    EXPECT_THROW(Novo({.codigo = "01"}).VerificarPendencias(lista, 1), ECadastroTabelas);
    EXPECT_TRUE(lista.empty());
}
