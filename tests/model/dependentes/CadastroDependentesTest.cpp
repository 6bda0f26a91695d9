/*
 * Tests the dependants' and alimentandos' registries as they share one payments registry, all kept
 * in memory. FamiliaTest builds one controller per list, hands out each list's keys from its own
 * counter, and records payments tied by key to a dependant or alimentando. The tests follow keys
 * through inclusion, deletion and saving, and check that deleting a person unlinks only the
 * payments of their kind. They also cover lookup by key, ordering by code, out-of-range positions
 * and pending items.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/alimentandos/ColecaoAlimentandos.h"
#include "model/alimentandos/ControladorAlimentando.h"
#include "model/declaracao/ControladorDependente.h"
#include "model/dependentes/ColecaoDependentes.h"
#include "model/pagamentos/ColecaoPagamentos.h"
#include "tests/apoio/PendenciaTeste.h"
#include "tests/apoio/RepositorioListaMemoria.h"
#include "tests/apoio/TabelasMemoria.h"

namespace {

using RepositorioDependentes = RepositorioListaMemoria<IRepositorioDependente, ColecaoDependentes>;
using RepositorioAlimentandos = RepositorioListaMemoria<IRepositorioAlimentando, ColecaoAlimentandos>;
using RepositorioPagamentos = RepositorioListaMemoria<IRepositorioPagamento, ColecaoPagamentos>;

const std::string Declarante = "11144477735";

// The dependants' and alimentandos' registries over one payments registry, as the model wires them.
class FamiliaTest : public ::testing::Test {
protected:
    // Each repository is shared with the registry that uses it, so tests can read what was saved
    // straight from it.
    std::shared_ptr<RepositorioDependentes> dependentes = std::make_shared<RepositorioDependentes>("Dependentes");
    std::shared_ptr<RepositorioAlimentandos> alimentandos = std::make_shared<RepositorioAlimentandos>("Alimentandos");
    std::shared_ptr<RepositorioPagamentos> pagamentos = std::make_shared<RepositorioPagamentos>("Pagamentos");
    // The same payments registry is given to both the dependants' and the alimentandos'
    // registries, so a deletion on either side reaches every payment.
    CadastroPagamentos cadastroPagamentos{pagamentos};
    std::unique_ptr<CadastroDependentes> novoCadastro = std::make_unique<CadastroDependentes>(dependentes, cadastroPagamentos);
    // novoCadastro must be declared before this reference and before controlador. The reference
    // binds while the pointer still holds the object, and moving the pointer into controlador
    // leaves the object where it is, so the reference stays valid. Declaring controlador first
    // would dereference an empty pointer here.
    CadastroDependentes& cadastroDependentes = *novoCadastro;  // the declaration object's way in
    ControladorDependente controlador{std::move(novoCadastro)};
    ControladorAlimentando controladorAlimentandos{std::make_unique<CadastroAlimentandos>(alimentandos, cadastroPagamentos)};
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>(Declarante);

    // A new dependant the way the sheet adds one: its key from the list's counter.
    Dependente* NovoDependente(const std::string& codigo = "11", const std::string& nome = "Maria Silva")
    {
        auto d = std::make_unique<Dependente>();
        // The key is read from the live list's counter before inclusion, as the sheet does.
        d->SetChaveBeneficiario(controlador.RecuperarDependentes(id, Ordem::Atual)->RecuperarProximoNumeroOrdem());
        d->SetCodigo(codigo);
        d->SetNome(nome);
        // The raw pointer is taken before the move, and the object stays owned by the controller.
        Dependente* ponteiro = d.get();
        controlador.IncluirDependente(id, std::move(d));
        return ponteiro;
    }

    Alimentando* NovoAlimentando(const std::string& nome)
    {
        auto a = std::make_unique<Alimentando>();
        // Alimentandos take their key from their own list's counter, separate from the dependants'
        // counter.
        a->SetChave(controladorAlimentandos.RecuperarAlimentandos(id)->RecuperarProximoNumeroOrdem());
        a->SetNome(nome);
        Alimentando* ponteiro = a.get();
        controladorAlimentandos.IncluirAlimentando(id, std::move(a));
        return ponteiro;
    }

    void NovoPagamento(const std::string& codigo, int32_t chave)
    {
        // Every payment is 100 and is bound by key to a dependant or alimentando; the code decides
        // which, as the deletion tests show.
        auto p = std::make_unique<Pagamento>(Declarante);
        p->SetCodigo(codigo);
        p->SetValorPago(100);
        p->SetChaveDependente(chave);
        cadastroPagamentos.Incluir(id, std::move(p));
    }

    // Code and key of every payment, in document order, as saved and as cached.
    std::vector<std::pair<std::string, int32_t>> PagamentosSalvos()
    {
        std::vector<std::pair<std::string, int32_t>> r;
        // Reads the repository's saved copy, which stays empty until something saves.
        for (const Pagamento& p : pagamentos->Salvo(Declarante)) r.emplace_back(p.GetCodigo(), p.GetChaveDependente());
        return r;
    }
    std::vector<std::pair<std::string, int32_t>> PagamentosEmCache()
    {
        std::vector<std::pair<std::string, int32_t>> r;
        // Walks the registry's cached list in document order, which can hold changes not yet
        // saved.
        CadastroPagamentos::Percorrer(*cadastroPagamentos.Recuperar(id, Ordem::Documento),
                                      [&](Pagamento* p) { r.emplace_back(p->GetCodigo(), p->GetChaveDependente()); });
        return r;
    }

    std::vector<int32_t> ChavesDependentes()
    {
        std::vector<int32_t> chaves;
        CadastroDependentes::Percorrer(*controlador.RecuperarDependentes(id, Ordem::Atual),
                                       [&](Dependente* d) { chaves.push_back(d->GetChaveBeneficiario()); });
        return chaves;
    }
};

}  // namespace

TEST_F(FamiliaTest, DeducaoPorDependente)
{
    EXPECT_EQ(controlador.CalcularDeducaoDependentes(id), 0);
    NovoDependente();
    NovoDependente();
    NovoDependente();
    // 3,816.00 for three dependants is 1,272.00 each.
    EXPECT_DOUBLE_EQ(controlador.CalcularDeducaoDependentes(id), 3816.00);
}

TEST_F(FamiliaTest, ChavesNuncaSaoReaproveitadas)
{
    NovoDependente();
    NovoDependente();
    Dependente* terceiro = NovoDependente();
    EXPECT_EQ(ChavesDependentes(), (std::vector<int32_t>{1, 2, 3}));
    // Deleting key 3 does not free it: the counter already stands at 3, so the next key is 4.
    controlador.ExcluirDependente(id, terceiro);
    NovoDependente();
    EXPECT_EQ(ChavesDependentes(), (std::vector<int32_t>{1, 2, 4}));

    // The counter is saved with the list and comes back when the list is read again.
    controlador.SalvarDependentes(id);
    // The saved counter is the last key handed out, 4, not the count of dependants, which is 3.
    EXPECT_EQ(dependentes->ContadorSalvo(Declarante), 4);
    auto outra = std::make_shared<IdDeclaracao>("52998224725");
    // Another declaration's list starts at 0, because counters are kept per declaration.
    EXPECT_EQ(controlador.RecuperarDependentes(outra, Ordem::Atual)->GetUltimoNroOrdem(), 0);
    // Reading again gives 5, one past the saved 4.
    EXPECT_EQ(controlador.RecuperarDependentes(id, Ordem::Atual)->RecuperarProximoNumeroOrdem(), 5);
}

TEST_F(FamiliaTest, ExcluirDependenteDesligaSoAsInstrucoesDele)
{
    NovoDependente();
    Dependente* segundo = NovoDependente();
    // Key 2 gets codes 03, 04, 04, 05 and 12, and key 1 gets one 03.
    NovoPagamento("03", 2);
    NovoPagamento("04", 2);
    NovoPagamento("04", 2);
    NovoPagamento("03", 1);
    NovoPagamento("05", 2);  // an alimentando's education with the same number
    NovoPagamento("12", 2);
    // Only codes 03 and 04 with key 2 drop to 0. The 03 of key 1 and codes 05 and 12 keep their
    // keys.
    controlador.ExcluirDependente(id, segundo);

    const std::vector<std::pair<std::string, int32_t>> esperados = {{"03", 0}, {"04", 0}, {"04", 0}, {"03", 1}, {"05", 2}, {"12", 2}};
    EXPECT_EQ(PagamentosEmCache(), esperados);
    EXPECT_EQ(PagamentosSalvos(), esperados);  // the payments were saved
    EXPECT_EQ(ChavesDependentes(), (std::vector<int32_t>{1}));
    EXPECT_TRUE(dependentes->Salvo(Declarante).empty());  // the dependants are saved by their sheet
}

TEST_F(FamiliaTest, ExcluirAlimentandoDesligaSoAsInstrucoesDele)
{
    Alimentando* primeiro = NovoAlimentando("Ana Souza");
    NovoAlimentando("Rui Souza");
    // Key 1 gets 05, 06 and 03, and key 2 gets 06.
    NovoPagamento("05", 1);
    NovoPagamento("06", 1);
    NovoPagamento("06", 2);
    NovoPagamento("03", 1);
    // Codes 05 and 06 with key 1 drop to 0. The 06 of key 2 and the 03 of key 1, a dependant's
    // code, keep theirs.
    controladorAlimentandos.ExcluirAlimentando(id, primeiro);
    EXPECT_EQ(PagamentosSalvos(), (std::vector<std::pair<std::string, int32_t>>{{"05", 0}, {"06", 0}, {"06", 2}, {"03", 1}}));
    auto lista = controladorAlimentandos.RecuperarAlimentandos(id);
    ASSERT_EQ(lista->Quantidade(), 1);
    EXPECT_EQ(lista->Primeiro()->GetNome(), "Rui Souza");
    // The last key handed out stays 2 after key 1 is deleted.
    EXPECT_EQ(lista->GetUltimoNroOrdem(), 2);
}

TEST_F(FamiliaTest, ExcluirNenhumNaoFazNada)
{
    NovoDependente();
    NovoPagamento("03", 0);
    // No key 7 exists, so both lookups give null and each deletion receives null. The list keeps
    // key 1, and no payment is saved.
    controlador.ExcluirDependente(id, controlador.RecuperarDependentePorChave(id, 7));
    controladorAlimentandos.ExcluirAlimentando(id, controladorAlimentandos.RecuperarAlimentandoPorChave(id, 7));
    EXPECT_EQ(ChavesDependentes(), (std::vector<int32_t>{1}));
    EXPECT_TRUE(pagamentos->Salvo(Declarante).empty());
}

TEST_F(FamiliaTest, RecuperarPorChave)
{
    EXPECT_EQ(controlador.RecuperarDependentePorChave(id, 1), nullptr);
    Dependente* primeiro = NovoDependente("21", "Ana Souza");
    Dependente* segundo = NovoDependente("11", "Rui Souza");
    EXPECT_EQ(controlador.RecuperarDependentePorChave(id, 2), segundo);
    EXPECT_EQ(controlador.RecuperarDependentePorChave(id, 1), primeiro);
    EXPECT_EQ(controlador.RecuperarDependentePorChave(id, 3), nullptr);
    // Key 0, the value an unlinked payment carries, never matches a dependant.
    EXPECT_EQ(controlador.RecuperarDependentePorChave(id, 0), nullptr);

    // Two with the same key (not taken from the counter): the first in stored order.
    controlador.RecuperarDependentes(id, Ordem::Codigo);
    segundo->SetChaveBeneficiario(1);
    EXPECT_EQ(controlador.RecuperarDependentePorChave(id, 1), primeiro);

    EXPECT_EQ(controladorAlimentandos.RecuperarAlimentandoPorChave(id, 1), nullptr);
    Alimentando* ana = NovoAlimentando("Ana Souza");
    Alimentando* rui = NovoAlimentando("Rui Souza");
    EXPECT_EQ(controladorAlimentandos.RecuperarAlimentandoPorChave(id, 2), rui);
    EXPECT_EQ(controladorAlimentandos.RecuperarAlimentandoPorChave(id, 1), ana);
    EXPECT_EQ(controladorAlimentandos.RecuperarAlimentandoPorChave(id, 5), nullptr);
}

TEST_F(FamiliaTest, OrdemPorCodigoNumerico)
{
    NovoDependente("10");
    NovoDependente("2");
    NovoDependente("03");
    NovoDependente("x");
    std::vector<std::string> codigos;
    CadastroDependentes::Percorrer(*controlador.RecuperarDependentes(id, Ordem::Codigo),
                                   [&](Dependente* d) { codigos.push_back(d->GetCodigo()); });
    // Codes compare as numbers, so 2 < 03 < 10, and a code that is not a number sorts before them
    // all.
    EXPECT_EQ(codigos, (std::vector<std::string>{"x", "2", "03", "10"}));
}

TEST_F(FamiliaTest, PosicoesForaDaListaLevantamIndiceInvalido)
{
    // lista is fetched while empty and kept. The dependant added later shows up in it, so Primeiro
    // stops throwing.
    auto lista = controlador.RecuperarDependentes(id, Ordem::Documento);
    auto vazia = controladorAlimentandos.RecuperarAlimentandos(id);
    EXPECT_THROW(lista->Primeiro(), EIndiceInvalido);
    EXPECT_THROW(lista->Ultimo(), EIndiceInvalido);
    EXPECT_THROW(lista->Obter(0), EIndiceInvalido);
    EXPECT_THROW(vazia->Primeiro(), EIndiceInvalido);
    EXPECT_THROW(vazia->Obter(-1), EIndiceInvalido);
    NovoDependente();
    // With one item, position 1 is past the end and the first item has no next.
    EXPECT_THROW(lista->Obter(1), EIndiceInvalido);
    EXPECT_EQ(lista->Proximo(lista->Primeiro()), nullptr);
}

TEST_F(FamiliaTest, VarreduraDosDependentes)
{
    TabelasMemoria tabelas;
    // Only code 11 is in the table, so code 99 is rejected.
    tabelas.Linhas(TDefRepositorios::Dependencias, {{"11", "Filho"}});
    ListaPendencias lista;
    cadastroDependentes.VerificarPendencias(id, lista);
    EXPECT_TRUE(lista.empty());

    // Only the second dependant has no birth date, so only it raises the date error.
    NovoDependente("99", "Ana Souza")->SetDataNascimento(36000);
    NovoDependente("11", "Rui Souza");
    controlador.RecuperarDependentes(id, Ordem::Codigo);
    // The same list is passed again; the first check left nothing in it.
    cadastroDependentes.VerificarPendencias(id, lista);
    // The last value is 1 for Ana and 2 for Rui, their keys and the order they were added, not
    // their places in code order.
    EXPECT_EQ(lista, (ListaPendencias{Erro("Dependentes", "Código do Dependente", "Código de dependente em branco ou inválido", 1),
                                      Erro("Dependentes", "Data de Nascimento", "Data deve ser informada", 2)}));
}
