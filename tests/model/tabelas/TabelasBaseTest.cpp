// The committed table files, read with the program's own repository.

#include "model/tabelas/Cep.h"
#include "model/tabelas/ElementoTabela.h"
#include "model/tabelas/RepositorioTabelasArquivo.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

class TabelasBase : public ::testing::Test {
protected:
    RepositorioTabelasArquivo repositorio{KIRU_SOURCE_DIR "/TabelasBase/"};

    static bool SoDigitos(const std::string& texto, size_t tamanho)
    {
        return texto.size() == tamanho && texto.find_first_not_of("0123456789") == std::string::npos;
    }

    static std::map<std::string, std::string> Mapa(IIteratorTabela& tabela)
    {
        std::map<std::string, std::string> mapa;
        while (tabela.TemProximo()) {
            const ElementoTabela* e = tabela.Proximo();
            EXPECT_TRUE(mapa.emplace(e->GetCodigo(), e->GetDescricao()).second) << "repeated " << e->GetCodigo();
        }
        return mapa;
    }
};

TEST_F(TabelasBase, TodasAsTabelasCarregam)
{
    EXPECT_NO_THROW(repositorio.RecuperarNaturezaOcupacao());
    EXPECT_NO_THROW(repositorio.RecuperarOcupacaoPrincipal());
    EXPECT_NO_THROW(repositorio.RecuperarRepresentacoes());
    EXPECT_NO_THROW(repositorio.RecuperarDependencias());
    EXPECT_NO_THROW(repositorio.RecuperarTipoBens());
    EXPECT_NO_THROW(repositorio.RecuperarTipoBensAR());
    EXPECT_NO_THROW(repositorio.RecuperarTipoDivida());
    EXPECT_NO_THROW(repositorio.RecuperarTipoPagamentos());
    EXPECT_NO_THROW(repositorio.RecuperarTipoAtividadesRurais());
    EXPECT_NO_THROW(repositorio.RecuperarCondicoesExploracao());
    EXPECT_NO_THROW(repositorio.RecuperarTipoLogradouros());
}

TEST_F(TabelasBase, EstadosEPaises)
{
    const auto ufs = Mapa(*repositorio.RecuperarUFs());
    EXPECT_EQ(ufs.size(), 27u);
    EXPECT_EQ(ufs.at("SP"), "São Paulo");
    EXPECT_EQ(ufs.at("AP"), "Amapá");

    const auto paises = Mapa(*repositorio.RecuperarPaises());
    EXPECT_GT(paises.size(), 200u);
    EXPECT_EQ(paises.at("105"), "Brasil");
    EXPECT_EQ(paises.at("249"), "Estados Unidos");
    EXPECT_EQ(paises.at("063"), "Argentina");
    for (const auto& [codigo, nome] : paises)
        EXPECT_TRUE(SoDigitos(codigo, 3) && !nome.empty()) << codigo;

    const auto bancos = Mapa(*repositorio.RecuperarBancos());
    EXPECT_EQ(bancos.at("001"), "Banco do Brasil S.A.");
}

TEST_F(TabelasBase, MunicipiosAgrupadosPorEstadoComFaixasDeCep)
{
    std::set<std::string> siglas;
    for (const auto& [sigla, nome] : Mapa(*repositorio.RecuperarUFs()))
        siglas.insert(sigla);

    // Header rows (no code, the state's abbreviation as description), then that state's rows.
    std::map<std::string, std::string> estadoDoMunicipio;
    std::vector<std::string> cabecalhos;
    std::string estado;
    auto municipios = repositorio.RecuperarMunicipios();
    while (municipios->TemProximo()) {
        const ElementoTabela* m = municipios->Proximo();
        if (siglas.count(m->GetDescricao())) {
            EXPECT_EQ(m->GetCodigo(), "");
            estado = m->GetDescricao();
            cabecalhos.push_back(estado);
            continue;
        }
        ASSERT_FALSE(estado.empty()) << "a municipality before the first header: " << m->GetDescricao();
        EXPECT_TRUE(SoDigitos(m->GetCodigo(), 4)) << m->GetCodigo();
        EXPECT_NE(m->GetCodigo(), "9701");
        EXPECT_NE(m->GetCodigo(), "0000");
        EXPECT_TRUE(estadoDoMunicipio.emplace(m->GetCodigo(), estado).second) << "repeated " << m->GetCodigo();
    }
    EXPECT_EQ(cabecalhos, std::vector<std::string>(siglas.begin(), siglas.end()));
    EXPECT_GE(estadoDoMunicipio.size(), 5564u);

    std::map<std::string, int> faixas;
    auto ceps = repositorio.RecuperarCeps();
    while (ceps->TemProximo()) {
        const Cep* c = ceps->Proximo();
        ASSERT_TRUE(estadoDoMunicipio.count(c->GetCodigoMunicipio())) << c->GetCodigoMunicipio();
        EXPECT_TRUE(SoDigitos(c->GetCepInicial(), 8) && SoDigitos(c->GetCepFinal(), 8));
        EXPECT_LE(c->GetCepInicial(), c->GetCepFinal());
        ++faixas[c->GetCodigoMunicipio()];
    }
    EXPECT_EQ(faixas.size(), estadoDoMunicipio.size());
}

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
        EXPECT_EQ(t->GetCodigo(), t->GetDescricao());
    }
}

} // namespace
