// Every layout of the catalogue has the line length the file formats define.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "exchange/records/CatalogoLayouts.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "exchange/records/TRegistroVCTXT.h"
#include "exchange/records/TCampoTXT.h"
#include "model/comum/LimitesCampo.h"
#include "model/erros/Excecoes.h"

namespace {

// (file kind, record type) -> line length.
const std::map<std::pair<int, std::string>, int> Comprimentos = {
    {{1, "KI"}, 248}, {{1, "16"}, 452}, {{1, "19"}, 229}, {{1, "20"}, 583}, {{1, "21"}, 149},
    {{1, "22"}, 130}, {{1, "23"}, 382}, {{1, "24"}, 200}, {{1, "25"}, 109}, {{1, "26"}, 130},
    {{1, "17"}, 153}, {{1, "18"}, 440}, {{1, "27"}, 567}, {{1, "28"}, 301}, {{1, "29"}, 127},
    {{1, "30"}, 164}, {{1, "31"}, 123}, {{1, "32"}, 160}, {{1, "35"}, 88},  {{1, "36"}, 34},
    {{1, "40"}, 587}, {{1, "41"}, 140}, {{1, "50"}, 165}, {{1, "51"}, 52},  {{1, "52"}, 180},
    {{1, "53"}, 85},  {{1, "54"}, 554}, {{1, "55"}, 313}, {{1, "56"}, 78},  {{1, "60"}, 424},
    {{1, "61"}, 228}, {{1, "62"}, 122}, {{1, "63"}, 232}, {{1, "64"}, 78},  {{1, "65"}, 122},
    {{1, "66"}, 85},  {{1, "67"}, 114}, {{1, "T9"}, 254}, {{1, "HR"}, 26},  {{1, "DR"}, 465},
    {{1, "R9"}, 36},
    {{5, "KI"}, 248}, {{5, "16"}, 419}, {{5, "25"}, 109}, {{5, "27"}, 567}, {{5, "28"}, 301},
    {{5, "29"}, 127}, {{5, "50"}, 165}, {{5, "53"}, 85},  {{5, "54"}, 554}, {{5, "55"}, 313},
    {{6, "HC"}, 26},  {{6, "RC"}, 131}, {{6, "NC"}, 262}, {{6, "TC"}, 58},
};

const std::map<std::string, int> ComprimentosVC = {
    {"70", 660}, {"71", 231}, {"72", 128}, {"73", 182}, {"74", 154}, {"75", 72},
    {"76", 219}, {"77", 91},  {"78", 88},  {"DA", 221},
};

} // namespace

TEST(CatalogoLayouts, CadaLayoutTemOComprimentoDoCatalogo)
{
    std::set<std::pair<int, std::string>> vistos;
    auto conferir = [&](int tipoArquivo, std::span<const char* const> tipos) {
        for (const char* tipo : tipos) {
            SCOPED_TRACE(std::to_string(tipoArquivo) + "/" + tipo);
            const auto esperado = Comprimentos.find({tipoArquivo, tipo});
            ASSERT_NE(esperado, Comprimentos.end());
            auto registro = FabricaDeclaracaoCentralTXT::CriarRegistro(tipoArquivo, tipo);
            EXPECT_EQ(registro->GetTamanho(), esperado->second);
            EXPECT_EQ(registro->GerarLinha().size(), static_cast<size_t>(esperado->second));
            EXPECT_EQ(registro->GetTipo(), tipo);
            // Fields are contiguous and the line is their concatenation.
            int inicio = 0;
            for (const auto& campo : registro->GetCampos()) {
                EXPECT_EQ(campo.GetInicio(), inicio);
                inicio = campo.GetFim() + 1;
            }
            vistos.insert({tipoArquivo, tipo});
        }
    };
    conferir(1, CatalogoLayouts::TiposDeclaracao());
    conferir(5, CatalogoLayouts::TiposAnoAnterior());
    conferir(6, CatalogoLayouts::TiposRecibo());
    EXPECT_EQ(vistos.size(), Comprimentos.size());

    for (const char* tipo : CatalogoLayouts::TiposVariacaoCambial()) {
        SCOPED_TRACE(tipo);
        TRegistroVCTXT registro(1, tipo);
        EXPECT_EQ(registro.GetTamanho(), ComprimentosVC.at(tipo));
        for (const auto& campo : registro.GetCampos())
            EXPECT_FALSE(campo.GetCampo().GetChave());
    }
    EXPECT_EQ(CatalogoLayouts::TiposVariacaoCambial().size(), ComprimentosVC.size());

    EXPECT_EQ(TRegistroKIRUTXT(9, "").GetTamanho(), 45);
    EXPECT_EQ(TRegistroKIRUTXT(10, "").GetTamanho(), 74);
}

TEST(CatalogoLayouts, CamposComunsEChaves)
{
    // A type without a body in the declaration file: only the three common fields.
    TRegistroKIRUTXT r70(1, "70");
    EXPECT_EQ(r70.GetTamanho(), 23);
    EXPECT_EQ(r70.GerarLinha().substr(0, 2), "70");
    // A receipt line of an unknown type, and NC without a CPF.
    EXPECT_EQ(TRegistroKIRUTXT(6, "ZZ").GetTamanho(), 23);
    EXPECT_FALSE(TRegistroKIRUTXT(6, "NC").PossuiCampo("NR_CPF"));
    EXPECT_EQ(TRegistroKIRUTXT(6, "RC").GerarLinha().substr(0, 2), "  ");
    // Last year's file: records 50 and 53 have no key body fields; 55 keeps its key.
    EXPECT_FALSE(TRegistroKIRUTXT(5, "50").ObterCampo("IN_EXTERIOR").GetChave());
    EXPECT_FALSE(TRegistroKIRUTXT(5, "53").ObterCampo("CD_ESPEC").GetChave());
    EXPECT_TRUE(TRegistroKIRUTXT(5, "55").ObterCampo("IN_EXTERIOR").GetChave());
    EXPECT_TRUE(TRegistroKIRUTXT(1, "53").ObterCampo("CD_ESPEC").GetChave());
    // The trailer starts with every counter at zero.
    TRegistroKIRUTXT t9(1, "T9");
    EXPECT_EQ(t9.GerarLinha().substr(13, 231), std::string(231, '0'));
    EXPECT_FALSE(t9.AlgumCampoPreenchido());
    // Names ending in a blank are distinct names.
    TRegistroKIRUTXT dr(1, "DR");
    EXPECT_TRUE(dr.PossuiCampo("NM_NOME "));
    EXPECT_FALSE(dr.PossuiCampo("NM_NOME"));
    // Optional flag.
    EXPECT_TRUE(FabricaDeclaracaoCentralTXT::CriarRegistroOpcional(1, "27", true)->GetOpcional());
    EXPECT_FALSE(FabricaDeclaracaoCentralTXT::CriarRegistro(1, "27")->GetOpcional());
}

// Records of a type are copies of one layout built once: filling one leaves the next as laid
// out, and fields are found by name in any order and case.
TEST(CatalogoLayouts, CadaRegistroComecaDoLayout)
{
    auto primeiro = FabricaDeclaracaoCentralTXT::CriarRegistro(1, "27");
    const std::string vazio = primeiro->GerarLinha();
    primeiro->ObterCampo("TX_BEM").SetConteudo("CASA");
    primeiro->ObterCampo("vr_atual").SetComoDecimal(10.5);
    EXPECT_EQ(primeiro->ObterCampo("cd_bem").GetNome(), "CD_BEM");
    EXPECT_EQ(primeiro->ObterCampo("VR_ATUAL").GetConteudo(), "10,50");
    EXPECT_FALSE(primeiro->PossuiCampo("TX_BE"));
    EXPECT_NE(primeiro->GerarLinha(), vazio);
    EXPECT_EQ(FabricaDeclaracaoCentralTXT::CriarRegistro(1, "27")->GerarLinha(), vazio);

    auto trailer = FabricaDeclaracaoCentralTXT::CriarRegistro(1, "T9");
    trailer->ObterCampo("QT_R27").SetComoInteiro(5);
    EXPECT_EQ(FabricaDeclaracaoCentralTXT::CriarRegistro(1, "T9")->ObterCampo("QT_R27").GetConteudo(), "0");
}

// The model checks its computed values against its own limits (LimitesCampo): every amount or
// head count with cents in the declaration file has one of its widths, and holds exactly the
// values the model says it holds.
TEST(CatalogoLayouts, LimitesDoModeloSaoOsDosCamposDoArquivo)
{
    EXPECT_DOUBLE_EQ(LimitesCampo::Maior(LimitesCampo::Valor), 99999999999.99);
    EXPECT_DOUBLE_EQ(LimitesCampo::Menor(LimitesCampo::Valor), -9999999999.99);
    EXPECT_DOUBLE_EQ(LimitesCampo::Maior(LimitesCampo::Quantidade), 99999999.99);
    std::set<int> larguras;
    for (const char* tipo : CatalogoLayouts::TiposDeclaracao()) {
        Layout corpo;
        ASSERT_TRUE(CatalogoLayouts::CorpoDeclaracao(tipo, corpo));
        for (const CampoLayout& c : corpo) {
            TCampoTXT campo(c.Nome, c.Especificacao);
            if (campo.GetTipo() != 'N' || campo.GetDecimais() != 2 || std::string(c.Nome).starts_with("PC_"))
                continue;
            const int largura = campo.GetTamanho();
            larguras.insert(largura);
            const std::string nome = std::string(tipo) + " " + c.Nome;
            EXPECT_EQ(largura, std::string(c.Nome).starts_with("QT_") ? LimitesCampo::Quantidade : LimitesCampo::Valor)
                << nome;
            const struct {
                double valor;
                bool cabe;
            } casos[] = {
                // Past the limit by less than a cent: the amount is rounded to cents first.
                {LimitesCampo::Maior(largura), true},
                {LimitesCampo::Maior(largura) + 0.004, true},
                {LimitesCampo::Maior(largura) + 0.005, false},
                {LimitesCampo::Maior(largura) + 0.009, false},
                {LimitesCampo::Maior(largura) + 0.01, false},
                {LimitesCampo::Menor(largura), true},
                {LimitesCampo::Menor(largura) - 0.004, true},
                {LimitesCampo::Menor(largura) - 0.005, false},
                {LimitesCampo::Menor(largura) - 0.009, false},
                {LimitesCampo::Menor(largura) - 0.01, false},
            };
            for (const auto& caso : casos) {
                EXPECT_EQ(LimitesCampo::Cabe(caso.valor, largura), caso.cabe) << nome << " " << caso.valor;
                if (caso.cabe)
                    EXPECT_NO_THROW(campo.SetComoDecimal(caso.valor)) << nome << " " << caso.valor;
                else
                    EXPECT_THROW(campo.SetComoDecimal(caso.valor), EInvalido) << nome << " " << caso.valor;
            }
        }
    }
    EXPECT_EQ(larguras, (std::set<int>{LimitesCampo::Quantidade, LimitesCampo::Valor}));
}
