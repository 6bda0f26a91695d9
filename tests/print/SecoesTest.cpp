// Sections printed from hand-filled model objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/bens/Bem.h"
#include "model/comum/IdDeclaracao.h"
#include "model/conjuge/Conjuge.h"
#include "model/dependentes/Dependente.h"
#include "model/identificacao/Contribuinte.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/tabelas/ElementoTabela.h"
#include "print/declaracao/SecoesDeclaracao.h"
#include "tests/print/ApoioImpressao.h"

using ApoioImpressao::ValorNaLinha;

namespace {

// Builds the declaration key for the test taxpayer; a retificadora value of 0 prints "NÃO" and 1
// prints "SIM" together with the previous receipt number.
IdDeclaracao Chave(uint8_t retificadora)
{
    IdDeclaracao id("11144477735");
    id.SetCPF("11144477735");
    id.SetNome("JOSE DA SILVA");
    id.SetRetificadora(retificadora);
    return id;
}

// Fills the address fields for both cases, and the exterior flag chooses the address type, the
// postcode and the dialling code. The tests then show which fields each layout prints: the city
// and foreign code abroad, and the municipality and UF in Brazil.
Contribuinte Declarante(bool exterior)
{
    Contribuinte c;
    Endereco& e = c.GetEndereco();
    e.SetTipoEndereco(exterior ? 1 : 0);
    e.SetTipoLogradouro("RUA");
    e.SetLogradouro("DAS FLORES");
    e.SetCEP(exterior ? "90210" : "12345678");
    e.SetCidade("BEVERLY HILLS");
    e.SetCodigoExterior("CA");
    e.SetCodigoPais("249");
    e.SetMunicipio(ElementoTabela("7107", "SAO PAULO"));
    e.SetUF(ElementoTabela("SP", "SAO PAULO"));
    e.SetDDDFone(exterior ? "1" : "11");
    e.SetNumeroFone("5551234");
    return c;
}

}  // namespace

TEST(SecoesImpressas, IdentificacaoNoBrasilENoExterior)
{
    const std::string brasil = ApoioImpressao::Texto({SecoesDeclaracao::Identificacao(Chave(0), Declarante(false), "1234")});
    // The street type "RUA" prints as "Rua" before the street name.
    EXPECT_TRUE(ValorNaLinha(brasil, "Endereço:", "Rua DAS FLORES"));
    EXPECT_TRUE(ValorNaLinha(brasil, "Município:", "SAO PAULO"));
    EXPECT_TRUE(ValorNaLinha(brasil, "UF:", "SP"));
    EXPECT_TRUE(ValorNaLinha(brasil, "CEP:", "12.345-678"));
    EXPECT_TRUE(ValorNaLinha(brasil, "DDD/Telefone:", "11 5551234"));
    EXPECT_TRUE(ValorNaLinha(brasil, "Retificadora?", "NÃO"));
    // A declaration that is not a rectification prints no previous receipt number, and an address
    // in Brazil prints no country.
    EXPECT_EQ(brasil.find("Número do recibo"), std::string::npos);
    EXPECT_EQ(brasil.find("País:"), std::string::npos);

    const std::string exterior = ApoioImpressao::Texto({SecoesDeclaracao::Identificacao(Chave(1), Declarante(true), "1234")});
    EXPECT_TRUE(ValorNaLinha(exterior, "Município:", "BEVERLY HILLS"));
    EXPECT_TRUE(ValorNaLinha(exterior, "Cód. Ext.:", "CA"));
    EXPECT_TRUE(ValorNaLinha(exterior, "País:", "249"));
    // A five-digit postcode abroad still gets the separators: "90210" prints as "90.210-".
    EXPECT_TRUE(ValorNaLinha(exterior, "ZIP:", "90.210-"));
    EXPECT_TRUE(ValorNaLinha(exterior, "DDI/Telefone:", "1 5551234"));
    EXPECT_NE(exterior.find("DDI/Fax:"), std::string::npos);
    EXPECT_TRUE(ValorNaLinha(exterior, "Retificadora?", "SIM"));
    EXPECT_TRUE(ValorNaLinha(exterior, "Número do recibo da declaração anterior:", "1234"));
}

TEST(SecoesImpressas, Cep)
{
    const struct {
        const char *cep, *texto;
    } casos[] = {{"", ""}, {"12345678", "12.345-678"}, {"90210", "90.210-"}, {"1", "1-."}, {"123", "12.3-"}};
    // Inputs shorter than eight digits still get separators at fixed places, as the table pins:
    // "1" prints as "1-." and "123" as "12.3-". An empty postcode prints nothing.
    for (const auto& caso : casos) EXPECT_EQ(SecoesDeclaracao::FormatarCep(caso.cep), caso.texto) << caso.cep;
}

// An empty "Outros" description prints "Outros" as that line's caption.
TEST(SecoesImpressas, OutrosSemDescricao)
{
    RendIsentosNaoTributaveis isentos;
    isentos.SetIsentoOutros(12.34);
    RendTribExclusiva exclusiva;
    exclusiva.SetOutros(56.78);
    CamposEmBranco campos;
    std::string texto = ApoioImpressao::Texto({SecoesDeclaracao::Isentos(isentos, campos), SecoesDeclaracao::Exclusiva(9.99, exclusiva)});
    EXPECT_TRUE(ValorNaLinha(texto, "Outros", "12,34"));
    EXPECT_TRUE(ValorNaLinha(texto, "Outros", "56,78"));
    EXPECT_TRUE(ValorNaLinha(texto, "Décimo terceiro salário", "9,99"));
    // None of the values failed to print, so no field was recorded as blank.
    EXPECT_TRUE(campos.Rotulos().empty());

    isentos.SetIsentoDescricao("PREMIO DE LOTERIA");
    texto = ApoioImpressao::Texto({SecoesDeclaracao::Isentos(isentos, campos)});
    // Once a description is set, it replaces "Outros" as the caption.
    EXPECT_TRUE(ValorNaLinha(texto, "PREMIO DE LOTERIA", "12,34"));
}

// Brazil prints "BRASIL" and no code; abroad the code and the country's name under the whole
// description; other locations nothing.
TEST(SecoesImpressas, PaisDosBens)
{
    const ElementoTabela alemanha("023", "Alemanha");
    const ListaElementosTabela paises = {&alemanha};
    Bem brasil, exterior, outro;
    brasil.SetDiscriminacao("CASA EM SAO PAULO");
    exterior.SetLocalizacao(1);
    // Code 23 matches the table entry "023" and prints as "23 Alemanha".
    exterior.SetCodigoPais(23);
    // 300 'X's with spaces at positions 40 and 120 make the description wrap over several lines.
    exterior.SetDiscriminacao("APARTAMENTO EM BERLIM " + std::string(300, 'X').replace(40, 1, " ").replace(120, 1, " "));
    outro.SetLocalizacao(2);
    outro.SetDiscriminacao("OUTRO LUGAR");
    const std::string texto = ApoioImpressao::Texto(
        {SecoesDeclaracao::Bens({&brasil, &exterior, &outro}, paises, 1, 2), SecoesDeclaracao::Dividas({}, 0, 0)});
    EXPECT_EQ(LeitorPdf::Contar(texto, "BRASIL"), 1);
    EXPECT_LT(texto.find("CASA EM SAO PAULO"), texto.find("BRASIL"));
    const size_t ultimaLinha = texto.rfind("XXXXX", texto.find("23 Alemanha"));
    EXPECT_GT(ultimaLinha, texto.find("APARTAMENTO EM BERLIM"));
    // No line of X's comes after the country line, so the country is printed after the last
    // description line.
    EXPECT_EQ(texto.find("XXXXX", texto.find("23 Alemanha")), std::string::npos);  // the country line is under the last one
    EXPECT_TRUE(ValorNaLinha(texto, "DÍVIDAS E ÔNUS REAIS", ""));
    // An empty debt list still prints its title, followed by "Sem informações".
    EXPECT_NE(texto.find("Sem informações", texto.find("DÍVIDAS E ÔNUS REAIS")), std::string::npos);
}

TEST(SecoesImpressas, DeducaoDeDependentesSoNoModeloCompleto)
{
    Dependente filha;
    filha.SetCodigo("21");
    filha.SetNome("MARIA");
    filha.SetCPF("22233344405");
    EXPECT_TRUE(ValorNaLinha(ApoioImpressao::Texto({SecoesDeclaracao::Dependentes({&filha}, true, 1272)}),
                             "TOTAL DE DEDUÇÃO COM DEPENDENTES", "1.272,00"));
    const std::string simplificada = ApoioImpressao::Texto({SecoesDeclaracao::Dependentes({&filha}, false, 1272)});
    // The simplified model lists the dependants without any deduction total.
    EXPECT_EQ(simplificada.find("TOTAL DE DEDUÇÃO"), std::string::npos);
    EXPECT_TRUE(ValorNaLinha(simplificada, "MARIA", "222.333.444-05"));
}

// Common assets not declared here: "Sem informações" whatever the amounts; else the layout of
// the spouse's model.
TEST(SecoesImpressas, Conjuge)
{
    Conjuge conjuge;
    conjuge.SetCPF("22233344405");
    conjuge.SetBaseCalculo(1000);
    conjuge.SetCarneLeao(77);
    conjuge.SetBensComunsInformados(0);
    // With common assets not declared, only "Sem informações" is printed, even though a base of
    // 1000 is set.
    std::string texto = ApoioImpressao::Texto({SecoesDeclaracao::Conjuge(conjuge, 5)});
    EXPECT_NE(texto.find("Sem informações"), std::string::npos);
    EXPECT_EQ(texto.find("1.000,00"), std::string::npos);

    conjuge.SetBensComunsInformados(1);
    conjuge.SetEhSimplificada(1);
    texto = ApoioImpressao::Texto({SecoesDeclaracao::Conjuge(conjuge, 5)});
    EXPECT_TRUE(ValorNaLinha(texto, "CPF do cônjuge:", "222.333.444-05"));
    EXPECT_TRUE(ValorNaLinha(texto, "Base de cálculo do imposto devido", "1.000,00"));
    EXPECT_TRUE(ValorNaLinha(texto, "Carnê-leão e imposto complementar", "77,00"));
    // The second argument, 5, is printed as the result.
    EXPECT_TRUE(ValorNaLinha(texto, "RESULTADO", "5,00"));

    conjuge.SetEhSimplificada(0);
    texto = ApoioImpressao::Texto({SecoesDeclaracao::Conjuge(conjuge, 5)});
    EXPECT_TRUE(ValorNaLinha(texto, "Base de cálculo", "1.000,00"));
    // The full model of the spouse prints no carnê-leão line.
    EXPECT_EQ(texto.find("Carnê-leão"), std::string::npos);
}

// Twelve month rows, also with no month filled.
TEST(SecoesImpressas, DozeMesesDeRendimentosPF)
{
    const std::string texto =
        ApoioImpressao::Texto({SecoesDeclaracao::RendimentosPF({}, {}, true, {"22233344405", "33344455506"})});
    size_t pos = 0;
    for (const char* mes : {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"}) {
        // Each search starts where the previous month was found, so the months must also appear in
        // calendar order.
        pos = texto.find(std::string("\n") + mes, pos);
        ASSERT_NE(pos, std::string::npos) << mes;
    }
    EXPECT_LT(texto.find("CPF dos dependentes"), texto.find("222.333.444-05"));
    EXPECT_LT(texto.find("222.333.444-05"), texto.find("333.444.555-06"));
}
