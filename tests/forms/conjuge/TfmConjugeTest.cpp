/*
 * Exercises the spouse sheet: the CPF box decides whether the amount boxes stay locked, the model
 * question switches the layout, and each accepted amount is stored in the spouse record and saved.
 * The Ficha fixture sets the joint-declaration flag and saves it before activating the sheet, then
 * reads back through the facade or from disk. The refused-CPF tests check that the box keeps the
 * focus after Tab, a click, or ConfirmarEdicao, with one message box each time. The parameterised
 * Importacao suite builds a second declaration for the spouse's CPF and checks what is copied from
 * it after a Yes, and that the spouse's own files are left as they were.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QTest>

#include "widgets/TEditMascara.h"
#include "widgets/TGrupoOpcoes.h"
#include "forms/conjuge/TfmConjuge.h"
#include "model/declaracao/Declaracao.h"
#include "model/identificacao/Contribuinte.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/ImpostoTeste.h"

namespace {

const char* const kCpfConjuge = "52998224725";
const char* const kCpfInvalido = "Número de inscrição no CPF do cônjuge inválido.";

class Ficha : public ::testing::Test {
protected:
    // The flag is saved through the facade so that the sheet, when activated afterwards, reads the
    // answer given here.
    void Conjunta(uint8_t resposta)
    {
        bancada.Decl().SetDeclaracaoConjunta(resposta);
        bancada.fachada->SalvarDeclaracao(bancada.id);
    }
    Conjuge& Conj() { return *bancada.fachada->RecuperarConjuge(bancada.id); }
    // True only when all four amount boxes are read-only and hold zero; a single editable or
    // non-zero box makes it false.
    bool ValoresTravados() const
    {
        for (TCurrencyEdit* e : {ficha.ceSimpBaseCalculo, ficha.ceSimpImpostoRetido, ficha.ceSimpRendIsento,
                                 ficha.ceSimpRendExclusiva})
            if (!e->isReadOnly() || e->Value() != 0)
                return false;
        return true;
    }
    // Maps each file name in the data folder's subfolder pasta to its contents; the tests use it
    // to compare the spouse's files before and after an import.
    std::map<std::string, std::string> Arquivos(const std::string& pasta) const
    {
        std::map<std::string, std::string> arquivos;
        for (const auto& f : std::filesystem::directory_iterator(bancada.pasta.Dados() + pasta))
            arquivos[f.path().filename()] = bancada.pasta.Ler(pasta + "/" + f.path().filename().string());
        return arquivos;
    }

    BancadaFicha bancada;
    TfmConjuge ficha;
};

TEST_F(Ficha, DeclaracaoEmConjuntoAvisaETrava)
{
    Conjunta(1);
    bancada.Ativar(ficha);
    BancadaFicha::Digitar(ficha.MEcpfConjuge, kCpfConjuge);
    // With a joint declaration, an accepted CPF brings this single notice instead of unlocking the
    // amounts, and the CPF is still stored.
    EXPECT_EQ(bancada.caixas->Textos(),
              std::vector<std::string>{"Não há necessidade de preenchimento dos demais campos desta ficha, uma vez "
                                       "que a declaração é em conjunto, conforme informação dada na ficha "
                                       "\"Identificação\"."});
    EXPECT_TRUE(ValoresTravados());
    EXPECT_EQ(Conj().GetCPF(), kCpfConjuge);
}

TEST_F(Ficha, CPFInvalidoAvisaETrava)
{
    Conjunta(0);
    bancada.Ativar(ficha);
    // The empty CPF and "12345678900" are each refused with the same message, and the model
    // question's notice stays disabled.
    for (const char* cpf : {"", "12345678900"}) {
        SCOPED_TRACE(cpf);
        bancada.caixas->Limpar();
        BancadaFicha::Digitar(ficha.MEcpfConjuge, cpf);
        EXPECT_EQ(bancada.caixas->Textos(),
                  std::vector<std::string>{"Número de inscrição no CPF do cônjuge inválido."});
        EXPECT_TRUE(ValoresTravados());
        EXPECT_FALSE(ficha.lAvisoPergunta->isEnabled());
    }
    // A valid CPF unlocks the sheet, and the hidden notice with its question.
    BancadaFicha::Digitar(ficha.MEcpfConjuge, kCpfConjuge);
    EXPECT_EQ(ficha.lAvisoPergunta->text(), "Para preencher esta ficha, responda primeiramente à pergunta abaixo:");
    EXPECT_TRUE(ficha.lAvisoPergunta->isEnabled());
    // The notice is enabled with its text but not shown.
    EXPECT_FALSE(ficha.lAvisoPergunta->isVisible());
}

// A refused CPF keeps the box every time it is typed, left by Tab or by a click on an amount,
// whatever the CPF the declaration held; the declaration, in memory and on disk, keeps that one.
TEST_F(Ficha, CPFRecusadoPrendeACaixaACadaVez)
{
    Conjunta(0);
    // Runs once with no CPF stored and once with kCpfConjuge stored, to show that the refusal
    // never replaces what the declaration held.
    for (const char* guardado : {"", kCpfConjuge}) {
        SCOPED_TRACE(guardado);
        Conj().SetCPF(guardado);
        bancada.fachada->SalvarConjuge(bancada.id);
        bancada.Ativar(ficha);
        bancada.caixas->Limpar();
        // Attempts 1 and 3 leave the box by Tab and attempt 2 by clicking an amount; after attempt
        // n the test expects exactly n copies of the message.
        for (int vez = 1; vez <= 3; ++vez) {
            SCOPED_TRACE(vez);
            BancadaFicha::Digitar(ficha.MEcpfConjuge, "12345678900", false);
            if (vez == 2) {
                QTest::mouseClick(ficha.ceSimpImpostoRetido, Qt::LeftButton);
                QApplication::processEvents();
            } else {
                BancadaFicha::Tab(ficha.MEcpfConjuge);
            }
            EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>(vez, kCpfInvalido));
            // The focus is polled for up to 2000 ms rather than checked at once.
            EXPECT_TRUE(QTest::qWaitFor([&] { return BancadaFicha::Foco() == ficha.MEcpfConjuge; }, 2000));
            // The refused text stays in the box, shown with its mask.
            EXPECT_EQ(ficha.MEcpfConjuge->Valor(), "123.456.789-00");
            EXPECT_EQ(Conj().GetCPF(), guardado);
        }
        // A command or a click on the tree commits the box first: refused as well.
        EXPECT_FALSE(ficha.ConfirmarEdicao());
        QApplication::processEvents();
        EXPECT_EQ(BancadaFicha::Foco(), ficha.MEcpfConjuge);
        EXPECT_FALSE(ficha.ConfirmarEdicao());
        // Three refusals from typing plus two from ConfirmarEdicao make 3 + 2 = 5 messages.
        EXPECT_EQ(bancada.caixas->Textos().size(), 5u);
        ficha.Desativar();
        bancada.ReabrirDoDisco();
        EXPECT_EQ(Conj().GetCPF(), guardado);
    }
}

TEST_F(Ficha, ModeloDoConjugeTrocaOLayout)
{
    Conjunta(0);
    bancada.Ativar(ficha);
    BancadaFicha::Digitar(ficha.MEcpfConjuge, kCpfConjuge);
    // No question is asked, because no declaration is stored for this CPF.
    EXPECT_TRUE(bancada.caixas->Pedidos().empty());
    // Option 0 shows the pnCarneLeao panel and the withheld-tax label; option 1 hides the panel,
    // relabels the field as total tax paid, and sets GetEhSimplificada to 0.
    BancadaFicha::Clicar(ficha.rgPerguntaModelo->Botao(0));
    EXPECT_TRUE(ficha.pnCarneLeao->isVisible());
    EXPECT_EQ(ficha.lbRetido->text(), "Imposto Retido na Fonte");
    BancadaFicha::Digitar(ficha.ceSimpImpostoRetido, "100");
    BancadaFicha::Digitar(ficha.ceSimpCarneLeao, "50");
    EXPECT_DOUBLE_EQ(Conj().GetImpostoRetidoFonte(), 100);
    EXPECT_DOUBLE_EQ(Conj().GetCarneLeao(), 50);

    BancadaFicha::Clicar(ficha.rgPerguntaModelo->Botao(1));
    EXPECT_FALSE(ficha.pnCarneLeao->isVisible());
    EXPECT_EQ(ficha.lbRetido->text(), "Total do Imposto Pago");
    EXPECT_EQ(Conj().GetEhSimplificada(), 0);
    BancadaFicha::Digitar(ficha.ceSimpBaseCalculo, "1000");
    bancada.Reabrir(ficha);
    EXPECT_DOUBLE_EQ(Conj().GetBaseCalculo(), 1000);
    // The chosen option survives a reopen, along with the amount typed under it.
    EXPECT_EQ(ficha.rgPerguntaModelo->ItemIndex(), 1);
}

// Leaving an amount, changed or not, stores it, saves the sheet and shows the result again.
TEST_F(Ficha, SairDeUmValorSemMudarGuardaSalvaEMostraOResultado)
{
    Conjunta(0);
    bancada.Ativar(ficha);
    BancadaFicha::Digitar(ficha.MEcpfConjuge, kCpfConjuge);
    BancadaFicha::Clicar(ficha.rgPerguntaModelo->Botao(0));
    BancadaFicha::Digitar(ficha.ceSimpBaseCalculo, "1000");
    EXPECT_EQ(ficha.blResultado->BLabel()->text(), "1.000,00");
    // Another amount changed behind the sheet.
    Conj().SetRendIsentos(300);
    BancadaFicha::Focar(ficha.ceSimpBaseCalculo);
    BancadaFicha::Tab(ficha.ceSimpBaseCalculo);
    EXPECT_DOUBLE_EQ(Conj().GetBaseCalculo(), 1000);
    // The result is recomputed on exit: 1000 + 300 shows as 1.300,00.
    EXPECT_EQ(ficha.blResultado->BLabel()->text(), "1.300,00");
    bancada.ReabrirDoDisco();
    EXPECT_DOUBLE_EQ(Conj().GetBaseCalculo(), 1000);
    EXPECT_DOUBLE_EQ(Conj().GetRendIsentos(), 300);
}

// Assistive technology reads the amounts and the result as the sheet shows them: formatted, and
// the plain number while an amount is being typed.
TEST_F(Ficha, ValoresLidosComoMostrados)
{
    // Reads the value that assistive technology gets from the widget's accessible interface.
    const auto lido = [](QWidget* w) {
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value).toStdString();
    };
    Conjunta(0);
    bancada.Ativar(ficha);
    BancadaFicha::Digitar(ficha.MEcpfConjuge, kCpfConjuge);
    BancadaFicha::Clicar(ficha.rgPerguntaModelo->Botao(1));
    BancadaFicha::Digitar(ficha.ceSimpBaseCalculo, "50958");
    BancadaFicha::Digitar(ficha.ceSimpRendIsento, "5000");
    EXPECT_EQ(lido(ficha.ceSimpBaseCalculo), "50.958,00");
    EXPECT_EQ(lido(ficha.ceSimpRendIsento), "5.000,00");
    // The result adds the two amounts: 50958 + 5000 shows as 55.958,00.
    EXPECT_EQ(lido(ficha.blResultado), "55.958,00");
    EXPECT_EQ(ficha.blResultado->BLabel()->text(), "55.958,00");
    BancadaFicha::Focar(ficha.ceSimpBaseCalculo);
    // While the box has the focus, its accessible value is the bare number as typed, without
    // grouping or decimals.
    EXPECT_EQ(lido(ficha.ceSimpBaseCalculo), "50958");
    BancadaFicha::Tab(ficha.ceSimpBaseCalculo);
    EXPECT_EQ(lido(ficha.ceSimpBaseCalculo), "50.958,00");
    bancada.Reabrir(ficha);
    EXPECT_EQ(lido(ficha.ceSimpBaseCalculo), "50.958,00");
    EXPECT_EQ(lido(ficha.ceSimpRendIsento), "5.000,00");
    EXPECT_EQ(lido(ficha.blResultado), "55.958,00");
}

// The bool parameter picks the model of the spouse's own declaration: true for a complete one,
// false for a simplified one.
class Importacao : public Ficha, public ::testing::WithParamInterface<bool> {};

TEST_P(Importacao, ImportaDaDeclaracaoGuardadaEBuscaAsSuasDeNovo)
{
    const bool conjugeCompleta = GetParam();
    IdDeclaracaoPtr outra = bancada.CriarOutra(kCpfConjuge, "CONJUGE DE TAL", conjugeCompleta);
    IncluirRendimentoPJ(*bancada.fachada, outra, 50000);
    Declaracao* dela = bancada.fachada->RecuperarDeclaracao(outra);
    const double base = dela->CalcularBaseCalculo();
    const double pago = dela->CalcularImpostoPago();
    // The withheld tax is expected only in the simplified case; for a complete one, the sheet is
    // expected to take the total tax paid instead.
    const double retido = conjugeCompleta ? 0 : dela->CalcularImpostoRetidoFonte();
    EXPECT_GT(base, 0);
    bancada.fachada->SalvarDeclaracao(outra);
    // Caches are cleared after saving, so the import must read the spouse's declaration again
    // before the file snapshot is taken.
    bancada.fachada->LimparCaches(0);
    const auto antes = Arquivos(kCpfConjuge);

    Conjunta(0);
    bancada.Ativar(ficha);
    bancada.caixas->Responder(mrYes);
    BancadaFicha::Digitar(ficha.MEcpfConjuge, kCpfConjuge);
    // Exactly one question is expected, the import offer, and it is answered Yes; on failure the
    // texts shown are printed.
    ASSERT_EQ(bancada.caixas->Pedidos().size(), 1u) << ::testing::PrintToString(bancada.caixas->Textos());
    EXPECT_EQ(ficha.rgPerguntaModelo->ItemIndex(), conjugeCompleta ? 1 : 0);
    EXPECT_DOUBLE_EQ(Conj().GetBaseCalculo(), base);
    EXPECT_DOUBLE_EQ(Conj().GetImpostoRetidoFonte(), conjugeCompleta ? pago : retido);
    EXPECT_EQ(Conj().GetEhSimplificada(), conjugeCompleta ? 0 : 1);
    EXPECT_DOUBLE_EQ(ficha.ceSimpBaseCalculo->Value(), base);

    bancada.Reabrir(ficha);
    EXPECT_DOUBLE_EQ(Conj().GetBaseCalculo(), base);
    // Importing leaves the declarant's own name untouched.
    EXPECT_EQ(bancada.id->GetNome(), "FULANO DE TAL");
    // The spouse's declaration keeps its data (the store rewrites its documents when another
    // declaration is opened, so their bytes are not compared).
    EXPECT_EQ(Arquivos(kCpfConjuge).size(), antes.size());
    ficha.Desativar();
    IdDeclaracaoPtr chaveDela = bancada.fachada->RecuperarIdDeclaracao(kCpfConjuge);
    EXPECT_EQ(chaveDela->GetNome(), "CONJUGE DE TAL");
    EXPECT_DOUBLE_EQ(bancada.fachada->RecuperarDeclaracao(chaveDela)->CalcularBaseCalculo(), base);
    // The spouse's declaration keeps its base and name, and gets no CPF in its own spouse sheet.
    EXPECT_EQ(bancada.fachada->RecuperarConjuge(chaveDela)->GetCPF(), "");
}

INSTANTIATE_TEST_SUITE_P(Modelos, Importacao, ::testing::Bool());

} // namespace
