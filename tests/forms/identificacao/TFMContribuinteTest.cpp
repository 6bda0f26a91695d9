/*
 * Tests of the taxpayer identification sheet TFMContribuinte. The fixture activates the sheet on a
 * BancadaFicha when it is built. Contrib and End read the taxpayer and its address from the facade
 * on each call, and Tipos lists the types of the dialogs the bench recorded. Each test types into
 * a control or clicks it, leaves it with Tab, then compares the stored value, the dialogs raised
 * and where the focus went. Many tests reopen the sheet or reload the declaration from disk to
 * check that values come back. Table-driven tests clear the recorded dialogs before each case, so
 * messages are counted per case.
 */
#include <gtest/gtest.h>

#include <functional>

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <QUrl>

#include "widgets/TEditMascara.h"
#include "widgets/TGrupoOpcoes.h"
#include "forms/identificacao/TFMContribuinte.h"
#include "forms/identificacao/TfrEnderecoExterior.h"
#include "forms/identificacao/TfrOcupacaoPrincipal.h"
#include "model/declaracao/Declaracao.h"
#include "model/identificacao/Contribuinte.h"
#include "model/util/Datas.h"
#include "widgets/TAbridorEnderecos.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TDropDownGrid.h"
#include "widgets/TGridBox.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

class Identificacao : public ::testing::Test {
protected:
    // Every test starts on an active sheet. Tests that change the model first call Ativar or
    // Reabrir again so the sheet shows those values.
    Identificacao() { bancada.Ativar(ficha); }

    // Nothing is cached: each call reads the taxpayer again, so changes the sheet stored are seen
    // at once.
    Contribuinte& Contrib() { return *bancada.fachada->RecuperarContribuinte(bancada.id); }
    Endereco& End() { return Contrib().GetEndereco(); }
    // The dialog types in the order they were requested, without their texts.
    std::vector<TipoDialogo> Tipos() const
    {
        std::vector<TipoDialogo> tipos;
        for (const PedidoDialogo& p : bancada.caixas->Pedidos()) tipos.push_back(p.Tipo);
        return tipos;
    }

    BancadaFicha bancada;
    TFMContribuinte ficha;
};

TEST_F(Identificacao, DeclaracaoNovaMostraFichaVaziaNoBrasilSemUF)
{
    EXPECT_EQ(ficha.LBLEDTContribuinte->text(), "FULANO DE TAL");
    EXPECT_EQ(ficha.RGTipoEndereco->ItemIndex(), 0);
    EXPECT_TRUE(ficha.GBuf->text().isEmpty());
    EXPECT_FALSE(ficha.gbMunicipio->isEnabled());
    EXPECT_FALSE(ficha.MENumeroReciboDeclaracaoAnter->isVisible());
    EXPECT_EQ(BancadaFicha::Foco(), ficha.LBLEDTContribuinte);
}

// One case of SaidaDosCampos. campo picks the control, gravado reads the stored value as a string,
// mensagens lists the dialog types expected on leaving, and focoFica tells whether the focus must
// stay on the control.
struct CasoSaida {
    const char* nome;
    std::function<QLineEdit*(TFMContribuinte&)> campo;
    const char* digitado;
    std::function<std::string(Contribuinte&, IdDeclaracao&)> gravado;
    const char* esperado;
    std::vector<TipoDialogo> mensagens;
    bool focoFica;
};

TEST_F(Identificacao, SaidaDosCampos)
{
    auto nome = [](Contribuinte&, IdDeclaracao& id) { return id.GetNome(); };
    auto nascimento = [](Contribuinte& c, IdDeclaracao&) { return Datas::ParaTexto(c.GetDataNascimento()); };
    auto cep = [](Contribuinte& c, IdDeclaracao&) { return c.GetEndereco().GetCEP(); };
    // Code and description are joined with "|", so "98|" means code 98 stored with an empty
    // description.
    auto natureza = [](Contribuinte& c, IdDeclaracao&) {
        return c.GetNaturezaOcupacao().GetCodigo() + "|" + c.GetNaturezaOcupacao().GetDescricao();
    };
    auto ocupacao = [](Contribuinte& c, IdDeclaracao&) {
        return c.GetOcupacaoPrincipal().GetCodigo() + "|" + c.GetOcupacaoPrincipal().GetDescricao();
    };
    const auto erro = TipoDialogo::Erro;
    // The cases run in order on one sheet and depend on each other. "nome em branco" expects the
    // name kept from the case before it, and "nascimento inválido" expects "03/04/1970" from the
    // short-year case, where "030470" becomes 1970. Reordering the cases breaks these
    // expectations.
    const CasoSaida casos[] = {
        {"nome aparado", [](TFMContribuinte& f) { return f.LBLEDTContribuinte; }, "  JOSE   DA SILVA ", nome,
         "JOSE DA SILVA", {}, false},
        {"nome em branco", [](TFMContribuinte& f) { return f.LBLEDTContribuinte; }, "", nome, "JOSE DA SILVA", {erro}, true},
        {"nascimento", [](TFMContribuinte& f) { return f.LBLEDTDataNascimento; }, "01021970", nascimento, "01/02/1970", {},
         false},
        {"nascimento com ano curto", [](TFMContribuinte& f) { return f.LBLEDTDataNascimento; }, "030470", nascimento,
         "03/04/1970", {}, false},
        {"nascimento inválido", [](TFMContribuinte& f) { return f.LBLEDTDataNascimento; }, "31021970", nascimento,
         "03/04/1970", {erro}, true},
        {"CEP sem município", [](TFMContribuinte& f) { return f.LBLEDTCEP; }, "01310100", cep, "01310100", {}, false},
        {"CEP curto", [](TFMContribuinte& f) { return f.LBLEDTCEP; }, "0131", cep, "0131", {erro}, false},
        {"natureza desconhecida", [](TFMContribuinte& f) { return f.CBCodigoNaturezaOcupacao; }, "98", natureza, "98|",
         {erro}, false},
        {"natureza conhecida", [](TFMContribuinte& f) { return f.CBCodigoNaturezaOcupacao; }, "11", natureza,
         "11|", {}, false},
        {"ocupação desconhecida", [](TFMContribuinte& f) { return f.LBLDescricaoOcupacaoPrincipal; }, "998", ocupacao,
         "998|", {erro}, false},
    };
    for (const CasoSaida& caso : casos) {
        SCOPED_TRACE(caso.nome);
        bancada.caixas->Limpar();
        QLineEdit* campo = caso.campo(ficha);
        BancadaFicha::Digitar(campo, caso.digitado);
        QApplication::processEvents();
        const std::string gravado = caso.gravado(Contrib(), *bancada.id);
        // For the known nature only the first three characters are compared, so any description
        // after "11|" passes.
        if (std::string(caso.nome) == "natureza conhecida")
            EXPECT_EQ(gravado.substr(0, 3), "11|");
        else
            EXPECT_EQ(gravado, caso.esperado);
        // On failure, the text of the last dialog is printed to tell which message was raised.
        EXPECT_EQ(Tipos(), caso.mensagens) << (bancada.caixas->Pedidos().empty() ? "" : bancada.caixas->Ultimo().Texto);
        EXPECT_EQ(BancadaFicha::Foco() == campo, caso.focoFica);
    }
    // After every case has run, the stored description of the nature is not "Código Inválido".
    EXPECT_NE(Contrib().GetNaturezaOcupacao().GetDescricao(), "Código Inválido");
}

// The municipality is a list: letters typed in quick succession choose the first municipality
// beginning with all of them (case and accents aside), with the list closed or open, and what
// the box shows is what is stored. The list is in alphabetical order, accents ignored.
TEST_F(Identificacao, MunicipioEscolhidoPeloNomeDigitado)
{
    // A valid UF moves the focus to the municipality box, which the rest of the test needs.
    BancadaFicha::Digitar(ficha.GBuf, "SP");
    ASSERT_EQ(BancadaFicha::Foco(), ficha.gbMunicipio);
    ASSERT_GT(ficha.gbMunicipio->ItemCount(), 100);
    // Folds a name for comparison: NFD decomposition, then non-spacing marks dropped, then case
    // folding, so "Bálsamo" becomes "balsamo".
    const auto dobrado = [](const std::string& nome) {
        QString r;
        for (const QChar c : QString::fromStdString(nome).normalized(QString::NormalizationForm_D))
            if (c.category() != QChar::Mark_NonSpacing)
                r += c;
        return r.toCaseFolded();
    };
    // Every neighbouring pair must be in order under that folding. On failure the later name is
    // printed.
    for (int linha = 1; linha < ficha.gbMunicipio->ItemCount(); ++linha)
        ASSERT_LE(dobrado(ficha.gbMunicipio->ObterTextoCelula(linha - 1, 0)),
                  dobrado(ficha.gbMunicipio->ObterTextoCelula(linha, 0)))
            << ficha.gbMunicipio->ObterTextoCelula(linha, 0);

    QTest::keyClicks(ficha.gbMunicipio, "Campinas");
    EXPECT_EQ(ficha.gbMunicipio->text(), "Campinas");
    BancadaFicha::Tab(ficha.gbMunicipio);
    EXPECT_EQ(End().GetMunicipio().GetDescricao(), "Campinas");
    EXPECT_FALSE(End().GetMunicipio().GetCodigo().empty());

    // Open, the letters move the list's row and Enter takes it.
    BancadaFicha::Focar(ficha.gbMunicipio);
    // A click near the left edge at half height opens the list.
    QTest::mouseClick(ficha.gbMunicipio, Qt::LeftButton, {}, QPoint(5, ficha.gbMunicipio->height() / 2));
    ASSERT_TRUE(ficha.gbMunicipio->ListaAberta());
    // Lower-case letters without the accent still pick "Bálsamo".
    QTest::keyClicks(ficha.gbMunicipio->Lista(), "balsamo");
    QTest::keyClick(ficha.gbMunicipio->Lista(), Qt::Key_Return);
    EXPECT_EQ(ficha.gbMunicipio->text(), "Bálsamo");
    BancadaFicha::Tab(ficha.gbMunicipio);
    EXPECT_EQ(End().GetMunicipio().GetDescricao(), "Bálsamo");
    EXPECT_TRUE(bancada.caixas->Textos().empty());
}

// With the municipality list open (a click on the box opens it), Tab and Shift+Tab take the
// municipality typed, store it and move on; Esc and a click outside leave the one chosen.
TEST_F(Identificacao, TabComAListaDeMunicipiosAbertaLevaOMunicipio)
{
    BancadaFicha::Digitar(ficha.GBuf, "SP");
    TGridBox* caixa = ficha.gbMunicipio;
    ASSERT_EQ(BancadaFicha::Foco(), caixa);
    // Maps the centre of the bench's outside widget into window coordinates and clicks the window
    // there, so the press lands away from the box and its list.
    const auto clicarFora = [this] {
        const QPoint centro = bancada.fora->mapTo(&bancada.janela, bancada.fora->rect().center());
        QTest::mouseClick(bancada.janela.windowHandle(), Qt::LeftButton, {}, centro);
    };
    struct Caso {
        const char* digitado;
        std::function<void()> fechar;
        const char* municipio;
        QWidget* foco;
    };
    // The cases share the box and run in order. The Esc and outside-click cases expect "Bálsamo",
    // which the Shift+Tab case before them stored, because they leave the choice unchanged.
    const Caso casos[] = {
        {"Campinas", [caixa] { QTest::keyClick(caixa->Lista(), Qt::Key_Tab); }, "Campinas", ficha.LBLEDTCEP},
        {"Bauru", [caixa] { QTest::keyClick(caixa->Lista(), Qt::Key_Tab); }, "Bauru", ficha.LBLEDTCEP},
        {"balsamo", [caixa] { QTest::keyClick(caixa->Lista(), Qt::Key_Backtab, Qt::ShiftModifier); }, "Bálsamo",
         ficha.GBuf},
        {"Adamantina", [caixa] { QTest::keyClick(caixa->Lista(), Qt::Key_Escape); }, "Bálsamo", caixa},
        {"Adamantina", clicarFora, "Bálsamo", nullptr},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        // The offscreen platform activates a list when shown, the window stays the active one.
        QApplication::setActiveWindow(&bancada.janela);
        BancadaFicha::Focar(caixa);
        QTest::mouseClick(caixa, Qt::LeftButton, {}, QPoint(5, caixa->height() / 2));
        ASSERT_TRUE(caixa->ListaAberta());
        QApplication::processEvents();
        QTest::keyClicks(caixa->Lista(), caso.digitado);
        caso.fechar();
        // Events are processed until the list reports closed; the case fails if it never does.
        ASSERT_TRUE(QTest::qWaitFor([caixa] { return !caixa->ListaAberta(); }));
        QApplication::processEvents();
        EXPECT_EQ(caixa->text().toStdString(), caso.municipio);
        // The outside click has no expected focus, so focus is not checked for it.
        if (caso.foco) {
            EXPECT_EQ(BancadaFicha::Foco(), caso.foco);
            // Esc leaves the focus on the box, so a Tab takes the box's value out before the
            // stored municipality is compared.
            if (BancadaFicha::Foco() == caixa)
                BancadaFicha::Tab(caixa);
        }
        EXPECT_EQ(End().GetMunicipio().GetDescricao(), caso.municipio);
    }
    EXPECT_TRUE(bancada.caixas->Textos().empty());
    // The last stored municipality is the one shown after reopening.
    bancada.Reabrir(ficha);
    EXPECT_EQ(ficha.gbMunicipio->text(), "Bálsamo");
}

// The UF typed with the list open is the UF Enter takes.
TEST_F(Identificacao, UFDigitadaComAListaAbertaEAEscolhida)
{
    BancadaFicha::Focar(ficha.GBuf);
    // F4 opens the UF list from the keyboard.
    QTest::keyClick(ficha.GBuf, Qt::Key_F4);
    ASSERT_TRUE(ficha.GBuf->ListaAberta());
    QTest::keyClicks(ficha.GBuf->Lista(), "SP");
    QTest::keyClick(ficha.GBuf->Lista(), Qt::Key_Return);
    EXPECT_FALSE(ficha.GBuf->ListaAberta());
    EXPECT_EQ(ficha.GBuf->text(), "SP");
    BancadaFicha::Tab(ficha.GBuf);
    EXPECT_EQ(End().GetUF().GetCodigo(), "SP");
    EXPECT_TRUE(ficha.gbMunicipio->isEnabled());
}

TEST_F(Identificacao, UFMunicipioECepGravadosEReabertos)
{
    // Typed in lower case, the UF is stored in upper case, which enables the municipality box.
    BancadaFicha::Digitar(ficha.GBuf, "sp");
    EXPECT_EQ(End().GetUF().GetCodigo(), "SP");
    ASSERT_TRUE(ficha.gbMunicipio->isEnabled());
    ASSERT_GT(ficha.gbMunicipio->ItemCount(), 100);
    BancadaFicha::Digitar(ficha.gbMunicipio, "Adamantina");
    EXPECT_EQ(End().GetMunicipio().GetDescricao(), "Adamantina");
    // The stored code is compared as a literal value.
    EXPECT_EQ(End().GetMunicipio().GetCodigo(), "4781");
    // Adamantina takes the postcodes of its state: one in São Paulo belongs, one in Rio does not.
    bancada.caixas->Limpar();
    // A postcode that does not belong to the municipality is still stored; only a message is
    // raised.
    BancadaFicha::Digitar(ficha.LBLEDTCEP, "20040002");
    EXPECT_EQ(End().GetCEP(), "20040002");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"O CEP não pertence ao município."});
    bancada.caixas->Limpar();
    BancadaFicha::Digitar(ficha.LBLEDTCEP, "01310100");
    EXPECT_EQ(End().GetCEP(), "01310100");
    EXPECT_TRUE(bancada.caixas->Textos().empty());

    bancada.Reabrir(ficha);
    EXPECT_EQ(ficha.GBuf->text(), "SP");
    EXPECT_EQ(ficha.gbMunicipio->text(), "Adamantina");
    EXPECT_EQ(ficha.LBLEDTCEP->Valor(), "01310100");
    {
        // A fresh sheet (empty boxes) loads the stored municipality without clearing it.
        ficha.Desativar();
        // The first sheet is deactivated before the declaration is reloaded. A second sheet is
        // activated on the reloaded data, then swapped out so the later steps run on ficha again.
        bancada.ReabrirDoDisco();
        TFMContribuinte nova;
        bancada.Ativar(nova);
        EXPECT_EQ(nova.gbMunicipio->text(), "Adamantina");
        EXPECT_EQ(End().GetMunicipio().GetCodigo(), "4781");
        nova.Desativar();
        bancada.Ativar(ficha);
    }

    bancada.caixas->Limpar();
    // An unknown UF clears the stored code, disables the municipality box and raises a single
    // message.
    BancadaFicha::Digitar(ficha.GBuf, "XX");
    EXPECT_EQ(End().GetUF().GetCodigo(), "");
    EXPECT_FALSE(ficha.gbMunicipio->isEnabled());
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"UF em branco ou sigla inválida."});
}

// The street type is chosen from its list: the letters typed pick the first type that begins
// with them ("r" the first R), and letters no type begins with leave the choice as it was.
TEST_F(Identificacao, TipoDeLogradouroDigitadoEscolheSuaLinha)
{
    EXPECT_TRUE(ficha.gbTipoLogradouros->isReadOnly());
    // The cases run in order: "xyz" expects "AVENIDA" because it leaves the choice the "av" case
    // made.
    const struct {
        const char* digitado;
        const char* gravado;
    } casos[] = {{"rua", "RUA"}, {"r", "RECANTO"}, {"av", "AVENIDA"}, {"xyz", "AVENIDA"}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.digitado);
        BancadaFicha::Digitar(ficha.gbTipoLogradouros, caso.digitado);
        EXPECT_EQ(End().GetTipoLogradouro(), caso.gravado);
        EXPECT_EQ(ficha.gbTipoLogradouros->text().toStdString(), caso.gravado);
        QTest::qWait(QApplication::keyboardInputInterval() + 50);  // the next letters start a new search
    }
    // "rua" is typed again so the reopened sheet has a known type to show.
    BancadaFicha::Digitar(ficha.gbTipoLogradouros, "rua");
    bancada.Reabrir(ficha);
    EXPECT_EQ(ficha.gbTipoLogradouros->text(), "RUA");
}

TEST_F(Identificacao, ExteriorTrocaMascarasEEscondeTipoDeLogradouro)
{
    // Button 1 is the address abroad. It stores type 1, hides the street type and shows the panel
    // for abroad.
    BancadaFicha::Clicar(ficha.RGTipoEndereco->Botao(1));
    EXPECT_EQ(End().GetTipoEndereco(), 1);
    EXPECT_FALSE(ficha.gbTipoLogradouros->isVisible());
    EXPECT_TRUE(ficha.pnExterior->isVisible());
    // Abroad, a postcode with letters and a space is stored exactly as typed.
    BancadaFicha::Digitar(ficha.LBLEDTCEP, "SW1A 1AA");
    EXPECT_EQ(End().GetCEP(), "SW1A 1AA");
    BancadaFicha::Digitar(ficha.LBLEDTDDDTelefone, "0044");
    EXPECT_EQ(End().GetDDDFone(), "0044");
}

TEST_F(Identificacao, NaturezaDoEspolioTravaAOcupacao)
{
    BancadaFicha::Digitar(ficha.LBLDescricaoOcupacaoPrincipal, "", false);
    // Nature 81 disables the occupation box and its button, raises an information dialog and
    // leaves the occupation code empty.
    BancadaFicha::Digitar(ficha.CBCodigoNaturezaOcupacao, "81");
    EXPECT_FALSE(ficha.LBLDescricaoOcupacaoPrincipal->isEnabled());
    EXPECT_FALSE(ficha.BtOcupacao->isEnabled());
    ASSERT_FALSE(bancada.caixas->Pedidos().empty());
    EXPECT_EQ(bancada.caixas->Ultimo().Tipo, TipoDialogo::Informacao);
    EXPECT_EQ(Contrib().GetOcupacaoPrincipal().GetCodigo(), "");

    bancada.caixas->Limpar();
    // Nature 13 enables the occupation again and raises a single message.
    BancadaFicha::Digitar(ficha.CBCodigoNaturezaOcupacao, "13");
    EXPECT_TRUE(ficha.LBLDescricaoOcupacaoPrincipal->isEnabled());
    EXPECT_EQ(bancada.caixas->Textos(),
              std::vector<std::string>{"Códigos 13, 61, 62, 71 e 72 não exigem ocupação principal."});
}

TEST_F(Identificacao, RetificadoraSimAbreReciboNaoEsconde)
{
    // Button 0 is "Sim". It stores 1, shows the receipt box, raises one dialog and makes one
    // update on the host.
    BancadaFicha::Clicar(ficha.RGDeclaracaoRetificadora->Botao(0));
    EXPECT_EQ(bancada.id->GetRetificadora(), 1);
    EXPECT_TRUE(ficha.MENumeroReciboDeclaracaoAnter->isVisible());
    EXPECT_EQ(bancada.caixas->Pedidos().size(), 1u);
    EXPECT_EQ(bancada.hospede.atualizacoes, 1);
    BancadaFicha::Clicar(ficha.RGDeclaracaoRetificadora->Botao(0));
    // The host's update counter tells a real change of answer from a repeated click.
    EXPECT_EQ(bancada.hospede.atualizacoes, 1) << "a click on the same answer is no change";
    BancadaFicha::Clicar(ficha.RGDeclaracaoRetificadora->Botao(1));
    EXPECT_EQ(bancada.id->GetRetificadora(), 0);
    EXPECT_FALSE(ficha.MENumeroReciboDeclaracaoAnter->isVisible());
}

// Tab into the unanswered amending question lands on "Não" and answers nothing; Shift+Tab
// from there goes back through "Sim".
TEST_F(Identificacao, TabNaRetificadoraSemRespostaParaEmNao)
{
    // With 255 stored, the reopened group shows no answer (ItemIndex -1).
    bancada.id->SetRetificadora(255);
    bancada.Reabrir(ficha);
    TGrupoOpcoes* grupo = ficha.RGDeclaracaoRetificadora;
    ASSERT_EQ(grupo->ItemIndex(), -1);
    QWidget* antes = grupo->Botao(0);
    // Walks back through the focus chain from "Sim" to the nearest widget that takes Tab and is
    // visible and enabled, so the Tab below comes from where a user would press it.
    do
        antes = antes->previousInFocusChain();
    while (!(antes->focusPolicy() & Qt::TabFocus) || !antes->isVisible() || !antes->isEnabled());
    BancadaFicha::Focar(antes);
    QTest::keyClick(antes, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), grupo->Botao(1));
    // Entering the group with Tab moves the focus only: no answer is chosen and the stored 255
    // stays.
    EXPECT_EQ(grupo->ItemIndex(), -1);
    EXPECT_EQ(bancada.id->GetRetificadora(), 255);
    QTest::keyClick(grupo->Botao(1), Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), grupo->Botao(0));
    EXPECT_EQ(bancada.id->GetRetificadora(), 255);
}

TEST_F(Identificacao, SairSemResponderRetificadoraAvisaEGravaMesmoAssim)
{
    BancadaFicha::Digitar(ficha.LBLEDTContribuinte, "BELTRANO DE TAL", false);
    bancada.id->SetRetificadora(255);
    // Leaving the sheet with the question unanswered raises the message. Reloading from disk then
    // shows that the typed name was saved all the same.
    ficha.Desativar();
    EXPECT_EQ(bancada.caixas->Textos(),
              std::vector<std::string>{"A pergunta \"Esta declaração é retificadora?\" deve ser respondida."});
    bancada.ReabrirDoDisco();
    EXPECT_EQ(bancada.id->GetNome(), "BELTRANO DE TAL");
}

TEST_F(Identificacao, CadaRotuloDePendenciaDoModeloFocaUmControle)
{
    ListaPendencias pendencias;
    // The pending items come from the model. Only those belonging to this sheet's title are tried,
    // and each one must give the sheet a focused control.
    bancada.Decl().VerificarPendencias(pendencias);
    int daFicha = 0;
    for (const Pendencia& p : pendencias) {
        if (p.GetFicha() != TFMContribuinte::Titulo)
            continue;
        ++daFicha;
        SCOPED_TRACE(p.GetCampo());
        bancada.AtivarPendencia(ficha, p.GetCampo());
        EXPECT_NE(ficha.GetControleFoco(), nullptr);
    }
    // More than three of the model's pending items belong to this sheet, so the loop above checked
    // a real set.
    EXPECT_GT(daFicha, 3);
    // Each label on this list must map to a control, whether or not the model reports it as
    // pending now.
    for (const char* rotulo : {"Data de Nascimento", "Nome do Contribuinte", "Título Eleitoral",
                               "Código de Natureza da Ocupação", "Código de Ocupação Principal", "Tipo do Logradouro",
                               "Nome do Logradouro", "Número", "Complemento do Logradouro", "Bairro", "UF", "CEP",
                               "Município", "Cidade", "Cod. EX", "Código do País", "Correio Eletrônico",
                               "Pergunta \"Esta declaração é retificadora\"", "Nº do recibo da declaração anterior",
                               "CPF do Cônjuge"})
        EXPECT_NE(ficha.ControleDoRotulo(rotulo), nullptr) << rotulo;
    // An unknown label throws, and the exception text names the sheet.
    try {
        bancada.AtivarPendencia(ficha, "Outro");
        ADD_FAILURE();
    } catch (const ECampoPendenteNaoTratado& e) {
        EXPECT_STREQ(e.what(),
                     "O campo pendente especificado não foi tratado pela ficha: Identificação do Contribuinte");
    }
}

TEST_F(Identificacao, EscolhaDeOcupacaoEDeRepresentacao)
{
    // The handler is registered before the click that opens the dialog. A click on a group leaves
    // the dialog open, and a click on the group's first child chooses an occupation.
    BancadaFicha::QuandoAbrir<TfrOcupacaoPrincipal>([](TfrOcupacaoPrincipal& d) {
        QTreeWidgetItem* grupo = d.Arvore()->topLevelItem(0);
        d.Arvore()->itemClicked(grupo, 0);
        EXPECT_TRUE(d.isVisible()) << "a group does not close";
        d.Arvore()->itemClicked(grupo->child(0), 0);
    });
    QTest::mouseClick(ficha.BtOcupacao, Qt::LeftButton);
    EXPECT_FALSE(Contrib().GetOcupacaoPrincipal().GetCodigo().empty());
    EXPECT_FALSE(Contrib().GetOcupacaoPrincipal().GetDescricao().empty());
    const std::string antes = Contrib().GetOcupacaoPrincipal().GetCodigo();

    // Rejecting the dialog keeps the occupation chosen before.
    BancadaFicha::QuandoAbrir<TfrOcupacaoPrincipal>([](TfrOcupacaoPrincipal& d) { d.reject(); });
    QTest::mouseClick(ficha.BtOcupacao, Qt::LeftButton);
    EXPECT_EQ(Contrib().GetOcupacaoPrincipal().GetCodigo(), antes);

    // The exterior code button is used with the address abroad. The dialog's proposed choice is
    // recorded and accepted, and the stored code must equal it.
    BancadaFicha::Clicar(ficha.RGTipoEndereco->Botao(1));
    std::string primeira;
    BancadaFicha::QuandoAbrir<TfrEnderecoExterior>([&primeira](TfrEnderecoExterior& d) {
        primeira = d.Escolhido();
        d.accept();
    });
    QTest::mouseClick(ficha.BtCodigoExterior, Qt::LeftButton);
    EXPECT_FALSE(primeira.empty());
    EXPECT_EQ(End().GetCodigoExterior(), primeira);
}

// Each address field by its own rule: free texts as typed, the title with zeros in front (a
// wrong title warns and stays), area codes and the e-mail checked, the e-mail's question asked
// once per change. Left unchanged, the title and the area code are stored and checked again; the
// others write and ask nothing.
TEST_F(Identificacao, CamposDoEnderecoCadaUmPelaSuaRegra)
{
    const auto aviso = TipoDialogo::Aviso;
    const auto erro = TipoDialogo::Erro;
    // Each case also leaves the control unchanged a second time. sempre marks the controls that
    // store and check again on that second exit, raising the same messages.
    const struct {
        const char* nome;
        QLineEdit* campo;
        const char* digitado;
        std::function<std::string()> gravado;
        const char* esperado;
        std::vector<TipoDialogo> mensagens;
        bool sempre = false;
    } casos[] = {
        {"logradouro", ficha.LBLEDTEndereco, "  RUA   DAS FLORES ", [&] { return End().GetLogradouro(); },
         "  RUA   DAS FLORES ", {}},
        {"número", ficha.LBLEDTNumero, " 12 A", [&] { return End().GetNumero(); }, " 12 A", {}},
        {"complemento", ficha.LBLEDTComplemento, "APTO  3", [&] { return End().GetComplemento(); }, "APTO  3", {}},
        {"bairro", ficha.LBLEDTBairro, "CENTRO ", [&] { return End().GetBairro(); }, "CENTRO ", {}},
        {"telefone", ficha.LBLEDTTelefone, "32345678", [&] { return End().GetNumeroFone(); }, "32345678", {}},
        {"título", ficha.LBLEDTTituloEleitoral, "12345678", [&] { return Contrib().GetTituloEleitoral(); },
         "0000012345678", {aviso}, true},
        {"DDD", ficha.LBLEDTDDDTelefone, "11", [&] { return End().GetDDDFone(); }, "11", {}, true},
        {"e-mail inválido", ficha.LBLEDTCorreioEletronico, "fulano", [&] { return End().GetEmail(); }, "fulano",
         {erro}},
        {"e-mail", ficha.LBLEDTCorreioEletronico, "fulano@exemplo.com.br", [&] { return End().GetEmail(); },
         "fulano@exemplo.com.br", {TipoDialogo::Informacao}},
    };
    // The first pass types the value. The second pass enters and leaves the control without
    // typing, and the stored value must not change.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        bancada.caixas->Limpar();
        BancadaFicha::Digitar(caso.campo, caso.digitado);
        QApplication::processEvents();
        EXPECT_EQ(caso.gravado(), caso.esperado);
        EXPECT_EQ(Tipos(), caso.mensagens) << (bancada.caixas->Pedidos().empty() ? "" : bancada.caixas->Ultimo().Texto);
        // Only the name and the birth date keep the focus after a refused value.
        EXPECT_NE(BancadaFicha::Foco(), caso.campo);
        bancada.caixas->Limpar();
        BancadaFicha::Focar(caso.campo);
        BancadaFicha::Tab(caso.campo);
        EXPECT_EQ(caso.gravado(), caso.esperado);
        EXPECT_EQ(Tipos(), caso.sempre ? caso.mensagens : std::vector<TipoDialogo>{});
    }
    EXPECT_EQ(ficha.LBLEDTTituloEleitoral->Valor(), "0000012345678");
    EXPECT_FALSE(End().GetContactarViaEmail()) << "Enter answers No";
    bancada.caixas->Limpar();
    // The next question is answered Yes. A changed e-mail asks again and sets the contact flag,
    // which the earlier Enter answer had left off.
    bancada.caixas->Responder(mrYes);
    BancadaFicha::Digitar(ficha.LBLEDTCorreioEletronico, "beltrano@exemplo.com.br");
    EXPECT_TRUE(End().GetContactarViaEmail());

    // The sheet is deactivated and the declaration reloaded from disk, so the checks below read
    // saved values. The street keeps its spaces.
    ficha.Desativar();
    bancada.ReabrirDoDisco();
    EXPECT_EQ(End().GetLogradouro(), "  RUA   DAS FLORES ");
    EXPECT_EQ(End().GetEmail(), "beltrano@exemplo.com.br");
    EXPECT_TRUE(End().GetContactarViaEmail());
}

// A CEP and area codes typed abroad are checked under the rule of Brazil when the address moves
// there: they are stored and checked on every exit, changed or not.
TEST_F(Identificacao, TrocaDoEnderecoConfereCepEDDDGuardados)
{
    // Abroad, a four-digit postcode and one-digit area codes are stored without a message. Moving
    // the address back to Brazil brings them under the Brazilian checks.
    BancadaFicha::Clicar(ficha.RGTipoEndereco->Botao(1));
    BancadaFicha::Digitar(ficha.LBLEDTCEP, "1234");
    BancadaFicha::Digitar(ficha.LBLEDTDDDTelefone, "1");
    BancadaFicha::Digitar(ficha.LBLEDTDDDFax, "1");
    EXPECT_TRUE(bancada.caixas->Pedidos().empty()) << bancada.caixas->Ultimo().Texto;
    BancadaFicha::Clicar(ficha.RGTipoEndereco->Botao(0));
    const struct {
        TEditMascara* campo;
        std::function<std::string()> gravado;
        const char* esperado;
        const char* texto;
        const char* titulo;
    } casos[] = {
        {ficha.LBLEDTCEP, [&] { return End().GetCEP(); }, "1234", "CEP inválido. Informe-o com oito dígitos numéricos.",
         "Erro"},
        {ficha.LBLEDTDDDTelefone, [&] { return End().GetDDDFone(); }, "1", "O campo DDD deve ter 2 dígitos.", "Atenção"},
        {ficha.LBLEDTDDDFax, [&] { return End().GetDDDFax(); }, "1", "O campo DDD deve ter 2 dígitos.", "Aviso"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        bancada.caixas->Limpar();
        BancadaFicha::Focar(caso.campo);
        // Entering and leaving without typing is enough to trigger the check.
        BancadaFicha::Tab(caso.campo);
        ASSERT_EQ(bancada.caixas->Textos(), std::vector<std::string>{caso.texto});
        EXPECT_EQ(bancada.caixas->Ultimo().Titulo, caso.titulo);
        EXPECT_EQ(caso.gravado(), caso.esperado);
    }
}

// The title, the country and the receipt already stored are stored and checked again when left
// unchanged.
TEST_F(Identificacao, SaidaSemMudarGuardaEConfere)
{
    // The model is seeded before Ativar so the sheet opens with these values. The title "123" is
    // read back padded to "0000000000123".
    Contrib().SetTituloEleitoral("123");
    End().SetTipoEndereco(1);
    End().SetCodigoPais("998");
    bancada.id->SetRetificadora(1);
    bancada.Decl().SetNumeroReciboDeclaracaoAnterior("1234");
    bancada.Ativar(ficha);
    const struct {
        QWidget* campo;
        const char* texto;
        std::function<std::string()> gravado;
        const char* esperado;
    } casos[] = {
        {ficha.LBLEDTTituloEleitoral, "Número do título eleitoral inválido.", [&] { return Contrib().GetTituloEleitoral(); },
         "0000000000123"},
        {ficha.gbPaises, "Código do país em branco ou inválido.", [&] { return End().GetCodigoPais(); }, "998"},
        {ficha.MENumeroReciboDeclaracaoAnter, "Nº do recibo da declaração anterior inválido.",
         [&] { return bancada.Decl().GetNumeroReciboDeclaracaoAnterior(); }, "1234"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.texto);
        bancada.caixas->Limpar();
        BancadaFicha::Focar(caso.campo);
        BancadaFicha::Tab(caso.campo);
        EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{caso.texto});
        EXPECT_EQ(caso.gravado(), caso.esperado);
    }
}

// "Consulta CEP" opens the postcode lookup page through the program's web-page opener, in Brazil only.
TEST_F(Identificacao, ConsultaCepAbreAPaginaPeloAbridor)
{
    std::vector<QUrl> abertos;
    // Instalar returns the opener it replaces. That opener is put back before any ASSERT, so a
    // failed assertion cannot leave the recording opener installed.
    const auto anterior = TAbridorEnderecos::Instalar([&abertos](const QUrl& url) {
        abertos.push_back(url);
        return true;
    });
    // The click in Brazil opens a page. Abroad the button is disabled, so the second click opens
    // nothing and exactly one address is recorded.
    BancadaFicha::Clicar(ficha.btCEP);
    BancadaFicha::Clicar(ficha.RGTipoEndereco->Botao(1));
    EXPECT_FALSE(ficha.btCEP->isEnabled());
    BancadaFicha::Clicar(ficha.btCEP);
    TAbridorEnderecos::Instalar(anterior);
    ASSERT_EQ(abertos.size(), 1u);
    // Only the scheme and the presence of a host are checked.
    EXPECT_EQ(abertos[0].scheme(), "https");
    EXPECT_FALSE(abertos[0].host().isEmpty());
}

// The country abroad is read with zeros in front and checked; the receipt of the amended
// declaration is stored without its mask and checked.
TEST_F(Identificacao, PaisEReciboGuardadosEConferidos)
{
    BancadaFicha::Clicar(ficha.RGTipoEndereco->Botao(1));
    // "23" is stored as "023" with no message. "998" is stored too, but raises an error.
    BancadaFicha::Digitar(ficha.gbPaises, "23");
    EXPECT_EQ(End().GetCodigoPais(), "023");
    EXPECT_TRUE(bancada.caixas->Pedidos().empty()) << bancada.caixas->Ultimo().Texto;
    BancadaFicha::Digitar(ficha.gbPaises, "998");
    EXPECT_EQ(End().GetCodigoPais(), "998");
    EXPECT_EQ(Tipos(), std::vector<TipoDialogo>{TipoDialogo::Erro});

    bancada.caixas->Limpar();
    // Answering "Sim" raises its own dialog, which is cleared so only the receipt's one dialog is
    // counted.
    BancadaFicha::Clicar(ficha.RGDeclaracaoRetificadora->Botao(0));
    bancada.caixas->Limpar();
    BancadaFicha::Digitar(ficha.MENumeroReciboDeclaracaoAnter, "1234");
    EXPECT_EQ(bancada.Decl().GetNumeroReciboDeclaracaoAnterior(), "1234");
    EXPECT_EQ(bancada.caixas->Pedidos().size(), 1u);
    // The box shows the mask's placeholders after the four digits, while the model holds only
    // "1234".
    EXPECT_EQ(ficha.MENumeroReciboDeclaracaoAnter->Valor(), "1234________");
}

} // namespace
