/*
 * Tests for the rural record sheets: property identification, assets and debts on the Brazil and
 * Exterior sides, the opening notice and the routing of pending labels. Each test drives the
 * widgets through BancadaFicha helpers, then checks the facade's lists, the captured message boxes
 * and focus. Checks after ReabrirDoDisco read the declaration saved to disk. The side is chosen by
 * `hospede.exterior` before each activation. FonteComBensAR supplies an asset-type table with
 * rows, and the sheet has to stop pointing at it before it goes out of scope.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include "widgets/TEditMascara.h"
#include "forms/comum/TFonteTabelasFachada.h"
#include "forms/rural/TfmBensAR.h"
#include "forms/rural/TfmDividasAR.h"
#include "forms/rural/TfmIdentificacaoAR.h"
#include "forms/rural/TfrAvisoAberturaAR.h"
#include "model/util/TIni.h"
#include "model/comum/Ordem.h"
#include "model/tabelas/ColecaoElementosTabela.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TGridBox.h"
#include "widgets/TKIRUNavigator.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/DeclaracaoDisco.h"

namespace {

// Values for the `exterior` argument of the facade's list calls.
constexpr bool kBrasil = false;
constexpr bool kExterior = true;

class Imoveis : public ::testing::Test {
protected:
    Imoveis() { bancada.Ativar(ficha); }

    // Always fetched again from the facade, so each call sees what the sheet saved up to that
    // moment.
    std::shared_ptr<IIteratorIdentificacaoAR> Lista(bool exterior)
    {
        return bancada.fachada->RecuperarIdentificacoesAR(bancada.id, exterior, Ordem::Documento);
    }
    // The tree shows the same sheet under the other side: no deactivation in between.
    void MostrarLado(bool exterior)
    {
        // Only the host's side changes. Activating again without Desativar is what the tree does
        // when it is clicked.
        bancada.hospede.exterior = exterior;
        bancada.Ativar(ficha);
    }

    BancadaFicha bancada;
    TfmIdentificacaoAR ficha;
};

TEST_F(Imoveis, TrocarDoBrasilParaOExteriorGuardaOBrasilESemOImovelEmBranco)
{
    EXPECT_EQ(ficha.GetTitulo(), "Dados e Identificação do Imóvel Explorado - Brasil");
    // The help context number differs by side, and the test checks it again after switching.
    EXPECT_EQ(ficha.property("contextoAjuda").toInt(), 17501);
    BancadaFicha::Digitar(ficha.gbCodImovel, "10");
    EXPECT_EQ(ficha.bvlCodImovel->BLabel()->text(), "Agricultura");
    BancadaFicha::Digitar(ficha.eNomeImovel, "FAZENDA BOA VISTA");
    BancadaFicha::Digitar(ficha.eLocalizacao, "ESTRADA VELHA KM 3");
    BancadaFicha::Digitar(ficha.meArea, "12,5");
    // Insert opens record 2 after record 1 has been filled.
    ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbInsert);
    EXPECT_EQ(ficha.lNumero->text(), "2");
    BancadaFicha::Focar(ficha.eNomeImovel);
    // Record 2 gets "SITIO" without the field being left, and the reload below finds only one
    // Brazil property.
    QTest::keyClicks(ficha.eNomeImovel, "SITIO");  // typed, never left: the tree is clicked

    MostrarLado(kExterior);
    EXPECT_EQ(ficha.GetTitulo(), "Dados e Identificação do Imóvel Explorado - Exterior");
    EXPECT_EQ(ficha.property("contextoAjuda").toInt(), 14001);
    EXPECT_FALSE(ficha.eNumeroKLT->isVisible());
    // The Exterior side starts at its own record 1, with empty fields and with no KLT number
    // field.
    EXPECT_EQ(ficha.lNumero->text(), "1");
    EXPECT_EQ(ficha.eNomeImovel->text(), "");

    // Reloading from disk proves the switch saved record 1 and did not file anything under
    // Exterior.
    bancada.ReabrirDoDisco();
    ASSERT_EQ(Lista(kBrasil)->Quantidade(), 1);
    const IdentificacaoAR& imovel = *Lista(kBrasil)->Obter(0);
    EXPECT_EQ(imovel.GetCodigo(), "10");
    EXPECT_EQ(imovel.GetNomeImovel(), "FAZENDA BOA VISTA");
    EXPECT_EQ(imovel.GetLocalizacaoImovel(), "ESTRADA VELHA KM 3");
    EXPECT_DOUBLE_EQ(imovel.GetArea(), 12.5);
    EXPECT_EQ(Lista(kExterior)->Quantidade(), 0);

    // Back in Brazil the property is there, with its number field.
    bancada.Ativar(ficha);
    MostrarLado(kBrasil);
    EXPECT_TRUE(ficha.eNumeroKLT->isVisible());
    EXPECT_EQ(ficha.eNomeImovel->text(), "FAZENDA BOA VISTA");
}

// Leaving drops only the untouched new record, whichever record a search showed.
TEST_F(Imoveis, IncluirPesquisarESairMantemOImovel)
{
    BancadaFicha::Digitar(ficha.gbCodImovel, "13");
    BancadaFicha::Digitar(ficha.eNomeImovel, "GRANJA");
    ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbInsert);
    // Record 2 is created but never touched.
    EXPECT_EQ(ficha.lNumero->text(), "2");
    BancadaFicha::Digitar(ficha.ePesquisar, "1", false);
    // Searching "1" shows record 1 again, and leaving from there still drops the untouched record
    // 2.
    EXPECT_EQ(ficha.lNumero->text(), "1");
    EXPECT_EQ(ficha.eNomeImovel->text(), "GRANJA");
    ficha.Desativar();

    bancada.ReabrirDoDisco();
    ASSERT_EQ(Lista(kBrasil)->Quantidade(), 1);
    EXPECT_EQ(Lista(kBrasil)->Obter(0)->GetNomeImovel(), "GRANJA");
}

TEST_F(Imoveis, MensagensDoNomeEDaCondicao)
{
    // Code 13 without a name: a warning of the model, not shown.
    BancadaFicha::Digitar(ficha.gbCodImovel, "13");
    BancadaFicha::Digitar(ficha.eNomeImovel, "");
    // Code 13 with an empty name gives no message box, while code 10 does, as the next check
    // shows.
    EXPECT_TRUE(bancada.caixas->Textos().empty());
    BancadaFicha::Digitar(ficha.gbCodImovel, "10");
    BancadaFicha::Digitar(ficha.eNomeImovel, "");
    EXPECT_EQ(bancada.caixas->Textos(),
              std::vector<std::string>{"Para códigos 10,11 ou 12, é obrigatória a informação do nome do imóvel."});
    bancada.caixas->Limpar();

    // A 50% share is set first, so choosing condition 1 conflicts with it and the model warns.
    BancadaFicha::Digitar(ficha.meParticipacao, "50");
    BancadaFicha::Digitar(ficha.gbCondExploracao, "1");
    EXPECT_EQ(ficha.bvlCondExploracao->BLabel()->text(), "Proprietário único ou posseiro");
    EXPECT_EQ(bancada.caixas->Textos(),
              std::vector<std::string>{
                  "Para proprietário único ou posseiro, o percentual de participação é sempre 100%."});
    bancada.caixas->Limpar();
    BancadaFicha::Digitar(ficha.gbCondExploracao, "7");
    // An unknown condition code puts an error text in the label instead of a description.
    EXPECT_EQ(ficha.bvlCondExploracao->BLabel()->text(), "Condição da Exploração inválida.");
}

// An emptied code is accepted and saved; the condition is stored and checked by the model on
// every exit, changed or not; the name of codes 10-12 likewise.
TEST_F(Imoveis, CodigoVazioAceitoCondicaoENomeConferidosEmCadaSaida)
{
    BancadaFicha::Digitar(ficha.gbCodImovel, "13");
    BancadaFicha::Digitar(ficha.gbCodImovel, "");
    EXPECT_TRUE(bancada.caixas->Textos().empty());
    // The emptied code is stored as an empty string, and no message box appears.
    EXPECT_EQ(Lista(kBrasil)->Obter(0)->GetCodigo(), "");
    EXPECT_EQ(ficha.bvlCodImovel->BLabel()->text(), "");

    const std::string participacao = "Para proprietário único ou posseiro, o percentual de participação é sempre 100%.";
    BancadaFicha::Digitar(ficha.meParticipacao, "50");
    // Pass 0 types the condition and pass 1 only enters and tabs out of the field unchanged, and
    // both give the same warning and keep "1" stored.
    for (int saida = 0; saida < 2; ++saida) {
        SCOPED_TRACE(saida);
        bancada.caixas->Limpar();
        if (saida == 0)
            BancadaFicha::Digitar(ficha.gbCondExploracao, "1");
        else {
            BancadaFicha::Focar(ficha.gbCondExploracao);
            BancadaFicha::Tab(ficha.gbCondExploracao);
        }
        EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{participacao});
        EXPECT_EQ(Lista(kBrasil)->Obter(0)->GetCondicaoExploracao(), "1");
    }

    const std::string nome = "Para códigos 10,11 ou 12, é obrigatória a informação do nome do imóvel.";
    // Set once before the loop, so the loop's first Digitar repeats an unchanged code.
    BancadaFicha::Digitar(ficha.gbCodImovel, "11");
    for (const char* codigo : {"11", "13"}) {
        SCOPED_TRACE(codigo);
        BancadaFicha::Digitar(ficha.gbCodImovel, codigo);
        // Cleared after the code is typed, so only the boxes raised by leaving the name field are
        // counted.
        bancada.caixas->Limpar();
        BancadaFicha::Focar(ficha.eNomeImovel);
        BancadaFicha::Tab(ficha.eNomeImovel);
        // An empty name draws the warning only for code 11, which is in 10 to 12, and none for
        // code 13.
        EXPECT_EQ(bancada.caixas->Textos(), std::string(codigo) == "11" ? std::vector<std::string>{nome}
                                                                          : std::vector<std::string>{});
    }
}

// The search heading reads "Pesquisar por"; a property number that fails its check is not
// saved (the other fields typed before it are).
TEST_F(Imoveis, NumeroInvalidoNaoEhGravado)
{
    EXPECT_EQ(ficha.findChild<QLabel*>("lOrdem")->text(), "Pesquisar por");
    BancadaFicha::Digitar(ficha.gbCodImovel, "10");
    BancadaFicha::Digitar(ficha.eNomeImovel, "FAZENDA BOA VISTA");
    BancadaFicha::Digitar(ficha.eNumeroKLT, "00000001");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Número do imóvel na KLT inválido."});
    // The text of the declaration file as saved on disk, so what the model holds and what was
    // written can be compared.
    const std::string documento = bancada.pasta.Ler(DeclaracaoDisco::Arquivo("DEC", "11144477735"));
    EXPECT_NE(documento.find("FAZENDA BOA VISTA"), std::string::npos);
    EXPECT_EQ(documento.find("00000001"), std::string::npos);
    // Only warned, the number stays in the property: the box, given back once, is left on the
    // next exit, untold.
    EXPECT_EQ(Lista(kBrasil)->Obter(0)->GetNumeroKLT(), "00000001");
    // Focus comes back to the field after the warning. Waiting up to 2000 ms allows for this,
    // since the test expects the refocus not to happen before the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return BancadaFicha::Foco() == ficha.eNumeroKLT; }, 2000));
    BancadaFicha::Tab(ficha.eNumeroKLT);
    EXPECT_TRUE(QTest::qWaitFor([&] { return BancadaFicha::Foco() == ficha.meArea; }, 2000));
    // Leaving the field a second time raises no new box, so there is still one in total.
    EXPECT_EQ(bancada.caixas->Textos().size(), 1u);
    EXPECT_EQ(Lista(kBrasil)->Obter(0)->GetNumeroKLT(), "00000001");
}

// Going back (Shift+Tab) through a new property: the empty condition is told, and after it a
// value typed on the way back is still checked, refused as ever, and stored once it is right.
TEST_F(Imoveis, NaVoltaODigitadoEhConferidoEGuardado)
{
    // Sends Shift+Tab to whichever widget has focus and processes events, so the focus change and
    // its checks finish before the next check.
    const auto voltar = [] {
        QTest::keyClick(BancadaFicha::Foco(), Qt::Key_Backtab, Qt::ShiftModifier);
        QApplication::processEvents();
    };
    BancadaFicha::Focar(ficha.gbCondExploracao);
    voltar();
    // Going back from an empty condition on a new property gives one message and lands on the
    // participation field.
    ASSERT_EQ(bancada.caixas->Textos().size(), 1u);
    EXPECT_EQ(BancadaFicha::Foco(), ficha.meParticipacao);

    BancadaFicha::Digitar(ficha.meParticipacao, "150", false);
    voltar();
    EXPECT_EQ(bancada.caixas->Textos().size(), 2u);
    EXPECT_EQ(bancada.caixas->Textos().back(), "Percentual de participação não pode ser maior que 100,00.");
    EXPECT_TRUE(QTest::qWaitFor([&] { return BancadaFicha::Foco() == ficha.meParticipacao; }, 2000));
    // The refused 150 leaves the new property unsaved, so the Brazil list is still empty.
    EXPECT_EQ(Lista(kBrasil)->Quantidade(), 0);

    BancadaFicha::Digitar(ficha.meParticipacao, "50", false);
    voltar();
    // With 50 accepted, focus moves back to the area field, no new box appears, and the property
    // is stored.
    EXPECT_EQ(BancadaFicha::Foco(), ficha.meArea);
    EXPECT_EQ(bancada.caixas->Textos().size(), 2u);
    ASSERT_EQ(Lista(kBrasil)->Quantidade(), 1);
    EXPECT_DOUBLE_EQ(Lista(kBrasil)->Obter(0)->GetParticipacao(), 50);
    EXPECT_EQ(ficha.meParticipacao->TextoExibicao(), "50,00");
}

// With the information screens on, the notice comes on the first, third, fifth... load.
TEST(AvisoAR, PrimeiraTerceiraCarga)
{
    BancadaFicha bancada;
    // TIni::Referencia() is shared, so the setting is turned back off at the end of the test.
    TIni::Referencia()->SetMostraTelasMensagens(true);
    TfmIdentificacaoAR ficha;
    std::vector<QString> textos;
    const auto fechar = [&textos](TfrAvisoAberturaAR& aviso) {
        textos.push_back(aviso.lItens->text());
        aviso.accept();
    };
    // Each dialog is answered by saving its text and accepting it. The handler is registered again
    // before the third load.
    BancadaFicha::QuandoAbrir<TfrAvisoAberturaAR>(fechar);
    bancada.Ativar(ficha);
    // The second activation shows no notice, so only the first and third loads add texts.
    ficha.Desativar();
    bancada.Ativar(ficha);
    ficha.Desativar();
    bancada.hospede.exterior = true;
    BancadaFicha::QuandoAbrir<TfrAvisoAberturaAR>(fechar);
    bancada.Ativar(ficha);
    // Turned off before the ASSERT below, so a failed assertion does not leave the shared setting
    // on.
    TIni::Referencia()->SetMostraTelasMensagens(false);
    ASSERT_EQ(textos.size(), 2u);
    // The notice shown on the Brazil side points to the Exterior option, and the one shown on the
    // Exterior side points to Brazil.
    EXPECT_TRUE(textos[0].endsWith("selecione a opção Atividade Rural Exterior"));
    EXPECT_TRUE(textos[1].endsWith("selecione a opção Atividade Rural Brasil"));
    EXPECT_TRUE(textos[1].startsWith("Preencha este demonstrativo"));
}

// Each sheet's pending labels, on both sides where the field exists.
TEST(PendenciasAR, CadaRotuloLevaAoSeuCampo)
{
    BancadaFicha bancada;
    TfmIdentificacaoAR imoveis;
    TfmBensAR bens;
    TfmDividasAR dividas;
    // Each case names the sheet, the side, the exact pending label and the control it should
    // focus. The labels must match character for character, including the double space in the last
    // debt label.
    const struct {
        TFicha* ficha;
        bool exterior;
        const char* rotulo;
        QWidget* controle;
    } casos[] = {
        {&imoveis, false, "Código da Atividade", imoveis.gbCodImovel},
        {&imoveis, false, "Nome do Imóvel", imoveis.eNomeImovel},
        {&imoveis, false, "Localização do Imóvel", imoveis.eLocalizacao},
        {&imoveis, false, "Área do Imóvel", imoveis.meArea},
        {&imoveis, false, "Número do Imóvel na KLT", imoveis.eNumeroKLT},
        {&imoveis, true, "Percentual de Participação", imoveis.meParticipacao},
        {&imoveis, true, "Condição de Exploração", imoveis.gbCondExploracao},
        {&bens, false, "Tipo do Bem", bens.gbTipobemAR},
        {&bens, false, "Valor do Bem", bens.ceValor},
        {&bens, true, "Descricao do Bem", bens.meDiscriminacao},
        {&bens, true, "Pais do Bem", bens.gbPaises},
        {&dividas, false, "Descricao da Dívida", dividas.meDiscriminacao},
        {&dividas, false, "Contraídas até 2003 R$:", dividas.ceContraidasAnoAnt},
        {&dividas, true, "Contraídas em 2004 R$:", dividas.ceContraidasAnoBase},
        {&dividas, true, "Efetivamente Pagas em  2004 R$:", dividas.CEPagasAnoBase},
    };
    for (const auto& caso : casos) {
        bancada.hospede.exterior = caso.exterior;
        bancada.AtivarPendencia(*caso.ficha, caso.rotulo);
        // Both the sheet's recorded focus control and the actual focused widget are compared.
        EXPECT_EQ(caso.ficha->GetControleFoco(), caso.controle) << caso.rotulo;
        EXPECT_EQ(BancadaFicha::Foco(), caso.controle) << caso.rotulo;
        // Deactivated after each case, so the next label starts from a fresh activation.
        caso.ficha->Desativar();
    }
    // One label that none of the three sheets handles raises ECampoPendenteNaoTratado on each of
    // them.
    for (TFicha* ficha : std::initializer_list<TFicha*>{&imoveis, &bens, &dividas}) {
        EXPECT_THROW(bancada.AtivarPendencia(*ficha, "Valor da Dívida no ano atual"), ECampoPendenteNaoTratado);
        ficha->Desativar();
    }
}

// A source of tables whose rural asset codes have rows (the shipped table has none).
class FonteComBensAR : public TFonteTabelasFachada {
public:
    explicit FonteComBensAR(IFachadaKIRU& fachada) : TFonteTabelasFachada(fachada)
    {
        linhas_[0].SetCodigo("01");
        linhas_[0].SetDescricao("Terra nua");
        linhas_[1].SetCodigo("02");
        linhas_[1].SetDescricao("Trator");
    }
    std::shared_ptr<IIteratorTabela> RecuperarTabelaTipoBensAR() override
    {
        auto lista = std::make_shared<ColecaoElementosTabela::Lista>();
        for (const ElementoTabela& linha : linhas_) lista->push_back(&linha);
        return std::make_shared<ColecaoElementosTabela>(lista);
    }

private:
    // The table rows themselves, filled once in the constructor and never changed.
    ElementoTabela linhas_[2];
};

class BensAR : public ::testing::Test {
protected:
    std::shared_ptr<IIteratorBensAR> Lista(bool exterior)
    {
        return bancada.fachada->RecuperarBensAR(bancada.id, exterior, Ordem::Documento);
    }

    BancadaFicha bancada;
    TfmBensAR ficha;
};

// The shipped asset-type table has no rows: a code from 01 to 99 is kept with a blank
// description and gives no pending item; a blank or ill-formed code is still refused.
TEST_F(BensAR, TabelaVaziaAceitaCodigoDeDoisDigitos)
{
    bancada.Ativar(ficha);
    EXPECT_FALSE(ficha.gbPaises->isVisible());
    // "00" is outside 01 to 99 and is refused with "Código de bem inválido."
    BancadaFicha::Digitar(ficha.gbTipobemAR, "00");
    ASSERT_FALSE(bancada.caixas->Textos().empty());
    EXPECT_EQ(bancada.caixas->Textos().front(), "Código de bem inválido.");
    bancada.caixas->Limpar();
    // Clears the refused text before typing the next code.
    ficha.gbTipobemAR->clear();
    BancadaFicha::Digitar(ficha.gbTipobemAR, "07");
    EXPECT_TRUE(bancada.caixas->Textos().empty());
    // An accepted code with no table row shows a blank description.
    EXPECT_EQ(ficha.bvlTipobem->BLabel()->text(), "");
    BancadaFicha::Digitar(ficha.meDiscriminacao, "CERCA DE ARAME");
    BancadaFicha::Digitar(ficha.ceValor, "1500");
    bancada.Reabrir(ficha);
    ASSERT_EQ(Lista(kBrasil)->Quantidade(), 1);
    const BemAR& bem = *Lista(kBrasil)->Obter(0);
    EXPECT_EQ(bem.GetCodigo(), "07");
    EXPECT_EQ(bem.GetDiscriminacao(), "CERCA DE ARAME");
    EXPECT_DOUBLE_EQ(bem.GetValorAnoAtual(), 1500);
    EXPECT_EQ(ficha.gbTipobemAR->text(), "07");
    EXPECT_EQ(ficha.bvlTipobem->BLabel()->text(), "");
    ListaPendencias pendencias;
    bancada.Decl().VerificarPendencias(pendencias);
    // The pending check runs on the whole declaration and must not report the code kept without a
    // table row.
    for (const Pendencia& p : pendencias) EXPECT_NE(p.Mensagem, "Código de bem inválido") << p.Campo;
}

TEST_F(BensAR, ExteriorComPaisIdaEVoltaDoDisco)
{
    FonteComBensAR fonte(*bancada.fachada);
    // Set before activation so the Exterior sheet resolves "02" to "Trator" and the country as it
    // opens.
    ficha.SetFonteTabelas(&fonte);
    bancada.hospede.exterior = true;
    bancada.Ativar(ficha);
    EXPECT_EQ(ficha.GetTitulo(), "Bens da Atividade Rural - Exterior");
    EXPECT_TRUE(ficha.gbPaises->isVisible());
    BancadaFicha::Digitar(ficha.gbTipobemAR, "02");
    EXPECT_EQ(ficha.bvlTipobem->BLabel()->text(), "Trator");
    BancadaFicha::Digitar(ficha.gbPaises, "13");
    EXPECT_EQ(ficha.bvPais->BLabel()->text(), "Afeganistão");
    BancadaFicha::Digitar(ficha.meDiscriminacao, "TRATOR JOHN");
    BancadaFicha::Digitar(ficha.ceValor, "80000");
    // Tab at the end of the record commits it and opens record 2.
    ficha.ProcessarTab();
    EXPECT_EQ(ficha.lNumero->text(), "2");

    ficha.Desativar();
    bancada.ReabrirDoDisco();
    // Built on the facade as it is after the reload, for the second activation.
    FonteComBensAR outra(*bancada.fachada);
    ficha.SetFonteTabelas(&outra);
    bancada.Ativar(ficha);
    // `ficha` is a fixture member that lives longer than the local sources, so its pointer is
    // cleared before `outra` goes out of scope.
    ficha.SetFonteTabelas(nullptr);
    ASSERT_EQ(Lista(kExterior)->Quantidade(), 1);
    EXPECT_EQ(Lista(kBrasil)->Quantidade(), 0);
    const BemAR& bem = *Lista(kExterior)->Obter(0);
    EXPECT_EQ(bem.GetCodigo(), "02");
    EXPECT_EQ(bem.GetPaisBem(), 13);
    EXPECT_DOUBLE_EQ(bem.GetValorAnoAtual(), 80000);
    // The saved country 13 is shown padded to three digits.
    EXPECT_EQ(ficha.gbPaises->text(), "013");
    EXPECT_EQ(ficha.bvlTipobem->BLabel()->text(), "Trator");
}

TEST(DividasAR, IdaEVoltaDoDiscoEDividaIntocadaDescartada)
{
    BancadaFicha bancada;
    TfmDividasAR ficha;
    bancada.hospede.exterior = true;
    bancada.Ativar(ficha);
    EXPECT_EQ(ficha.GetTitulo(), "Dívidas Vinculadas à Atividade Rural - Exterior");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.meDiscriminacao);
    BancadaFicha::Digitar(ficha.meDiscriminacao, "BANCO RURAL, CUSTEIO");
    BancadaFicha::Digitar(ficha.ceContraidasAnoAnt, "1000");
    BancadaFicha::Digitar(ficha.ceContraidasAnoBase, "2000");
    BancadaFicha::Digitar(ficha.CEPagasAnoBase, "500");
    // Opens record 2, which is left untouched, and the reopened list holds only the filled debt.
    ficha.ProcessarTab();
    EXPECT_EQ(ficha.lNumero->text(), "2");
    bancada.Reabrir(ficha);

    const auto lista = bancada.fachada->RecuperarDividasAR(bancada.id, true, Ordem::Documento);
    ASSERT_EQ(lista->Quantidade(), 1);
    const DividaAR& divida = *lista->Obter(0);
    EXPECT_EQ(divida.GetDiscriminacao(), "BANCO RURAL, CUSTEIO");
    EXPECT_DOUBLE_EQ(divida.GetContraidaAnoAnterior(), 1000);
    EXPECT_DOUBLE_EQ(divida.GetContraidaAnoAtual(), 2000);
    EXPECT_DOUBLE_EQ(divida.GetPagaAnoAtual(), 500);
    EXPECT_EQ(ficha.meDiscriminacao->toPlainText(), "BANCO RURAL, CUSTEIO");
    EXPECT_DOUBLE_EQ(ficha.CEPagasAnoBase->Value(), 500);
}

// A debt left blank by a field exit leaves the list on that save; the sheet goes on in a new
// debt with the same number and what is typed next is kept.
TEST(DividasAR, DividaQueFicaEmBrancoAoSalvarContinuaNaFicha)
{
    BancadaFicha bancada;
    TfmDividasAR ficha;
    bancada.Ativar(ficha);
    BancadaFicha::Digitar(ficha.ceContraidasAnoAnt, "1000");
    // Setting the only value back to 0 leaves the debt blank when the field is left, and that save
    // drops it from the list.
    BancadaFicha::Digitar(ficha.ceContraidasAnoAnt, "0");
    BancadaFicha::Digitar(ficha.ceContraidasAnoBase, "2000");
    // The sheet stays on number 1 in a new debt, and the 2000 typed into it is what the reload
    // finds.
    EXPECT_EQ(ficha.lNumero->text(), "1");
    bancada.Reabrir(ficha);

    const auto lista = bancada.fachada->RecuperarDividasAR(bancada.id, false, Ordem::Documento);
    ASSERT_EQ(lista->Quantidade(), 1);
    EXPECT_DOUBLE_EQ(lista->Obter(0)->GetContraidaAnoAnterior(), 0);
    EXPECT_DOUBLE_EQ(lista->Obter(0)->GetContraidaAnoAtual(), 2000);
}

} // namespace
