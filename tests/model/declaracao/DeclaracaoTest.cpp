/*
 * Tests the shared declaration logic through DeclaracaoFixa, a subclass whose income, deductions,
 * tax due and tax paid are plain fields, so each check sets only the figures it needs. It covers
 * the annual tax table, the base that never goes negative, the balance and its split into quotas,
 * the initial values and the previous-receipt check. The DeclaracaoPendencias fixture wires a
 * declaration to in-memory registries and drops the items raised by the taxpayer registry, so each
 * comparison sees only the declaration's own pending items.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/declaracao/Declaracao.h"
#include "model/erros/Excecoes.h"
#include "model/identificacao/Contribuinte.h"
#include "model/inventariante/Inventariante.h"
#include "tests/apoio/PendenciaTeste.h"
#include "tests/apoio/RegistrosMemoria.h"
#include "tests/apoio/TabelasMemoria.h"

namespace {

// A declaration whose tax due and tax paid are given, for the balance and the quotas.
class DeclaracaoFixa : public Declaracao {
public:
    using Declaracao::Declaracao;

    // These fields are read by the overrides below. Tests change them between calls, and the base,
    // balance and quota methods of Declaracao pick up the new values.
    double devido = 0, pago = 0, tributaveis = 0, deducoes = 0;

    bool EhObrigatoriaEntrega() override { return false; }
    double CalcularTotalRendTributaveis() override { return tributaveis; }
    double CalcularImpostoRetidoFonte() override { return 0; }
    double CalcularDeducoes() override { return deducoes; }
    double CalcularTotalIsentos() override { return 0; }
    double CalcularTotalExclusivos() override { return 0; }
    double CalcularImpostoDevido() override { return devido; }
    double CalcularImpostoPago() override { return pago; }
};

// Builds a key whose CPF matches the id's number and gives it a name; the CPF tests alter it
// afterwards.
IdDeclaracaoPtr Chave()
{
    auto id = std::make_shared<IdDeclaracao>("11144477735");
    id->SetCPF("11144477735");
    id->SetNome("JOSE DA SILVA");
    return id;
}

}  // namespace

TEST(Declaracao, TabelaAnual)
{
    // The expected values follow this table: 0 up to 12,696, then 15% of the excess up to 25,380,
    // then 1,902.60 plus 27.5% of the rest, cut to cents. For example, 15,000 gives 2,304 × 0.15 =
    // 345.60, and 30,000 gives 1,902.60 + 4,620 × 0.275 = 3,173.10.
    const struct {
        double base, imposto;
    } casos[] = {
        {0, 0},
        {12696.00, 0},
        {12696.01, 0},  // 0.0015 cut to cents
        {12696.07, 0.01},
        {15000.00, 345.60},
        {22584.00, 1483.20},  // a floor of the binary product would give 1,483.19
        {25380.00, 1902.60},
        {25380.01, 1902.60},  // 1,902.60275
        {30000.00, 3173.10},
        {100000.00, 22423.10},
    };
    for (const auto& caso : casos) {
        EXPECT_DOUBLE_EQ(Declaracao::CalcularImpostoTabelaAnual(caso.base), caso.imposto) << caso.base;
        // The member form must agree with the static table for every case.
        DeclaracaoFixa declaracao(Chave());
        EXPECT_DOUBLE_EQ(declaracao.CalcularImpostoTabela(caso.base), caso.imposto) << caso.base;
    }
}

TEST(Declaracao, BaseDeCalculoNuncaNegativa)
{
    DeclaracaoFixa declaracao(Chave());
    // Deductions above income hold the base at 0 instead of letting it go negative.
    declaracao.tributaveis = 10000;
    declaracao.deducoes = 12000;
    EXPECT_DOUBLE_EQ(declaracao.CalcularBaseCalculo(), 0);
    // 10,000 − 1,234.567 = 8,765.433, kept to cents as 8,765.43.
    declaracao.deducoes = 1234.567;
    EXPECT_DOUBLE_EQ(declaracao.CalcularBaseCalculo(), 8765.43);
}

TEST(Declaracao, SaldoEQuotas)
{
    // Each case gives the balance, the quotas set, the expected maximum, the quotas read back
    // after the maximum is computed, and the quota value. In these cases the maximum is the
    // balance over 50 rounded down, with 1 for a positive balance under 50 (120 gives 2, 299.99
    // gives 5) and 0 when there is no balance.
    const struct {
        double saldo;
        int32_t quotasInformadas, maximo, quotasDepois;
        double valorQuota;
    } casos[] = {
        {49.99, 1, 1, 1, 49.99},   {120.00, 1, 2, 1, 120.00}, {299.99, 5, 5, 5, 59.99}, {300.00, 6, 6, 6, 50.00},
        {100.00, 0, 2, 1, 100.00},  // 0 becomes 1
        {-250.00, 3, 0, 0, 0},      // refund: nothing to pay in quotas
        {0, 2, 0, 0, 0},
        {100.00, 3, 2, 3, 33.33},
    };
    for (const auto& caso : casos) {
        DeclaracaoFixa declaracao(Chave());
        // Tax paid is held at 1,000, so the balance (due minus paid) equals caso.saldo exactly,
        // and it is negative for a refund.
        declaracao.devido = 1000 + caso.saldo;
        declaracao.pago = 1000;
        EXPECT_DOUBLE_EQ(declaracao.CalcularSaldoImposto(), caso.saldo);
        EXPECT_EQ(declaracao.TemImpostoPagar(), caso.saldo > 0);

        declaracao.SetNumeroQuotas(caso.quotasInformadas);
        EXPECT_EQ(declaracao.CalcularNumeroMaximoQuotas(), caso.maximo) << caso.saldo;
        // A 0 set on a positive balance reads back as 1 once the maximum has been computed, and
        // with no balance the count reads 0.
        EXPECT_EQ(declaracao.GetNumeroQuotas(), caso.quotasDepois) << caso.saldo;
        // The value uses the count held at this point. 299.99 / 5 = 59.998, cut to 59.99. The last
        // case keeps 3 quotas over a maximum of 2, giving 100 / 3 cut to 33.33.
        EXPECT_DOUBLE_EQ(declaracao.CalcularValorQuota(), caso.valorQuota) << caso.saldo;
    }
}

// Printing and recording read the quotas without changing the declaration.
TEST(Declaracao, QuotasSemAlterarNumeroEscolhido)
{
    const struct {
        double saldo;
        int32_t escolhidas, numero;
        double valor;
    } casos[] = {
        {49.99, 1, 1, 49.99}, {100.00, 0, 1, 100.00},  {100.00, 3, 2, 50.00},  {299.99, 5, 5, 59.99},
        {299.99, 6, 5, 59.99}, {300.00, 6, 6, 50.00}, {1000.00, 4, 4, 250.00}, {-250.00, 3, 0, 0},
        {0, 2, 0, 0},
    };
    for (const auto& caso : casos) {
        DeclaracaoFixa declaracao(Chave());
        declaracao.devido = 1000 + caso.saldo;
        declaracao.pago = 1000;
        declaracao.SetNumeroQuotas(caso.escolhidas);
        // CalcularQuotas bounds the chosen count by the maximum and turns 0 into 1. For example, 3
        // chosen on 100 gives 2 quotas of 50, and 6 chosen on 299.99 gives 5. GetNumeroQuotas
        // still returns the count chosen.
        const Declaracao::Quotas quotas = declaracao.CalcularQuotas();
        EXPECT_EQ(quotas.Numero, caso.numero) << caso.saldo << " " << caso.escolhidas;
        EXPECT_DOUBLE_EQ(quotas.Valor, caso.valor) << caso.saldo << " " << caso.escolhidas;
        EXPECT_EQ(declaracao.GetNumeroQuotas(), caso.escolhidas);
    }
}

TEST(Declaracao, ValorDaQuotaComZeroQuotasERestituicao)
{
    DeclaracaoFixa declaracao(Chave());
    declaracao.devido = 100;
    declaracao.SetNumeroQuotas(0);
    // Unlike SaldoEQuotas, no maximum is computed first here: the value is the whole balance of
    // 100 and the stored 0 stays 0.
    EXPECT_DOUBLE_EQ(declaracao.CalcularValorQuota(), 100.00);
    EXPECT_EQ(declaracao.GetNumeroQuotas(), 0);
    // Paying 350 against 100 due leaves a refund of 250, so the value is 0 and the stored count
    // drops from 4 to 0.
    declaracao.pago = 350;
    declaracao.SetNumeroQuotas(4);
    EXPECT_DOUBLE_EQ(declaracao.CalcularValorQuota(), 0);
    EXPECT_EQ(declaracao.GetNumeroQuotas(), 0);
}

TEST(Declaracao, ValoresIniciais)
{
    DeclaracaoFixa declaracao(Chave());
    // 255 marks an unanswered question; the pending-item tests below show it reported as "sem
    // resposta".
    EXPECT_EQ(declaracao.GetDeclaracaoConjunta(), 255);
    EXPECT_EQ(declaracao.GetMudancaEndereco(), 1);
    EXPECT_EQ(declaracao.GetNumeroQuotas(), 1);
    EXPECT_TRUE(declaracao.GetNumeroReciboDeclaracaoAnterior().empty());
    ASSERT_NE(declaracao.GetInformacoesBancarias(), nullptr);
    EXPECT_EQ(declaracao.GetCPF(), "11144477735");
    // These setters act on the IdDeclaracao the declaration holds, as read back through
    // GetIdDeclaracao.
    declaracao.SetRetificadora(1);
    EXPECT_EQ(declaracao.GetIdDeclaracao()->GetRetificadora(), 1);
    declaracao.SetGerada(true);
    EXPECT_TRUE(declaracao.GetIdDeclaracao()->GetGerada());
}

TEST(Declaracao, ReciboDaDeclaracaoAnterior)
{
    // FAIL() after each call makes the test fail if no EAvisoKiru is thrown. A string of spaces
    // counts as missing, and a short number counts as invalid.
    try {
        Declaracao::ValidarNumeroReciboDeclaracaoAnterior("   ");
        FAIL();
    } catch (const EAvisoKiru& e) {
        EXPECT_STREQ(e.what(), "Falta Nº do recibo da declaração anterior");
    }
    try {
        Declaracao::ValidarNumeroReciboDeclaracaoAnterior("123");
        FAIL();
    } catch (const EAvisoKiru& e) {
        EXPECT_STREQ(e.what(), "Nº do recibo da declaração anterior inválido");
    }
}

class DeclaracaoPendencias : public ::testing::Test {
protected:
    // Members are built in declaration order, so tabelas and registros exist before declaracao.
    // The body then wires the registries and answers both questions with 0, so the starting state
    // raises nothing.
    DeclaracaoPendencias() : declaracao(Chave())
    {
        registros.Equipar(declaracao);
        declaracao.SetDeclaracaoConjunta(0);
        declaracao.SetMudancaEndereco(0);
    }

    // The items outside the taxpayer's own record.
    ListaPendencias Pendencias()
    {
        // An item equal to any one raised by the taxpayer registry is dropped wherever it sits.
        // Order among the items that remain is kept.
        ListaPendencias todas, contribuinte;
        declaracao.VerificarPendencias(todas);
        registros.contribuintes.VerificarPendencias(declaracao.GetIdDeclaracao(), contribuinte);
        ListaPendencias resto;
        for (const Pendencia& p : todas)
            if (std::find(contribuinte.begin(), contribuinte.end(), p) == contribuinte.end()) resto.push_back(p);
        return resto;
    }

    TabelasMemoria tabelas;
    RegistrosMemoria registros;
    DeclaracaoFixa declaracao;
};

TEST_F(DeclaracaoPendencias, RespostasERetificadora)
{
    // In the starting state both questions are answered with 0 and the declaration is not
    // amending, so nothing remains.
    EXPECT_EQ(Pendencias(), ListaPendencias{});

    declaracao.SetDeclaracaoConjunta(255);
    declaracao.SetMudancaEndereco(255);
    declaracao.SetRetificadora(255);
    // Each 255 gives its own error, listed as conjunta, then retificadora, then address change,
    // whatever order the setters ran in.
    EXPECT_EQ(Pendencias(),
              (ListaPendencias{
                  Erro("Identificação do Contribuinte", "Pergunta \"Esta declaração é em conjunto\"",
                       "Pergunta \"Esta declaração é em conjunto\" sem resposta", 0),
                  Erro("Identificação do Contribuinte", "Pergunta \"Esta declaração é retificadora\"",
                       "Pergunta \"Esta declaração é retificadora\" sem resposta", 0),
                  Erro("Outras Informações Obrigatórias",
                       "Pergunta \"O atual endereço é diferente do constante na última declaração\"",
                       "Pergunta \"O atual endereço é diferente do constante na última declaração\" sem resposta", 0),
              }));

    // An amending declaration without the previous receipt: a warning.
    declaracao.SetDeclaracaoConjunta(0);
    declaracao.SetMudancaEndereco(0);
    declaracao.SetRetificadora(1);
    // This is the same text ValidarNumeroReciboDeclaracaoAnterior throws for a blank receipt, here
    // listed as a warning.
    EXPECT_EQ(Pendencias(), (ListaPendencias{Aviso("Identificação do Contribuinte", "Nº do recibo da declaração anterior",
                                                   "Falta Nº do recibo da declaração anterior", 0)}));
}

TEST_F(DeclaracaoPendencias, ChaveEInventariante)
{
    // The key's CPF and the executor's CPF are set to the same number, which the second item
    // reports as invalid.
    declaracao.GetIdDeclaracao()->SetCPF("11144477736");
    declaracao.GetInventariante()->SetCPFInventariante("11144477736");
    declaracao.GetInventariante()->SetNomeInventariante("MARIA DA SILVA");
    const ListaPendencias lista = Pendencias();
    ASSERT_EQ(lista.size(), 3u);
    // Only the sheet and field of the first item are checked, not its message.
    EXPECT_EQ(lista[0].Campo, "Nome do Contribuinte");
    EXPECT_EQ(lista[0].Ficha, "Identificação do Contribuinte");
    EXPECT_EQ(lista[1], Erro("Espólio", "N.º do CPF do Inventariante", "Número de inscrição no CPF inválido", 0));
    EXPECT_EQ(lista[2], Erro("Espólio", "N.º do CPF do Inventariante",
                             "O CPF do Inventariante não pode ser o mesmo do Contribuinte", 0));
}

// A total the delivery file cannot hold (13 positions: 99.999.999.999,99) is an error of the
// summary, so the check finds what the recording would fail on.
TEST_F(DeclaracaoPendencias, TotaisQueOArquivoNaoComporta)
{
    // Exactly the largest value that fits raises nothing.
    declaracao.tributaveis = 99999999999.99;
    declaracao.deducoes = 99999999999.99;
    EXPECT_EQ(Pendencias(), ListaPendencias{});

    // 2 × 99,999,999,999.99 = 199,999,999,999.98, and 100,000,000,000.00 goes one cent past the
    // limit. Messages print both figures with dots for thousands and a comma for decimals.
    declaracao.tributaveis = 2 * 99999999999.99;
    declaracao.deducoes = 100000000000.00;
    EXPECT_EQ(Pendencias(),
              (ListaPendencias{
                  Erro("Resumo da Declaração", "Total dos rendimentos tributáveis",
                       "Total dos rendimentos tributáveis (199.999.999.999,98) passa do maior valor que a declaração "
                       "aceita (99.999.999.999,99).",
                       0),
                  Erro("Resumo da Declaração", "Total das deduções",
                       "Total das deduções (100.000.000.000,00) passa do maior valor que a declaração aceita "
                       "(99.999.999.999,99).",
                       0),
              }));
}
