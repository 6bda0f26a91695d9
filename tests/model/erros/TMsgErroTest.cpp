/*
 * Pins down TMsgErro. FmtMsgErr turns a message format and optional arguments into display text.
 * The dialog wrappers hand that text, a title, a dialog type and buttons to the installed
 * presenter. ApresentadorGravador::Instalacao installs a recording presenter that keeps each
 * PedidoDialogo and answers from a queue filled by Responder, so tests read back what would have
 * been shown. A last test checks that ENaturezaOcupacaoEspolio is caught by neither the Ekiru nor
 * the EInvalido handlers.
 */
#include <gtest/gtest.h>

#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "tests/apoio/ApresentadorGravador.h"

TEST(FmtMsgErr, PontuacaoFinalEQuebrasDeLinha)
{
    struct Caso { const char* formato; const char* esperado; };
    // Closing rules: a period is added unless the text already ends in a period, ?, : or !. A
    // trailing ^ is dropped and no period is added. Blank text stays empty, and surrounding blanks
    // are trimmed. %l becomes a carriage return even with no arguments, and a %l at either end is
    // discarded before the period is placed.
    const Caso casos[] = {
        {"Valor negativo", "Valor negativo."},
        {"Deseja sair do programa?", "Deseja sair do programa?"},
        {"Informe os dados:", "Informe os dados:"},
        {"Atenção!", "Atenção!"},
        {"Já terminado.", "Já terminado."},
        {"Dados da Fonte Pagadora^", "Dados da Fonte Pagadora"},
        {"", ""},
        {"  \t ", ""},
        {"Primeira%lSegunda", "Primeira\rSegunda."},
        {"Termina em quebra%l", "Termina em quebra."},
        {"%l%lAntes", "Antes."},
        {"  com brancos  ", "com brancos."},
        {"Erro no cálculo 2004", "Erro no cálculo 2004."},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TMsgErro::FmtMsgErr(c.formato), c.esperado) << c.formato;
}

TEST(FmtMsgErr, PreencheArgumentos)
{
    // An argument may itself carry a period and a %l split, and the closing period still goes
    // after the last filled value.
    EXPECT_EQ(TMsgErro::FmtMsgErr(std::string("Declaração transmitida.") + "%lNº do Recibo: %s",
                                  {"1234567890-12"}),
              "Declaração transmitida.\rNº do Recibo: 1234567890-12.");
    // A trailing ^ suppresses the period here too, after %d has been filled.
    EXPECT_EQ(TMsgErro::FmtMsgErr("Dados da Fonte Pagadora de nº %d^", {3}), "Dados da Fonte Pagadora de nº 3");
    EXPECT_EQ(TMsgErro::FmtMsgErr("Erro de checksum ao ler o arquivo %s", {"/x/UFs.txt"}),
              "Erro de checksum ao ler o arquivo /x/UFs.txt.");
    EXPECT_EQ(TMsgErro::FmtMsgErr("Tamanho da linha (%d) diferente do tamanho do registro %s (%d)",
                                  {120, "R16", 121}),
              "Tamanho da linha (120) diferente do tamanho do registro R16 (121).");
    // %m prints two decimals with comma decimals and dot thousands after "R$ ", so 1234567.891
    // becomes 1.234.567,89, and a negative value puts the sign before R$.
    EXPECT_EQ(TMsgErro::FmtMsgErr("o imposto a pagar é %m. Confirma esta informação?", {1234567.891}),
              "o imposto a pagar é R$ 1.234.567,89. Confirma esta informação?");
    EXPECT_EQ(TMsgErro::FmtMsgErr("saldo %m", {-0.5}), "saldo -R$ 0,50.");
    // %f defaults to two decimals, %n also groups thousands, and %.0n rounds 1234.5 up to 1.235.
    EXPECT_EQ(TMsgErro::FmtMsgErr("%f|%.3f|%n|%.0n", {1.005, 2.0, 1234.5, 1234.5}), "1,00|2,000|1.234,50|1.235.");
    // Width pads on the left, or on the right with -. A precision on %d pads with zeros, and %x
    // prints upper-case hex.
    EXPECT_EQ(TMsgErro::FmtMsgErr("[%5d][%-5d][%.4d][%x]", {42, 42, 7, 255}), "[   42][42   ][0007][FF].");
    // Width and precision count characters, not bytes: "ção" is three characters, so %4s adds one
    // space, and %.2s keeps "aç".
    EXPECT_EQ(TMsgErro::FmtMsgErr("[%4s][%-4s][%.2s]", {"ção", "ab", "ação"}), "[ ção][ab  ][aç].");
    // %1:s picks an argument by index, and a plain %s after %0:s takes the next argument, index 1,
    // so the output is "b a b".
    EXPECT_EQ(TMsgErro::FmtMsgErr("%1:s %0:s %s", {"a", "b"}), "b a b.");
    // %e prints fifteen significant digits with a comma and a three-digit signed exponent.
    EXPECT_EQ(TMsgErro::FmtMsgErr("%e", {1234.5}), "1,23450000000000E+003.");
    EXPECT_EQ(TMsgErro::FmtMsgErr("100%% de %s", {"KIRU"}), "100% de KIRU.");
}

TEST(FmtMsgErr, TextoDoUsuarioNuncaEhFormato)
{
    // An argument holding directives is inserted as it is.
    EXPECT_EQ(TMsgErro::FmtMsgErr("Nome: %s", {"%s %d %n %l"}), "Nome: %s %d %n %l.");
    // Without arguments the text is not a format at all.
    EXPECT_EQ(TMsgErro::FmtMsgErr("Desconto de 20% sobre %d"), "Desconto de 20% sobre %d.");
    EXPECT_EQ(TMsgErro::FmtMsgErr("Somente aquelas contribuições ao %s (%s)", {"KIRU", "%"}),
              "Somente aquelas contribuições ao KIRU (%).");
}

TEST(FmtMsgErr, ArgumentosQueNaoCasamDaoOTextoFixo)
{
    // Any mismatch makes FmtMsgErr return this fixed text with no period instead of throwing. That
    // covers a wrong argument type (%m refuses an int), too few arguments, an unknown directive, a
    // trailing % and an index past the list.
    const std::string falha = "Argumento de formatação da função FmtMsgErr inválido";
    EXPECT_EQ(TMsgErro::FmtMsgErr("Item %d", {"abc"}), falha);
    EXPECT_EQ(TMsgErro::FmtMsgErr("Nome %s", {12}), falha);
    EXPECT_EQ(TMsgErro::FmtMsgErr("Valor %m", {12}), falha);
    EXPECT_EQ(TMsgErro::FmtMsgErr("%s e %s", {"um"}), falha);
    EXPECT_EQ(TMsgErro::FmtMsgErr("%q", {"um"}), falha);
    EXPECT_EQ(TMsgErro::FmtMsgErr("termina em %", {"um"}), falha);
    EXPECT_EQ(TMsgErro::FmtMsgErr("%5:s", {"um"}), falha);
}

TEST(TMsgErro, WrappersMostramTipoTituloEBotoes)
{
    // Each call records one PedidoDialogo in order. With nothing scripted, Confirmar answered
    // mrYes and ConfirmarOkCancelar answered mrOk.
    ApresentadorGravador::Instalacao caixas;
    TMsgErro::MostrarErro("Valor negativo");
    TMsgErro::MostrarAviso("Cuidado");
    TMsgErro::MostrarInformacao("Pronto");
    TMsgErro::MostrarAtencao("Olhe bem");
    EXPECT_EQ(TMsgErro::Confirmar("Deseja sair do programa?"), mrYes);
    EXPECT_EQ(TMsgErro::ConfirmarOkCancelar("Continua"), mrOk);

    struct Esperado { TipoDialogo tipo; const char* titulo; const char* texto; std::vector<int> resultados; };
    // MostrarAtencao shares the Aviso type but has its own title, and ConfirmarOkCancelar shows an
    // Informacao box. Every wrapper leaves the default button at 0, FocarProximo false and the
    // help context 0.
    const Esperado esperados[] = {
        {TipoDialogo::Erro, "Erro", "Valor negativo.", {mrOk}},
        {TipoDialogo::Aviso, "Aviso", "Cuidado.", {mrOk}},
        {TipoDialogo::Informacao, "Informação", "Pronto.", {mrOk}},
        {TipoDialogo::Aviso, "Atenção", "Olhe bem.", {mrOk}},
        {TipoDialogo::Confirmacao, "Confirmação", "Deseja sair do programa?", {mrYes, mrNo}},
        {TipoDialogo::Informacao, "Informação", "Continua.", {mrOk, mrCancel}},
    };
    ASSERT_EQ(caixas->Pedidos().size(), std::size(esperados));
    for (size_t i = 0; i < std::size(esperados); ++i) {
        const PedidoDialogo& p = caixas->Pedidos()[i];
        EXPECT_EQ(p.Tipo, esperados[i].tipo) << i;
        EXPECT_EQ(p.Titulo, esperados[i].titulo) << i;
        EXPECT_EQ(p.Texto, esperados[i].texto) << i;
        std::vector<int> resultados;
        for (const auto& b : p.Botoes)
            resultados.push_back(b.Resultado);
        EXPECT_EQ(resultados, esperados[i].resultados) << i;
        EXPECT_EQ(p.BotaoPadrao, 0) << i;
        EXPECT_FALSE(p.FocarProximo) << i;
        EXPECT_EQ(p.ContextoAjuda, 0) << i;
    }
    EXPECT_EQ(caixas->Pedidos()[4].Botoes[0].Rotulo, "&Sim");
    EXPECT_EQ(caixas->Pedidos()[4].Botoes[1].Rotulo, "&Não");
    EXPECT_EQ(caixas->Pedidos()[5].Botoes[0].Rotulo, "Ok");
    EXPECT_EQ(caixas->Pedidos()[5].Botoes[1].Rotulo, "Cancelar");
}

TEST(TMsgErro, RespostasRoteirizadas)
{
    ApresentadorGravador::Instalacao caixas;
    // Scripted answers are used up in order, one per dialog.
    caixas->Responder(mrNo);
    caixas->Responder(mrCancel);
    EXPECT_EQ(TMsgErro::Confirmar("Sair"), mrNo);
    EXPECT_EQ(TMsgErro::ConfirmarOkCancelar("Seguir"), mrCancel);
}

TEST(TMsgErro, ExibirDialogoNaoFormataEFocoNoProximoEscolheNao)
{
    ApresentadorGravador::Instalacao caixas;
    // Enter on a Yes/No box whose focus moved to the next button answers No.
    EXPECT_EQ(TMsgErro::ExibirDialogo("Texto %d sem ponto", "", TipoDialogo::Confirmacao,
                                      {BotaoDialogo::Sim, BotaoDialogo::Nao}, true, 77),
              mrNo);
    // ExibirDialogo passes its text untouched, with no period added and no %d filled. An empty
    // title falls back to the title of the dialog type.
    const PedidoDialogo& p = caixas->Ultimo();
    EXPECT_EQ(p.Texto, "Texto %d sem ponto");
    EXPECT_EQ(p.Titulo, "Confirmação");
    EXPECT_TRUE(p.FocarProximo);
    EXPECT_EQ(p.ContextoAjuda, 77);

    // A non-empty title is used as given.
    TMsgErro::ExibirDialogo("x", "KIRU 2005", TipoDialogo::Informacao, {BotaoDialogo::Cancelar, BotaoDialogo::Ok},
                            false, 0);
    EXPECT_EQ(caixas->Ultimo().Titulo, "KIRU 2005");
    EXPECT_EQ(caixas->Ultimo().BotaoPadrao, 1); // OK is the default wherever it stands
}

TEST(TMsgErro, ConfirmarComRotulosAlargaOsBotoes)
{
    ApresentadorGravador::Instalacao caixas;
    caixas->Responder(mrYes);
    // The first label answers mrYes and the second mrCancel. The box is of type Informacao, and
    // its text goes through FmtMsgErr, so it gains a period.
    EXPECT_EQ(TMsgErro::ConfirmarComRotulos("Declaração transmitida", {}, "Informação", false, 0,
                                            "&Imprimir Recibo", "&Fechar"),
              mrYes);
    const PedidoDialogo& p = caixas->Ultimo();
    EXPECT_EQ(p.Tipo, TipoDialogo::Informacao);
    EXPECT_EQ(p.Texto, "Declaração transmitida.");
    ASSERT_EQ(p.Botoes.size(), 2u);
    EXPECT_EQ(p.Botoes[0].Rotulo, "&Imprimir Recibo");
    EXPECT_EQ(p.Botoes[0].Resultado, mrYes);
    EXPECT_EQ(p.Botoes[1].Rotulo, "&Fechar");
    EXPECT_EQ(p.Botoes[1].Resultado, mrCancel);
    EXPECT_EQ(p.AcrescimoLargura, 18);

    // The extra width grows with the longer label: these two pairs give 20 and 6, and the labels
    // above gave 18.
    EXPECT_EQ(TMsgErro::AcrescimoLargura("&Sim", "&Cancelar operação"), 20);
    EXPECT_EQ(TMsgErro::AcrescimoLargura("&Sim", "&Canc"), 6);
    // Enter with the focus moved answers Cancel.
    EXPECT_EQ(TMsgErro::ConfirmarComRotulos("x", {}, "", true, 5, "&A", "&B"), mrCancel);
    // An empty title falls back to Informação here as well.
    EXPECT_EQ(caixas->Ultimo().Titulo, "Informação");
}

TEST(TMsgErro, SemApresentadorNadaEhEscolhido)
{
    // DefinirApresentador returns the presenter it replaces, so the test can put it back. With
    // none installed, Confirmar returns mrNone.
    auto anterior = TMsgErro::DefinirApresentador(nullptr);
    EXPECT_EQ(TMsgErro::Confirmar("Sair"), mrNone);
    TMsgErro::DefinirApresentador(anterior);
}

// The nested handlers show that ENaturezaOcupacaoEspolio derives from neither Ekiru nor EInvalido,
// so only a handler for its own type catches it.
TEST(Excecoes, FamiliasSeparadas)
{
    EXPECT_STREQ(ElementoTabelaInvalidoException().what(), "Elemento não encontrado na tabela");
    bool pegoComoKiru = false, pegoComoInvalido = false, pegoProprio = false;
    try {
        try {
            try {
                throw ENaturezaOcupacaoEspolio("81");
            } catch (const Ekiru&) {
                pegoComoKiru = true;
            }
        } catch (const EInvalido&) {
            pegoComoInvalido = true;
        }
    } catch (const ENaturezaOcupacaoEspolio&) {
        pegoProprio = true;
    }
    EXPECT_FALSE(pegoComoKiru);
    EXPECT_FALSE(pegoComoInvalido);
    EXPECT_TRUE(pegoProprio);
}
