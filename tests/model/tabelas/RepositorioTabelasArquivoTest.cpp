/*
 * Tests the reader that turns table text files into rows: fixed-width fields trimmed at the end
 * and converted to UTF-8, and a control line whose digits must match the sum of the row bytes. It
 * also covers lazy building of rows shared among iterators and the occupation tree built from two
 * files. Most tests use the in-memory repository, which counts reads per table; the last two read
 * a temporary folder, one given directly and one found through the configuration file. Loaded
 * tables are kept and reused, failed ones are not, and with ignore-errors on, the rows read are
 * used even without a valid control line.
 */
#include "model/erros/Excecoes.h"
#include "model/tabelas/Cep.h"
#include "model/tabelas/ElementoTabela.h"
#include "model/tabelas/ElementoTabelaComposite.h"
#include "model/tabelas/Representacao.h"
#include "model/tabelas/arquivo/RepositorioTabelasArquivo.h"
#include "model/util/TIni.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/ArquivoTabela.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace {

using T = TDefRepositorios;

// Builds one UF row: a code 2 wide and a name 20 wide.
std::string Uf(const std::string& codigo, const std::string& nome) { return Campos({{codigo, 2}, {nome, 20}}); }

// Drains the iterator from its current position and returns the codes it visited, leaving the
// iterator at its end.
std::vector<std::string> Codigos(IIteratorTabela& tabela)
{
    std::vector<std::string> codigos;
    while (tabela.TemProximo())
        codigos.push_back(tabela.Proximo()->GetCodigo());
    return codigos;
}

// Returns the text of the EInOutBasesError thrown while reading UFs, or an empty string when the
// read succeeds.
std::string MensagemDeErro(RepositorioTabelasArquivo& repositorio)
{
    try {
        repositorio.RecuperarUFs();
    } catch (const EInOutBasesError& e) {
        return e.what();
    }
    return "";
}

TEST(RepositorioTabelasArquivo, LeLinhasDeCodigoEDescricaoSemOsBrancosDoFim)
{
    RepositorioEmMemoria repositorio;
    // The third row starts with a blank and pads its name, to show that leading blanks stay while
    // only trailing ones are dropped.
    repositorio.arquivos[T::UFs] = ArquivoTabela({Uf("AC", "Acre"), Uf("SP", "S\xe3o Paulo"), Uf(" X", " Lado  ")});

    auto ufs = repositorio.RecuperarUFs();
    ASSERT_EQ(ufs->Quantidade(), 3);
    const ElementoTabela* acre = ufs->Proximo();
    EXPECT_EQ(acre->GetCodigo(), "AC");
    EXPECT_EQ(acre->GetDescricao(), "Acre");
    EXPECT_EQ(ufs->Proximo()->GetDescricao(), "São Paulo"); // Windows-1252 in, UTF-8 out
    const ElementoTabela* lado = ufs->Proximo();
    EXPECT_EQ(lado->GetCodigo(), " X"); // leading blanks stay
    EXPECT_EQ(lado->GetDescricao(), " Lado");
    EXPECT_FALSE(ufs->TemProximo());
    // Reading past the last row throws EIndiceInvalido instead of returning null.
    EXPECT_THROW(ufs->Proximo(), EIndiceInvalido);
}

TEST(RepositorioTabelasArquivo, ArquivoSoComALinhaDeControleEhTabelaVazia)
{
    RepositorioEmMemoria repositorio;
    // A file holding only a control line whose ten digits are all zero is an empty table, with or
    // without a final line end.
    repositorio.arquivos[T::UFs] = "\x10\x0c" "0000000000\r\n";
    EXPECT_EQ(repositorio.RecuperarUFs()->Quantidade(), 0);
    repositorio.arquivos[T::Bancos] = "\x10\x0c" "0000000000"; // without a line end
    EXPECT_EQ(repositorio.RecuperarBancos()->Quantidade(), 0);
}

TEST(RepositorioTabelasArquivo, ArquivosQueNaoConferemComALinhaDeControleFalham)
{
    // Each case below breaks the valid two-row file one way, and all must fail with the same
    // checksum message naming the file.
    const std::string valido = ArquivoTabela({Uf("AC", "Acre"), Uf("AL", "Alagoas")});
    std::string caractereTrocado = valido;
    caractereTrocado[caractereTrocado.find("Acre")] = 'a';
    std::string digitosTrocados = valido;
    // Flips the low bit of the last sum digit, which sits just before the line end; a digit stays
    // a digit, so only the value changes.
    digitosTrocados[digitosTrocados.size() - 3] ^= 1;

    const std::map<std::string, std::string> casos = {
        {"arquivo vazio", ""},
        {"sem linha de controle", Uf("AC", "Acre") + "\r\n"},
        {"caractere trocado", caractereTrocado},
        {"soma diferente", digitosTrocados},
        {"linha em branco depois do controle", valido + "\r\n"},
        {"brancos depois dos dígitos", valido.substr(0, valido.size() - 2) + " \r\n"},
        {"nove dígitos", valido.substr(0, valido.size() - 3) + "\r\n"},
        {"controle com um só byte", Uf("AC", "Acre") + "\r\n\x10" "0000000000\r\n"},
    };
    for (const auto& [caso, conteudo] : casos) {
        RepositorioEmMemoria repositorio;
        repositorio.arquivos[T::UFs] = conteudo;
        EXPECT_EQ(MensagemDeErro(repositorio), "Erro de checksum ao ler o arquivo tabelas/UFs.txt.") << caso;
    }
    RepositorioEmMemoria repositorio;
    repositorio.arquivos[T::UFs] = valido;
    EXPECT_EQ(MensagemDeErro(repositorio), "");
}

TEST(RepositorioTabelasArquivo, LinhaDeControleNoMeioEhIgnoradaEAUltimaDecide)
{
    const std::string ac = Uf("AC", "Acre");
    const std::string al = Uf("AL", "Alagoas");
    RepositorioEmMemoria repositorio;
    // The middle control line holds a wrong sum and is read neither as a row nor as a check; the
    // last one holds the sum of both rows and decides.
    repositorio.arquivos[T::UFs] =
        ac + "\r\n" + LinhaControle(999) + "\r\n" + al + "\r\n" + LinhaControle(SomaBytes(ac) + SomaBytes(al)) + "\r\n";
    EXPECT_EQ(Codigos(*repositorio.RecuperarUFs()), (std::vector<std::string>{"AC", "AL"}));

    // The same file whose middle control line holds the right sum but whose last does not.
    RepositorioEmMemoria errado;
    // Here the middle line holds AC's own sum, but the last one leaves out AL, so the file fails.
    errado.arquivos[T::UFs] = ac + "\r\n" + LinhaControle(SomaBytes(ac)) + "\r\n" + al + "\r\n" + LinhaControle(SomaBytes(ac)) + "\r\n";
    EXPECT_THROW(errado.RecuperarUFs(), EInOutBasesError);
}

TEST(RepositorioTabelasArquivo, ASomaContaOsBrancosDoFimENaoContaOsFinsDeLinha)
{
    // The trailing blanks are part of the row and so part of its sum.
    const std::string linha = "SPS\xe3o Paulo   ";
    const std::string controle = LinhaControle(SomaBytes(linha));
    // All three line-end styles give the same one-row table, so line ends are not counted in the
    // sum.
    for (const std::string fim : {"\r\n", "\n", "\r"}) {
        RepositorioEmMemoria repositorio;
        repositorio.arquivos[T::UFs] = linha + fim + controle + fim;
        auto ufs = repositorio.RecuperarUFs();
        ASSERT_EQ(ufs->Quantidade(), 1);
        EXPECT_EQ(ufs->Proximo()->GetDescricao(), "São Paulo");
    }
    // Without its trailing blanks the line no longer matches the sum.
    RepositorioEmMemoria repositorio;
    repositorio.arquivos[T::UFs] = "SPS\xe3o Paulo\r\n" + controle + "\r\n";
    EXPECT_THROW(repositorio.RecuperarUFs(), EInOutBasesError);
}

TEST(RepositorioTabelasArquivo, LinhaCurtaDeixaOsCamposQueFaltamVazios)
{
    RepositorioEmMemoria repositorio;
    // Ceps rows are cut into a municipality code 4 wide and two CEP fields 8 wide. A short row
    // fills only what it reaches: the 10-character first row gives 0001 and 010000, with an empty
    // final CEP.
    repositorio.arquivos[T::Ceps] = ArquivoTabela({"0001010000", "00020100", "0003", "", Campos({{"0004", 4}, {"1", 8}, {"2", 8}}) + "resto"});
    auto ceps = repositorio.RecuperarCeps();
    ASSERT_EQ(ceps->Quantidade(), 5);
    const Cep* c = ceps->Proximo();
    EXPECT_EQ(c->GetCodigoMunicipio(), "0001");
    EXPECT_EQ(c->GetCepInicial(), "010000");
    EXPECT_EQ(c->GetCepFinal(), "");
    c = ceps->Proximo();
    EXPECT_EQ(c->GetCepInicial(), "0100");
    c = ceps->Proximo();
    EXPECT_EQ(c->GetCodigoMunicipio(), "0003");
    EXPECT_EQ(c->GetCepInicial(), "");
    c = ceps->Proximo();
    EXPECT_EQ(c->GetCodigoMunicipio(), "");
    c = ceps->Proximo(); // characters beyond the layout are ignored
    EXPECT_EQ(c->GetCodigoMunicipio(), "0004");
    EXPECT_EQ(c->GetCepInicial(), "1");
    EXPECT_EQ(c->GetCepFinal(), "2");
}

TEST(RepositorioTabelasArquivo, TipoDeLogradouroTemOMesmoTextoComoCodigoEDescricao)
{
    RepositorioEmMemoria repositorio;
    // Only the 15-wide name is read, and it serves as both code and description, whatever the
    // 1-wide field after it holds.
    repositorio.arquivos[T::TipoLogradouros] =
        ArquivoTabela({Campos({{"AVENIDA", 15}, {"X", 1}}), Campos({{"PRA\xc7" "A", 15}, {" ", 1}})});
    auto tipos = repositorio.RecuperarTipoLogradouros();
    const ElementoTabela* avenida = tipos->Proximo();
    EXPECT_EQ(avenida->GetCodigo(), "AVENIDA");
    EXPECT_EQ(avenida->GetDescricao(), "AVENIDA");
    const ElementoTabela* praca = tipos->Proximo();
    EXPECT_EQ(praca->GetCodigo(), "PRAÇA");
    EXPECT_EQ(praca->GetDescricao(), "PRAÇA");
}

TEST(RepositorioTabelasArquivo, RepresentacaoLeCodigoCidadePaisERepresentacao)
{
    RepositorioEmMemoria repositorio;
    // A representation row has a code 3 wide, a city and a country 25 wide each, and a
    // representation 40 wide.
    repositorio.arquivos[T::Representacoes] =
        ArquivoTabela({Campos({{"123", 3}, {"Lisboa", 25}, {"Portugal", 25}, {"Consulado-Geral", 40}})});
    auto representacoes = repositorio.RecuperarRepresentacoes();
    ASSERT_EQ(representacoes->Quantidade(), 1);
    const Representacao* r = representacoes->Proximo();
    EXPECT_EQ(r->GetCodigo(), "123");
    EXPECT_EQ(r->GetCidade(), "Lisboa");
    EXPECT_EQ(r->GetPais(), "Portugal");
    EXPECT_EQ(r->GetRepresentacao(), "Consulado-Geral");
}

class ArvoreDeOcupacoes : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Groups come from the first file and occupations from the second, whose rows carry their
        // group code; the second file lists group 03 first and has a row for group 09, which no
        // group owns.
        repositorio.arquivos[T::OcupPrincipal1] = ArquivoTabela({
            Campos({{"01", 2}, {"Grupo um", 100}}),
            Campos({{"02", 2}, {"Grupo sem ocupa\xe7\xf5" "es", 100}}),
            Campos({{"03", 2}, {"Grupo tr\xeas", 100}}),
        });
        repositorio.arquivos[T::OcupPrincipal2] = ArquivoTabela({
            Campos({{"03", 2}, {"301", 3}, {"Trezentos e um", 140}}),
            Campos({{"01", 2}, {"101", 3}, {"Cento e um", 140}}),
            Campos({{"01", 2}, {"102", 3}, {"Cento e dois", 140}}),
            Campos({{"09", 2}, {"901", 3}, {"Sem grupo", 140}}),
        });
    }

    RepositorioEmMemoria repositorio;
};

TEST_F(ArvoreDeOcupacoes, CadaGrupoRecebeSuasOcupacoesNaOrdemDoArquivo)
{
    auto grupos = repositorio.RecuperarOcupacaoPrincipal();
    ASSERT_EQ(grupos->Quantidade(), 3);
    std::vector<std::vector<std::string>> filhos;
    while (grupos->TemProximo()) {
        const auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(grupos->Proximo());
        ASSERT_NE(grupo, nullptr);
        filhos.push_back(Codigos(grupo->GetFilhos()));
    }
    // Children keep file order within each group, a group with no rows gets an empty list, and the
    // row for group 09 appears under no group.
    EXPECT_EQ(filhos, (std::vector<std::vector<std::string>>{{"101", "102"}, {}, {"301"}}));
    EXPECT_EQ(grupos->GetLista()[1]->GetDescricao(), "Grupo sem ocupações");
}

TEST_F(ArvoreDeOcupacoes, PercorridaDuasVezesCadaGrupoRecomecaDoInicio)
{
    auto primeira = repositorio.RecuperarOcupacaoPrincipal();
    const auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(primeira->Proximo());
    EXPECT_EQ(Codigos(grupo->GetFilhos()), (std::vector<std::string>{"101", "102"}));
    // Draining the children leaves that child cursor at its end.
    EXPECT_FALSE(grupo->GetFilhos().TemProximo());

    auto segunda = repositorio.RecuperarOcupacaoPrincipal();
    const auto* mesmo = dynamic_cast<const ElementoTabelaComposite*>(segunda->Proximo());
    // A second recover gives the very same group, yet its children walk again from the start, and
    // neither file is read a second time.
    EXPECT_EQ(mesmo, grupo); // the groups and their child cursors are shared
    EXPECT_EQ(Codigos(mesmo->GetFilhos()), (std::vector<std::string>{"101", "102"}));
    EXPECT_EQ(repositorio.leituras[T::OcupPrincipal1], 1);
    EXPECT_EQ(repositorio.leituras[T::OcupPrincipal2], 1);
}

TEST_F(ArvoreDeOcupacoes, FalhaDeUmDosArquivosNaoMontaAArvore)
{
    // One extra blank breaks the occupation file's sum, so the tree is not built, and a second
    // call fails again instead of returning a partial tree.
    repositorio.arquivos[T::OcupPrincipal2] += " ";
    EXPECT_THROW(repositorio.RecuperarOcupacaoPrincipal(), EInOutBasesError);
    EXPECT_THROW(repositorio.RecuperarOcupacaoPrincipal(), EInOutBasesError);
}

TEST(RepositorioTabelasArquivo, DoisIteradoresDaMesmaTabelaAndamSozinhos)
{
    RepositorioEmMemoria repositorio;
    repositorio.arquivos[T::UFs] = ArquivoTabela({Uf("AC", "Acre"), Uf("AL", "Alagoas"), Uf("AM", "Amazonas")});
    // Two iterators over one table keep their own positions but share one row list, read from the
    // file once.
    auto um = repositorio.RecuperarUFs();
    auto outro = repositorio.RecuperarUFs();
    EXPECT_EQ(um->Proximo()->GetCodigo(), "AC");
    EXPECT_EQ(um->Proximo()->GetCodigo(), "AL");
    EXPECT_EQ(outro->Proximo()->GetCodigo(), "AC");
    EXPECT_EQ(&um->GetLista(), &outro->GetLista());
    um->SetPosicao(0);
    EXPECT_EQ(um->Proximo()->GetCodigo(), "AC");
    // Position 3, the row count, puts the cursor at the end.
    um->SetPosicao(3);
    EXPECT_FALSE(um->TemProximo());
    EXPECT_THROW(um->Proximo(), EIndiceInvalido);
    EXPECT_EQ(repositorio.leituras[T::UFs], 1);
}

TEST(RepositorioTabelasArquivo, LinhasMontadasNoPrimeiroUsoMesmoDepoisDoRepositorio)
{
    // The rows are built from the kept bytes on a table's first walk, which may come after the
    // repository that read the file is gone; the count is known before.
    const std::string ac = Uf("AC", "Acre");
    const std::string sp = Uf("SP", "S\xe3o Paulo");
    std::shared_ptr<IIteratorTabela> ufs, outra;
    std::shared_ptr<IIteratorCEP> ceps;
    std::shared_ptr<IIteratorRepresentacao> representacoes;
    {
        RepositorioEmMemoria repositorio;
        // The middle control line holds a wrong sum and is skipped, as in the earlier test.
        repositorio.arquivos[T::UFs] =
            ac + "\r\n" + LinhaControle(1) + "\r\n" + sp + "\r\n" + LinhaControle(SomaBytes(ac) + SomaBytes(sp)) + "\r\n";
        repositorio.arquivos[T::Ceps] = ArquivoTabela({"00010100000001999999", "0002"});
        repositorio.arquivos[T::Representacoes] = ArquivoTabela({Campos({{"001", 3}, {"Roma", 25}})});
        ufs = repositorio.RecuperarUFs();
        outra = repositorio.RecuperarUFs();
        ceps = repositorio.RecuperarCeps();
        representacoes = repositorio.RecuperarRepresentacoes();
        // Only the counts are asked for while the repository lives.
        EXPECT_EQ(ufs->Quantidade(), 2);
        EXPECT_EQ(ceps->Quantidade(), 2);
    }
    // The repository is gone by now; the rows are built on this first use, from the second cursor,
    // and the first cursor then walks the same rows.
    EXPECT_EQ(outra->GetLista().size(), 2u); // the first use, from the second cursor
    EXPECT_EQ(Codigos(*ufs), (std::vector<std::string>{"AC", "SP"}));
    EXPECT_EQ(outra->GetLista()[1]->GetDescricao(), "São Paulo");
    EXPECT_EQ(ceps->Proximo()->GetCepFinal(), "01999999");
    EXPECT_EQ(ceps->Proximo()->GetCodigoMunicipio(), "0002");
    EXPECT_EQ(ceps->Quantidade(), 2);
    EXPECT_EQ(representacoes->Proximo()->GetCidade(), "Roma");
}

TEST(RepositorioTabelasArquivo, TabelaQueFalhouNaoFicaGuardadaComoVazia)
{
    RepositorioEmMemoria repositorio;
    // A missing file throws each time, so a failure is not kept as an empty table; once the file
    // exists it loads, and after that it is served from memory even with the file removed, for 3
    // reads in all.
    EXPECT_THROW(repositorio.RecuperarUFs(), EInOutBasesError);
    EXPECT_THROW(repositorio.RecuperarUFs(), EInOutBasesError);
    repositorio.arquivos[T::UFs] = ArquivoTabela({Uf("AC", "Acre")});
    EXPECT_EQ(repositorio.RecuperarUFs()->Quantidade(), 1);
    repositorio.arquivos.erase(T::UFs); // a loaded table is never read again
    EXPECT_EQ(repositorio.RecuperarUFs()->Quantidade(), 1);
    EXPECT_EQ(repositorio.leituras[T::UFs], 3);
}

TEST(RepositorioTabelasArquivo, IgnorandoErrosUsaAsLinhasLidas)
{
    RepositorioEmMemoria repositorio;
    repositorio.SetIgnorarErros(true);
    EXPECT_TRUE(repositorio.GetIgnorarErros());
    // No control line at all: with ignore-errors the two rows read are kept.
    repositorio.arquivos[T::UFs] = Uf("AC", "Acre") + "\r\n" + Uf("AL", "Alagoas") + "\r\n";
    EXPECT_EQ(Codigos(*repositorio.RecuperarUFs()), (std::vector<std::string>{"AC", "AL"}));
    // An absent Bancos file gives an empty table that is kept, so the second recover does not read
    // again.
    EXPECT_EQ(repositorio.RecuperarBancos()->Quantidade(), 0); // missing file
    repositorio.RecuperarBancos();
    EXPECT_EQ(repositorio.leituras[T::Bancos], 1);
}

TEST(RepositorioTabelasArquivo, SomaQueNaoCabeEm32BitsFalha)
{
    // 8,421,505 bytes of 255 add up to 2,147,483,775, just past the largest 32-bit value.
    const std::string linha(8421505, '\xff');
    EXPECT_FALSE(RepositorioTabelasArquivo::ConferirSoma(linha + "\r\n" + LinhaControle(2147483775UL)));
    const std::string menor(8421504, '\xff');
    // One byte fewer sums to 2,147,483,520, below the limit, and a control line stating that sum
    // passes.
    EXPECT_TRUE(RepositorioTabelasArquivo::ConferirSoma(menor + "\r\n" + LinhaControle(2147483520UL)));
}

TEST(RepositorioTabelasArquivo, LeOArquivoDaPastaDeTabelas)
{
    PastaTemporaria pasta;
    pasta.Gravar("Paises.txt", ArquivoTabela({Campos({{"105", 3}, {"Brasil", 42}})}));
    // The folder given is put in front of each table's file name.
    RepositorioTabelasArquivo repositorio(pasta.Caminho() + "/");
    EXPECT_EQ(repositorio.CaminhoTabela(T::Paises), pasta.Arquivo("Paises.txt"));
    auto paises = repositorio.RecuperarPaises();
    ASSERT_EQ(paises->Quantidade(), 1);
    EXPECT_EQ(paises->Proximo()->GetDescricao(), "Brasil");
    // An absent file gives the same checksum message, naming the full path.
    try {
        repositorio.RecuperarUFs();
        ADD_FAILURE() << "UFs.txt does not exist";
    } catch (const EInOutBasesError& e) {
        EXPECT_EQ(std::string(e.what()), "Erro de checksum ao ler o arquivo " + pasta.Arquivo("UFs.txt") + ".");
    }
    // A folder standing in place of the file also fails with EInOutBasesError.
    std::filesystem::create_directory(pasta.Arquivo("Bancos.txt")); // a folder, not a file
    EXPECT_THROW(repositorio.RecuperarBancos(), EInOutBasesError);
}

} // namespace

namespace {

// With no folder given, the repository takes the tables folder from the Dir key of the DirTabBases
// section of the configuration file in the starting folder set by DefinirPastaInicial.
TEST(RepositorioTabelasArquivo, SemPastaUsaAPastaDeTabelasDasConfiguracoes)
{
    // No configuration holder may be open at the start, and the repository must have released its
    // hold by the end.
    ASSERT_EQ(TIni::Holders(), 0);
    PastaTemporaria pasta;
    TIni::DefinirPastaInicial(pasta.Caminho());
    pasta.Gravar("KIRU2005.INI", "[DirTabBases]\r\nDir=" + pasta.Arquivo("tabelas") + "\r\n");
    std::filesystem::create_directory(pasta.Arquivo("tabelas"));
    pasta.Gravar("tabelas/UFs.txt", ArquivoTabela({Campos({{"DF", 2}, {"Distrito Federal", 20}})}));

    RepositorioTabelasArquivo repositorio;
    EXPECT_EQ(repositorio.CaminhoTabela(TDefRepositorios::Ceps), pasta.Arquivo("tabelas/Ceps.txt"));
    EXPECT_EQ(repositorio.RecuperarUFs()->Proximo()->GetDescricao(), "Distrito Federal");
    EXPECT_EQ(TIni::Holders(), 0);
}

} // namespace
