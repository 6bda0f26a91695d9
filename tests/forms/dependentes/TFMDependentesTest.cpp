/*
 * Exercises the dependants sheet, which edits one dependant at a time: the first accepted field of
 * a new one adds it to the list, and Tab from the date starts another. The fixture builds a
 * complete or a simplified declaration and activates the sheet in its constructor; the tests read
 * the list back through the facade or from disk after reopening. They check when the CPF and code
 * are stored or refused, what deletion does, and how pending items bring the sheet to a given
 * dependant and field.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>

#include "widgets/TEditMascara.h"
#include "forms/dependentes/TFMDependentes.h"
#include "model/dependentes/Dependente.h"
#include "model/util/Datas.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TGridBox.h"
#include "widgets/TKIRUNavigator.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/apoio/DeclaracaoDisco.h"

namespace {

class Dependentes : public ::testing::Test {
protected:
    // completa selects the declaration model handed to the bench; the sheet is already active when
    // each test body starts.
    explicit Dependentes(bool completa = true) : bancada(completa) { bancada.Ativar(ficha); }

    std::shared_ptr<IIteratorDependentes> Lista()
    {
        // Returns the dependants in Ordem::Atual order, which is the order Primeiro and the
        // pending items' item numbers rely on.
        return bancada.fachada->RecuperarDependentes(bancada.id, Ordem::Atual);
    }

    BancadaFicha bancada;
    TFMDependentes ficha;
};

TEST_F(Dependentes, SemDependentesAbreUmNovoSemNumeroESairNaoGuardaNada)
{
    // With no dependants, the sheet opens a blank one with no number, focus on the code, and a
    // zero total.
    EXPECT_EQ(ficha.lNumero->text(), "");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.gbTipoDep);
    EXPECT_EQ(ficha.lbTotal->text(), "0,00");
    ficha.Desativar();
    bancada.ReabrirDoDisco();
    EXPECT_EQ(Lista()->Quantidade(), 0);
}

TEST_F(Dependentes, PrimeiroCampoAceitoIncluiEOTabDaDataComecaOutro)
{
    BancadaFicha::Digitar(ficha.gbTipoDep, "21");
    // The accepted code alone adds the dependant, numbering it 1 and raising the total to
    // 1.272,00.
    EXPECT_EQ(ficha.lNumero->text(), "1");
    EXPECT_EQ(ficha.lbTotal->text(), "1.272,00");
    BancadaFicha::Digitar(ficha.edNome, "ANA  MARIA");
    BancadaFicha::Digitar(ficha.meCPF, "52998224725");
    BancadaFicha::Digitar(ficha.meData, "02031998");
    // Tab from the date ends this dependant and opens a blank one, with no message shown.
    ficha.ProcessarTab();
    EXPECT_EQ(ficha.lNumero->text(), "");
    EXPECT_EQ(ficha.edNome->text(), "");
    EXPECT_EQ(BancadaFicha::Foco(), ficha.gbTipoDep);
    EXPECT_TRUE(bancada.caixas->Textos().empty());

    bancada.Reabrir(ficha);
    ASSERT_EQ(Lista()->Quantidade(), 1);
    const Dependente& ana = *Lista()->Primeiro();
    EXPECT_EQ(ana.GetCodigo(), "21");
    // The double space typed in the name is stored as a single space.
    EXPECT_EQ(ana.GetNome(), "ANA MARIA");
    EXPECT_EQ(ana.GetCPF(), "52998224725");
    EXPECT_EQ(Datas::ParaTexto(ana.GetDataNascimento()), "02/03/1998");
    EXPECT_EQ(ana.GetChaveBeneficiario(), 1);
    EXPECT_EQ(ficha.meCPF->Valor(), "529.982.247-25");
    EXPECT_EQ(ficha.meData->Valor(), "02/03/1998");
}

// The CPF's exit stores and checks it, and never commits the dependant by itself: a new one joins
// the list with the next accepted field. A refused CPF is taken back: the CPF held before stays, in
// the list and on the disk when the sheet is left.
TEST_F(Dependentes, CpfNaoGravaSozinhoVaiComOProximoCampoOuASaida)
{
    BancadaFicha::Digitar(ficha.meCPF, "52998224725");
    EXPECT_TRUE(bancada.caixas->Textos().empty());
    // The CPF box's exit does not add the dependant: the list is still empty and no number is
    // shown.
    EXPECT_EQ(Lista()->Quantidade(), 0);
    EXPECT_EQ(ficha.lNumero->text(), "");
    EXPECT_EQ(ficha.meCPF->Valor(), "529.982.247-25");

    BancadaFicha::Digitar(ficha.edNome, "ANA SOUZA");
    ASSERT_EQ(Lista()->Quantidade(), 1);
    EXPECT_EQ(Lista()->Primeiro()->GetCPF(), "52998224725");
    EXPECT_EQ(ficha.lNumero->text(), "1");

    // The refused CPF brings one message and leaves the stored CPF as it was.
    BancadaFicha::Digitar(ficha.meCPF, "11111111112");
    ASSERT_EQ(bancada.caixas->Textos().size(), 1u);
    EXPECT_EQ(Lista()->Primeiro()->GetCPF(), "52998224725");
    // The refused digits reach the declaration's file neither before nor after Desativar.
    EXPECT_EQ(bancada.pasta.Ler(DeclaracaoDisco::Arquivo("DEC", "11144477735")).find("11111111112"), std::string::npos);
    ficha.Desativar();
    EXPECT_EQ(bancada.pasta.Ler(DeclaracaoDisco::Arquivo("DEC", "11144477735")).find("11111111112"), std::string::npos);
    bancada.ReabrirDoDisco();
    EXPECT_EQ(Lista()->Primeiro()->GetCPF(), "52998224725");
}

// A typed code outside the table is told once, stored and the dependant kept; the pending items
// report it as an error, so recording stops on it.
TEST_F(Dependentes, CodigoInvalidoEGuardadoEApontadoNasPendencias)
{
    const std::string invalido = "Código de dependente em branco ou inválido";
    BancadaFicha::Digitar(ficha.edNome, "JOAO SILVA");
    BancadaFicha::Digitar(ficha.gbTipoDep, "99");
    // The code's label shows the message without a full stop, and the box shows it with one.
    EXPECT_EQ(ficha.bvlTipoDep->BLabel()->text().toStdString(), invalido);
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{invalido + "."});
    EXPECT_EQ(BancadaFicha::Foco(), ficha.edNome);
    // The code is stored even though it is refused.
    EXPECT_EQ(Lista()->Primeiro()->GetCodigo(), "99");

    bancada.ReabrirDoDisco();
    ASSERT_EQ(Lista()->Quantidade(), 1);
    EXPECT_EQ(Lista()->Primeiro()->GetCodigo(), "99");
    EXPECT_EQ(Lista()->Primeiro()->GetNome(), "JOAO SILVA");
    ListaPendencias pendencias;
    bancada.Decl().VerificarPendencias(pendencias);
    bool apontado = false;
    for (const Pendencia& p : pendencias)
        apontado = apontado || (p.GetCampo() == "Código do Dependente" && p.EhErro && p.Mensagem == invalido);
    EXPECT_TRUE(apontado);

    // A shorter text left in the box is refused there: nothing stored, the focus comes back.
    bancada.Ativar(ficha);
    bancada.caixas->Limpar();
    // Typing "2" over the stored "99" is refused in the box itself: the focus stays there and "99"
    // is kept.
    BancadaFicha::Digitar(ficha.gbTipoDep, "2");
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{invalido + "."});
    EXPECT_EQ(BancadaFicha::Foco(), ficha.gbTipoDep);
    EXPECT_EQ(Lista()->Primeiro()->GetCodigo(), "99");
}

TEST_F(Dependentes, ExcluirOUnicoComecaUmNovo)
{
    BancadaFicha::Digitar(ficha.edNome, "JOAO SILVA");
    bancada.caixas->Responder(mrYes);
    // The answer Yes is set before the delete button fires, so the confirmation removes the only
    // dependant and a blank one takes its place.
    ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbDelete);
    EXPECT_EQ(bancada.caixas->Ultimo().Texto, "Deseja excluir este dependente?");
    EXPECT_EQ(ficha.lNumero->text(), "");
    EXPECT_EQ(ficha.lbTotal->text(), "0,00");
    ficha.Desativar();
    bancada.ReabrirDoDisco();
    EXPECT_EQ(Lista()->Quantidade(), 0);
}

TEST_F(Dependentes, PendenciasLevamAoDependenteEAoCampo)
{
    BancadaFicha::Digitar(ficha.edNome, "JOAO SILVA");
    ficha.KIRUNavigator1->DispararBeforeBtn(TKIRUNavigator::nbInsert);
    BancadaFicha::Digitar(ficha.edNome, "ANA SOUZA");
    // Each field label should send the focus to its control, and an unknown label falls back to
    // the code box.
    const std::pair<const char*, QWidget*> casos[] = {
        {"Código do Dependente", ficha.gbTipoDep},
        {"Nome do Dependente", ficha.edNome},
        {"Data de Nascimento", ficha.meData},
        {"CPF do Dependente", ficha.meCPF},
        {"Outro", ficha.gbTipoDep},
    };
    for (const auto& [rotulo, controle] : casos) {
        ficha.Desativar();
        Pendencia pendencia;
        pendencia.SetCampo(rotulo);
        // Item 2 is the second dependant, the one named "ANA SOUZA".
        pendencia.SetItem(2);
        ficha.AtivarPendencia(&bancada.janela, bancada.id, pendencia);
        EXPECT_EQ(ficha.GetControleFoco(), controle) << rotulo;
        EXPECT_EQ(ficha.edNome->text(), "ANA SOUZA") << rotulo;
        // Two dependants give twice the total of one: 2 × 1.272,00 = 2.544,00.
        EXPECT_EQ(ficha.lbTotal->text(), "2.544,00") << rotulo;
    }
}

class DependentesSimplificada : public Dependentes {
protected:
    // Builds the fixture on a simplified declaration.
    DependentesSimplificada() : Dependentes(false) {}
};

TEST_F(DependentesSimplificada, MostraOAvisoEEscondeOTotal)
{
    EXPECT_TRUE(ficha.lbAviso->isVisible());
    EXPECT_FALSE(ficha.lbTotal->isVisible());
}

} // namespace
