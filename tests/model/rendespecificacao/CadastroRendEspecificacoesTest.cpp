/*
 * Tests the controller and registry for income specification lines, keyed per declaration and per
 * named list, over an in-memory repository. Each test goes through ControladorRendEspecificacao.
 * Retrieval loads one list into a cache, include, update and delete edit that cached list, and
 * save writes it; the fixture's Adicionar follows that order. The tests fix several rules. Keys
 * come from a per-list counter that survives deletions and reloads. A lookup by key returns the
 * first match. Only one list is cached at a time. Edits to a list outside the cache throw
 * ERepositorioXMLError.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/rendespecificacao/ControladorRendEspecificacao.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/apoio/RepositorioRendEspecificacaoMemoria.h"

namespace {

const std::string AplicFin = RendEspecificacao::RendAplicFin;
const std::string Outros = RendEspecificacao::RendOutros;

// Collects line names in iterator order by reading indices 0 to Quantidade()-1.
std::vector<std::string> Nomes(const IIteratorRendEspecificacoes& linhas)
{
    std::vector<std::string> nomes;
    for (int i = 0; i < linhas.Quantidade(); ++i) nomes.push_back(linhas.Obter(i)->GetNome());
    return nomes;
}

class CadastroRendEspecificacoesTest : public ::testing::Test {
protected:
    std::shared_ptr<RepositorioRendEspecificacaoMemoria> repositorio = std::make_shared<RepositorioRendEspecificacaoMemoria>();
    // The controller owns the registry, which shares the repository with the fixture so tests can
    // inspect what was saved; the second constructor argument is null.
    ControladorRendEspecificacao controlador{std::make_unique<CadastroRendEspecificacoes>(repositorio), nullptr};
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");

    // Adds a line the way the sheets do: key from the retrieved list, include, save.
    int32_t Adicionar(const std::string& lista, const std::string& nome, double valor)
    {
        // Retrieval loads the list into the controller's cache and supplies the next key; the
        // include and save below act on that cached list.
        auto linhas = controlador.RecuperarRendEspecificacoes(id, lista);
        auto linha = std::make_unique<RendEspecificacao>();
        linha->SetChave(linhas->RecuperarProximoNumeroOrdem());
        linha->SetNome(nome);
        linha->SetValor(valor);
        // The key is read before the move, because linha is empty afterwards.
        const int32_t chave = linha->GetChave();
        controlador.IncluirRendEspecificacao(id, std::move(linha), lista);
        controlador.SalvarRendEspecificacoes(id, lista);
        return chave;
    }
};

}  // namespace

TEST_F(CadastroRendEspecificacoesTest, ListaNovaVazia)
{
    // Every named list starts empty with counter 0, and a key lookup on it returns nullptr instead
    // of throwing.
    for (const char* lista : RendEspecificacao::Listas) {
        auto linhas = controlador.RecuperarRendEspecificacoes(id, lista);
        EXPECT_EQ(linhas->Quantidade(), 0) << lista;
        EXPECT_EQ(linhas->GetUltimoNroOrdem(), 0) << lista;
        EXPECT_EQ(controlador.RecuperarRendEspecificacaoPorChave(id, lista, 1), nullptr) << lista;
    }
}

TEST_F(CadastroRendEspecificacoesTest, ChaveExcluidaNaoVolta)
{
    // Keys come out as 1, 2, 3 from the counter.
    EXPECT_EQ(Adicionar(AplicFin, "Banco A", 10), 1);
    EXPECT_EQ(Adicionar(AplicFin, "Banco B", 20), 2);
    EXPECT_EQ(Adicionar(AplicFin, "Banco C", 30), 3);

    RendEspecificacao* terceira = controlador.RecuperarRendEspecificacaoPorChave(id, AplicFin, 3);
    ASSERT_NE(terceira, nullptr);
    controlador.ExcluirRendEspecificacao(id, terceira, AplicFin);
    controlador.SalvarRendEspecificacoes(id, AplicFin);
    // After key 3 is deleted, the repository still records 3 as the last number, so the counter is
    // saved rather than derived from the remaining lines.
    EXPECT_EQ(repositorio->UltimoSalvo(id->IDDeclaracao(), AplicFin), 3);

    // The counter survives a reload of the list.
    controlador.RecuperarRendEspecificacoes(id, Outros);
    // Loading Outros evicted AplicFin, so Adicionar reloads it from the repository; the new key 4
    // follows the saved counter, not the highest remaining key 2.
    EXPECT_EQ(Adicionar(AplicFin, "Banco D", 40), 4);
    EXPECT_EQ(Nomes(*controlador.RecuperarRendEspecificacoes(id, AplicFin)),
              (std::vector<std::string>{"Banco A", "Banco B", "Banco D"}));
}

TEST_F(CadastroRendEspecificacoesTest, AlterarPorChave)
{
    Adicionar(Outros, "Prêmio", 10);
    Adicionar(Outros, "Herança", 20);
    RendEspecificacao* linha = controlador.RecuperarRendEspecificacaoPorChave(id, Outros, 2);
    ASSERT_NE(linha, nullptr);
    linha->SetValor(25);
    controlador.AtualizarRendEspecificacao(id, linha, Outros);
    controlador.SalvarRendEspecificacoes(id, Outros);
    // Both lines are saved in order, so index 1 is key 2 with its new value; an unknown key 9
    // gives nullptr.
    ASSERT_EQ(repositorio->Salvo(id->IDDeclaracao(), Outros).size(), 2u);
    EXPECT_EQ(repositorio->Salvo(id->IDDeclaracao(), Outros)[1].GetValor(), 25);
    EXPECT_EQ(controlador.RecuperarRendEspecificacaoPorChave(id, Outros, 9), nullptr);
}

TEST_F(CadastroRendEspecificacoesTest, ChaveRepetidaDevolveAPrimeira)
{
    // Lines with keys 4, 7 and 7 are placed straight into the repository, with no last order
    // number saved.
    std::vector<RendEspecificacao> linhas(3);
    const char* nomes[] = {"a", "b", "c"};
    const int32_t chaves[] = {4, 7, 7};
    for (int i = 0; i < 3; ++i) {
        linhas[i].SetNome(nomes[i]);
        linhas[i].SetChave(chaves[i]);
    }
    repositorio->DefinirSalvo(id->IDDeclaracao(), Outros, linhas);
    // Key 7 matches "b" before "c".
    EXPECT_EQ(controlador.RecuperarRendEspecificacaoPorChave(id, Outros, 7)->GetNome(), "b");
    EXPECT_EQ(controlador.RecuperarRendEspecificacaoPorChave(id, Outros, 4)->GetNome(), "a");

    // A document without its last order number: new keys pass the existing ones.
    EXPECT_EQ(Adicionar(Outros, "d", 1), 8);
}

TEST_F(CadastroRendEspecificacoesTest, UmaListaEmCacheDeCadaVez)
{
    Adicionar(AplicFin, "Banco A", 10);
    Adicionar(AplicFin, "Banco B", 20);
    Adicionar(Outros, "Prêmio", 5);

    auto iterador = controlador.RecuperarRendEspecificacoes(id, AplicFin);
    // The deletion shows through the iterator at once, before any save.
    controlador.ExcluirRendEspecificacao(id, iterador->Primeiro(), AplicFin);
    EXPECT_EQ(Nomes(*iterador), std::vector<std::string>{"Banco B"});

    // Another list replaces the cache: the unsaved deletion is lost and the same iterator shows it.
    EXPECT_EQ(controlador.RecuperarRendEspecificacoes(id, Outros), iterador);
    EXPECT_EQ(Nomes(*iterador), std::vector<std::string>{"Prêmio"});
    EXPECT_EQ(Nomes(*controlador.RecuperarRendEspecificacoes(id, AplicFin)),
              (std::vector<std::string>{"Banco A", "Banco B"}));
}

TEST_F(CadastroRendEspecificacoesTest, ListaForaDoCacheRecusada)
{
    Adicionar(AplicFin, "Banco A", 10);
    RendEspecificacao* linha = controlador.RecuperarRendEspecificacaoPorChave(id, AplicFin, 1);
    // From here the cache holds Outros, so the earlier AplicFin pointer refers to a list that is
    // no longer cached.
    controlador.RecuperarRendEspecificacoes(id, Outros);
    auto outra = std::make_shared<IdDeclaracao>("52998224725");
    const struct {
        std::function<void()> operacao;
        const char* mensagem;
    } casos[] = {
        {[&] { controlador.ExcluirRendEspecificacao(id, linha, AplicFin); },
         "Repositório XML - Excluir RendEspecificacoes antes de Recuperar RendEspecificacoes"},
        {[&] { controlador.AtualizarRendEspecificacao(id, linha, AplicFin); },
         "Repositório XML - Atualizar RendEspecificacoes antes de Recuperar RendEspecificacoes"},
        {[&] { controlador.SalvarRendEspecificacoes(outra, Outros); },
         "Repositório XML - Salvar RendEspecificacoes antes de Recuperar RendEspecificacoes"},
    };
    // Each operation must throw ERepositorioXMLError with exactly its message. Delete and update
    // name AplicFin while Outros is cached, and save names Outros under another declaration, so
    // the cache is matched by declaration as well as by list name.
    for (const auto& caso : casos) EsperarExcecao<ERepositorioXMLError>(caso.operacao, caso.mensagem);
}
