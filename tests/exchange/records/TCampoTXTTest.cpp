// The field machinery: setters, rendering and getters, one table of cases.

#include <gtest/gtest.h>

#include <functional>

#include "exchange/records/TCampoTXT.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "model/erros/Excecoes.h"
#include "model/util/Datas.h"
#include "tests/apoio/EsperarExcecao.h"

namespace {

struct Caso {
    const char* descricao;
    const char* especificacao;
    std::function<void(TCampoTXT&)> atribuir;
    const char* linha;     // rendering expected, or nullptr when the setter refuses
    const char* mensagem;  // the refusal's message
};

double Data(int dia, int mes, int ano)
{
    double d = 0;
    Datas::Codificar(ano, mes, dia, d);
    return d;
}

const Caso Casos[] = {
    {"N13,2 de 1234.56", "N13,2", [](TCampoTXT& c) { c.SetComoDecimal(1234.56); }, "0000000123456", nullptr},
    {"N13,2 de -1234.56", "N13,2", [](TCampoTXT& c) { c.SetComoDecimal(-1234.56); }, "-000000123456", nullptr},
    {"texto 12,5 num N13,2 não escala", "N13,2", [](TCampoTXT& c) { c.SetConteudo("12,5"); }, "0000000000125", nullptr},
    {"N nunca atribuído", "N13,2", [](TCampoTXT&) {}, "0000000000000", nullptr},
    {"C, I e D nunca atribuídos", "C5", [](TCampoTXT&) {}, "     ", nullptr},
    {"D nunca atribuído", "D8", [](TCampoTXT&) {}, "        ", nullptr},
    {"N10,1 arredonda metade para longe do zero", "N10,1", [](TCampoTXT& c) { c.SetComoDecimal(12.25); }, "0000000123", nullptr},
    {"N10,1 negativo arredonda para longe do zero", "N10,1", [](TCampoTXT& c) { c.SetComoDecimal(-12.25); }, "-000000123", nullptr},
    {"N5,2 arredonda", "N5,2", [](TCampoTXT& c) { c.SetComoDecimal(1.005); }, "00101", nullptr},
    {"N13,4 arredonda", "N13,4", [](TCampoTXT& c) { c.SetComoDecimal(2.71828); }, "0000000027183", nullptr},
    {"N13,2 de valor acima de 32 bits", "N13,2", [](TCampoTXT& c) { c.SetComoDecimal(98765432109.87); }, "9876543210987", nullptr},
    {"N13,2 cheio demais", "N13,2", [](TCampoTXT& c) { c.SetComoDecimal(123456789012.5); }, nullptr,
     "Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
    {"C recusa texto mais longo que o campo", "C3", [](TCampoTXT& c) { c.SetConteudo("ABCD"); }, nullptr,
     "Erro atribuindo conteúdo (ABCD) maior que o tamanho do campo (CAMPO)"},
    {"C aparado e alinhado à esquerda", "C6", [](TCampoTXT& c) { c.SetConteudo("  Ação "); }, "Ação  ", nullptr},
    {"N em branco", "N4", [](TCampoTXT& c) { c.SetConteudo("  "); }, nullptr, "Campo CAMPO (numérico) em branco."},
    {"N que não é número", "N4", [](TCampoTXT& c) { c.SetConteudo("12a"); }, nullptr,
     "Erro na atribuicao de \"12a\" ao campo CAMPO"},
    {"N com decimais demais", "N13,2", [](TCampoTXT& c) { c.SetConteudo("1,234"); }, nullptr,
     "Quantidade de decimais maior que o permitido no campo CAMPO"},
    {"I aceita s minúsculo", "I1", [](TCampoTXT& c) { c.SetConteudo("s"); }, "s", nullptr},
    {"I recusa 1", "I1", [](TCampoTXT& c) { c.SetConteudo("1"); }, nullptr, "Erro na atribuição de \"1\" ao campo CAMPO"},
    {"I vazio guarda um branco", "I1", [](TCampoTXT& c) { c.SetConteudo(""); }, " ", nullptr},
    {"SetComoBooleano em I", "I1", [](TCampoTXT& c) { c.SetComoBooleano(true); }, "S", nullptr},
    {"SetComoBooleano em C", "C1", [](TCampoTXT& c) { c.SetComoBooleano(false); }, "N", nullptr},
    {"SetComoBooleano em N", "N1", [](TCampoTXT& c) { c.SetComoBooleano(true); }, "1", nullptr},
    {"SetComoInteiro 2 em I", "I1", [](TCampoTXT& c) { c.SetComoInteiro(2); }, nullptr,
     "Erro atribuindo valor diferente de 0 e 1 para campo indicador (CAMPO)"},
    {"SetComoInteiro 100 em N2", "N2", [](TCampoTXT& c) { c.SetComoInteiro(100); }, nullptr,
     "Erro atribuindo campo inteiro com tamanho maior que o definido (CAMPO)"},
    {"SetComoInteiro acima de 32 bits", "N13", [](TCampoTXT& c) { c.SetComoInteiro(9876543210123LL); }, "9876543210123", nullptr},
    {"SetComoDecimal 2 em I", "I1", [](TCampoTXT& c) { c.SetComoDecimal(2); }, nullptr,
     "Erro atribuindo valor decimal diferente de 0 e 1 para campo indicador (CAMPO)"},
    {"data", "N8", [](TCampoTXT& c) { c.SetComoData(Data(5, 3, 2004)); }, "05032004", nullptr},
    {"data vazia é brancos", "C8", [](TCampoTXT& c) { c.SetComoData(DataVazia); }, "        ", nullptr},
    {"SimNao não respondido", "C1", [](TCampoTXT& c) { c.SetSimNao(255); }, " ", nullptr},
};

} // namespace

TEST(TCampoTXT, TabelaDeCasos)
{
    for (const Caso& caso : Casos) {
        SCOPED_TRACE(caso.descricao);
        TCampoTXT campo("CAMPO", caso.especificacao);
        if (caso.linha) {
            caso.atribuir(campo);
            EXPECT_EQ(campo.GetConteudoFormatado(), caso.linha);
        } else {
            EsperarExcecao<EInvalido>([&] { caso.atribuir(campo); }, caso.mensagem);
        }
    }
}

TEST(TCampoTXT, EspecificacoesInvalidas)
{
    EsperarExcecao<EInvalido>([] { TCampoTXT("X", "X5"); }, "Tipo de Campo inválido! - X");
    EsperarExcecao<EInvalido>([] { TCampoTXT("X", "N2,3"); },
                              "Quantidade de decimais( 3 ) maior que o tamanho do campo ( 2 )");
    TCampoTXT i("X", "i7");
    EXPECT_EQ(i.GetTipo(), 'I');
    EXPECT_EQ(i.GetTamanho(), 1);
    EXPECT_EQ(TCampoTXT("X", "d3").GetTamanho(), 8);
}

TEST(TCampoTXT, LeituraDeVoltaDaLinha)
{
    TCampoTXT valor("VR", "N13,2");
    valor.SetConteudo("0000000123456");
    EXPECT_DOUBLE_EQ(valor.GetComoDecimal(), 1234.56);
    EXPECT_EQ(valor.GetComoInteiro(), 123456);
    valor.SetConteudo("-000000123456");
    EXPECT_DOUBLE_EQ(valor.GetComoDecimal(), -1234.56);
    valor.SetConteudo("12,5");
    EXPECT_DOUBLE_EQ(valor.GetComoDecimal(), 1.25);

    TCampoTXT data("DT", "N8");
    data.SetConteudo("31022004");
    EXPECT_EQ(data.GetComoData(), DataVazia);
    data.SetConteudo("29022004");
    double esperada = 0;
    Datas::Codificar(2004, 2, 29, esperada);
    EXPECT_EQ(data.GetComoData(), esperada);

    TCampoTXT ind("IN", "I1");
    for (const char* sim : {"S", "1"}) {
        ind.SetComoBooleano(false);
        TCampoTXT c("C", "C1");
        c.SetConteudo(sim);
        EXPECT_TRUE(c.GetComoBooleano());
    }
    ind.SetConteudo("");
    EsperarExcecao<EInvalido>([&] { ind.GetComoBooleano(); },
                              "Erro acessando campo tipo I como booleano - conteúdo =  ");
    EXPECT_EQ(ind.GetSimNao(), -1);

    TCampoTXT texto("TX", "C5");
    EsperarExcecao<ENumericoNaoPreenchido>([&] { texto.GetComoInteiro(); }, "Campo numérico (TX) em branco.");
    texto.SetConteudo("ab");
    EsperarExcecao<EInvalido>([&] { texto.GetComoInteiro(); }, "Erro acessando campo \"C\" (TX) como inteiro.");
    EsperarExcecao<EInvalido>([&] { texto.GetComoDecimal(); }, "Erro acessando campo (TX) \"C\" como decimal.");
}

TEST(TCampoTXT, Preenchimento)
{
    TCampoTXT chave("NR_MES", true, "N2");
    chave.SetComoInteiro(3);
    EXPECT_FALSE(chave.EstaPreenchido());
    TCampoTXT numero("VR", "N13,2");
    EXPECT_FALSE(numero.EstaPreenchido());
    numero.SetComoDecimal(0);
    EXPECT_FALSE(numero.EstaPreenchido());
    numero.SetComoDecimal(0.01);
    EXPECT_TRUE(numero.EstaPreenchido());
    TCampoTXT indicador("IN", "I1");
    EXPECT_FALSE(indicador.EstaPreenchido());
    indicador.SetComoBooleano(false);
    EXPECT_TRUE(indicador.EstaPreenchido());
}

TEST(TRegistroTXT, LinhaDeTamanhoErradoERecusadaSemLerNada)
{
    TRegistroKIRUTXT r16(1, "16");
    ASSERT_EQ(r16.GetTamanho(), 452);
    r16.ObterCampo("NM_NOME").SetConteudo("ANTES");
    EsperarExcecao<EInvalido>([&] { r16.LerLinha(std::string(451, 'A')); },
                              "Tamanho da linha (451) diferente do tamanho do registro 16 (452).");
    EsperarExcecao<EInvalido>([&] { r16.LerLinha(std::string(300, 'A')); },
                              "Tamanho da linha (300) diferente do tamanho do registro 16 (452).");
    EXPECT_EQ(r16.ObterCampo("nm_nome").GetConteudo(), "ANTES");
    EsperarExcecao<EInvalido>([&] { r16.ObterCampo("NM_NOME "); },
                              "Campo não encontrado: NM_NOME  no Registro tipo 16.");
}
