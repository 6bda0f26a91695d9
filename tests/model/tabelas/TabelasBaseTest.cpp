// The committed table files, read with the program's own repository.

#include "model/tabelas/Cep.h"
#include "model/tabelas/ElementoTabela.h"
#include "model/tabelas/ElementoTabelaComposite.h"
#include "model/tabelas/Representacao.h"
#include "model/tabelas/arquivo/RepositorioTabelasArquivo.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

// Each test gets its own repository over the table files in the source tree's TabelasBase folder,
// plus helpers to check codes and to turn a table into a map.
class TabelasBase : public ::testing::Test {
protected:
    // The path is built by joining string literals, so KIRU_SOURCE_DIR must expand to a string
    // literal.
    RepositorioTabelasArquivo repositorio{KIRU_SOURCE_DIR "/TabelasBase/"};

    // True only for exactly tamanho ASCII digits: with 3, "105" passes, while "1a5" and "0105"
    // fail.
    static bool SoDigitos(const std::string& texto, size_t tamanho)
    {
        return texto.size() == tamanho && texto.find_first_not_of("0123456789") == std::string::npos;
    }

    // Drains the iterator, leaving it at its end so it cannot be read again, and maps each code to
    // its description.
    static std::map<std::string, std::string> Mapa(IIteratorTabela& tabela)
    {
        std::map<std::string, std::string> mapa;
        while (tabela.TemProximo()) {
            const ElementoTabela* e = tabela.Proximo();
            // emplace returns false for a code already present. The first description is kept, and
            // the repeat is reported without stopping the test.
            EXPECT_TRUE(mapa.emplace(e->GetCodigo(), e->GetDescricao()).second) << "repeated " << e->GetCodigo();
        }
        return mapa;
    }
};

TEST_F(TabelasBase, CodigosConhecidosDeCadaTabela)
{
    EXPECT_EQ(Mapa(*repositorio.RecuperarNaturezaOcupacao()).at("11"),
              "Empregado de empresa do setor privado, exceto de instituição financeira");
    EXPECT_EQ(Mapa(*repositorio.RecuperarDependencias()).at("11"), "Cônjuge");
    EXPECT_EQ(Mapa(*repositorio.RecuperarTipoDivida()).at("11"), "Estabelecimento bancário comercial");
    EXPECT_EQ(Mapa(*repositorio.RecuperarTipoPagamentos()).at("01"), "Instrução do titular no Brasil");
    EXPECT_EQ(Mapa(*repositorio.RecuperarTipoAtividadesRurais()).at("10"), "Agricultura");
    EXPECT_EQ(Mapa(*repositorio.RecuperarCondicoesExploracao()).at("1"), "Proprietário único ou posseiro");
    const auto logradouros = Mapa(*repositorio.RecuperarTipoLogradouros());
    EXPECT_TRUE(logradouros.count("RUA") && logradouros.count("AVENIDA"));
    // No public source of the rural-asset codes: documented as empty.
    EXPECT_EQ(repositorio.RecuperarTipoBensAR()->Quantidade(), 0);
}

// The occupation table is a two-level tree: top-level groups, each holding the occupations that
// belong to it.
TEST_F(TabelasBase, OcupacoesEmSeusGrupos)
{
    std::map<std::string, std::map<std::string, std::string>> grupos;
    std::map<std::string, std::string> nomes;
    auto arvore = repositorio.RecuperarOcupacaoPrincipal();
    while (arvore->TemProximo()) {
        // Every top-level element must be a composite group. dynamic_cast yields null for anything
        // else, and the ASSERT ends the test there.
        auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(arvore->Proximo());
        ASSERT_NE(grupo, nullptr);
        nomes[grupo->GetCodigo()] = grupo->GetDescricao();
        grupos[grupo->GetCodigo()] = Mapa(grupo->GetFilhos());
    }
    // A wrong group count stops the test here, before the lookups below.
    ASSERT_EQ(grupos.size(), 21u);
    EXPECT_EQ(nomes.at("02"), "Dirigentes e Gerentes");
    EXPECT_EQ(grupos.at("03").at("212"), "Analista de sistemas, desenvolvedor de software, administrador de redes e "
                                          "bancos de dados e outros especialistas em informática");
    EXPECT_EQ(grupos.at("20").at("010"), "Militar da Aeronáutica");
    EXPECT_EQ(grupos.at("21").at("000"), "Outras ocupações não especificadas anteriormente");
    size_t ocupacoes = 0;
    for (const auto& [codigo, filhos] : grupos) {
        EXPECT_FALSE(filhos.empty()) << codigo;
        ocupacoes += filhos.size();
    }
    // No group may be empty, and the occupations across all groups must add up to 134.
    EXPECT_EQ(ocupacoes, 134u);
}

TEST_F(TabelasBase, RepresentacoesEmOrdemDePaisECidade)
{
    // A partial list (about 90 countries), documented as such.
    auto tabela = repositorio.RecuperarRepresentacoes();
    // Quantidade is read before the iterator is drained.
    ASSERT_EQ(tabela->Quantidade(), 128);
    std::map<std::string, const Representacao*> porCodigo;
    std::vector<std::string> ordem;
    while (tabela->TemProximo()) {
        const Representacao* r = tabela->Proximo();
        // Every code is three digits. Because of this, comparing the codes as strings gives the
        // same order as comparing them as numbers, which the is_sorted check relies on.
        EXPECT_TRUE(SoDigitos(r->GetCodigo(), 3)) << r->GetCodigo();
        EXPECT_TRUE(porCodigo.emplace(r->GetCodigo(), r).second) << "repeated " << r->GetCodigo();
        ordem.push_back(r->GetCodigo());
    }
    // The codes were given in the table's own order.
    EXPECT_TRUE(std::is_sorted(ordem.begin(), ordem.end()));
    // Each case pairs a code with the city, country and representation text that its fields should
    // yield.
    const struct {
        const char* codigo;
        const char* cidade;
        const char* pais;
        const char* representacao;
    } casos[] = {
        {"001", "Cidade do Cabo", "África do Sul", "Consulado-Geral em Cidade do Cabo"},
        {"017", "Santa Cruz de la Sierra", "Bolívia", "Consulado-Geral"},  // the kind alone fits 40
        {"099", "Lisboa", "Portugal", "Embaixada em Lisboa"},
        {"128", "Harare", "Zimbábue", "Embaixada em Harare"},
    };
    // at throws for a code missing from the table, which fails the test.
    for (const auto& c : casos) {
        const Representacao* r = porCodigo.at(c.codigo);
        EXPECT_EQ(r->GetCidade(), c.cidade) << c.codigo;
        EXPECT_EQ(r->GetPais(), c.pais) << c.codigo;
        EXPECT_EQ(r->GetRepresentacao(), c.representacao) << c.codigo;
    }
}

TEST_F(TabelasBase, EstadosEPaises)
{
    // The state table must hold 27 entries, and the country table 234.
    const auto ufs = Mapa(*repositorio.RecuperarUFs());
    EXPECT_EQ(ufs.size(), 27u);
    EXPECT_EQ(ufs.at("SP"), "São Paulo");
    EXPECT_EQ(ufs.at("AP"), "Amapá");

    const auto paises = Mapa(*repositorio.RecuperarPaises());
    EXPECT_EQ(paises.size(), 234u);
    EXPECT_EQ(paises.at("105"), "Brasil");
    EXPECT_EQ(paises.at("249"), "Estados Unidos");
    EXPECT_EQ(paises.at("063"), "Argentina");
    EXPECT_EQ(paises.at("359"), "Ilha de Man");  // published with a digit outside the rule
    EXPECT_EQ(paises.at("388"), "Sérvia e Montenegro");  // withdrawn after 2004
    // Every country code must be exactly three digits and have a non-empty name.
    for (const auto& [codigo, nome] : paises)
        EXPECT_TRUE(SoDigitos(codigo, 3) && !nome.empty()) << codigo;

    const auto bancos = Mapa(*repositorio.RecuperarBancos());
    EXPECT_EQ(bancos.at("001"), "Banco do Brasil S.A.");
}

// Rebuilds each municipality's state from the order of the rows. It then checks that every CEP
// range points to a known municipality and that every municipality has a range.
TEST_F(TabelasBase, MunicipiosAgrupadosPorEstadoComFaixasDeCep)
{
    std::set<std::string> siglas;
    // The state abbreviations are collected here to recognise header rows below.
    for (const auto& [sigla, nome] : Mapa(*repositorio.RecuperarUFs()))
        siglas.insert(sigla);

    // Header rows (no code, the state's abbreviation as description), then that state's rows.
    std::map<std::string, std::string> estadoDoMunicipio;
    std::vector<std::string> cabecalhos;
    std::string estado;
    auto municipios = repositorio.RecuperarMunicipios();
    while (municipios->TemProximo()) {
        const ElementoTabela* m = municipios->Proximo();
        // A row whose description is a state abbreviation is a header. Rows after it belong to
        // that state until the next header.
        if (siglas.count(m->GetDescricao())) {
            EXPECT_EQ(m->GetCodigo(), "");
            estado = m->GetDescricao();
            cabecalhos.push_back(estado);
            continue;
        }
        // A municipality row before any header has no state, so the test stops.
        ASSERT_FALSE(estado.empty()) << "a municipality before the first header: " << m->GetDescricao();
        EXPECT_TRUE(SoDigitos(m->GetCodigo(), 4)) << m->GetCodigo();
        EXPECT_NE(m->GetCodigo(), "9701");
        EXPECT_NE(m->GetCodigo(), "0000");
        // A municipality code may appear only once across all states.
        EXPECT_TRUE(estadoDoMunicipio.emplace(m->GetCodigo(), estado).second) << "repeated " << m->GetCodigo();
    }
    // std::set iterates in sorted order, so each state must head exactly one block, with the
    // blocks in alphabetical order of abbreviation.
    EXPECT_EQ(cabecalhos, std::vector<std::string>(siglas.begin(), siglas.end()));
    EXPECT_GE(estadoDoMunicipio.size(), 5564u);

    std::map<std::string, int> faixas;
    auto ceps = repositorio.RecuperarCeps();
    while (ceps->TemProximo()) {
        const Cep* c = ceps->Proximo();
        // The ASSERT ensures faixas only ever gets keys of known municipalities.
        ASSERT_TRUE(estadoDoMunicipio.count(c->GetCodigoMunicipio())) << c->GetCodigoMunicipio();
        EXPECT_TRUE(SoDigitos(c->GetCepInicial(), 8) && SoDigitos(c->GetCepFinal(), 8));
        // Both ends are eight-digit strings, so comparing them as strings matches numeric order.
        EXPECT_LE(c->GetCepInicial(), c->GetCepFinal());
        ++faixas[c->GetCodigoMunicipio()];
    }
    // Every key of faixas is a known municipality, so equal sizes mean each municipality has at
    // least one range.
    EXPECT_EQ(faixas.size(), estadoDoMunicipio.size());
}

// These are the codes the program's rules look up, so each must be present.
TEST_F(TabelasBase, CodigosQueAsRegrasDoProgramaUsam)
{
    const auto naturezas = Mapa(*repositorio.RecuperarNaturezaOcupacao());
    for (const char* codigo : {"13", "61", "62", "71", "72", "81"})
        EXPECT_TRUE(naturezas.count(codigo)) << codigo;
    EXPECT_EQ(naturezas.at("81"), "Espólio");

    const auto bens = Mapa(*repositorio.RecuperarTipoBens());
    EXPECT_EQ(bens.at("61"), "Depósito bancário em conta corrente no País");
    EXPECT_EQ(bens.at("62"), "Depósito bancário em conta corrente no exterior");

    const auto pagamentos = Mapa(*repositorio.RecuperarTipoPagamentos());
    for (int codigo = 1; codigo <= 17; ++codigo) {
        char texto[3];
        // "%02d" pads 1 to "01". The three-byte buffer holds the two digits and the terminator,
        // which is enough for 1 to 17.
        std::snprintf(texto, sizeof texto, "%02d", codigo);
        EXPECT_TRUE(pagamentos.count(texto)) << texto;
    }

    const auto atividades = Mapa(*repositorio.RecuperarTipoAtividadesRurais());
    for (const char* codigo : {"10", "11", "12", "13", "14", "15", "99"})
        EXPECT_TRUE(atividades.count(codigo)) << codigo;

    const auto condicoes = Mapa(*repositorio.RecuperarCondicoesExploracao());
    for (const char* codigo : {"1", "2", "3"})
        EXPECT_TRUE(condicoes.count(codigo)) << codigo;

    auto tipos = repositorio.RecuperarTipoLogradouros();
    EXPECT_GT(tipos->Quantidade(), 0);
    while (tipos->TemProximo()) {
        const ElementoTabela* t = tipos->Proximo();
        // For street types the code is the description itself, e.g. "RUA".
        EXPECT_EQ(t->GetCodigo(), t->GetDescricao());
    }
}

} // namespace
