/*
 * Tests the monthly register of income from individuals and from abroad, where each declaration
 * has two sides: the titular's (false) and the dependants' (true). Each side holds a collection of
 * twelve month records, read from and written to its own in-memory repository. The fixture builds
 * both repositories and the register, hands the register to a controller, and keeps a raw pointer
 * for the register calls the controller does not expose. The Colunas table pairs each month setter
 * with the controller total for the same column, so one loop checks every column. A side must be
 * recovered before it can be saved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/rendpf/ControladorRendimentoPFExterior.h"
#include "model/rendpf/IRepositorioRendPF.h"
#include "model/rendpf/IRepositorioRendPFDependente.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/apoio/PendenciaTeste.h"
#include "tests/apoio/RepositorioRendPFMemoria.h"

namespace {

using Setter = void (RendimentoPFExterior::*)(const double&);
using Total = double (ControladorRendimentoPFExterior::*)(const IdDeclaracaoPtr&, bool);

// Fields initialise in declaration order: the repositories, then the register built from them,
// then the controller that takes it over. Moving controlador above cadastro would hand it an
// uninitialised pointer.
class CadastroRendimentosPFTest : public ::testing::Test {
protected:
    std::shared_ptr<RepositorioRendPFMemoria<IRepositorioRendPF>> titular =
        std::make_shared<RepositorioRendPFMemoria<IRepositorioRendPF>>();
    std::shared_ptr<RepositorioRendPFMemoria<IRepositorioRendPFDependente>> dependentes =
        std::make_shared<RepositorioRendPFMemoria<IRepositorioRendPFDependente>>();
    // Ownership passes to the unique_ptr on the next line, so the raw pointer stays usable only
    // while controlador lives, which is the whole test.
    CadastroRendimentosPFExterior* cadastro = new CadastroRendimentosPFExterior(titular, dependentes);
    ControladorRendimentoPFExterior controlador{std::unique_ptr<CadastroRendimentosPFExterior>(cadastro)};
    // The declaration key every test uses. Tests that need an untouched record build a second key
    // instead.
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");

    // Gives the record of month 1 to 12 on the chosen side. Month 13 gives null, but a side with
    // no records at all raises EIndiceInvalido, as the last test shows.
    RendimentoPFExterior* Mes(int mes, bool dependente) { return cadastro->RecuperarRendimentoPFMes(id, mes, dependente); }
};

// There are seven rows. Row c gets amounts scaled by c + 1 in the totals test, so a total that
// read the wrong column would come out as the wrong multiple of 78.
const struct {
    Setter setter;
    Total total;
} Colunas[] = {
    {&RendimentoPFExterior::SetRendPF, &ControladorRendimentoPFExterior::CalcularTotalRendPF},
    {&RendimentoPFExterior::SetRendExterior, &ControladorRendimentoPFExterior::CalcularTotalRendExterior},
    {&RendimentoPFExterior::SetPrevidenciaOficial, &ControladorRendimentoPFExterior::CalcularTotalPrevidenciaOficialPF},
    {&RendimentoPFExterior::SetDeducaoDependentes, &ControladorRendimentoPFExterior::CalcularTotalDeducaoDependentesPF},
    {&RendimentoPFExterior::SetPensaoAlimenticia, &ControladorRendimentoPFExterior::CalcularTotalPensaoAlimenticiaPF},
    {&RendimentoPFExterior::SetLivroCaixa, &ControladorRendimentoPFExterior::CalcularTotalLivroCaixa},
    {&RendimentoPFExterior::SetCarneLeao, &ControladorRendimentoPFExterior::CalcularTotalCarneLeao},
};

}  // namespace

// The same checks run for both sides, so neither starts with fewer months, a nonzero total or a
// stray income flag.
TEST_F(CadastroRendimentosPFTest, DeclaracaoNovaTemDozeMesesZerados)
{
    for (bool lado : {false, true}) {
        auto meses = controlador.RecuperarRendimentosPF(id, lado);
        ASSERT_EQ(meses->Quantidade(), 12);
        EXPECT_EQ(meses->Primeiro()->GetMes(), 1);
        EXPECT_EQ(meses->Ultimo()->GetMes(), 12);
        // Obter is zero-based, so month 7 sits at index 6. This shows the month lookup and the
        // collection order agree.
        EXPECT_EQ(Mes(7, lado), meses->Obter(6));
        EXPECT_EQ(Mes(13, lado), nullptr);
        for (const auto& coluna : Colunas) EXPECT_EQ((controlador.*coluna.total)(id, lado), 0);
        EXPECT_FALSE(controlador.PossuiRendimentosPF(id, lado));
    }
    // Different collection pointers show the two sides do not share storage.
    EXPECT_NE(controlador.RecuperarRendimentosPF(id, false), controlador.RecuperarRendimentosPF(id, true));
}

// On the titular side, month m of column c holds m * (c + 1). Every dependants' month holds 1.
// Column 2 should therefore total 78 * 3 = 234 for the titular and 12 for the dependants, which
// catches a mix-up of either sides or columns.
TEST_F(CadastroRendimentosPFTest, UmTotalPorColunaECadaLadoOSeu)
{
    for (size_t c = 0; c < std::size(Colunas); ++c) {
        for (int mes = 1; mes <= 12; ++mes) {
            (Mes(mes, false)->*Colunas[c].setter)(mes * (c + 1.0));  // 78 * (c + 1) in the year
            (Mes(mes, true)->*Colunas[c].setter)(1);
        }
    }
    for (size_t c = 0; c < std::size(Colunas); ++c) {
        // Streaming c names the failing column in the message.
        EXPECT_DOUBLE_EQ((controlador.*Colunas[c].total)(id, false), 78 * (c + 1.0)) << c;
        EXPECT_DOUBLE_EQ((controlador.*Colunas[c].total)(id, true), 12) << c;
    }
}

// Twelve months of 0.005 add up to 0.06. Rounding each month to cents would give 0.12 (half up) or
// 0 (cut), so only a plain sum passes.
TEST_F(CadastroRendimentosPFTest, TotaisNaoCortamCentavos)
{
    for (int mes = 1; mes <= 12; ++mes) Mes(mes, false)->SetRendPF(0.005);
    EXPECT_NEAR(controlador.CalcularTotalRendPF(id, false), 0.06, 1e-12);
}

TEST_F(CadastroRendimentosPFTest, PossuiRendimentosPorLado)
{
    // One cent in December on the dependants' side is enough to mark that side as having income,
    // and it leaves the titular side unmarked.
    Mes(12, true)->SetCarneLeao(0.01);
    EXPECT_TRUE(controlador.PossuiRendimentosPF(id, true));
    EXPECT_FALSE(controlador.PossuiRendimentosPF(id, false));

    // Any column, negative amounts included.
    for (const auto& coluna : Colunas) {
        auto outra = std::make_shared<IdDeclaracao>("52998224725");
        RendimentoPFExterior* mes = cadastro->RecuperarRendimentoPFMes(outra, 3, false);
        (mes->*coluna.setter)(-0.5);
        EXPECT_TRUE(controlador.PossuiRendimentosPF(outra, false));
        (mes->*coluna.setter)(0);
    }
}

// Only titular month 3 yields an item; its item number is the month. The dependants' negative
// amount and their 100 (not a multiple of 106) yield nothing, and the titular's 212 is 2 × 106.
TEST_F(CadastroRendimentosPFTest, PendenciasSoDoTitular)
{
    Mes(3, false)->SetRendPF(-10);
    Mes(3, true)->SetRendPF(-10);
    Mes(5, true)->SetDeducaoDependentes(100);
    Mes(8, false)->SetDeducaoDependentes(212);
    ListaPendencias lista;
    cadastro->VerificarPendencias(id, lista);
    EXPECT_EQ(lista, (ListaPendencias{Erro("Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior", "RendPF",
                                           "Valor negativo", 3)}));
}

TEST_F(CadastroRendimentosPFTest, SalvarGravaOsMesesEOsCPFs)
{
    // Saving a side that was never recovered raises the repository's error.
    EsperarExcecao<ERepositorioXMLError>([&] { controlador.SalvarRendimentosPF(id, true); },
                                         "Repositório XML - Salvar Rendimentos PF antes de Recuperar Rendimentos PF");

    auto meses = controlador.RecuperarRendimentosPF(id, true);
    meses->GetCPFDependentes().push_back("11144477735");
    Mes(2, true)->SetLivroCaixa(50);
    controlador.SalvarRendimentosPF(id, true);
    ASSERT_EQ(dependentes->Salvo(id->IDDeclaracao()).size(), 12u);
    // Index 1 is February, since the twelve records are saved in month order.
    EXPECT_EQ(dependentes->Salvo(id->IDDeclaracao())[1].GetLivroCaixa(), 50);
    EXPECT_EQ(dependentes->CPFsSalvos(id->IDDeclaracao()), std::vector<std::string>{"11144477735"});
    EXPECT_TRUE(titular->Salvo(id->IDDeclaracao()).empty());  // the titular's side is not saved

    // Another declaration, then back: the saved side is read again.
    auto outra = std::make_shared<IdDeclaracao>("52998224725");
    EXPECT_TRUE(controlador.RecuperarRendimentosPF(outra, true)->GetCPFDependentes().empty());
    EXPECT_EQ(controlador.RecuperarRendimentosPF(id, true)->GetCPFDependentes().size(), 1u);
    // The February amount of 50 comes back along with the CPF list.
    EXPECT_DOUBLE_EQ(controlador.CalcularTotalLivroCaixa(id, true), 50);
}

TEST_F(CadastroRendimentosPFTest, LadoSemOsDozeMesesLevantaErroDeIndice)
{
    // Default-constructed records are given months 1 to 11, so only December is absent.
    std::vector<RendimentoPFExterior> onze(11);
    for (int mes = 1; mes <= 11; ++mes) onze[mes - 1].SetMes(mes);
    // Preloading the repository makes the register read these eleven records instead of creating
    // twelve.
    titular->DefinirSalvo(id->IDDeclaracao(), onze);
    // A direct lookup of the missing month returns null, but the sweeps below raise an error.
    EXPECT_EQ(Mes(12, false), nullptr);
    EXPECT_NE(Mes(11, false), nullptr);
    const std::function<void()> operacoes[] = {
        [&] { controlador.CalcularTotalRendPF(id, false); },
        [&] { controlador.CalcularTotalCarneLeao(id, false); },
        [&] { controlador.PossuiRendimentosPF(id, false); },
    };
    // Every operation that runs over all twelve months raises the same message naming month 12.
    for (const auto& operacao : operacoes)
        EsperarExcecao<EIndiceInvalido>(
            operacao, "Falta o mês 12 na ficha Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior");

    // A side without any record: month lookups raise, the sweep adds nothing.
    dependentes->DefinirSalvo(id->IDDeclaracao(), {});
    // A side with no records raises even for month 1, unlike the eleven-month side, which returned
    // null for month 12.
    EXPECT_THROW(Mes(1, true), EIndiceInvalido);
    EXPECT_THROW(controlador.CalcularTotalRendPF(id, true), EIndiceInvalido);
    auto vazia = std::make_shared<IdDeclaracao>("52998224725");
    titular->DefinirSalvo(vazia->IDDeclaracao(), {});
    ListaPendencias lista;
    // The titular side of vazia is empty. The pending check adds nothing for it instead of
    // raising.
    cadastro->VerificarPendencias(vazia, lista);
    EXPECT_TRUE(lista.empty());
}
