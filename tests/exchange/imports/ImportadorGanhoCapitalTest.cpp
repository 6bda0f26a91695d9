// Capital-gains export files written here are imported into the declaration's statement
// through the facade; a refused file leaves the statement exactly as it was, in memory and on
// disk.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "exchange/imports/ImportadorGanhoCapital.h"
#include "exchange/imports/SomaControle.h"
#include "exchange/imports/TRegistroVoloTXT.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "model/ganhocapital/BemMovelGanhoCapital.h"
#include "model/ganhocapital/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/util/Datas.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ArquivoVolo.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/exchange/imports/ArquivoExportacao.h"

namespace {

using ArquivoVolo::Linha;

// The CPF of the declaration every fixture test opens; DeclaracaoDisco builds both the key and the
// GC file's name from it.
const std::string Cpf = "11144477735";

// The line with `texto` written from the 1-based position (in characters), sealed again.
std::string Trocar(const std::string& linha, size_t posicao, const std::string& texto)
{
    // Works on code points so `posicao` counts characters as the file's layout does, not UTF-8
    // bytes: an "É" before the position counts once. The replaced length is texto.size() in bytes,
    // which equals its characters only for ASCII text, as every call here passes.
    std::u32string l = Utf8::Codigos(linha);
    l.replace(posicao - 1, texto.size(), Utf8::Codigos(texto));
    // Sealed again so the changed field, not a wrong check sum, is what the import refuses.
    return ArquivoVolo::Selar(Utf8::DeCodigos(l));
}

// A file that uses every record: each index below names one line of it.
enum { Cab, Tot, Im1, Red1a, Red1b, Venda1a, Venda1b, Mes1a, Mes1b, Mes1c, Im2, Red2, Mov1, VendaMov, MesMov,
       Part1, Custo1, MesPart, Orfao63, Orfao64, Orfao66, Outro };

// Line order must match the enum above: Cab is 0, Outro is 21, 22 lines in all. Item 1 of nature 1
// has two records 63 and three records 64, one of month 13; item 9 has records 63, 64 and 66 but
// no asset of its own; the "99" line has a type the import does not read. The tests expect two
// immovables, one movable and one shareholding from it.
std::vector<std::string> Completo()
{
    return {
        ArquivoVolo::Cabecalho(),
        Linha("16", {{"VR_EXCLUSIVO", "100,00"}, {"VR_PEQUENO", "200,00"}, {"VR_UNICOIMOVEL", "300,00"},
                     {"VR_REDUCAO", "40,50"}, {"VR_IMPOSTOPAGO", "15,00"}}),
        Linha("60", {{"NR_ITEM", "1"}, {"NR_ADQUIR", "12345678909"}, {"NM_ADQUIR", "JOSÉ COMPRADOR"},
                     {"TX_BEM", "APARTAMENTO NA PRAÇA"}, {"TX_OPER", "VENDA"}, {"NM_LOGRA", "RUA A"},
                     {"NR_NUMERO", "10"}, {"NM_COMPLEM", "AP 1"}, {"NM_BAIRRO", "CENTRO"}, {"NR_CEP", "70000000"},
                     {"NM_MUNICIP", "BRASILIA"}, {"SG_UF", "DF"}, {"VR_CUSTO", "1000,00"},
                     {"VR_RESULTVISTA", "500,00"}, {"VR_REDUNICO", "99,00"}, {"VR_REDUCAO", "50,00"},
                     {"VR_RESULTREDUZIDO", "450,00"}, {"IN_PRAZO", "S"}, {"VR_RESULTPRAZO", "400,00"},
                     {"VR_GANHODECAPITAL", "450,00"}, {"VR_IMPOSTODEVIDO", "67,50"}, {"VR_EXCLUSIVO", "450,00"},
                     {"VR_IMPOSTOPAGO", "10,00"}, {"IN_P1", "1"}, {"IN_BAIXO", ""}, {"IN_FICHAIDENT", "S"},
                     {"IN_FICHAREDUCAO", "S"}, {"IN_FICHAPRAZO", "S"}}),
        Linha("66", {{"NR_ITEM", "1"}, {"NR_ANO", "1990"}, {"VR_PARCELA", "10,00"}, {"PC_COEF", "1,50"},
                     {"VR_PASRED", "20,00"}, {"PC_REDUC", "5,00"}, {"VR_REDUC", "1,00"}}),
        Linha("66", {{"NR_ITEM", "1"}, {"NR_ANO", "1995"}, {"VR_REDUC", "2,00"}}),
        Linha("63", {{"CD_NATUR", "1"}, {"NR_ITEM", "1"}, {"DT_AQUIS", "01011980"}, {"VR_ALIEN", "1000,00"},
                     {"VR_IMPOSTO", "5,00"}, {"VR_CUSTPERMUTA", "10,00"}}),
        Linha("63", {{"CD_NATUR", "1"}, {"NR_ITEM", "1"}, {"DT_AQUIS", "01021990"}, {"DT_ALIEN", "15032004"},
                     {"VR_ALIEN", "1500,00"}, {"VR_IMPOSTO", "0"}, {"VR_CUSTPERMUTA", "20,00"}}),
        Linha("64", {{"CD_NATUR", "1"}, {"NR_ITEM", "1"}, {"NR_MES", "3"}, {"VR_RECEB", "100,00"}}),
        Linha("64", {{"CD_NATUR", "1"}, {"NR_ITEM", "1"}, {"NR_MES", "13"}, {"VR_RECEB", "50,00"}}),
        Linha("64", {{"CD_NATUR", "1"}, {"NR_ITEM", "1"}, {"NR_MES", "3"}, {"VR_RECEB", "70,00"},
                     {"PC_DIFER", "12,50"}, {"VR_GANHO", "7,00"}, {"VR_IMPDEV", "1,05"}, {"VR_IMPPAGO", "1,00"}}),
        Linha("60", {{"NR_ITEM", "2"}, {"TX_BEM", "TERRENO"}, {"IN_PERCENTUNICO", "S"}, {"VR_REDUNICO", "15,00"},
                     {"VR_REDUCAO", "30,00"}, {"IN_BAIXO", "S"}}),
        Linha("66", {{"NR_ITEM", "2"}, {"NR_ANO", "2000"}, {"VR_REDUC", "9,00"}}),
        Linha("61", {{"NR_ITEM", "1"}, {"TX_BEM", "AUTOMÓVEL"}, {"TX_OPER", "VENDA"}, {"IN_PRAZO", "1"},
                     {"VR_RESULTPRAZO", "80,00"}, {"IN_BAIXO", "0"}, {"IN_PEQUENOVALOR", "S"}}),
        Linha("63", {{"CD_NATUR", "2"}, {"NR_ITEM", "1"}, {"VR_ALIEN", "30000,00"}, {"VR_CUSTPERMUTA", "99,00"}}),
        Linha("64", {{"CD_NATUR", "2"}, {"NR_ITEM", "1"}, {"NR_MES", "5"}, {"VR_RECEB", "200,00"}}),
        Linha("62", {{"NR_ITEM", "1"}, {"NR_SOC", "01234567000189"}, {"NM_SOC", "ACME LTDA"}, {"NM_CIDADE", "RECIFE"},
                     {"SG_UF", "PE"}, {"DT_ALIEN", "20062004"}, {"VR_ALIEN", "5000,00"}, {"VR_IMPOSTO", "1,00"},
                     {"VR_RESULTPRAZO", "60,00"}, {"IN_BAIXO", "X"}, {"IN_PEQUENOVALOR", ""}, {"IN_FICHACUSTO", "S"}}),
        Linha("65", {{"NR_ITEM", "1"}, {"CD_ESPECIE", "2"}, {"QT_ALIEN", "1000"}, {"VR_PONDER", "12,3456"},
                     {"VR_CUSTO", "12345,60"}}),
        Linha("64", {{"CD_NATUR", "3"}, {"NR_ITEM", "1"}, {"NR_MES", "12"}, {"VR_RECEB", "300,00"}}),
        Linha("63", {{"CD_NATUR", "1"}, {"NR_ITEM", "9"}, {"VR_ALIEN", "1,00"}}),
        Linha("64", {{"CD_NATUR", "1"}, {"NR_ITEM", "9"}, {"NR_MES", "1"}, {"VR_RECEB", "1,00"}}),
        Linha("66", {{"NR_ITEM", "9"}, {"NR_ANO", "1999"}}),
        ArquivoVolo::Selar("99 uma linha de outro tipo, nunca lida00000"),
    };
}

// Encoded with Datas::Codificar, so the getters' dates can be compared exactly.
double Data(int ano, int mes, int dia)
{
    double d = 0;
    Datas::Codificar(ano, mes, dia, d);
    return d;
}

class ImportacaoGanhoCapital : public ::testing::Test {
protected:
    ImportacaoGanhoCapital()
    {
        fachada = FabricaKIRU::ObterFachada();
        id = DeclaracaoDisco::Chave(Cpf);
        fachada->RecuperarDeclaracao(id);
    }
    ~ImportacaoGanhoCapital() override
    {
        // The fixture's own reference is dropped first, so it holds no pointer to the instance
        // LiberarInstancia releases.
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }

    void Importar(const std::vector<std::string>& linhas)
    {
        // Every import uses the same file name in `arquivos`; the invalid-file message in
        // ArquivoRecusadoNaoMudaNada names this path.
        ImportadorGanhoCapital::Importar(*fachada, id, ArquivoVolo::Gravar(arquivos, "11144477.ge4", linhas));
    }
    std::string Erro(const std::vector<std::string>& linhas)
    {
        return ArquivoExportacao::Erro([&] { Importar(linhas); });
    }

    // Walks `indice` steps from the first item, so indice must be below the list's Quantidade; the
    // dynamic_cast to a reference throws std::bad_cast, rather than giving null, when the item is
    // of another kind.
    template <typename Bem>
    Bem& Item(const std::shared_ptr<IIteratorGanhoCapital>& lista, int indice)
    {
        BemGanhoCapital* b = lista->Primeiro();
        for (int i = 0; i < indice; ++i)
            b = lista->Proximo(b);
        return dynamic_cast<Bem&>(*b);
    }
    BemImovelGanhoCapital& Imovel(int i) { return Item<BemImovelGanhoCapital>(fachada->RecuperarBensImoveisGanhoCapital(id), i); }
    BemMovelGanhoCapital& Movel(int i) { return Item<BemMovelGanhoCapital>(fachada->RecuperarBensMoveisGanhoCapital(id), i); }
    BemParticipacaoSocietariaGanhoCapital& Participacao(int i)
    {
        return Item<BemParticipacaoSocietariaGanhoCapital>(fachada->RecuperarBensParticipacaoSocietariaGanhoCapital(id), i);
    }
    // Immovable, movable and shareholding counts, in that order; Completo yields {2, 1, 1}.
    std::vector<int> Quantidades()
    {
        return {fachada->RecuperarBensImoveisGanhoCapital(id)->Quantidade(),
                fachada->RecuperarBensMoveisGanhoCapital(id)->Quantidade(),
                fachada->RecuperarBensParticipacaoSocietariaGanhoCapital(id)->Quantidade()};
    }
    // The statement as the next start reads it: every list written into the document, saved.
    std::string Documento()
    {
        // Each list is saved before the GC file is read, so the string is what a new start would
        // load; since calling it writes, two calls with nothing imported between must give the
        // same bytes.
        fachada->SalvarBensImoveisGanhoCapital(id);
        fachada->SalvarBensMoveisGanhoCapital(id);
        fachada->SalvarBensParticipacaoSocietariaGanhoCapital(id);
        return pasta.Ler(DeclaracaoDisco::Arquivo("GC", Cpf));
    }

    PastaDados pasta;
    PastaTemporaria arquivos;
    std::shared_ptr<IFachadaKIRU> fachada;
    IdDeclaracaoPtr id;
};

} // namespace

TEST(SomaControleVolo, PesosDe1a29EUltimosCincoDigitos)
{
    // Each byte weighs its position, 1 to 29, times its value mod 11: 'a' (97 mod 11 = 9), 'b'
    // (10) and 'c' (0) give 9 x 1 + 10 x 2 + 0 x 3 = 29. CompletarDigitos keeps the last five
    // digits, zero-padded.
    EXPECT_EQ(CalcularSomaControle("abc"), 29);
    EXPECT_EQ(CompletarDigitos(29), "00029");
    EXPECT_EQ(CompletarDigitos(123456), "23456");
    EXPECT_EQ(CompletarDigitos(0), "00000");
    // The 30th byte weighs 1 again: thirty bytes 'b' (98 mod 11 = 10) sum 10 x (1 + ... + 29) + 10 x 1.
    EXPECT_EQ(CalcularSomaControle(std::string(30, 'b')), 10 * 435 + 10);
    // Bytes are the file's: "é" is 0xE9 (233 mod 11 = 2) there, whatever its UTF-8 form in memory.
    EXPECT_EQ(CalcularSomaControle("\xE9"), 2);
    // A line checks when its last five characters equal the padded sum of the rest: "é" alone sums
    // 2, so "é00002" checks.
    EXPECT_TRUE(LinhaVoloConfere("é00002"));
    EXPECT_TRUE(LinhaVoloConfere("abc00029"));
    EXPECT_FALSE(LinhaVoloConfere("abc00028"));
    // Four characters cannot hold the five check digits, so the line is refused.
    EXPECT_FALSE(LinhaVoloConfere("0029"));
}

TEST(LayoutVolo, CadaRegistroTemOComprimentoDoArquivo)
{
    const std::vector<std::pair<std::string, int>> comprimentos = {
        {"VO", 219}, {"16", 148}, {"60", 560}, {"61", 382}, {"62", 341},
        {"63", 94},  {"64", 85},  {"65", 62},  {"66", 78},
    };
    // The catalogue must list exactly these nine types, so a type added without its length here
    // fails.
    ASSERT_EQ(CatalogoLayouts::TiposVolo().size(), comprimentos.size());
    for (const auto& [tipo, comprimento] : comprimentos) {
        SCOPED_TRACE(tipo);
        TRegistroVoloTXT registro(CatalogoLayouts::Volo, tipo);
        EXPECT_EQ(registro.GetTamanho(), comprimento);
        // The header's first two characters are blanks rather than "VO".
        EXPECT_EQ(registro.GerarLinha().substr(0, 2), tipo == "VO" ? "  " : tipo);
    }
    // Positions the file defines, 1-based.
    EXPECT_EQ(TRegistroVoloTXT(4, "60").ObterCampo("NR_CONTROLE").GetTamanho(), 10);
    // GetInicio is 0-based, hence the + 1; a field name not in the record gives -1, so a renamed
    // field fails the expectation instead of throwing.
    auto inicio = [](const char* tipo, const char* campo) {
        TRegistroVoloTXT r(4, tipo);
        for (const auto& c : r.GetCampos())
            if (c.GetCampo().GetNome() == campo)
                return c.GetInicio() + 1;
        return -1;
    };
    EXPECT_EQ(inicio("VO", "NR_CPF"), 16);
    EXPECT_EQ(inicio("60", "VR_RESULTPRAZO"), 461);
    EXPECT_EQ(inicio("60", "IN_FICHACALCULO"), 550);
    EXPECT_EQ(inicio("61", "IN_BAIXO"), 367);
    EXPECT_EQ(inicio("62", "IN_FICHACUSTO"), 328);
    EXPECT_EQ(inicio("65", "VR_PONDER"), 27);
    EXPECT_EQ(inicio("66", "VR_REDUC"), 56);
}

TEST_F(ImportacaoGanhoCapital, CadaRegistroChegaAoSeuBem)
{
    Importar(Completo());

    const TransportesGanhoCapital t = fachada->RecuperarTransportesGanhoCapital(id);
    EXPECT_EQ(t.GetTotalExclusivo(), 100);
    EXPECT_EQ(t.GetTotalPequenoValor(), 200);
    EXPECT_EQ(t.GetTotalUnicoImovel(), 300);
    EXPECT_EQ(t.GetTotalReducao(), 40.5);
    EXPECT_EQ(t.GetTotalImpostoPago(), 15);
    // Item 9's orphan records create no asset: the two immovables are items 1 and 2.
    EXPECT_EQ(Quantidades(), (std::vector<int>{2, 1, 1}));

    BemImovelGanhoCapital& casa = Imovel(0);
    EXPECT_EQ(casa.GetNumeroItem(), 1);
    EXPECT_EQ(casa.GetCGCCPFAdquirente(), "12345678909");
    EXPECT_EQ(casa.GetNomeAdquirente(), "JOSÉ COMPRADOR");
    EXPECT_EQ(casa.GetDescricaoBem(), "APARTAMENTO NA PRAÇA");
    EXPECT_EQ(casa.GetEnderecoCEP(), "70000000");
    EXPECT_EQ(casa.GetEnderecoUF(), "DF");
    EXPECT_EQ(casa.GetCusto(), 1000);
    EXPECT_EQ(casa.GetResultado1(), 500);
    EXPECT_EQ(casa.GetResultado2(), 450);
    EXPECT_EQ(casa.GetResultado3(), 400);
    EXPECT_EQ(casa.GetImpostoDevido(), 67.5);
    // 50 is record 60's VR_REDUCAO, not the 1 + 2 of its records 66.
    EXPECT_EQ(casa.GetTotalReducaoDiferida(), 50);
    EXPECT_TRUE(casa.GetIndAlienacaoPrazo());
    EXPECT_TRUE(casa.GetIndRedAmpliacaoReforma());  // "1"
    EXPECT_FALSE(casa.GetIndConjuntoBensBaixoVlr());  // blank
    EXPECT_TRUE(casa.GetIndFichaReducao());
    EXPECT_FALSE(casa.GetIndReducaoUnica());
    // Reductions: its two records 66, in file order.
    ASSERT_EQ(casa.GetColecaoReducao().Quantidade(), 2);
    const ReducaoImovelGanhoCapital& r1 = *casa.GetColecaoReducao().GetLista()[0];
    EXPECT_EQ(r1.GetAno(), "1990");
    EXPECT_EQ(r1.GetParcela(), 10);
    EXPECT_EQ(r1.GetCoeficienteCusto(), 1.5);
    EXPECT_EQ(r1.GetPassivelReducao(), 20);
    EXPECT_EQ(r1.GetPercentualReducao(), 5);
    EXPECT_EQ(r1.GetReducao(), 1);
    EXPECT_EQ(casa.GetColecaoReducao().GetLista()[1]->GetAno(), "1995");
    // Sale data: the later record 63 wins; its tax of 0 leaves the earlier 5.
    EXPECT_EQ(casa.GetAlienacao(), 1500);
    EXPECT_EQ(casa.GetDataAquisicao(), Data(1990, 2, 1));
    EXPECT_EQ(casa.GetDataAlienacao(), Data(2004, 3, 15));
    EXPECT_EQ(casa.GetImpostoPago(), 5);
    EXPECT_EQ(casa.GetCustoPermuta(), 20);
    // Instalments: the later March wins its slot; month 13 fills nothing but counts in the total.
    const CalculoPrazoGanhoCapital& marco = casa.GetColecaoCPGC().RecuperarPorMes(3);
    EXPECT_EQ(marco.GetRecebido(), 70);
    EXPECT_EQ(marco.GetPercentDiferimento(), 12.5);
    EXPECT_EQ(marco.GetGanhoCapital(), 7);
    EXPECT_EQ(marco.GetImpostoDevido(), 1.05);
    EXPECT_EQ(marco.GetImpostoPago(), 1);
    // 220 = 100 + 70 from the two March records + 50 from month 13.
    EXPECT_EQ(casa.GetTotalRecebidoPrazo(), 220);
    for (int mes = 1; mes <= 12; ++mes) {
        if (mes != 3) {
            EXPECT_EQ(casa.GetColecaoCPGC().RecuperarPorMes(mes).GetRecebido(), 0) << mes;
        }
    }

    // A single reduction: one row of the percentage and the value; its record 66 is ignored.
    BemImovelGanhoCapital& terreno = Imovel(1);
    EXPECT_TRUE(terreno.GetIndReducaoUnica());
    EXPECT_TRUE(terreno.GetIndConjuntoBensBaixoVlr());
    ASSERT_EQ(terreno.GetColecaoReducao().Quantidade(), 1);
    // From record 60's VR_REDUNICO 15,00 and VR_REDUCAO 30,00; the 9,00 of year 2000 in its record
    // 66 appears nowhere.
    EXPECT_EQ(terreno.GetColecaoReducao().GetLista()[0]->GetPercentualReducao(), 15);
    EXPECT_EQ(terreno.GetColecaoReducao().GetLista()[0]->GetReducao(), 30);
    EXPECT_EQ(terreno.GetColecaoReducao().GetLista()[0]->GetAno(), "");
    EXPECT_EQ(terreno.GetTotalRecebidoPrazo(), 0);  // no record 64 of its own

    // Movable: its nature's records only; no exchange cost.
    BemMovelGanhoCapital& carro = Movel(0);
    EXPECT_EQ(carro.GetDescricaoBem(), "AUTOMÓVEL");
    EXPECT_TRUE(carro.GetIndAlienacaoPrazo());
    EXPECT_TRUE(carro.GetIndBemIsentoPeqValor());
    EXPECT_EQ(carro.GetResultado2(), 80);
    EXPECT_EQ(carro.GetAlienacao(), 30000);
    EXPECT_EQ(carro.GetColecaoCPGC().RecuperarPorMes(5).GetRecebido(), 200);
    EXPECT_EQ(carro.GetTotalRecebidoPrazo(), 200);
    // Nature 2's month-5 receipt stays with the movable item 1 although the immovable has the same
    // item number: records 63 and 64 are matched by nature and item together.
    EXPECT_EQ(casa.GetColecaoCPGC().RecuperarPorMes(5).GetRecebido(), 0);

    // Shareholding: unreadable low-value flags read false; the species' description.
    BemParticipacaoSocietariaGanhoCapital& acoes = Participacao(0);
    EXPECT_EQ(acoes.GetCNPJSociedade(), "01234567000189");
    EXPECT_EQ(acoes.GetNomeSociedade(), "ACME LTDA");
    EXPECT_EQ(acoes.GetSiglaUF(), "PE");
    EXPECT_EQ(acoes.GetDataAlienacao(), Data(2004, 6, 20));
    EXPECT_EQ(acoes.GetAlienacao(), 5000);
    EXPECT_EQ(acoes.GetImpostoPago(), 0);  // VR_IMPOSTO of record 62 is not used
    EXPECT_EQ(acoes.GetResultado2(), 60);
    EXPECT_FALSE(acoes.GetIndConjuntoBensBaixoVlr());
    EXPECT_FALSE(acoes.GetIndBemIsentoPeqValor());
    EXPECT_TRUE(acoes.GetIndFichaCusto());
    ASSERT_EQ(acoes.GetColecaoCAGC().Quantidade(), 1);
    const CustoAquisicaoParticipacaoSocietaria& custo = *acoes.GetColecaoCAGC().GetLista()[0];
    EXPECT_EQ(custo.GetCodigoEspecie(), 2);
    EXPECT_EQ(custo.GetDescricaoEspecie(), "Ação ordinária nominativa");
    EXPECT_EQ(custo.GetQuantidadeAlienada(), 1000);
    // "12,3456" is compared exactly with 123456 / 10000 in long double, so all four decimals must
    // reach the value.
    EXPECT_EQ(custo.GetValorPonderado(), 123456.0L / 10000.0L);
    EXPECT_EQ(custo.GetValorCusto(), 12345.6);
    EXPECT_EQ(acoes.GetColecaoCPGC().RecuperarPorMes(12).GetRecebido(), 300);
}

TEST_F(ImportacaoGanhoCapital, SubstituiODemonstrativoEOMesmoArquivoDaOMesmoResultado)
{
    // A statement already there, with more assets than the file.
    std::vector<std::string> maior = Completo();
    maior.push_back(Linha("60", {{"NR_ITEM", "3"}, {"TX_BEM", "SALA"}}));
    maior.push_back(Linha("61", {{"NR_ITEM", "2"}}));
    // Three immovables and two movables first, so the next import must also remove assets its file
    // no longer has.
    Importar(maior);
    EXPECT_EQ(Quantidades(), (std::vector<int>{3, 2, 1}));

    Importar(Completo());
    EXPECT_EQ(Quantidades(), (std::vector<int>{2, 1, 1}));
    // The same file imported twice must save the same bytes.
    const std::string primeira = Documento();
    Importar(Completo());
    EXPECT_EQ(Documento(), primeira);

    // Saved: the next start reads the same statement.
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
    fachada = FabricaKIRU::ObterFachada();
    fachada->RecuperarDeclaracao(id);
    EXPECT_EQ(Quantidades(), (std::vector<int>{2, 1, 1}));
    EXPECT_EQ(Imovel(0).GetTotalRecebidoPrazo(), 220);
    EXPECT_EQ(Imovel(0).GetColecaoCPGC().RecuperarPorMes(3).GetRecebido(), 70);
    EXPECT_EQ(fachada->RecuperarTransportesGanhoCapital(id).GetTotalReducao(), 40.5);
}

TEST_F(ImportacaoGanhoCapital, ArquivoRecusadoNaoMudaNada)
{
    Importar(Completo());
    // The reference every refused case is compared with, taken after a successful import of
    // Completo.
    const std::string antes = Documento();
    const std::string cpf = id->GetCPFFormatado();

    auto sem = [](size_t linha) {
        std::vector<std::string> l = Completo();
        l.erase(l.begin() + static_cast<long>(linha));
        return l;
    };
    auto com = [](size_t linha, const std::string& nova) {
        std::vector<std::string> l = Completo();
        l[linha] = nova;
        return l;
    };
    const std::string naoVolo = "Arquivo não foi gerado pelo Programa VOLO 2004.\rOperação cancelada.";
    const std::string invalido = "Arquivo de leitura inválido - " + arquivos.Arquivo("11144477.ge4");
    // The file with one more line before its last.
    auto mais = [](const std::string& linha) {
        std::vector<std::string> l = Completo();
        l.insert(l.end() - 1, linha);
        return l;
    };
    // Completo twice: 44 lines, with a second header and a second record 16 in the middle.
    std::vector<std::string> dobrado = Completo();
    for (const std::string& linha : Completo())
        dobrado.push_back(linha);
    struct Caso {
        const char* nome;
        std::vector<std::string> linhas;
        std::string mensagem;
    };
    // Lengths and positions follow LayoutVolo: the short header has 218 of 219 characters, the
    // longer record 63 has 95 of 94, and position 367 of record 61 is IN_BAIXO, blanked for a
    // movable asset. The repeated-asset cases insert a copy of an asset's record 60, 61 or 62
    // before the last line, so its item number appears twice. The other program's header uses
    // "DALK2004", the system CabecalhoVC writes. Messages are compared verbatim, "\r" included.
    const std::vector<Caso> casos = {
        {"vazio", {}, invalido},
        {"dois arquivos juntos", dobrado, invalido},
        {"imóvel repetido", mais(Completo()[Im1]), invalido},
        {"móvel repetido", mais(Completo()[Mov1]), invalido},
        {"participação repetida", mais(Completo()[Part1]), invalido},
        {"de outro programa", com(Cab, ArquivoVolo::Cabecalho(Cpf, "DALK2004")), naoVolo},
        {"sem cabeçalho na primeira linha", sem(Cab), naoVolo},
        {"cabeçalho depois de outra linha", [&] {
             // The header is removed and put back after record 16, so it is present but not first.
             std::vector<std::string> l = sem(Cab);
             l.insert(l.begin() + 1, ArquivoVolo::Cabecalho());
             return l;
         }(), naoVolo},
        {"de outro CPF", com(Cab, ArquivoVolo::Cabecalho("22233344405")),
         "Declaração não pertence ao CPF " + cpf + ".\rOperação cancelada."},
        {"cabeçalho curto", com(Cab, ArquivoVolo::Cabecalho().substr(0, 218)),
         "Tamanho da linha (218) diferente do tamanho do registro VO (219)."},
        {"sem registro 16", sem(Tot), "O arquivo não contém o registro 16 (totais do Demonstrativo de Ganhos de Capital)."},
        {"linha mais longa", com(Venda1a, ArquivoVolo::Selar(Completo()[Venda1a] + "0")),
         "Tamanho da linha (95) diferente do tamanho do registro 63 (94)."},
        {"número em branco", com(Mov1, Trocar(Completo()[Mov1], 262, std::string(13, ' '))),
         "Campo VR_CUSTO (numérico) em branco."},
        {"número com letra", com(Mes1b, Trocar(Completo()[Mes1b], 17, "1A")),
         "Erro na atribuicao de \"1A\" ao campo NR_MES"},
        {"indicador ilegível", com(Mov1, Trocar(Completo()[Mov1], 288, "X")),
         "Erro acessando campo tipo C como booleano - conteúdo = X"},
        {"baixo valor em branco num bem móvel", com(Mov1, Trocar(Completo()[Mov1], 367, " ")),
         "Erro acessando campo tipo C como booleano - conteúdo = "},
        {"espécie fora de 1 a 4", com(Custo1, Trocar(Completo()[Custo1], 16, "5")),
         "Código de espécie fora de 1 a 4 no registro 65: 5."},
        {"quantidade além de 32 bits", com(Custo1, Trocar(Completo()[Custo1], 17, "3000000000")),
         "Quantidade alienada fora dos limites no registro 65: 3000000000"},
    };
    // Each case must raise its exact message and leave both the counts and the saved document as
    // they were after Completo.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(Erro(c.linhas), c.mensagem);
        EXPECT_EQ(Quantidades(), (std::vector<int>{2, 1, 1}));
        EXPECT_EQ(Documento(), antes);
    }

    // One character changed in any line after the first: refused, naming that line's type.
    for (size_t i = Tot; i <= Outro; ++i) {
        std::vector<std::string> linhas = Completo();
        // Another byte of another remainder mod 11, so that the sum changes.
        linhas[i][30] = static_cast<unsigned char>(linhas[i][30]) % 11 == 10 ? 'B' : 'A';
        SCOPED_TRACE(linhas[i]);
        EXPECT_EQ(Erro(linhas), "As informações da declaração foram corrompidas após sua gravação, no registro " +
                                    linhas[i].substr(0, 2) + ".");
        EXPECT_EQ(Documento(), antes);
    }

    // A folder given where a file is expected gets the same invalid-file message, naming that
    // path.
    const std::string pastaComoArquivo = arquivos.Caminho();
    EXPECT_EQ(ArquivoExportacao::Erro([&] { ImportadorGanhoCapital::Importar(*fachada, id, pastaComoArquivo); }),
              "Arquivo de leitura inválido - " + pastaComoArquivo);
    EXPECT_EQ(Documento(), antes);
}

TEST_F(ImportacaoGanhoCapital, GravacaoQueFalhaDeixaODemonstrativoComoEstava)
{
    // Thirty-eight more immovables make this save larger than Completo's, so `depois` and `antes`
    // differ and the import makes enough file calls for the assertion below.
    std::vector<std::string> maior = Completo();
    for (int item = 3; item <= 40; ++item)
        maior.push_back(Linha("60", {{"NR_ITEM", std::to_string(item)}, {"TX_BEM", "SALA " + std::to_string(item)}}));
    Importar(maior);
    const std::string depois = Documento();
    Importar(Completo());
    const std::string antes = Documento();
    int chamadas = 0;
    {
        // Counted from the Completo state, the same state each failing run starts from.
        ChamadasArquivo contar;
        Importar(maior);
        chamadas = ChamadasArquivo::Feitas();
    }
    ASSERT_GE(chamadas, 5);

    // Each file call of the import fails in turn, as on a faulty or a full disk.
    for (int erro : {EIO, ENOSPC})
        for (int qual = 0; qual < chamadas; ++qual) {
            SCOPED_TRACE(std::to_string(erro) + " " + ChamadasArquivo::Descrever(qual));
            // Puts memory and disk back at `antes` before each run.
            Importar(Completo());
            std::string mensagem;
            {
                // Armed only for this import, so reading the disk and the checks below run without
                // injected failures.
                ChamadasArquivo falha(qual, erro);
                mensagem = Erro(maior);
            }
            const std::string disco = pasta.Ler(DeclaracaoDisco::Arquivo("GC", Cpf));
            // Only the folder's sync, after the file took its name, may fail unreported.
            EXPECT_TRUE(!mensagem.empty() || ChamadasArquivo::FalhaPodeSerCalada());
            // A quiet failure must have left the whole new statement on disk.
            if (mensagem.empty()) {
                EXPECT_EQ(disco, depois);
                continue;
            }
            // Every reported failure gives this one message; memory still holds Completo's
            // statement (its counts, the 40,50 reduction and March's 70), and saving it again once
            // failures stop reproduces `antes`.
            EXPECT_EQ(mensagem, "Repositório XML - Erro salvando o arquivo de Ganhos de Capital!");
            EXPECT_EQ(disco, antes);
            EXPECT_EQ(Quantidades(), (std::vector<int>{2, 1, 1}));
            EXPECT_EQ(fachada->RecuperarTransportesGanhoCapital(id).GetTotalReducao(), 40.5);
            EXPECT_EQ(Imovel(0).GetColecaoCPGC().RecuperarPorMes(3).GetRecebido(), 70);
            EXPECT_EQ(Documento(), antes);
        }
}

TEST_F(ImportacaoGanhoCapital, PrimeiraLinhaSoConfereSistemaECpf)
{
    // The header's other fields are not checked: a change there imports.
    std::vector<std::string> linhas = Completo();
    // Seven characters from 0-based index 29 become "CICRANO", and unlike the Trocar cases the
    // line is not sealed again with Selar.
    linhas[Cab].replace(29, 7, "CICRANO");
    EXPECT_EQ(Erro(linhas), "");
    EXPECT_EQ(Quantidades(), (std::vector<int>{2, 1, 1}));
}
