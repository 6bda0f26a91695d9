#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "forms/comum/TListaRegistros.h"
#include "model/bens/ColecaoBens.h"
#include "model/bens/IRepositorioBem.h"
#include "model/comum/PercursoLista.h"
#include "model/dependentes/ColecaoDependentes.h"
#include "model/dependentes/IRepositorioDependente.h"
#include "tests/apoio/RepositorioListaMemoria.h"

namespace {

using RepositorioBens = RepositorioListaMemoria<IRepositorioBem, ColecaoBens>;
using RepositorioDependentes = RepositorioListaMemoria<IRepositorioDependente, ColecaoDependentes>;

// A list of assets; a new asset joins the list at once, or is held until it is filled as the
// assets sheet does (retido).
struct ListaBens {
    explicit ListaBens(const std::vector<std::string>& codigos, bool retido = false)
        : lista({
              .Criar = [] { return std::make_unique<Bem>(); },
              .Incluir = [this](std::unique_ptr<Bem> bem) { repositorio->Incluir(id, std::move(bem)); },
              .Excluir = [this](Bem* bem) { repositorio->Excluir(id, bem); },
              .Salvar = [this] { ++gravacoes; repositorio->Salvar(id); },
              .EmBranco = [](const Bem& bem) { return bem.GetCodigo().empty(); },
              .Atualizar = [this](Bem* bem) { atualizados.push_back(bem->GetCodigo()); },
              .NovoRetido = retido,
              .NumerarRetido = retido,
          })
    {
        repositorio->Recuperar(id, Ordem::Atual);
        for (const std::string& codigo : codigos) {
            auto bem = std::make_unique<Bem>();
            bem->SetCodigo(codigo);
            repositorio->Incluir(id, std::move(bem));
        }
        repositorio->Salvar(id);
        lista.Carregar(repositorio->Recuperar(id, Ordem::Atual));
    }

    std::vector<std::string> Codigos() const
    {
        std::vector<std::string> codigos;
        PercorrerLista(lista.Lista(), [&](Bem* bem) { codigos.push_back(bem->GetCodigo()); });
        return codigos;
    }
    std::string Atual() const { return lista.Atual() ? lista.Atual()->GetCodigo() : "(nenhum)"; }
    void Preencher(const std::string& codigo) { lista.Atual()->SetCodigo(codigo); }

    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");
    std::shared_ptr<RepositorioBens> repositorio = std::make_shared<RepositorioBens>("Bens");
    int gravacoes = 0;
    std::vector<std::string> atualizados;  // records marked changed in the store
    TListaRegistros<IIteratorBem> lista;
};

struct Cenario {
    const char* nome;
    std::vector<std::string> inicial;
    std::function<void(ListaBens&)> passos;
    std::vector<std::string> final;  // the list after leaving the sheet
    std::string atual;               // the record shown before leaving
    int numero;                      // its number ("Dados do Bem de n° ")
    // Where a held new record makes a difference: it is not in the list to be sorted or searched.
    const char* atualRetido = nullptr;
    int numeroRetido = 0;
};

TEST(TListaRegistros, CenariosDeUmaFichaDeBens)
{
    const Cenario cenarios[] = {
        {"insert and leave", {}, [](ListaBens& l) { l.lista.Inserir(); }, {}, "", 1},
        {"insert, search item 1, leave: item 1 kept", {"11", "12"},
         [](ListaBens& l) {
             l.lista.Inserir();
             l.lista.IrPara(0);
         },
         {"11", "12"}, "11", 1},
        {"insert, re-sort by code (blank first), leave", {"21", "11"},
         [](ListaBens& l) {
             l.lista.Inserir();
             l.repositorio->Ordenar(l.id, Ordem::Codigo);  // the blank sorts first
             l.lista.IrPara(2);
         },
         {"11", "21"}, "21", 3, "", 3},
        {"two inserts make one blank", {"11"},
         [](ListaBens& l) {
             l.lista.Inserir();
             l.lista.Inserir();
         },
         {"11"}, "", 2},
        {"a filled new record stays and the next insert starts another", {"11"},
         [](ListaBens& l) {
             l.lista.Inserir();
             l.Preencher("41");
             l.lista.Inserir();
         },
         {"11", "41"}, "", 3},
        {"previous on a blank drops it", {"11", "12"},
         [](ListaBens& l) {
             l.lista.Inserir();
             l.lista.Anterior();
         },
         {"11", "12"}, "12", 2},
        {"first on a blank drops it", {"11", "12"},
         [](ListaBens& l) {
             l.lista.Inserir();
             l.lista.Primeiro();
         },
         {"11", "12"}, "11", 1},
        {"last keeps a blank on screen", {"11"},
         [](ListaBens& l) {
             l.lista.Inserir();
             l.lista.Ultimo();
         },
         {"11"}, "", 2},
        {"previous on the first record stays", {"11", "12"}, [](ListaBens& l) { l.lista.Anterior(); }, {"11", "12"},
         "11", 1},
        {"next past the end stays", {"11"}, [](ListaBens& l) { l.lista.Proximo(); }, {"11"}, "11", 1},
        {"delete the only record starts a blank", {"11"}, [](ListaBens& l) { l.lista.Excluir(); }, {}, "", 1},
        {"delete shows the next record, else the previous", {"11", "12", "13"},
         [](ListaBens& l) {
             l.lista.IrPara(1);
             l.lista.Excluir();
             EXPECT_EQ(l.Atual(), "13");
             l.lista.Excluir();
         },
         {"11"}, "11", 1},
        {"deleting the blank forgets it", {"11"},
         [](ListaBens& l) {
             l.lista.Inserir();
             l.lista.Excluir();
         },
         {"11"}, "11", 1},
        {"search item beyond the count changes nothing", {"11", "12"},
         [](ListaBens& l) {
             l.lista.IrPara(5);
             l.lista.IrPara(-1);
         },
         {"11", "12"}, "11", 1},
        {"search by code", {"11", "12"}, [](ListaBens& l) { l.lista.Localizar("12"); }, {"11", "12"}, "12", 2},
        {"pending position past the end goes to the last", {"11", "12"},
         [](ListaBens& l) { l.lista.IrParaNumero(9); }, {"11", "12"}, "12", 2},
        {"pending position 2", {"11", "12", "13"}, [](ListaBens& l) { l.lista.IrParaNumero(2); },
         {"11", "12", "13"}, "12", 2},
        {"pending on an empty list starts a blank", {}, [](ListaBens& l) { l.lista.IrParaNumero(3); }, {}, "", 1},
    };
    for (const bool retido : {false, true})
        for (const Cenario& c : cenarios) {
            const std::string nome = std::string(c.nome) + (retido ? " (held)" : "");
            ListaBens l(c.inicial, retido);
            c.passos(l);
            const bool outro = retido && c.atualRetido;
            EXPECT_EQ(l.Atual(), outro ? c.atualRetido : c.atual) << nome;
            EXPECT_EQ(l.lista.Numero(), outro ? c.numeroRetido : c.numero) << nome;
            l.lista.Finalizar();
            EXPECT_EQ(l.Codigos(), c.final) << nome;
            l.lista.Carregar(l.repositorio->Recuperar(l.id, Ordem::Atual));
            EXPECT_EQ(l.Codigos(), c.final) << nome << " (saved)";
        }
}

// A held new asset joins the list when the sheet marks it changed once it has data, or when the
// sheet is left with it filled; only records of the list are marked changed in the store.
TEST(TListaRegistros, BemRetidoEntraAoSerAtualizadoOuAoSairDaFicha)
{
    ListaBens l({"11"}, true);
    l.lista.Inserir();
    EXPECT_FALSE(l.lista.Atualizar());
    EXPECT_TRUE(l.atualizados.empty());
    EXPECT_EQ(l.Codigos(), std::vector<std::string>{"11"});
    l.Preencher("41");
    EXPECT_TRUE(l.lista.Atualizar());
    EXPECT_EQ(l.atualizados, std::vector<std::string>{"41"});
    EXPECT_EQ(l.Codigos(), (std::vector<std::string>{"11", "41"}));
    EXPECT_EQ(l.lista.Numero(), 2);

    // Filled but never confirmed: leaving the sheet keeps it and saves.
    l.lista.Inserir();
    EXPECT_EQ(l.lista.Numero(), 3);
    l.Preencher("42");
    const int gravacoes = l.gravacoes;
    l.lista.Finalizar();
    EXPECT_EQ(l.gravacoes, gravacoes + 1);
    l.lista.Carregar(l.repositorio->Recuperar(l.id, Ordem::Atual));
    EXPECT_EQ(l.Codigos(), (std::vector<std::string>{"11", "41", "42"}));
}

// Held back (a field's step, nested or not), a filled new record joins nothing until the last
// hold ends; taken back to blank meanwhile, it stays held.
TEST(TListaRegistros, BemRetidoNaoEntraDuranteUmPasso)
{
    ListaBens l({"11"}, true);
    l.lista.Inserir();
    l.lista.Reter(true);
    l.Preencher("41");
    l.lista.Reter(true);
    l.lista.Reter(false);
    EXPECT_FALSE(l.lista.Atualizar());
    EXPECT_FALSE(l.lista.Confirmar());
    l.Preencher("");
    l.lista.Reter(false);
    EXPECT_FALSE(l.lista.Confirmar());
    EXPECT_EQ(l.Codigos(), std::vector<std::string>{"11"});
    EXPECT_TRUE(l.lista.EhNovo());
    l.Preencher("41");
    EXPECT_TRUE(l.lista.Confirmar());
    EXPECT_EQ(l.Codigos(), (std::vector<std::string>{"11", "41"}));
}

TEST(TListaRegistros, SaveMakesAFilledNewRecordAnOrdinaryOne)
{
    ListaBens l({"11"});
    l.lista.Inserir();
    l.Preencher("41");
    l.lista.Salvar();
    l.Preencher("");  // emptied later: a real record, not the sheet's untouched new one
    l.lista.Primeiro();
    l.lista.Finalizar();
    EXPECT_EQ(l.Codigos(), (std::vector<std::string>{"11", ""}));
}

// The purge of a side switch: every blank record goes, wherever it stands; the current one
// stays when it has data, else the first record left is shown.
TEST(TListaRegistros, ExcluirEmBrancoTiraTodosOsVazios)
{
    const struct {
        std::vector<std::string> inicial;
        int atual;  // position shown before the purge
        std::vector<std::string> final;
        std::string mostrado;
    } casos[] = {
        {{"", "11", "", "12", ""}, 1, {"11", "12"}, "11"},
        {{"", "11", "", "12", ""}, 2, {"11", "12"}, "11"},
        {{"", ""}, 0, {}, "(nenhum)"},
        {{"11"}, 0, {"11"}, "11"},
    };
    for (const auto& caso : casos) {
        ListaBens l(caso.inicial);
        l.lista.IrPara(caso.atual);
        EXPECT_EQ(l.lista.ExcluirEmBranco(), static_cast<int>(caso.inicial.size() - caso.final.size()));
        EXPECT_EQ(l.Codigos(), caso.final);
        EXPECT_EQ(l.Atual(), caso.mostrado);
    }
    ListaBens nova({"11"});
    nova.lista.Inserir();
    EXPECT_EQ(nova.lista.ExcluirEmBranco(), 1);
    EXPECT_FALSE(nova.lista.EhNovo());
    nova.lista.Finalizar();  // the new record is gone already: nothing else is dropped
    EXPECT_EQ(nova.Codigos(), std::vector<std::string>{"11"});
}

// The dependants sheet holds its new dependant until the first accepted field.
struct ListaDependentes {
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");
    std::shared_ptr<RepositorioDependentes> repositorio = std::make_shared<RepositorioDependentes>("Dependentes");
    std::shared_ptr<IIteratorDependentes> iterador;
    TListaRegistros<IIteratorDependentes> lista{{
        .Criar =
            [this] {
                auto dependente = std::make_unique<Dependente>();
                dependente->SetChaveBeneficiario(iterador->RecuperarProximoNumeroOrdem());
                return dependente;
            },
        .Incluir = [this](std::unique_ptr<Dependente> d) { repositorio->Incluir(id, std::move(d)); },
        .Excluir = [this](Dependente* d) { repositorio->Excluir(id, d); },
        .Salvar = [this] { repositorio->Salvar(id); },
        .EmBranco = [](const Dependente& d) { return d.GetNome().empty() && d.GetCodigo().empty(); },
        .Atualizar = nullptr,
        .NovoRetido = true,
    }};

    void Carregar()
    {
        iterador = repositorio->Recuperar(id, Ordem::Atual);
        lista.Carregar(iterador);
    }
    std::vector<std::string> Nomes() const
    {
        std::vector<std::string> nomes;
        PercorrerLista(*iterador, [&](Dependente* d) { nomes.push_back(d->GetNome()); });
        return nomes;
    }
};

TEST(TListaRegistros, DependentePendenteSoEntraNaListaAoSerPreenchido)
{
    ListaDependentes l;
    l.Carregar();
    l.lista.Inserir();
    EXPECT_EQ(l.lista.Numero(), 0);
    EXPECT_EQ(l.iterador->Quantidade(), 0);
    EXPECT_FALSE(l.lista.Confirmar());

    l.lista.Atual()->SetNome("ANA");
    EXPECT_TRUE(l.lista.Confirmar());
    EXPECT_EQ(l.lista.Numero(), 1);

    // A second pending dependant is discarded by First; the list keeps only ANA.
    l.lista.Inserir();
    EXPECT_TRUE(l.lista.EhNovo());
    l.lista.Primeiro();
    EXPECT_EQ(l.lista.Atual()->GetNome(), "ANA");
    EXPECT_EQ(l.Nomes(), std::vector<std::string>{"ANA"});

    // Previous on a pending dependant shows the last one; Last does nothing while pending.
    l.lista.Inserir();
    l.lista.Ultimo();
    EXPECT_TRUE(l.lista.EhNovo());
    l.lista.Anterior();
    EXPECT_EQ(l.lista.Atual()->GetNome(), "ANA");

    // Deleting a pending dependant shows the last of the list; leaving keeps the list.
    l.lista.Inserir();
    l.lista.Excluir();
    EXPECT_EQ(l.lista.Atual()->GetNome(), "ANA");
    l.lista.Inserir();
    l.lista.Finalizar();
    l.Carregar();
    EXPECT_EQ(l.Nomes(), std::vector<std::string>{"ANA"});
    // Keys are never reused: the discarded dependants took 2, 3 and 4.
    EXPECT_EQ(l.iterador->Primeiro()->GetChaveBeneficiario(), 1);
}

TEST(TListaRegistros, DependentePendenteEmListaVazia)
{
    ListaDependentes l;
    l.Carregar();
    l.lista.IrParaNumero(1);
    EXPECT_TRUE(l.lista.EhNovo());
    l.lista.Anterior();  // nothing with an empty list
    l.lista.Excluir();   // the pending one goes, a new one starts
    EXPECT_TRUE(l.lista.EhNovo());
    l.lista.Finalizar();
    EXPECT_FALSE(l.lista.TemAtual());
    EXPECT_EQ(l.iterador->Quantidade(), 0);
}

} // namespace
