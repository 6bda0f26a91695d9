/*
 * Builds a test fixture for the rural-activity statement of one declaration, plus helpers that
 * turn a ListaPendencias into values gtest can compare and print. For each section the fixture
 * keeps one shared repository. It hands that repository both to a registry owned by the section's
 * controller and to a standalone registry the fixture keeps itself. Tests write through the
 * controller and then scan through the standalone registry, so the shared repository is the only
 * link between the two. For months, abroad income and the result, the fixture keeps a raw pointer
 * to the registry it moves into the controller. Members initialise in declaration order, so each
 * repository exists before anything that takes it.
 */
#pragma once
// The rural-activity statement of one declaration over in-memory repositories and tables,
// with every registry wired as the composition root will wire it.

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "model/rural/bens/ColecaoBensAR.h"
#include "model/rural/bens/ControladorBensAR.h"
#include "model/rural/dividas/ColecaoDividasAR.h"
#include "model/rural/dividas/ControladorDividasAR.h"
#include "model/rural/imoveis/ColecaoIdentificacaoAR.h"
#include "model/rural/imoveis/ControladorIdentificacaoAR.h"
#include "model/rural/rebanho/ControladorRebanhoAR.h"
#include "model/rural/receitas/ColecaoReceitasDespesasExteriorAR.h"
#include "model/rural/receitas/ControladorReceitasDespesasAR.h"
#include "model/rural/receitas/ControladorReceitasDespesasExteriorAR.h"
#include "model/rural/resultado/ControladorResultadoAR.h"
#include "tests/apoio/RepositorioListaDuplaMemoria.h"
#include "tests/apoio/RepositorioListaMemoria.h"
#include "tests/apoio/RepositorioRebanhoARMemoria.h"
#include "tests/apoio/RepositorioReceitasDespesasARMemoria.h"
#include "tests/apoio/RepositorioResultadoARMemoria.h"
#include "tests/apoio/TabelasMemoria.h"

// Side argument of the controller and repository calls: false selects the Brazil list and true the
// abroad list.
constexpr bool kBrasil = false;
constexpr bool kExterior = true;

// One expected pendency in a comparable form. The defaulted == compares all three fields, so
// EXPECT_EQ on two vectors checks kind, field, message and order at once.
struct Esperado {
    bool erro;
    std::string campo;
    std::string mensagem;
    bool operator==(const Esperado&) const = default;
};

// Lets gtest print a mismatch readably, e.g. "erro Pais do Bem: Código de país inválido".
inline std::ostream& operator<<(std::ostream& os, const Esperado& e)
{
    return os << (e.erro ? "erro " : "aviso ") << e.campo << ": " << e.mensagem;
}

// Error or warning, field and message of each item, in order.
inline std::vector<Esperado> Resumo(const ListaPendencias& lista)
{
    std::vector<Esperado> resumo;
    for (const Pendencia& p : lista) resumo.push_back({p.EhErro, p.Campo, p.Mensagem});
    return resumo;
}

// Runs one entity's own check on a fresh list with item number 1 and summarises the result. The
// entity is taken const, so VerificarPendencias must be callable on a const object.
template <typename Entidade>
std::vector<Esperado> PendenciasDe(const Entidade& entidade)
{
    ListaPendencias lista;
    entidade.VerificarPendencias(lista, 1);
    return Resumo(lista);
}

// Sheet title and position of each item, in order.
inline std::vector<std::pair<std::string, int32_t>> Posicoes(const ListaPendencias& lista)
{
    std::vector<std::pair<std::string, int32_t>> posicoes;
    for (const Pendencia& p : lista) posicoes.emplace_back(p.Ficha, p.Item);
    return posicoes;
}

// Each fixture instance builds fresh tables and repositories, so nothing typed in one test reaches
// another.
class AtividadeRural : public ::testing::Test {
protected:
    using RepositorioImoveis = RepositorioListaDuplaMemoria<IRepositorioIdentificacaoAR, ColecaoIdentificacaoAR>;
    using RepositorioBens = RepositorioListaDuplaMemoria<IRepositorioBensAR, ColecaoBensAR>;
    using RepositorioDividas = RepositorioListaDuplaMemoria<IRepositorioDividasAR, ColecaoDividasAR>;
    using RepositorioExterior = RepositorioListaMemoria<IRepositorioReceitasDespesasExteriorAR, ColecaoReceitasDespesasExteriorAR>;

    // Fills the lookup tables the validators consult, then links the result repository to the
    // months and abroad registries. Both pointers are already set here because every member
    // initialiser runs before the constructor body.
    AtividadeRural()
    {
        // Activity codes the property checks accept; a code missing from here, such as 77 in
        // ImoveisTest, is reported as an invalid activity.
        tabelas.Linhas(TDefRepositorios::TipoAtividadesRurais,
                       {{"10", "Agricultura"}, {"11", "Pecuária"}, {"12", "Extração"}, {"13", "Apicultura"},
                        {"14", "Avicultura"}, {"15", "Sericicultura"}, {"20", "Outra"}, {"99", "Diversas"}});
        tabelas.Linhas(TDefRepositorios::CondicoesExploracao, {{"1", "Proprietário"}, {"2", "Condômino"}, {"3", "Parceiro"}});
        tabelas.Linhas(TDefRepositorios::TipoBensAR, {{"01", "Terra nua"}, {"05", "Trator"}, {"12", "Galpão"}});
        // Country keys are three characters; BensRebanhosTest expects paisBem 5 to match "005" and
        // 1058 to match nothing.
        tabelas.Linhas(TDefRepositorios::Paises, {{"005", "País cinco"}, {"105", "Brasil"}, {"249", "Estados Unidos"}});
        resultados->SetCadastroReceitasDespesasAR(cadastroMeses);
        resultados->SetCadastroReceitasDespesasExteriorAR(cadastroExterior);
        id->SetCompleta(true);
    }

    TabelasMemoria tabelas;
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");

    // Two-list repositories hold a Brazil list and an abroad list. The two names given here appear
    // in their errors, as in "Excluir Identificação de Imóvel Rural Exterior antes de Recuperar…".
    std::shared_ptr<RepositorioImoveis> imoveis =
        std::make_shared<RepositorioImoveis>("Identificação de Imóvel Rural Brasil", "Identificação de Imóvel Rural Exterior");
    // The controller owns its registry and the fixture holds a second one, both over the same
    // imoveis object; the same pairing repeats for assets, debts and herds.
    ControladorIdentificacaoAR controladorImoveis{std::make_unique<CadastroIdentificacaoAR>(imoveis)};
    CadastroIdentificacaoAR cadastroImoveis{imoveis};

    std::shared_ptr<RepositorioBens> bens = std::make_shared<RepositorioBens>("Bens Rurais Brasil", "Bens Rurais Exterior");
    ControladorBensAR controladorBens{std::make_unique<CadastroBensAR>(bens)};
    CadastroBensAR cadastroBens{bens};

    std::shared_ptr<RepositorioDividas> dividas = std::make_shared<RepositorioDividas>("Dívidas Rurais Brasil", "Dívidas Rurais Exterior");
    ControladorDividasAR controladorDividas{std::make_unique<CadastroDividasAR>(dividas)};
    CadastroDividasAR cadastroDividas{dividas};

    std::shared_ptr<RepositorioRebanhoARMemoria> rebanhos = std::make_shared<RepositorioRebanhoARMemoria>();
    ControladorRebanhoAR controladorRebanhos{std::make_unique<CadastroRebanhoAR>(rebanhos)};
    CadastroRebanhoAR cadastroRebanhos{rebanhos};

    std::shared_ptr<RepositorioReceitasDespesasARMemoria> meses = std::make_shared<RepositorioReceitasDespesasARMemoria>();
    // The raw pointer is taken before the move so the fixture can still reach the registry that
    // controladorMeses now owns. It stays valid while controladorMeses lives; resultados and
    // controladorResultado are declared later and so are destroyed earlier.
    std::unique_ptr<CadastroReceitasDespesasAR> donoMeses = std::make_unique<CadastroReceitasDespesasAR>(meses);
    CadastroReceitasDespesasAR* cadastroMeses = donoMeses.get();
    ControladorReceitasDespesasAR controladorMeses{std::move(donoMeses)};

    std::shared_ptr<RepositorioExterior> exterior = std::make_shared<RepositorioExterior>("Receitas e Despesas Rurais Exterior");
    std::unique_ptr<CadastroReceitasDespesasExteriorAR> donoExterior = std::make_unique<CadastroReceitasDespesasExteriorAR>(exterior);
    CadastroReceitasDespesasExteriorAR* cadastroExterior = donoExterior.get();
    ControladorReceitasDespesasExteriorAR controladorExterior{std::move(donoExterior)};

    std::shared_ptr<RepositorioResultadoARMemoria> resultados = std::make_shared<RepositorioResultadoARMemoria>();
    std::unique_ptr<CadastroResultadoAR> donoResultado = std::make_unique<CadastroResultadoAR>(resultados);
    // Same pattern for the result section: the pointer is read before ownership passes to
    // controladorResultado.
    CadastroResultadoAR* cadastroResultado = donoResultado.get();
    ControladorResultadoAR controladorResultado{std::move(donoResultado)};
};
