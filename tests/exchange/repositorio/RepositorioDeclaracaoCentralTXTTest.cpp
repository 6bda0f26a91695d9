// Recording declarations filled through the facade: the delivery file, the backup copy and
// the values read back from them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <tuple>
#include <vector>
#include <zlib.h>

#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/SistemaOperacional.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/FachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ArquivosDourados.h"
#include "tests/apoio/DeclaracaoEntrega.h"
#include "tests/apoio/PastaDados.h"

namespace {

const std::string& Cpf = DeclaracaoEntrega::Cpf;

// Lines of a delivery file are plain ASCII, so bytes are characters.
uint32_t Crc(uint32_t inicial, const std::string& texto)
{
    return static_cast<uint32_t>(
        crc32(inicial, reinterpret_cast<const Bytef*>(texto.data()), static_cast<uInt>(texto.size())));
}

std::string Digitos(uint32_t valor)
{
    char texto[11];
    std::snprintf(texto, sizeof texto, "%010u", valor);
    return texto;
}

// The trailer's counters, in the order of its layout.
const char* const TiposContados[] = {"16", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26", "27",
                                     "28", "29", "30", "31", "32", "35", "36", "40", "41", "50", "51", "52",
                                     "53", "54", "55", "56", "60", "61", "62", "63", "64", "65", "66", "67",
                                     "70", "71", "72", "73", "74", "75", "76", "77", "78"};

std::string LerArquivo(const std::string& caminho)
{
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string> Linhas(const std::string& conteudo)
{
    std::vector<std::string> linhas;
    size_t inicio = 0;
    while (inicio < conteudo.size()) {
        const size_t fim = conteudo.find("\r\n", inicio);
        linhas.push_back(conteudo.substr(inicio, fim - inicio));
        inicio = fim + 2;
    }
    return linhas;
}

std::string Tipos(const std::vector<std::string>& linhas)
{
    std::string r;
    for (const std::string& l : linhas)
        r += (r.empty() ? "" : " ") + l.substr(0, 2);
    return r;
}

class Repositorio : public ::testing::Test {
protected:
    Repositorio() { SistemaOperacional::Fixar("", "61"); }
    ~Repositorio() override
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        SistemaOperacional::Fixar("", "");
    }

    IdDeclaracaoPtr Preencher(bool completa, double retido = 300.25)
    {
        return DeclaracaoEntrega::Preencher(*fachada, completa, retido);
    }

    std::string Caminho(const std::string& extensao) const
    {
        return pasta.Inicial() + "/" + Cpf + "-KIRU-2005-2004-ORIGI." + extensao;
    }

    PastaDados pasta;
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
};

} // namespace

TEST_F(Repositorio, OrdemDosRegistrosEmCadaModelo)
{
    IdDeclaracaoPtr id = Preencher(false);
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
    EXPECT_EQ(Tipos(Linhas(LerArquivo(Caminho("DEC")))), "KI 16 17 18 25 27 31 T9 HR DR R9");
    EXPECT_TRUE(fachada->RecuperarDeclaracao(id)->GetGerada());
}

TEST_F(Repositorio, ModeloCompleto)
{
    IdDeclaracaoPtr id = Preencher(true);
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
    EXPECT_EQ(Tipos(Linhas(LerArquivo(Caminho("DEC")))), "KI 16 19 20 21 25 27 T9 HR DR R9");

    RepositorioDeclaracaoCentralTXT lido(fachada, 1, nullptr, Caminho("DEC"));
    IdDeclaracaoPtr chave = lido.RecuperarIdDeclaracao();
    EXPECT_EQ(chave->GetCPF(), Cpf);
    EXPECT_EQ(chave->GetNome(), "JOSE DA CONCEICAO");
    EXPECT_TRUE(chave->GetCompleta());
    EXPECT_TRUE(chave->GetGerada());
    EXPECT_NO_THROW(lido.Verificar());
    EXPECT_EQ(lido.GetNrHash(), lido.GetDocumento().GetLinhas()[0].substr(101, 10));
}

// Each model's file as the facade writes it, recomputed here: every trailer counter is the
// number of lines of its type, the total counts the lines before the trailer, the header holds
// the chain of the lines after it up to the trailer, R9 continues it over HR and DR; and the
// figures of the summaries, worked out by hand from the tax table. Taxable 24,000.50, withheld
// 300.25. Simplified: discount 4,800.10, base 19,200.40, tax 19,200.40 × 0.15 − 1,904.40 =
// 975.66. Complete: one dependant, 1,272.00, base 22,728.50, tax 3,409.275 − 1,904.40 cut to
// 1,504.87.
TEST_F(Repositorio, ContadoresCadeiaEResumoRecalculados)
{
    const struct {
        bool completa;
        const char* resumo;
        std::vector<std::pair<const char*, const char*>> valores;
        const char* impDev;
        const char* impPagar;
    } casos[] = {
        {false, "18",
         {{"VR_RENDTRIB", "0000002400050"}, {"VR_DESCSIMP", "0000000480010"}, {"VR_BASECALC", "0000001920040"},
          {"VR_IMPDEVIDO", "0000000097566"}, {"VR_IMPOSTO", "0000000030025"}, {"VR_IMPPAGAR", "0000000067541"},
          {"VR_IMPRESTIT", "0000000000000"}},
         "0000000097566", "0000000067541"},
        {true, "20",
         {{"VR_TOTTRIB", "0000002400050"}, {"VR_DEPEN", "0000000127200"}, {"VR_BASECALC", "0000002272850"},
          {"VR_IMPOSTO", "0000000150487"}, {"VR_IMPDEV", "0000000150487"}, {"VR_IMPFONTE", "0000000030025"},
          {"VR_IMPPAGAR", "0000000120462"}, {"VR_IMPREST", "0000000000000"}},
         "0000000150487", "0000000120462"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.resumo);
        IdDeclaracaoPtr id = Preencher(caso.completa);
        RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
        const auto l = Linhas(LerArquivo(Caminho("DEC")));
        ASSERT_GE(l.size(), 5u);
        ASSERT_EQ(l[l.size() - 4].substr(0, 2), "T9");
        const size_t t9 = l.size() - 4;
        const std::string& trailer = l[t9];
        EXPECT_EQ(trailer.substr(13, 6), Digitos(static_cast<uint32_t>(t9)).substr(4)) << "QT_TOTAL";
        for (size_t i = 0; i < std::size(TiposContados); ++i) {
            const auto n = std::count_if(l.begin() + 1, l.begin() + static_cast<long>(t9),
                                         [&](const std::string& linha) { return linha.substr(0, 2) == TiposContados[i]; });
            EXPECT_EQ(trailer.substr(19 + 5 * i, 5), Digitos(static_cast<uint32_t>(n)).substr(5)) << TiposContados[i];
        }
        uint32_t cadeia = 0;
        for (size_t i = 1; i <= t9; ++i)
            cadeia = Crc(cadeia, l[i]);
        EXPECT_EQ(l[0].substr(101, 10), Digitos(cadeia));
        EXPECT_EQ(l[t9 + 3].substr(0, 16), "R9" + Cpf + "   ");
        EXPECT_EQ(l[t9 + 3].substr(16, 10), Digitos(Crc(Crc(cadeia, l[t9 + 1]), l[t9 + 2])));
        for (size_t i = 1; i < l.size(); ++i)
            EXPECT_EQ(l[i].substr(l[i].size() - 10), Digitos(Crc(0, l[i].substr(0, l[i].size() - 10)))) << i;

        RepositorioDeclaracaoCentralTXT lido(fachada, 1, nullptr, Caminho("DEC"));
        const auto resumo = lido.ObterRegistros(caso.resumo);
        ASSERT_EQ(resumo.size(), 1u);
        for (const auto& [campo, valor] : caso.valores)
            EXPECT_EQ(resumo[0]->ObterCampo(campo).GetConteudoFormatado(), valor) << campo;
        const auto dr = lido.ObterRegistroDR();
        ASSERT_TRUE(dr);
        EXPECT_EQ(dr->ObterCampo("VR_TOTTRIB").GetConteudoFormatado(), "0000002400050");
        EXPECT_EQ(dr->ObterCampo("VR_IMPDEV").GetConteudoFormatado(), caso.impDev);
        EXPECT_EQ(dr->ObterCampo("VR_IMPPAGAR").GetConteudoFormatado(), caso.impPagar);
        EXPECT_EQ(dr->ObterCampo("VR_IMPREST").GetConteudoFormatado(), std::string(13, '0'));

        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        fachada = FabricaKIRU::ObterFachada();
        fachada->ExcluirDeclaracao(id);
    }
}

// The gateway is offered from 10.00 to pay: tax 975.66 (above) less 965.67 or 965.66 withheld.
TEST_F(Repositorio, GatewayDesdeDezReais)
{
    for (const auto& [retido, pagar, gateway] :
         {std::tuple{965.67, "0000000000999", false}, std::tuple{965.66, "0000000001000", true}}) {
        SCOPED_TRACE(pagar);
        IdDeclaracaoPtr id = Preencher(false, retido);
        RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
        RepositorioDeclaracaoCentralTXT lido(fachada, 1, nullptr, Caminho("DEC"));
        ASSERT_TRUE(lido.ObterRegistroDR());
        EXPECT_EQ(lido.ObterRegistroDR()->ObterCampo("VR_IMPPAGAR").GetConteudoFormatado(), pagar);
        EXPECT_EQ(lido.TemImpostoPagarGateway(), gateway);
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        fachada = FabricaKIRU::ObterFachada();
        fachada->ExcluirDeclaracao(id);
    }
}

TEST_F(Repositorio, CopiaDeSegurancaMantemAcentosESemRecibo)
{
    IdDeclaracaoPtr id = Preencher(true);
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DBK")).GravarCopia(*fachada->RecuperarDeclaracao(id));
    const auto dec = Linhas(LerArquivo(Caminho("DEC")));
    const std::string dbkBytes = LerArquivo(Caminho("DBK"));
    const auto dbk = Linhas(dbkBytes);
    EXPECT_EQ(Tipos(dbk), "KI 16 19 20 21 25 27 T9");
    EXPECT_EQ(dbk[0].substr(101, 10), "0000000000");
    EXPECT_NE(dbkBytes.find("Avenida S\xE3o Jo\xE3o"), std::string::npos);
    EXPECT_NE(LerArquivo(Caminho("DEC")).find("AVENIDA SAO JOAO"), std::string::npos);
    // The quote of the asset became a blank in both.
    EXPECT_NE(dbkBytes.find(" Casa  na praia"), std::string::npos);

    RepositorioDeclaracaoCentralTXT copia(fachada, 1, nullptr, Caminho("DBK"));
    EXPECT_NO_THROW(copia.Verificar());
    EXPECT_EQ(copia.ObterRegistros("27").size(), 1u);
    EXPECT_EQ(copia.ObterRegistros("16").size(), 1u);
}

TEST_F(Repositorio, NumeroDoReciboGravadoNoCabecalho)
{
    IdDeclaracaoPtr id = Preencher(false);
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
    RepositorioDeclaracaoCentralTXT repositorio(fachada, 1, nullptr, Caminho("DEC"));
    const std::string hash = repositorio.GetNrHash();
    repositorio.GravarNumeroRecibo(hash);
    RepositorioDeclaracaoCentralTXT relido(fachada, 1, nullptr, Caminho("DEC"));
    EXPECT_EQ(relido.RecuperarIdDeclaracao()->GetRecibo(), hash);
    EXPECT_EQ(relido.GetNrHash(), hash);
    EXPECT_NO_THROW(relido.Verificar());
}

// The small declaration's file read against hand-worked literals in both models (the whole file
// is compared with its golden copy by ArquivosDourados.GravadosIguaisAosFixtures).
TEST_F(Repositorio, CamposConferidosAMao)
{
    for (bool completa : {false, true}) {
        SCOPED_TRACE(completa ? "completa" : "simplificada");
        IdDeclaracaoPtr id = Preencher(completa);
        RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
        const auto linhas = Linhas(LerArquivo(Caminho("DEC")));
        // The header (first line): "KIRU    " 2005 2004 1500, not amending "0", the CPF, 3 blanks,
        // TIPO_NI 1, version "100", the name folded to capitals, "SP", the file hash, "1", birth
        // date 15071960, "N" simplified or "S" complete, the tax-to-pay flag, "S" (recorded), ...
        // NR_CONTROLE. The legal-entity income: "31" (simplified) or "21" (complete), the CPF, the
        // payer 12345678000195, "PADARIA PAO QUENTE" in 60 columns, income 0000002400050, in the
        // complete model contribution and 13th salary 0000000000000 twice, tax 0000000030025,
        // then its control.
        EXPECT_EQ(linhas[0].substr(0, 39), "KIRU    2005200415000" + Cpf + "   1100");
        EXPECT_EQ(linhas[0].substr(120, 1), completa ? "S" : "N");
        const std::string& rend = completa ? linhas[4] : linhas[6];
        const std::string valores = completa ? "0000002400050" + std::string(26, '0') + "0000000030025"
                                             : "0000002400050" "0000000030025";
        EXPECT_EQ(rend, std::string(completa ? "21" : "31") + Cpf + "12345678000195" + "PADARIA PAO QUENTE" +
                            std::string(42, ' ') + valores + rend.substr(rend.size() - 10));
        // The asset, 567 characters: "27", the CPF, CD_BEM "11", IN_EXTERIOR "0", CD_PAIS "000",
        // TX_BEM in 512 columns (capitals, the quotes blanked), VR_ANTER 48,250.37, VR_ATUAL
        // 51,730.09, NR_CONTROLE the CRC-32 of the 557 characters before it.
        const auto bem = std::find_if(linhas.begin(), linhas.end(), [](const std::string& l) { return l.rfind("27", 0) == 0; });
        ASSERT_NE(bem, linhas.end());
        ASSERT_EQ(bem->size(), 567u);
        EXPECT_EQ(bem->substr(0, 2), "27");
        EXPECT_EQ(bem->substr(2, 11), Cpf);
        EXPECT_EQ(bem->substr(13, 2), "11");
        EXPECT_EQ(bem->substr(15, 1), "0");
        EXPECT_EQ(bem->substr(16, 3), "000");
        EXPECT_EQ(bem->substr(19, 512), " CASA  NA PRAIA" + std::string(512 - 15, ' '));
        EXPECT_EQ(bem->substr(531, 13), "0000004825037") << "VR_ANTER";
        EXPECT_EQ(bem->substr(544, 13), "0000005173009") << "VR_ATUAL";
        EXPECT_EQ(bem->substr(557, 10), Digitos(Crc(0, bem->substr(0, 557)))) << "NR_CONTROLE";
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        fachada = FabricaKIRU::ObterFachada();
        fachada->ExcluirDeclaracao(id);
    }
}

// Every golden file, the backup copies and the benchmarks' shape included, recorded again byte
// for byte.
TEST(ArquivosDourados, GravadosIguaisAosFixtures)
{
    SistemaOperacional::Fixar("", "61");
    for (const ArquivosDourados::Arquivo& arquivo : ArquivosDourados::Todos) {
        SCOPED_TRACE(arquivo.nome);
        PastaDados pasta;
        std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
        const std::string gravado = LerArquivo(ArquivosDourados::Gravar(fachada, arquivo, pasta.Inicial()));
        EXPECT_EQ(gravado, LerArquivo(std::string(KIRU_FIXTURES) + "/exchange/" + arquivo.nome));
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }
    SistemaOperacional::Fixar("", "");
}

TEST_F(Repositorio, CopiaParaTransmitidasSemBAKNemMudarOCaminho)
{
    IdDeclaracaoPtr id = Preencher(false);
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
    RepositorioDeclaracaoCentralTXT repositorio(fachada, 1, nullptr, Caminho("DEC"));
    const std::string transmitidas = pasta.Inicial() + "/TRANSMITIDAS/";
    // The folder is never created.
    EXPECT_THROW(repositorio.CopiarParaTransmitidas(), EInvalido);
    std::filesystem::create_directory(transmitidas);
    repositorio.CopiarParaTransmitidas();
    repositorio.CopiarParaTransmitidas();
    const std::string nome = Cpf + "-KIRU-2005-2004-ORIGI.";
    EXPECT_EQ(LerArquivo(transmitidas + nome + "DEC"), LerArquivo(Caminho("DEC")));
    EXPECT_FALSE(std::filesystem::exists(transmitidas + nome + "BAK"));
    EXPECT_EQ(repositorio.GetDocumento().GetCaminho(), Caminho("DEC"));
}
