/*
 * Tests the asset controller over an in-memory repository. The cases cover sort modes, the live
 * iterator shared per declaration, saving in document order, switching between declarations, the
 * errors for changing a declaration never recovered, and the totals. The fixture builds the
 * repository, a controller wrapping a CadastroBens over it, and one declaration id. The repository
 * counts its loads and keeps what was saved per declaration, which the tests inspect directly.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/bens/ColecaoBens.h"
#include "model/bens/ControladorBens.h"
#include "tests/apoio/RepositorioListaMemoria.h"

namespace {

using RepositorioBens = RepositorioListaMemoria<IRepositorioBem, ColecaoBens>;

// Every asset gets a non-empty description built from its code, and both values default to zero.
std::unique_ptr<Bem> NovoBem(const std::string& codigo, double anterior = 0, double atual = 0)
{
    auto bem = std::make_unique<Bem>();
    bem->SetCodigo(codigo);
    bem->SetDiscriminacao("Bem " + codigo);
    bem->SetValorAnoAnterior(anterior);
    bem->SetValorAnoAtual(atual);
    return bem;
}

// Collects the codes in the iterator's current order.
std::vector<std::string> Codigos(const IIteratorBem& iterador)
{
    std::vector<std::string> codigos;
    CadastroBens::Percorrer(iterador, [&](Bem* bem) { codigos.push_back(bem->GetCodigo()); });
    return codigos;
}

class CadastroBensTest : public ::testing::Test {
protected:
    // Declared before controlador, since members are initialised in declaration order and
    // controlador's initialiser uses repositorio.
    std::shared_ptr<RepositorioBens> repositorio = std::make_shared<RepositorioBens>("Bens");
    ControladorBens controlador{std::make_unique<CadastroBens>(repositorio)};
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");

    void Incluir(const std::vector<std::string>& codigos)
    {
        for (const auto& codigo : codigos) controlador.IncluirBem(id, NovoBem(codigo));
    }
};

}  // namespace

// Code order puts "x" before "3" before "21", so codes are not compared as plain text, which would
// give "21", "3", "x". Ordem::Atual keeps the present order.
TEST_F(CadastroBensTest, ModosDeOrdenacao)
{
    Incluir({"21", "3", "x"});
    auto iterador = controlador.RecuperarBens(id, Ordem::Codigo);
    EXPECT_EQ(Codigos(*iterador), (std::vector<std::string>{"x", "3", "21"}));

    // Keeping the current mode sorts an inserted asset into place.
    controlador.IncluirBem(id, NovoBem("5"));
    EXPECT_EQ(Codigos(*iterador), (std::vector<std::string>{"x", "3", "5", "21"}));
    controlador.OrdenarBens(id, Ordem::Atual);
    EXPECT_EQ(Codigos(*iterador), (std::vector<std::string>{"x", "3", "5", "21"}));

    // Document order: insertion order, whatever the sort was.
    controlador.OrdenarBens(id, Ordem::Documento);
    EXPECT_EQ(Codigos(*iterador), (std::vector<std::string>{"21", "3", "x", "5"}));

    // Another mode is only remembered: the list keeps its order.
    controlador.OrdenarBens(id, 7);
    EXPECT_EQ(Codigos(*iterador), (std::vector<std::string>{"21", "3", "x", "5"}));
}

// The iterator is live: its count follows inclusions and deletions, and a second RecuperarBens for
// the same declaration returns the same object. The repository is loaded only once.
TEST_F(CadastroBensTest, IteradorEhUmaVisaoViva)
{
    auto iterador = controlador.RecuperarBens(id, Ordem::Documento);
    EXPECT_EQ(iterador->Quantidade(), 0);
    Incluir({"11", "12"});
    EXPECT_EQ(iterador->Quantidade(), 2);
    EXPECT_EQ(controlador.RecuperarBens(id, Ordem::Atual), iterador);  // the same iterator
    controlador.ExcluirBem(id, iterador->Primeiro());
    EXPECT_EQ(Codigos(*iterador), (std::vector<std::string>{"12"}));
    EXPECT_EQ(repositorio->Carregamentos(), 1);  // the same declaration is read once
}

// Saving writes insertion order ("21" then "3"), even though the list was sorted by code, where
// "3" comes first.
TEST_F(CadastroBensTest, SalvarGravaNaOrdemDoDocumento)
{
    Incluir({"21", "3"});
    controlador.RecuperarBens(id, Ordem::Codigo);
    controlador.SalvarBens(id);
    const auto& salvo = repositorio->Salvo(id->IDDeclaracao());
    ASSERT_EQ(salvo.size(), 2u);
    EXPECT_EQ(salvo[0].GetCodigo(), "21");
    EXPECT_EQ(salvo[1].GetCodigo(), "3");
}

// The first declaration was saved before the cache moved to the other one, and coming back to it
// returns that saved asset.
TEST_F(CadastroBensTest, CadaDeclaracaoTemSuaLista)
{
    auto outra = std::make_shared<IdDeclaracao>("52998224725");
    Incluir({"11"});
    controlador.SalvarBens(id);
    controlador.IncluirBem(outra, NovoBem("12"));  // the cache now holds the other declaration
    EXPECT_EQ(Codigos(*controlador.RecuperarBens(outra, Ordem::Atual)), (std::vector<std::string>{"12"}));

    // A key object with the same identifier is the same declaration.
    auto mesma = std::make_shared<IdDeclaracao>("11144477735");
    EXPECT_EQ(Codigos(*controlador.RecuperarBens(mesma, Ordem::Atual)), (std::vector<std::string>{"11"}));
}

// "outra" was never recovered, so each change through it must raise ERepositorioXMLError with
// exactly this text. A call that does not raise is recorded as a failure.
TEST_F(CadastroBensTest, AlterarSemRecuperarLevantaErroDoRepositorio)
{
    auto outra = std::make_shared<IdDeclaracao>("52998224725");
    Incluir({"11"});
    Bem* bem = controlador.RecuperarBens(id, Ordem::Atual)->Primeiro();
    const struct {
        std::function<void()> operacao;
        const char* mensagem;
    } casos[] = {
        {[&] { controlador.ExcluirBem(outra, bem); }, "Repositório XML - Excluir Bens antes de Recuperar Bens"},
        {[&] { controlador.AtualizarBem(outra, bem); }, "Repositório XML - Atualizar Bens antes de Recuperar Bens"},
        {[&] { controlador.SalvarBens(outra); }, "Repositório XML - Salvar Bens antes de Recuperar Bens"},
    };
    for (const auto& caso : casos) {
        try {
            caso.operacao();
            ADD_FAILURE() << "sem exceção: " << caso.mensagem;
        } catch (const ERepositorioXMLError& e) {
            EXPECT_STREQ(e.what(), caso.mensagem);
        }
    }
    // The failed operations left the first declaration's asset in place.
    EXPECT_EQ(controlador.RecuperarBens(id, Ordem::Atual)->Quantidade(), 1);  // nothing was freed
}

// An empty declaration totals zero. The previous-year sum is compared within a few ULPs, while the
// current-year sum is compared exactly against the same double addition.
TEST_F(CadastroBensTest, Totais)
{
    EXPECT_EQ(controlador.CalcularTotalBensAnoAnterior(id), 0);
    EXPECT_EQ(controlador.CalcularTotalBensAnoAtual(id), 0);
    controlador.IncluirBem(id, NovoBem("11", 1000.10, 0.1));
    controlador.IncluirBem(id, NovoBem("12", 0.2, 2500));
    EXPECT_DOUBLE_EQ(controlador.CalcularTotalBensAnoAnterior(id), 1000.30);
    EXPECT_EQ(controlador.CalcularTotalBensAnoAtual(id), 0.1 + 2500);  // plain sum, no rounding
}
