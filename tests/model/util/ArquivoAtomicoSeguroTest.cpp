#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/util/ArquivoAtomico.h"
#include "model/util/DonoProcesso.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/PastaTemporaria.h"

// Tax data on disk: files and folders for the owner only, a file-size limit that fails the
// write instead of killing the program, and the leftovers of killed saves cleared.

namespace {

int Modo(const std::string& caminho)
{
    struct stat info {};
    return ::stat(caminho.c_str(), &info) == 0 ? static_cast<int>(info.st_mode & 0777) : -1;
}

}  // namespace

TEST(ArquivoAtomicoSeguro, ArquivosEPastasSoDoDono)
{
    PastaTemporaria pasta;
    const mode_t anterior = ::umask(022);
    EXPECT_TRUE(ArquivoAtomico::Gravar(pasta.Arquivo("novo.xml"), "x"));
    EXPECT_TRUE(ArquivoAtomico::CriarPasta(pasta.Arquivo("11144477735")));
    EXPECT_TRUE(ArquivoAtomico::CriarPasta(pasta.Arquivo("11144477735")));  // already there
    ::umask(anterior);
    EXPECT_EQ(Modo(pasta.Arquivo("novo.xml")), 0600);
    EXPECT_EQ(Modo(pasta.Arquivo("11144477735")), 0700);
}

TEST(ArquivoAtomicoSeguro, LimiteDeTamanhoFazAGravacaoFalhar)
{
    PastaTemporaria pasta;
    EXPECT_EXIT(
        {
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit limite{};
            getrlimit(RLIMIT_FSIZE, &limite);
            limite.rlim_cur = 1000;
            setrlimit(RLIMIT_FSIZE, &limite);
            const bool gravou = ArquivoAtomico::Gravar(pasta.Arquivo("grande.xml"), std::string(100000, 'x'));
            std::exit(gravou ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("grande.xml")));
}

TEST(ArquivoAtomicoSeguro, TemporariosAbandonadosSaoRemovidos)
{
    PastaTemporaria pasta;
    for (const char* nome : {"DEC1.xml.tmp123-4", "declaracoes.xml.tmp9-10", "x.tmp1-1"}) pasta.Gravar(nome, "meio");
    for (const char* nome : {"notas.tmp", "a.tmp12", "b.tmp-3", "c.tmpx-1", ".tmp1-2", "DEC1.xml"}) pasta.Gravar(nome, "fica");
    std::filesystem::create_directory(pasta.Arquivo("pasta.tmp1-1"));
    // The older form names no owner: it goes only when the caller knows no one writes there.
    EXPECT_EQ(ArquivoAtomico::RemoverTemporarios(pasta.Caminho()), 0);
    EXPECT_EQ(ArquivoAtomico::RemoverTemporarios(pasta.Caminho(), true), 3);
    int restantes = 0;
    for (const auto& entrada : std::filesystem::directory_iterator(pasta.Caminho())) {
        (void)entrada;
        ++restantes;
    }
    EXPECT_EQ(restantes, 7);
}

// A temporary file names its owner: it goes once that process has ended, never while it runs
// (this process's own included), even when the process now under that number is another.
TEST(ArquivoAtomicoSeguro, TemporarioDeQuemAindaRodaFica)
{
    PastaTemporaria pasta;
    const pid_t filho = ::fork();
    if (filho == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(filho, nullptr, 0), filho);
    DonoProcesso terminado = DonoProcesso::Proprio();
    terminado.pid = filho;
    DonoProcesso reusado = DonoProcesso::Proprio();  // this process's number, another start time
    reusado.inicio += 1;
    const std::string proprio = DonoProcesso::Proprio().Texto();
    // A write of this process in progress: its temporary file is on the disk.
    pasta.Gravar("declaracoes.xml.tmp" + proprio + "-7", "meio");
    pasta.Gravar("DEC1.xml.tmp" + terminado.Texto() + "-1", "meio");
    pasta.Gravar("GC1.xml.tmp" + reusado.Texto() + "-2", "meio");
    EXPECT_EQ(ArquivoAtomico::RemoverTemporarios(pasta.Caminho(), true), 2);
    EXPECT_TRUE(std::filesystem::exists(pasta.Arquivo("declaracoes.xml.tmp" + proprio + "-7")));
    EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("DEC1.xml.tmp" + terminado.Texto() + "-1")));
    EXPECT_FALSE(std::filesystem::exists(pasta.Arquivo("GC1.xml.tmp" + reusado.Texto() + "-2")));
    // An owner whose numbers do not fit is no owner: the name is left, and nothing throws.
    for (const std::string nome : {"a.xml.tmp1.99999999999999999999-1", "b.xml.tmp99999999999.1-1"}) {
        SCOPED_TRACE(nome);
        pasta.Gravar(nome, "x");
        EXPECT_EQ(ArquivoAtomico::TipoTemporario(nome), ArquivoAtomico::Temporario::Nao);
        EXPECT_NO_THROW(EXPECT_EQ(ArquivoAtomico::RemoverTemporarios(pasta.Caminho(), true), 0));
        EXPECT_TRUE(std::filesystem::exists(pasta.Arquivo(nome)));
    }
    // The file Gravar writes first carries this process as owner.
    {
        ChamadasArquivo contar;
        ASSERT_TRUE(ArquivoAtomico::Gravar(pasta.Arquivo("x.xml"), "x"));
    }
    ASSERT_FALSE(ChamadasArquivo::Registro().empty());
    EXPECT_EQ(ChamadasArquivo::Registro().front().alvo.rfind(pasta.Arquivo("x.xml.tmp" + proprio + "-"), 0), 0u)
        << ChamadasArquivo::Registro().front().alvo;
}
