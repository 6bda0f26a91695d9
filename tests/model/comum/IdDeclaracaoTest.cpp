/*
 * Tests IdDeclaracao: its defaults, the eleven-digit identifier rule, comparison, CPF masking and
 * the validation messages. It also checks that ColecaoIdDeclaracoes shares its keys with callers.
 * The last group checks that ControladorDeclaracao forwards opening, saving, lookup, cache
 * clearing and deletion to an in-memory repository.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model/declaracao/ColecaoIdDeclaracoes.h"
#include "model/declaracao/ControladorDeclaracao.h"
#include "tests/apoio/RepositorioDeclaracaoMemoria.h"

TEST(IdDeclaracao, ChaveNovaVemVazia)
{
    IdDeclaracao id("11144477735");
    EXPECT_EQ(id.IDDeclaracao(), "11144477735");
    EXPECT_EQ(id.GetRetificadora(), 0);
    EXPECT_FALSE(id.GetGerada());
    EXPECT_FALSE(id.GetCompleta());
    EXPECT_TRUE(id.GetCPF().empty());
    EXPECT_TRUE(id.GetNome().empty());
    EXPECT_TRUE(id.GetRecibo().empty());
}

// Only exactly eleven digits with nothing else pass. Shorter or longer text, letters, separators,
// empty text and path-like text are rejected. EhIdentificadorValido and ValidarIdentificador
// agree, the second throwing EErroKiru.
TEST(IdDeclaracao, SoOnzeDigitosFormamUmIdentificador)
{
    const struct {
        const char* texto;
        bool valido;
    } casos[] = {
        {"11144477735", true}, {"00000000000", true}, {"123", false},           {"../x", false},
        {"", false},           {"1114447773", false}, {"111444777350", false},  {"1114447773a", false},
        {"111.444.777", false}, {"11144477735/", false}, {"../../../etc", false}, {"١١١٤٤٤٧٧٧٣٥", false},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(IdDeclaracao::EhIdentificadorValido(caso.texto), caso.valido) << caso.texto;
        if (caso.valido)
            EXPECT_NO_THROW(IdDeclaracao::ValidarIdentificador(caso.texto));
        else
            EXPECT_THROW(IdDeclaracao::ValidarIdentificador(caso.texto), EErroKiru) << caso.texto;
    }
}

TEST(IdDeclaracao, ChavesComparadasPeloIdentificador)
{
    IdDeclaracao a("11144477735"), b("11144477735"), c("52998224725");
    EXPECT_TRUE(a.MesmaDeclaracao(b));
    EXPECT_FALSE(a.MesmaDeclaracao(c));
    // The comparison is on exact identifier text, so letter case makes two keys differ.
    EXPECT_FALSE(IdDeclaracao("abc").MesmaDeclaracao(IdDeclaracao("ABC")));  // letter case counts
}

TEST(IdDeclaracao, ChavesListadasSobrevivemAoIterador)
{
    IdDeclaracaoPtr primeira;
    {
        ColecaoIdDeclaracoes colecao({std::make_shared<IdDeclaracao>("11144477735"),
                                      std::make_shared<IdDeclaracao>("52998224725")});
        EXPECT_EQ(colecao.Quantidade(), 2);
        primeira = colecao.Primeiro();
        EXPECT_EQ(colecao.Proximo(primeira)->IDDeclaracao(), "52998224725");
        EXPECT_FALSE(colecao.TemProximo(colecao.Ultimo()));
    }
    EXPECT_EQ(primeira->IDDeclaracao(), "11144477735");
}

TEST(IdDeclaracao, ControladorEncaminhaAoRepositorio)
{
    auto repositorio = std::make_shared<RepositorioDeclaracaoMemoria>();
    ControladorDeclaracao controlador(std::make_shared<CadastroDeclaracoes>(repositorio));
    auto id = std::make_shared<IdDeclaracao>("11144477735");
    // The declaration is opened in the repository before it is changed and saved.
    controlador.RecuperarDeclaracao(id);
    id->SetNome("FULANO DE TAL");
    controlador.SalvarDeclaracao(id);
    EXPECT_EQ(controlador.RecuperarIdDeclaracao("11144477735")->GetNome(), "FULANO DE TAL");
    // An identifier never stored gives null rather than an error.
    EXPECT_EQ(controlador.RecuperarIdDeclaracao("52998224725"), nullptr);

    // Clearing the caches closes the open declaration, so a later save throws
    // ERepositorioXMLError.
    controlador.LimparCaches(42);  // any argument
    EXPECT_EQ(repositorio->Aberta(), nullptr);
    EXPECT_THROW(controlador.SalvarDeclaracao(id), ERepositorioXMLError);

    // Closing does not remove the stored declaration; only ExcluirDeclaracao does, after which the
    // list is empty.
    EXPECT_TRUE(controlador.ExisteDeclaracao(id));
    controlador.ExcluirDeclaracao(id);
    EXPECT_EQ(controlador.RecuperarIdDeclaracoes()->Quantidade(), 0);
}

TEST(IdDeclaracao, CPFSemMascaraComOnzeCaracteres)
{
    IdDeclaracao id;
    // SetCPF keeps only digits, at most eleven: "111.444.777-3599" also gives "11144477735". A
    // ten-digit CPF cannot be masked, so it is returned as stored.
    id.SetCPF("111.444.777-35");
    EXPECT_EQ(id.GetCPF(), "11144477735");
    EXPECT_EQ(id.GetCPFFormatado(), "111.444.777-35");
    id.SetCPF("111.444.777-3599");
    EXPECT_EQ(id.GetCPF(), "11144477735");
    id.SetCPF("1114447773");
    EXPECT_EQ(id.GetCPFFormatado(), "1114447773");
}

TEST(IdDeclaracao, ValidacoesViramErroKiru)
{
    EXPECT_NO_THROW(IdDeclaracao::ValidarCPF("11144477735"));
    EXPECT_NO_THROW(IdDeclaracao::ValidarNome("FULANO DE TAL"));
    const struct {
        std::function<void()> validacao;
        const char* mensagem;
    } casos[] = {
        {[] { IdDeclaracao::ValidarCPF("11144477736"); }, "Número de inscrição no CPF inválido"},
        {[] { IdDeclaracao::ValidarCPF(" "); }, "Número de inscrição no CPF em branco"},
        {[] { IdDeclaracao::ValidarNome("FULANO"); }, "Nome tem menos de 2 partes"},
        {[] { IdDeclaracao::ValidarNome("ESPÓLIO DE FULANO"); },
         "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO"},
    };
    // Each invalid input must throw EErroKiru with exactly the text shown; ADD_FAILURE marks a
    // case that threw nothing.
    for (const auto& caso : casos) {
        try {
            caso.validacao();
            ADD_FAILURE() << caso.mensagem;
        } catch (const EErroKiru& e) {
            EXPECT_STREQ(e.what(), caso.mensagem);
        }
    }
}
