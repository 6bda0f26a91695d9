// The field machinery: setters, rendering and getters, one table of cases.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exchange/records/TCampoTXT.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "model/erros/Excecoes.h"
#include "model/util/Datas.h"
#include "tests/apoio/EsperarExcecao.h"

namespace {

// One row of the table: a field specification, the setter to run on a fresh field, and either the
// rendering expected or, when linha is nullptr, the message the EInvalido refusal must carry.
struct Caso {
    const char* descricao;
    const char* especificacao;
    std::function<void(TCampoTXT&)> atribuir;
    const char* linha;     // rendering expected, or nullptr when the setter refuses
    const char* mensagem;  // the refusal's message
};

// Takes day, month, year and passes them to Datas::Codificar in its year, month, day order,
// returning the date value it writes into d.
double Data(int dia, int mes, int ano)
{
    double d = 0;
    Datas::Codificar(ano, mes, dia, d);
    return d;
}

// Worked expectations: N13,2 of 1234.56 scales by 100 to 123456 and pads to 13 digits, and a
// negative value gives its first place to '-'. Halves round away from zero, so 12.25 in N10,1
// gives 123. 123456789012.5 scales to 14 digits and is refused, while 98765432109.87 fills exactly
// 13. NaN, infinity and values printed only with an exponent get the same size message. Text set
// with SetConteudo is not scaled, so "12,5" renders as 125.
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
    {"N13,2 de valor que só se escreve com expoente", "N13,2", [](TCampoTXT& c) { c.SetComoDecimal(1.5e20); }, nullptr,
     "Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
    {"N13 de valor que só se escreve com expoente", "N13", [](TCampoTXT& c) { c.SetComoDecimal(1e16); }, nullptr,
     "Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
    {"N13,2 de nan", "N13,2", [](TCampoTXT& c) { c.SetComoDecimal(std::nan("")); }, nullptr,
     "Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
    {"N13,2 de infinito", "N13,2", [](TCampoTXT& c) { c.SetComoDecimal(-HUGE_VAL); }, nullptr,
     "Erro atribuindo campo decimal com tamanho maior que o definido - CAMPO"},
    {"N13,2 de texto com expoente", "N13,2", [](TCampoTXT& c) { c.SetConteudo("1E5"); }, nullptr,
     "Erro na atribuicao de \"1E5\" ao campo CAMPO"},
    {"D8 de data", "D8", [](TCampoTXT& c) { c.SetComoData(Data(5, 3, 2004)); }, "05032004", nullptr},
    {"D8 recusa o que não é data", "D8", [](TCampoTXT& c) { c.SetConteudo("05/03/04"); }, nullptr,
     "Erro na atribuição de \"05/03/04\" ao campo CAMPO"},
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

// Every case gets a new field named CAMPO, the name the expected messages quote, so no case sees a
// value left by another.
TEST(TCampoTXT, TabelaDeCasos)
{
    for (const Caso& caso : Casos) {
        SCOPED_TRACE(caso.descricao);
        TCampoTXT campo("CAMPO", caso.especificacao);
        // A case expects a rendering or a refusal, never both; refused cases check only the
        // exception's type and message, not the field afterwards.
        if (caso.linha) {
            caso.atribuir(campo);
            EXPECT_EQ(campo.GetConteudoFormatado(), caso.linha);
        } else {
            EsperarExcecao<EInvalido>([&] { caso.atribuir(campo); }, caso.mensagem);
        }
    }
}

// The specification is a type letter, a size and optional ",decimals". An unknown letter is
// refused, as are more decimals than places (3 in a field of 2). Lower-case i and d are accepted
// and stored upper-case, and both ignore the size given: "i7" gets size 1 and "d3" size 8.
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
    // GetComoInteiro returns the stored digits without decimal scaling, so 0000000123456 in N13,2
    // reads as 123456 while GetComoDecimal gives 1234.56.
    TCampoTXT valor("VR", "N13,2");
    valor.SetConteudo("0000000123456");
    EXPECT_DOUBLE_EQ(valor.GetComoDecimal(), 1234.56);
    EXPECT_EQ(valor.GetComoInteiro(), 123456);
    valor.SetConteudo("-000000123456");
    EXPECT_DOUBLE_EQ(valor.GetComoDecimal(), -1234.56);
    // "12,5" is taken as the digits 125 over two decimals, giving 1.25, which matches the unscaled
    // rendering 0000000000125 in the table.
    valor.SetConteudo("12,5");
    EXPECT_DOUBLE_EQ(valor.GetComoDecimal(), 1.25);

    // An N8 holding an impossible day (31 February) reads as DataVazia instead of throwing; 29
    // February of a leap year decodes to the value Codificar gives.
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

    // A C field never set counts as blank numeric content, so GetComoInteiro throws
    // ENumericoNaoPreenchido; once it holds non-digit text the failure is EInvalido instead.
    TCampoTXT texto("TX", "C5");
    EsperarExcecao<ENumericoNaoPreenchido>([&] { texto.GetComoInteiro(); }, "Campo numérico (TX) em branco.");
    texto.SetConteudo("ab");
    EsperarExcecao<EInvalido>([&] { texto.GetComoInteiro(); }, "Erro acessando campo \"C\" (TX) como inteiro.");
    EsperarExcecao<EInvalido>([&] { texto.GetComoDecimal(); }, "Erro acessando campo (TX) \"C\" como decimal.");
}

// A field's text as it stands in a line: refused, or read with its sign and written back as a text
// that reads back with the same value and is written the same.
TEST(TCampoTXT, LinhaLidaEscreveLinhaQueSeLe)
{
    // One line-text case: escrita is the rendering expected after SetConteudo, or nullptr when the
    // text must be refused with mensagem.
    struct Lida {
        const char* especificacao;
        const char* texto;
        const char* escrita;  // nullptr when the text is refused
        const char* mensagem;
    };
    // Numbers may start with blanks and one '+' or '-', which rendering turns into zeros or a
    // leading '-': "  -12" becomes -000000000012. A sign after digits, two signs or an exponent
    // are refused. D8 keeps blanks and "S       " as they are but refuses digits mixed with a
    // letter.
    const Lida casos[] = {
        {"N13,2", "      +100000", "0000000100000", nullptr},
        {"N13,2", "+000000100000", "0000000100000", nullptr},
        {"N4", "  +5", "0005", nullptr},
        {"N13,2", "-000000123456", "-000000123456", nullptr},
        {"N13,2", "  -12", "-000000000012", nullptr},
        {"N13,2", "00000000001E5", nullptr, "Erro na atribuicao de \"00000000001E5\" ao campo CAMPO"},
        {"N13,2", "        1e+05", nullptr, "Erro na atribuicao de \"        1e+05\" ao campo CAMPO"},
        {"N4", "1E5 ", nullptr, "Erro na atribuicao de \"1E5 \" ao campo CAMPO"},
        {"N13,2", "000000-100000", nullptr, "Erro na atribuicao de \"000000-100000\" ao campo CAMPO"},
        {"N4", "+-12", nullptr, "Erro na atribuicao de \"+-12\" ao campo CAMPO"},
        {"D8", "05032004", "05032004", nullptr},
        {"D8", "        ", "        ", nullptr},
        {"D8", "S       ", "S       ", nullptr},
        {"D8", "0503200x", nullptr, "Erro na atribuição de \"0503200x\" ao campo CAMPO"},
    };
    // Each accepted text is rendered, the rendering is fed to a second field, and that field must
    // accept it, render it the same and give the same value.
    for (const Lida& caso : casos) {
        SCOPED_TRACE(std::string(caso.especificacao) + " [" + caso.texto + "]");
        TCampoTXT campo("CAMPO", caso.especificacao);
        if (!caso.escrita) {
            EsperarExcecao<EInvalido>([&] { campo.SetConteudo(caso.texto); }, caso.mensagem);
            continue;
        }
        campo.SetConteudo(caso.texto);
        const std::string escrita = campo.GetConteudoFormatado();
        EXPECT_EQ(escrita, caso.escrita);
        TCampoTXT relido("CAMPO", caso.especificacao);
        ASSERT_NO_THROW(relido.SetConteudo(escrita));
        EXPECT_EQ(relido.GetConteudoFormatado(), escrita);
        // Numbers are compared by value, other types by stored text, since a number's text may
        // change form (blanks and '+' dropped) while its value must not.
        if (campo.GetTipo() == 'N') {
            EXPECT_EQ(relido.GetComoInteiro(), campo.GetComoInteiro());
            EXPECT_EQ(relido.GetComoDecimal(), campo.GetComoDecimal());
        } else {
            EXPECT_EQ(relido.GetConteudo(), campo.GetConteudo());
        }
    }
    TCampoTXT mais("VR_ANTER", "N13,2");
    mais.SetConteudo("      +100000");
    EXPECT_DOUBLE_EQ(mais.GetComoDecimal(), 1000.0);

    // A date set, written and read back is the same date.
    TCampoTXT data("DT", "D8");
    // A date set as a value renders as day, month, year digits; the date read back from that text
    // must equal the one set.
    data.SetComoData(Data(5, 3, 2004));
    TCampoTXT dataRelida("DT", "D8");
    ASSERT_NO_THROW(dataRelida.SetConteudo(data.GetConteudoFormatado()));
    EXPECT_EQ(dataRelida.GetComoData(), Data(5, 3, 2004));
}

// The bool argument marks a key field, which never counts as filled even holding 3. An N field
// never set or set to 0 is unfilled and 0.01 fills it; an indicator is filled once set at all,
// even to false.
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

// Whether a field is filled; for a number also told from the rendering of what it was set to,
// as a record that holds only its line tells it.
TEST(TCampoTXT, PreenchidoPelaLinha)
{
    struct Preenchido {
        const char* descricao;
        const char* especificacao;
        bool chave;
        std::function<void(TCampoTXT&)> atribuir;
        bool preenchido;
    };
    const Preenchido casos[] = {
        {"N zero", "N13,2", false, [](TCampoTXT& c) { c.SetComoDecimal(0); }, false},
        {"N zero escrito", "N4", false, [](TCampoTXT& c) { c.SetConteudo("0000"); }, false},
        {"N negativo", "N13,2", false, [](TCampoTXT& c) { c.SetComoDecimal(-0.01); }, true},
        {"N inteiro", "N5", false, [](TCampoTXT& c) { c.SetComoInteiro(7); }, true},
        {"N chave", "N5", true, [](TCampoTXT& c) { c.SetComoInteiro(7); }, false},
        {"N de data vazia", "N8", false, [](TCampoTXT& c) { c.SetComoData(DataVazia); }, false},
        {"C brancos", "C10", false, [](TCampoTXT& c) { c.SetConteudo("   "); }, false},
        {"C texto com brancos dentro", "C10", false, [](TCampoTXT& c) { c.SetConteudo(" A B "); }, true},
        {"C de booleano", "C1", false, [](TCampoTXT& c) { c.SetComoBooleano(false); }, true},
        {"C de data vazia", "C8", false, [](TCampoTXT& c) { c.SetComoData(DataVazia); }, true},
        {"I em branco", "I1", false, [](TCampoTXT& c) { c.SetConteudo(""); }, true},
        {"I sim", "I1", false, [](TCampoTXT& c) { c.SetSimNao(1); }, true},
        {"D de data vazia", "D8", false, [](TCampoTXT& c) { c.SetComoData(DataVazia); }, true},
        {"D de data", "D8", false, [](TCampoTXT& c) { c.SetComoData(Data(5, 3, 2004)); }, true},
    };
    // For N fields, NumeroPreenchido on the rendered text must agree with EstaPreenchido, so a
    // record holding only its line decides the same way.
    for (const Preenchido& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        TCampoTXT campo("CAMPO", caso.chave, caso.especificacao);
        caso.atribuir(campo);
        EXPECT_EQ(campo.EstaPreenchido(), caso.preenchido);
        if (campo.GetTipo() == 'N') {
            EXPECT_EQ(campo.NumeroPreenchido(campo.GetConteudoFormatado()), caso.preenchido);
        }
    }
}

// A record of the catalogue holds only its line while its fields are set through Atribuir; it
// renders, normalises, takes its control and says whether it is filled exactly as a record
// holding its fields, and gives the same fields when they are asked for.
TEST(TRegistroTXT, LinhaDoMoldeIgualAosCampos)
{
    using Atribuicao = std::pair<const char*, std::function<void(TCampoTXT&)>>;
    struct Registro {
        const char* descricao;
        const char* tipo;
        std::vector<Atribuicao> atribuicoes;
        bool preenchido;
    };
    // The same setter can fill on one record type and not another: DataVazia leaves record 25's
    // DT_NASCIM unfilled but fills record 16's. A field set twice keeps its last value, so
    // VR_PAGTO ends at 0 and, with a blank name, the payment stays unfilled.
    const Registro casos[] = {
        {"bem com minúsculas e valores",
         "27",
         {{"NR_CPF", [](TCampoTXT& c) { c.SetConteudo("11144477735"); }},
          {"CD_BEM", [](TCampoTXT& c) { c.SetConteudo("11"); }},
          {"IN_EXTERIOR", [](TCampoTXT& c) { c.SetComoInteiro(0); }},
          {"CD_PAIS", [](TCampoTXT& c) { c.SetComoInteiro(105); }},
          {"TX_BEM", [](TCampoTXT& c) { c.SetConteudo("Casa na praia; R$ 1.000"); }},
          {"VR_ANTER", [](TCampoTXT& c) { c.SetComoDecimal(1234.56); }},
          {"VR_ATUAL", [](TCampoTXT& c) { c.SetComoDecimal(-0.5); }}},
         true},
        {"nome com acentos: o registro passa aos campos",
         "16",
         {{"NM_NOME", [](TCampoTXT& c) { c.SetConteudo("José da Conceição"); }},
          {"CD_MUNICIP", [](TCampoTXT& c) { c.SetComoInteiro(7107); }},
          {"IN_COMPLETA", [](TCampoTXT& c) { c.SetComoBooleano(true); }}},
         true},
        {"dependente só com a chave e o CPF",
         "25",
         {{"NR_CPF", [](TCampoTXT& c) { c.SetConteudo("11144477735"); }},
          {"NR_CHAVE", [](TCampoTXT& c) { c.SetComoInteiro(0); }}},
         false},
        {"dependente com data vazia (zeros)",
         "25",
         {{"DT_NASCIM", [](TCampoTXT& c) { c.SetComoData(DataVazia); }}},
         false},
        {"dependente com nome em branco e código",
         "25",
         {{"NM_DEPEND", [](TCampoTXT& c) { c.SetConteudo("  "); }}, {"CD_DEPEND", [](TCampoTXT& c) { c.SetConteudo("21"); }}},
         true},
        {"contribuinte com data vazia (brancos): preenchida",
         "16",
         {{"DT_NASCIM", [](TCampoTXT& c) { c.SetComoData(DataVazia); }}},
         true},
        {"pagamento de valores zero, atribuído duas vezes",
         "26",
         {{"VR_PAGTO", [](TCampoTXT& c) { c.SetComoDecimal(10); }},
          {"VR_PAGTO", [](TCampoTXT& c) { c.SetComoDecimal(0); }},
          {"NM_BENEF", [](TCampoTXT& c) { c.SetConteudo(" "); }}},
         false},
    };
    // Two records of one type get the same setters; one keeps only its line, the other holds its
    // fields after GetCampos, and every output must match between them.
    for (const Registro& caso : casos) {
        SCOPED_TRACE(caso.descricao);
        TRegistroKIRUTXT linha(1, caso.tipo, true);
        TRegistroKIRUTXT campos(1, caso.tipo, true);
        campos.GetCampos();  // from here on it holds its fields
        for (const auto& [nome, atribuir] : caso.atribuicoes) {
            linha.Atribuir(nome, atribuir);
            campos.Atribuir(nome, atribuir);
        }
        EXPECT_EQ(linha.AlgumCampoPreenchido(), caso.preenchido);
        EXPECT_EQ(campos.AlgumCampoPreenchido(), caso.preenchido);
        EXPECT_EQ(linha.GerarLinha(), campos.GerarLinha());
        EXPECT_EQ(linha.GerarLinhaNormalizada(), campos.GerarLinhaNormalizada());
        // LinhaNormalizada gets an empty optional beside the record; the line it returns is what
        // CalcularControle must give for both records and what LinhaConfere must accept.
        std::optional<uint32_t> valor;
        const std::string normalizada = TRegistroKIRUTXT::LinhaNormalizada(linha, valor);
        EXPECT_EQ(TRegistroKIRUTXT::CalcularControle(linha, true), normalizada);
        EXPECT_EQ(TRegistroKIRUTXT::CalcularControle(campos, true), normalizada);
        EXPECT_TRUE(TRegistroKIRUTXT::LinhaConfere(normalizada));
        // Generating the line again after the control checks, and after the field reads below,
        // shows neither changes the line-only record's text.
        EXPECT_EQ(linha.GerarLinha(), campos.GerarLinha());
        // Each field of the field-holding record is looked up by name in the line-only record,
        // which must render it and judge it filled the same way.
        for (const TCampoReg& campo : campos.GetCampos()) {
            const TCampoTXT& lido = linha.ObterCampo(campo.GetCampo().GetNome());
            EXPECT_EQ(lido.GetConteudoFormatado(), campo.GetCampo().GetConteudoFormatado()) << campo.GetCampo().GetNome();
            EXPECT_EQ(lido.EstaPreenchido(), campo.GetCampo().EstaPreenchido()) << campo.GetCampo().GetNome();
        }
        EXPECT_EQ(linha.GerarLinha(), campos.GerarLinha());
    }
}

// A setter's refusal leaves the record's line as it was.
TEST(TRegistroTXT, RecusaDeixaALinha)
{
    // VR_ANTER is set to 1.5; then a value too wide for it and a field type 27 lacks are both
    // refused, and the line and the stored 1.5 must survive both refusals.
    TRegistroKIRUTXT registro(1, "27");
    registro.Atribuir("VR_ANTER", [](TCampoTXT& c) { c.SetComoDecimal(1.5); });
    const std::string antes = registro.GerarLinha();
    EsperarExcecao<EInvalido>([&] { registro.Atribuir("VR_ANTER", [](TCampoTXT& c) { c.SetComoDecimal(1e12); }); },
                              "Erro atribuindo campo decimal com tamanho maior que o definido - VR_ANTER");
    EsperarExcecao<EInvalido>([&] { registro.Atribuir("VR_OUTRO", [](TCampoTXT& c) { c.SetComoDecimal(1); }); },
                              "Campo não encontrado: VR_OUTRO no Registro tipo 27.");
    EXPECT_EQ(registro.GerarLinha(), antes);
    EXPECT_DOUBLE_EQ(registro.Decimal("VR_ANTER"), 1.5);
}

// A type 16 record is 452 characters; lines one short or far short are refused with both lengths
// quoted, before any field is read, so NM_NOME keeps "ANTES".
TEST(TRegistroTXT, LinhaDeTamanhoErradoERecusadaSemLerNada)
{
    TRegistroKIRUTXT r16(1, "16");
    ASSERT_EQ(r16.GetTamanho(), 452);
    r16.ObterCampo("NM_NOME").SetConteudo("ANTES");
    EsperarExcecao<EInvalido>([&] { r16.LerLinha(std::string(451, 'A')); },
                              "Tamanho da linha (451) diferente do tamanho do registro 16 (452).");
    EsperarExcecao<EInvalido>([&] { r16.LerLinha(std::string(300, 'A')); },
                              "Tamanho da linha (300) diferente do tamanho do registro 16 (452).");
    // Field lookup ignores case, as "nm_nome" finds NM_NOME, but does not trim: "NM_NOME " with a
    // trailing blank is not found.
    EXPECT_EQ(r16.ObterCampo("nm_nome").GetConteudo(), "ANTES");
    EsperarExcecao<EInvalido>([&] { r16.ObterCampo("NM_NOME "); },
                              "Campo não encontrado: NM_NOME  no Registro tipo 16.");
}
