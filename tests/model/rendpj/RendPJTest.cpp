/*
 * Tests one entry of income from a legal entity. The setters strip mask characters from the payer
 * and beneficiary numbers and cut them to a character count. A 14- or 11-character number is
 * formatted back with its mask. The pending check depends on the payer number, the payer name,
 * each amount, the declaration model and whether the entry belongs to a dependant.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/erros/Excecoes.h"
#include "model/rendpj/RendPJ.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/apoio/PendenciaTeste.h"

namespace {

// Both numbers pass ValidarCGCCPF, one with 14 digits and one with 11.
const char* const CnpjValido = "11222333000181";
const char* const CpfValido = "11144477735";
// The sheet name follows the entry's dependant flag.
const char* const Titular = "Rendimentos Tributáveis Recebidos de PJ pelo Titular";
const char* const Dependentes = "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes";
const char* const CampoNumero = "CNPJ/CPF da Principal Fonte Pagadora";
const char* const CampoRendimento = "Rendimento Tributável recebido";
const char* const Faltam = "Faltam valores na ficha Rend. Tributáveis recebidos de PJ";

RendPJ Rend(const std::string& numero, const std::string& nome, double rendimento, double imposto = 0)
{
    RendPJ r;
    r.SetCGCCPF(numero);
    r.SetNomeFontePagadora(nome);
    r.SetRendimentoPJ(rendimento);
    r.SetImpostoRetidoFonte(imposto);
    return r;
}

}  // namespace

TEST(RendPJ, NumerosSemMascaraECortadosPorCaracteres)
{
    const struct {
        std::string digitado;
        std::string guardado;
        std::string formatado;
    } casos[] = {
        {"11.222.333/0001-81", "11222333000181", "11.222.333/0001-81"},
        {"111.444.777-35", "11144477735", "111.444.777-35"},
        {"1122233300018199", "11222333000181", "11.222.333/0001-81"},
        {"1_2-3", "123", "123"},
        {"ÁÉÍÓÚÁÉÍÓÚÁÉÍÓÚ", "ÁÉÍÓÚÁÉÍÓÚÁÉÍÓ", "ÁÉ.ÍÓÚ.ÁÉÍ/ÓÚÁÉ-ÍÓ"},  // 14 characters, 28 bytes
        {"", "", ""},
    };
    for (const auto& caso : casos) {
        RendPJ r;
        r.SetCGCCPF(caso.digitado);
        EXPECT_EQ(r.GetCGCCPF(), caso.guardado) << caso.digitado;
        EXPECT_EQ(r.GetCGCCPFFormatado(), caso.formatado) << caso.digitado;
    }

    RendPJ r;
    // The beneficiary number is cut to 11 characters, counted as characters, as the 13 ç giving 11
    // shows.
    r.SetCpfBeneficiario("111.444.777-35999");
    EXPECT_EQ(r.GetCpfBeneficiario(), "11144477735");
    r.SetCpfBeneficiario("ççççççççççççç");
    EXPECT_EQ(r.GetCpfBeneficiario(), "ççççççççççç");
}

TEST(RendPJ, ValidacoesDosNumeros)
{
    EXPECT_NO_THROW(RendPJ::ValidarCGCCPF(CnpjValido));
    EXPECT_NO_THROW(RendPJ::ValidarCGCCPF(CpfValido));
    // Blank, short, wrong check digit and a letter all give the same error.
    for (const char* numero : {"", "123", "11222333000180", "11144477736", "1114447773X"})
        EsperarExcecao<EErroKiru>([&] { RendPJ::ValidarCGCCPF(numero); }, "CNPJ/CPF da fonte pagadora em branco ou inválido.");

    EXPECT_NO_THROW(RendPJ::ValidarCpfBeneficiario(CpfValido));
    // A blank or all-space CPF is only a warning, while a wrong check digit is an error.
    for (const char* cpf : {"", "   "})
        EsperarExcecao<EAvisoKiru>([&] { RendPJ::ValidarCpfBeneficiario(cpf); }, "Número de inscrição no CPF em branco");
    EsperarExcecao<EErroKiru>([] { RendPJ::ValidarCpfBeneficiario("11144477736"); }, "Número de inscrição no CPF inválido");
}

TEST(RendPJ, PendenciasDaFontePagadoraEDosValores)
{
    const struct {
        const char* caso;
        RendPJ rend;
        bool completa;
        std::vector<Pendencia> esperadas;
    } casos[] = {
        {"tudo certo", Rend(CnpjValido, "Empresa", 1000, 10), true, {}},
        {"sem nome", Rend(CnpjValido, "", 1000), true,
         {Aviso(Titular, "Nome da Fonte Pagadora", "Nome da Fonte Pagadora ausente", 1)}},
        {"número inválido com imposto retido", Rend("123", "Empresa", 1000, 10), true,
         {Erro(Titular, CampoNumero, "CNPJ/CPF da fonte pagadora em branco ou inválido", 1)}},
        {"número inválido sem imposto, com nome", Rend("123", "Empresa", 1000), true,
         {Aviso(Titular, CampoNumero, "CNPJ/CPF da fonte pagadora em branco ou inválido.", 1)}},
        {"número inválido sem imposto e sem nome", Rend("", "", 1000), true,
         {Erro(Titular, CampoNumero, "Nome da fonte pagadora ausente e CNPJ/CPF em branco ou inválido", 1)}},
        {"nome de um branco conta como nome", Rend("", " ", 1000), true,
         {Aviso(Titular, CampoNumero, "CNPJ/CPF da fonte pagadora em branco ou inválido.", 1)}},
        {"sem valores", Rend(CnpjValido, "Empresa", 0), true, {Erro(Titular, CampoRendimento, Faltam, 1)}},
        {"sem valores no modelo simplificado", Rend(CnpjValido, "Empresa", 0), false,
         {Erro(Titular, CampoRendimento, Faltam, 1)}},
        {"valores negativos e com centavos demais", Rend(CnpjValido, "Empresa", -1, 0.125), true,
         {Erro(Titular, CampoRendimento, "Valor negativo", 1),
          Erro(Titular, "Imposto Retido na Fonte", "Parte fracionária com mais de dois dígitos", 1)}},
    };
    for (const auto& caso : casos) {
        ListaPendencias lista;
        // The item number given, here 1, is copied into every pending item.
        caso.rend.VerificarPendencias(lista, 1, caso.completa);
        EXPECT_EQ(lista, caso.esperadas) << caso.caso;
    }
}

TEST(RendPJ, SoPrevidenciaOuSoDecimoTerceiroConformeOModelo)
{
    RendPJ previdencia = Rend(CnpjValido, "Empresa", 0);
    previdencia.SetPrevidenciaOficial(100);
    ListaPendencias completa;
    // Under the full model, a pension amount alone counts as having values.
    previdencia.VerificarPendencias(completa, 1, true);
    EXPECT_TRUE(completa.empty());

    RendPJ decimo = Rend(CnpjValido, "Empresa", 0);
    decimo.SetDecimoTerceiro(100);
    ListaPendencias simplificada;
    // Under the simplified model, a thirteenth salary alone does not.
    decimo.VerificarPendencias(simplificada, 1, false);
    EXPECT_EQ(simplificada, (ListaPendencias{Erro(Titular, CampoRendimento, Faltam, 1)}));

    // The last two money checks, in their order.
    RendPJ negativos = Rend(CnpjValido, "Empresa", 10);
    // Income of 10 passes, so only these two amounts yield items: thirteenth first, then pension.
    negativos.SetDecimoTerceiro(-1);
    negativos.SetPrevidenciaOficial(-2);
    ListaPendencias lista;
    negativos.VerificarPendencias(lista, 4, true);
    EXPECT_EQ(lista, (ListaPendencias{Erro(Titular, "Décimo Terceiro", "Valor negativo", 4),
                                      Erro(Titular, "Previdencia Oficial", "Valor negativo", 4)}));
}

TEST(RendPJ, PendenciasDoDependente)
{
    const struct {
        const char* cpf;
        std::vector<Pendencia> esperadas;
    } casos[] = {
        {CpfValido, {}},
        {"", {Aviso(Dependentes, "CPF do dependente", "Número de inscrição no CPF em branco", 2)}},
        {"11144477736", {Erro(Dependentes, "CPF do dependente", "Número de inscrição no CPF inválido", 2)}},
    };
    // A dependant's entry goes to the dependants' sheet. A blank CPF gives a warning and a wrong
    // check digit gives an error, each under item 2.
    for (const auto& caso : casos) {
        RendPJ r = Rend(CnpjValido, "Empresa", 1000);
        r.SetEhDependente(true);
        r.SetCpfBeneficiario(caso.cpf);
        ListaPendencias lista;
        r.VerificarPendencias(lista, 2, true);
        EXPECT_EQ(lista, caso.esperadas) << caso.cpf;
    }

    // A titular entry's beneficiary CPF is not examined.
    RendPJ titular = Rend(CnpjValido, "Empresa", 1000);
    ListaPendencias lista;
    titular.VerificarPendencias(lista, 1, true);
    EXPECT_TRUE(lista.empty());
}
