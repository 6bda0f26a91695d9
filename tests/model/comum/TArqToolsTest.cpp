/*
 * Tests TArqTools' file layout under the data folder set up by PastaDados. Each declaration has a
 * folder named after its identifier, holding DEC, GC and VC files. Every path operation first
 * checks the identifier, so invalid text touches no file. The tests also cover listing, deletion,
 * the checks that a drive exists and is empty, and a write probe that reports failures by code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "model/comum/IdDeclaracao.h"
#include "model/comum/TArqTools.h"
#include "model/erros/Excecoes.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/SemPrivilegios.h"

namespace fs = std::filesystem;

TEST(TArqTools, CaminhosDaDeclaracao)
{
    PastaDados pasta;
    const IdDeclaracao id("11144477735");
    // The index sits at the data root; each declaration file is identifier folder + prefix +
    // identifier + ".xml".
    EXPECT_EQ(TArqTools::ObterDiretorioDados(), pasta.Dados());
    EXPECT_EQ(TArqTools::ObterCaminhoIndice(), pasta.Dados() + "declaracoes.xml");
    EXPECT_EQ(TArqTools::ObterCaminhoArquivoDeclaracao(id), pasta.Dados() + "11144477735/DEC11144477735.xml");
    EXPECT_EQ(TArqTools::ObterCaminhoArquivoGanhosCapital(id), pasta.Dados() + "11144477735/GC11144477735.xml");
    EXPECT_EQ(TArqTools::ObterCaminhoArquivoVariacaoCambial(id), pasta.Dados() + "11144477735/VC11144477735.xml");

    // Localizar returns "" while the file is missing and its full path once it exists.
    EXPECT_EQ(TArqTools::LocalizarArquivoDeclaracao(id), "");
    pasta.Gravar("11144477735/DEC11144477735.xml", "x");
    EXPECT_EQ(TArqTools::LocalizarArquivoDeclaracao(id), TArqTools::ObterCaminhoArquivoDeclaracao(id));
    EXPECT_EQ(TArqTools::LocalizarArquivoGanhosCapital(id), "");
}

TEST(TArqTools, IdentificadorInvalidoNaoTocaArquivoAlgum)
{
    PastaDados pasta;
    // A folder beside the data folder that "../x" would name, holding files of that name.
    fs::create_directories(pasta.Inicial() + "/x");
    std::ofstream(pasta.Inicial() + "/x/DEC..") << "x";
    std::ofstream(pasta.Inicial() + "/x/nada.txt") << "x";
    pasta.Gravar("123/DEC123.xml", "x");

    // Relative, short, empty, trailing-slash and traversal texts; each path operation must throw
    // EErroKiru before touching the disk.
    for (const char* texto : {"../x", "123", "", "..", "1114447773/", "11144477735/../.."}) {
        const IdDeclaracao id(texto);
        EXPECT_THROW(TArqTools::ExcluirArquivosDeclaracao(id), EErroKiru) << texto;
        EXPECT_THROW(TArqTools::ObterCaminhoArquivoDeclaracao(id), EErroKiru) << texto;
        EXPECT_THROW(TArqTools::LocalizarArquivoVariacaoCambial(id), EErroKiru) << texto;
        EXPECT_THROW(TArqTools::ObterPastaDeclaracao(id), EErroKiru) << texto;
    }
    EXPECT_TRUE(fs::exists(pasta.Inicial() + "/x/DEC.."));
    EXPECT_TRUE(fs::exists(pasta.Inicial() + "/x/nada.txt"));
    EXPECT_TRUE(pasta.Existe("123/DEC123.xml"));
    // The message quotes the rejected identifier.
    EsperarExcecao<EErroKiru>([] { TArqTools::ObterCaminhoArquivoDeclaracao(IdDeclaracao("../x")); },
                              "Identificador de declaração inválido: \"../x\". O identificador deve ter onze dígitos.");
}

TEST(TArqTools, ListaSoPastasComDocumentoDaDeclaracao)
{
    PastaDados pasta;
    pasta.Gravar("52998224725/DEC52998224725.xml", "x");
    pasta.Gravar("11144477735/DEC11144477735.xml", "x");
    pasta.Gravar("22233344405/GC22233344405.xml", "x");    // no DEC document
    pasta.Gravar("33344455506/DEC11144477735.xml", "x");   // named differently from its files
    pasta.Gravar("abc/DECabc.xml", "x");                   // not an identifier
    pasta.Gravar("44455566607", "x");                      // a file, not a folder
    // Only folders with a valid identifier name that hold their own DEC file are listed, and the
    // result comes back in ascending order although 529... was written first.
    EXPECT_EQ(TArqTools::ListarDeclaracoes(), (std::vector<std::string>{"11144477735", "52998224725"}));
    EXPECT_EQ(TArqTools::ListarArquivosDeclaracao(),
              (std::vector<std::string>{pasta.Dados() + "11144477735/DEC11144477735.xml",
                                        pasta.Dados() + "52998224725/DEC52998224725.xml"}));
}

TEST(TArqTools, ExcluirArquivosDeclaracao)
{
    PastaDados pasta;
    for (const char* prefixo : {"DEC", "GC", "VC"}) {
        pasta.Gravar(std::string("11144477735/") + prefixo + "11144477735.xml", "x");
        pasta.Gravar(std::string("52998224725/") + prefixo + "52998224725.xml", "x");
    }
    pasta.Gravar("52998224725/outro.txt", "x");
    TArqTools::ExcluirArquivosDeclaracao(IdDeclaracao("11144477735"));
    TArqTools::ExcluirArquivosDeclaracao(IdDeclaracao("52998224725"));
    // Deleting a declaration with no files does not throw.
    TArqTools::ExcluirArquivosDeclaracao(IdDeclaracao("99999999999"));  // nothing there: no error
    // A folder left empty by the deletion is removed too.
    EXPECT_FALSE(pasta.Existe("11144477735"));
    EXPECT_FALSE(pasta.Existe("52998224725/DEC52998224725.xml"));
    EXPECT_TRUE(pasta.Existe("52998224725/outro.txt"));  // a folder with other files stays
}

TEST(TArqTools, DiscoEhUmaPasta)
{
    PastaDados pasta;
    const std::string destino = pasta.Inicial() + "/destino";
    // A missing path is neither a drive nor an empty drive.
    EXPECT_FALSE(TArqTools::ExisteDisco(destino));
    EXPECT_FALSE(TArqTools::DiscoVazio(destino));
    fs::create_directories(destino);
    EXPECT_TRUE(TArqTools::ExisteDisco(destino));
    EXPECT_TRUE(TArqTools::DiscoVazio(destino));
    // What a file system or a desktop makes by itself on a medium does not count.
    for (const char* proprio : {"lost+found", "System Volume Information", ".Trash-1000"})
        fs::create_directories(destino + "/" + proprio);
    EXPECT_TRUE(TArqTools::DiscoVazio(destino));
    // Hidden entries whose names are not on the ignored list make the drive non-empty.
    for (const char* alheio : {"/.Trash", "/.hidden"}) {
        std::ofstream(destino + alheio) << "x";
        EXPECT_FALSE(TArqTools::DiscoVazio(destino)) << alheio;
        fs::remove(destino + alheio);
    }
    std::ofstream(destino + "/a.txt") << "x";
    EXPECT_FALSE(TArqTools::DiscoVazio(destino));
    EXPECT_FALSE(TArqTools::ExisteDisco(destino + "/a.txt"));  // a file is no drive
}

TEST(TArqTools, TesteDeGravacaoNuncaApagaArquivoDoUsuario)
{
    PastaDados pasta;
    int codigo = -1;
    const std::string sonda = pasta.Inicial() + "/TEste.tst";
    // Probing an absent file succeeds with code 0 and leaves no probe file behind.
    EXPECT_FALSE(TArqTools::ErroTesteGravacao(sonda, codigo));
    EXPECT_EQ(codigo, 0);
    EXPECT_FALSE(fs::exists(sonda));

    // A file of the user's under the probe's name keeps its content.
    std::ofstream(sonda) << "dados do usuário";
    // A user's file at the probe path keeps its content.
    EXPECT_FALSE(TArqTools::ErroTesteGravacao(sonda, codigo));
    std::ifstream leitura(sonda);
    std::string conteudo;
    std::getline(leitura, conteudo);
    EXPECT_EQ(conteudo, "dados do usuário");
    // Exactly two entries show that the probe left no temporary file beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(pasta.Inicial()), fs::directory_iterator()), 2);  // Dados, TEste.tst

    // A probe under a missing folder fails with code 3.
    EXPECT_TRUE(TArqTools::ErroTesteGravacao(pasta.Inicial() + "/nao/existe/TEste.tst", codigo));
    EXPECT_EQ(codigo, 3);
}

TEST(TArqTools, PastaSomenteLeitura)
{
    PastaDados pasta;
    const auto leitura = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                         fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;
    // Others get read and execute on the parent so that the unprivileged child can reach the
    // folders inside.
    fs::permissions(pasta.Inicial(), fs::perms::owner_all | leitura);
    const std::string livre = pasta.Inicial() + "/livre";
    const std::string destino = pasta.Inicial() + "/protegida";
    fs::create_directories(livre);
    fs::create_directories(destino);
    fs::permissions(livre, fs::perms::all);
    fs::permissions(destino, leitura);
    // Without root's privileges; the free folder shows the child may write where it is allowed to.
    const int codigo = SemPrivilegios([&] {
        int erro = 0;
        if (!TArqTools::ExisteDisco(livre) || TArqTools::ErroTesteGravacao(livre + "/TEste.tst", erro))
            return 101;
        // A folder the process cannot write to must not count as an existing drive.
        if (TArqTools::ExisteDisco(destino))
            return 102;
        return TArqTools::ErroTesteGravacao(destino + "/TEste.tst", erro) ? erro : 103;
    });
    // Writing into the read-only folder makes the probe fail with code 5.
    EXPECT_EQ(codigo, 5);
    // Owner rights are restored so the fixture can remove the folder.
    fs::permissions(destino, fs::perms::owner_all);
}
