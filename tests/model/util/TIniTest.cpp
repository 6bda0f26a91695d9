/*
 * Tests the shared settings object read from KIRU2005.INI in a per-test temporary folder: its
 * defaults when the file is absent, how folder entries are resolved, how booleans are parsed, and
 * how setters rewrite the file. Instances come from TIni::Create/Free or a TIni::Referencia, and
 * these share one object whose holder count is TIni::Holders. Folder entries are read only when
 * the first holder creates that object, so a later change to the file reaches the folders only
 * after every holder is gone. Save failures are forced through LimiteGravacao and ChamadasArquivo,
 * and TIniTestFlock runs its test both with flock and without it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/util/TIni.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/ComESemFlock.h"
#include "tests/apoio/LimiteGravacao.h"
#include "tests/apoio/PastaTemporaria.h"

namespace {

class TIniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A holder left from an earlier test would keep that test's folders, so this test must
        // start from a fresh instance.
        ASSERT_EQ(TIni::Holders(), 0);
        // Must run before any Create, because the default folders are taken from this folder when
        // the instance is built.
        TIni::DefinirPastaInicial(pasta.Caminho());
    }
    // Each Create must have been matched by a Free, or by the end of a Referencia, before the test
    // ends.
    void TearDown() override { EXPECT_EQ(TIni::Holders(), 0); }

    void GravarIni(const std::string& conteudo) { pasta.Gravar("KIRU2005.INI", conteudo); }
    std::string LerIni() { return pasta.Ler("KIRU2005.INI"); }

    PastaTemporaria pasta;
};

// With flock and where the file system refuses it.
class TIniTestFlock : public ComESemFlock<TIniTest> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(, TIniTestFlock, TIniTestFlock::Valores(), TIniTestFlock::Rotulo);

// With no INI file, the folders fall under the initial folder and end in '/', and every flag is
// false.
TEST_F(TIniTest, SemArquivoValemOsPadroes)
{
    TIni::Referencia ini;
    const std::string base = pasta.Caminho() + "/";
    EXPECT_EQ(ini->GetNomeArquivo(), base + "KIRU2005.INI");
    EXPECT_EQ(ini->GetDirAplicacao(), base);
    EXPECT_EQ(ini->GetDirDados(), base + "Dados/");
    EXPECT_EQ(ini->GetDirTabBases(), base + "TabelasBase/");
    EXPECT_FALSE(ini->GetStatusExcecao());
    EXPECT_FALSE(ini->GetMostraTelasMensagens());
    EXPECT_FALSE(ini->GetMostraAnimacaoAbertura());
    EXPECT_FALSE(ini->GetOrdPagamentoItem());
    EXPECT_FALSE(ini->GetOrdBemItem());
    EXPECT_FALSE(ini->GetOrdDividaItem());
    EXPECT_FALSE(ini->GetOrdPorCPF());
    EXPECT_FALSE(ini->GetOrdDescendente());
    EXPECT_FALSE(ini->GetPendenciaAberta());
    EXPECT_FALSE(ini->GetEfetuarLog());
    EXPECT_EQ(ini->LerTexto("Dir", "DirDados"), "");
}

TEST_F(TIniTest, PastasSobrepostasTerminamComBarra)
{
    // Section and key names match regardless of case, and spaces around the key and the value are
    // trimmed; a slash is added only where one is missing, so "/srv/tabelas/  " becomes
    // "/srv/tabelas/" and not "/srv/tabelas//".
    GravarIni("[dirdados]\r\nDIR=/srv/kiru/dados\r\n"
              "[DirTabBases]\r\n  Dir = /srv/tabelas/  \r\n"
              "[DirAplicacao]\r\nDir=/opt/kiru\r\n"
              "[Excecao]\r\nStatus=1\r\n");
    TIni::Referencia ini;
    EXPECT_EQ(ini->GetDirDados(), "/srv/kiru/dados/");
    EXPECT_EQ(ini->GetDirTabBases(), "/srv/tabelas/");
    EXPECT_EQ(ini->GetDirAplicacao(), "/opt/kiru/");
    EXPECT_TRUE(ini->GetStatusExcecao());
}

TEST_F(TIniTest, AplicacaoSobrepostaNaoMoveDadosNemTabelas)
{
    // Dados and TabelasBase stay under the initial folder, not under the overridden application
    // folder.
    GravarIni("[DirAplicacao]\nDir=/opt/kiru\n");
    TIni::Referencia ini;
    EXPECT_EQ(ini->GetDirAplicacao(), "/opt/kiru/");
    EXPECT_EQ(ini->GetDirDados(), pasta.Caminho() + "/Dados/");
    EXPECT_EQ(ini->GetDirTabBases(), pasta.Caminho() + "/TabelasBase/");
}

TEST_F(TIniTest, PastaRelativaFicaSobAPastaInicialELixoNaoEhPasta)
{
    using namespace std::string_literals;
    // The s suffix makes this a std::string, so the null byte after "/tmp" is kept. A relative
    // value is resolved against the initial folder, "../" is collapsed, and a value holding a
    // control character is replaced by the default.
    GravarIni("[DirDados]\nDir=Outros/Dados\n[DirTabBases]\nDir=../Tabelas\n[DirAplicacao]\nDir=/opt/\x01kiru\n"
              "[DirSistema]\nDir=/tmp\0/x\n"s);
    TIni::Referencia ini;
    const std::string base = pasta.Caminho();
    EXPECT_EQ(ini->GetDirDados(), base + "/Outros/Dados/");
    EXPECT_EQ(ini->GetDirTabBases(), std::filesystem::path(base).parent_path().string() + "/Tabelas/");
    EXPECT_EQ(ini->GetDirAplicacao(), base + "/"); // control characters: the default stays
    // ResolverPasta answers empty for the value with a null byte, and it adds no trailing slash of
    // its own, as the next line shows.
    EXPECT_EQ(TIni::ResolverPasta(ini->LerTexto("Dir", "DirSistema")), "");
    EXPECT_EQ(TIni::ResolverPasta("/srv/kiru"), "/srv/kiru");
}

TEST_F(TIniTest, LeituraDeBooleanos)
{
    // A value counts as true only when, once trimmed, it is a whole nonzero integer: "2", "-1" and
    // " 1 " are true, while "sim", "0", an empty value and "1x" are false. The key "ordporcpf"
    // still matches, the ';' line is skipped, and a key outside [Preferencias] is not read.
    GravarIni("; comentário\n[Preferencias]\nOrdBemItem=2\nOrdDividaItem=sim\nordporcpf=-1\n"
              "OrdDescendente=0\nPendenciaAberta=\nEfetuarLog = 1 \nMostraTelasMensagens=1x\n"
              "[Outra]\nMostraAnimacaoAbertura=1\n");
    TIni::Referencia ini;
    EXPECT_TRUE(ini->GetOrdBemItem());
    EXPECT_FALSE(ini->GetOrdDividaItem());
    EXPECT_TRUE(ini->GetOrdPorCPF());
    EXPECT_FALSE(ini->GetOrdDescendente());
    EXPECT_FALSE(ini->GetPendenciaAberta());
    EXPECT_TRUE(ini->GetEfetuarLog());
    EXPECT_FALSE(ini->GetMostraTelasMensagens());
    EXPECT_FALSE(ini->GetMostraAnimacaoAbertura()); // in another section
}

TEST_F(TIniTest, PreferenciaGravadaEhVistaPorOutroHolderNaHora)
{
    // Both calls return the same object and each adds one holder, so each needs its own Free.
    TIni* a = TIni::Create();
    TIni* b = TIni::Create();
    EXPECT_EQ(a, b);
    EXPECT_EQ(TIni::Holders(), 2);
    // The setter writes the file at once, creating the [Preferencias] section with CRLF line ends
    // when the file does not exist.
    a->SetOrdPorCPF(true);
    EXPECT_TRUE(b->GetOrdPorCPF());
    EXPECT_EQ(LerIni(), "[Preferencias]\r\nOrdPorCPF=1\r\n");
    a->SetOrdPorCPF(false);
    EXPECT_FALSE(b->GetOrdPorCPF());
    b->Free();
    a->Free();
}

TEST_F(TIniTest, GravacaoPreservaOResto)
{
    // Setting a key rewrites only its own line, or adds it after the section's last key (the
    // section here is spelled PREFERENCIAS). Other sections, the blank lines and the file's LF
    // line ends are kept.
    GravarIni("[Excecao]\nStatus=1\n\n[PREFERENCIAS]\nOrdBemItem=1\n\n[DirDados]\nDir=/d\n");
    TIni::Referencia ini;
    ini->SetOrdBemItem(false);
    ini->SetOrdDividaItem(true);
    ini->SetMostraAnimacaoAbertura(true);
    EXPECT_EQ(LerIni(), "[Excecao]\nStatus=1\n\n[PREFERENCIAS]\nOrdBemItem=0\nOrdDividaItem=1\n"
                        "MostraAnimacaoAbertura=1\n\n[DirDados]\nDir=/d\n");
    EXPECT_FALSE(ini->GetOrdBemItem());
    EXPECT_TRUE(ini->GetOrdDividaItem());
    EXPECT_TRUE(ini->GetMostraAnimacaoAbertura());
}

TEST_F(TIniTest, FalhaAoGravarEhIgnorada)
{
    TIni::Referencia ini;
    ini->SetOrdBemItem(true);
    {
        // With a write limit of zero bytes the save fails: the getter keeps true and the file
        // keeps its earlier content.
        LimiteGravacao discoCheio(0);
        ini->SetOrdBemItem(false);
    }
    EXPECT_TRUE(ini->GetOrdBemItem());
    EXPECT_EQ(LerIni(), "[Preferencias]\r\nOrdBemItem=1\r\n");
}

namespace {

// The lines told to the listener of failed saves.
std::vector<std::string>& Relatos()
{
    static std::vector<std::string> relatos;
    return relatos;
}

} // namespace

// A settings save that fails (each file call of it in turn) is not taken for done: the setter
// says so, the listener is told which preference was not saved, and the file stays as it was.
TEST_P(TIniTestFlock, FalhaAoGravarEhRelatada)
{
    // The listener is process-wide, so it is cleared at the end of the test; otherwise later tests
    // would keep adding to Relatos.
    TIni::DefinirOuvinteFalha([](const std::string& linha) { Relatos().push_back(linha); });
    const std::string antes = "[Preferencias]\r\nOrdPorCPF=1\r\n";
    // Each pass fails the qual-th file call of the save. For example, if the save makes 5 calls,
    // passes 0 to 4 each fail one of them, and pass 5 runs to the end and stops the loop.
    for (int qual = 0;; ++qual) {
        SCOPED_TRACE(qual);
        GravarIni(antes);
        Relatos().clear();
        TIni::Referencia ini;
        bool gravada = false;
        int feitas = 0;
        {
            ChamadasArquivo falha(qual);
            gravada = ini->SetOrdPorCPF(false);
            feitas = ChamadasArquivo::Feitas();
        }
        // A qual at or beyond the number of calls made means no call failed.
        if (feitas <= qual) {
            // Every call done: saved, and nothing told.
            EXPECT_TRUE(gravada);
            EXPECT_FALSE(ini->GetOrdPorCPF());
            EXPECT_EQ(Relatos(), std::vector<std::string>{});
            break;
        }
        const bool mudou = LerIni() != antes;
        // Only the folder's sync after the rename may fail with the new file in place.
        EXPECT_EQ(gravada, mudou);
        // When the save is reported as failed, the value in memory stays true and the listener
        // gets exactly one line, naming the key and the full path of the file.
        if (!gravada) {
            EXPECT_TRUE(ini->GetOrdPorCPF());
            EXPECT_EQ(Relatos(), std::vector<std::string>{"Preferência OrdPorCPF não gravada em " +
                                                         pasta.Arquivo("KIRU2005.INI") + "."});
        }
    }
    TIni::DefinirOuvinteFalha(nullptr);
}

TEST_F(TIniTest, PastasSaoLidasSoNaPrimeiraCriacao)
{
    // Because a is still held while the file is rewritten, b gets the instance built before the
    // change and keeps its folders.
    TIni* a = TIni::Create();
    GravarIni("[DirDados]\nDir=/outro\n");
    TIni* b = TIni::Create();
    EXPECT_EQ(b->GetDirDados(), pasta.Caminho() + "/Dados/");
    b->Free();
    a->Free();
    // A new instance after the last holder is gone reads the file again.
    TIni::Referencia c;
    EXPECT_EQ(c->GetDirDados(), "/outro/");
}

TEST_F(TIniTest, ValorEmWindows1252)
{
    // The value is stored as Windows-1252 bytes. The literal is split before "es" because 'e' is a
    // hex digit and would otherwise extend the \xF5 escape. The getter returns the text in the
    // form the expectation shows.
    GravarIni("[DirDados]\nDir=/srv/declara\xE7\xF5" "es\n");
    TIni::Referencia ini;
    EXPECT_EQ(ini->GetDirDados(), "/srv/declarações/");
}
