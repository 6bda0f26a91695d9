#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "model/util/ArquivoAtomico.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/ComESemFlock.h"
#include "tests/apoio/PastaTemporaria.h"

TEST(ArquivoAtomico, LerDevolveOArquivoInteiro)
{
    PastaTemporaria pasta;
    std::string grande;
    for (int i = 0; i < 200000; ++i) grande += static_cast<char>(i % 251);
    for (const std::string& conteudo : {std::string(), std::string("a"), std::string("a\0b\n", 4), grande}) {
        ASSERT_TRUE(ArquivoAtomico::Gravar(pasta.Arquivo("x.xml"), conteudo));
        std::string lido = "antes";
        ASSERT_TRUE(ArquivoAtomico::Ler(pasta.Arquivo("x.xml"), lido));
        EXPECT_EQ(lido, conteudo);
    }
    std::string lido = "antes";
    EXPECT_FALSE(ArquivoAtomico::Ler(pasta.Arquivo("ausente.xml"), lido));
    EXPECT_EQ(lido, "antes");
}

// What survives a power cut is what was synced: each file's content is written and synced
// before it takes its name, and the folder is synced after the rename. A kill cannot show a
// missing sync (the system's cache keeps what was written); the order of the calls can. The
// temporary file is locked as soon as it is made, before anything is written, and closed (its
// lock let go) only once it has taken its name.
TEST(ArquivoAtomico, OrdemDasChamadasAteODisco)
{
    struct Caso {
        const char* nome;
        std::function<bool(const PastaTemporaria&)> gravar;
        std::vector<std::string> chamadas;
    };
    const std::vector<std::string> arquivoX = {
        "abrir x.xml.tmp",       "travar x.xml.tmp",    "escrever x.xml.tmp",  "sincronizar x.xml.tmp",
        "renomear x.xml.tmp x.xml", "abrir pasta .",   "sincronizar pasta .", "fechar pasta .",
        "fechar x.xml.tmp",
    };
    const Caso casos[] = {
        {"novo", [](const PastaTemporaria& p) { return ArquivoAtomico::Gravar(p.Arquivo("x.xml"), "abc"); }, arquivoX},
        {"substitui",
         [](const PastaTemporaria& p) {
             p.Gravar("x.xml", "velho");
             return ArquivoAtomico::Gravar(p.Arquivo("x.xml"), "novo");
         },
         arquivoX},
        {"grande", [](const PastaTemporaria& p) { return ArquivoAtomico::Gravar(p.Arquivo("x.xml"), std::string(8 << 20, 'g')); },
         arquivoX},
        {"vazio", [](const PastaTemporaria& p) { return ArquivoAtomico::Gravar(p.Arquivo("x.xml"), ""); },
         {"abrir x.xml.tmp", "travar x.xml.tmp", "sincronizar x.xml.tmp", "renomear x.xml.tmp x.xml", "abrir pasta .",
          "sincronizar pasta .", "fechar pasta .", "fechar x.xml.tmp"}},
        {"em subpasta",
         [](const PastaTemporaria& p) {
             std::filesystem::create_directory(p.Arquivo("sub"));
             return ArquivoAtomico::Gravar(p.Arquivo("sub/x.xml"), "abc");
         },
         {"abrir sub/x.xml.tmp", "travar sub/x.xml.tmp", "escrever sub/x.xml.tmp", "sincronizar sub/x.xml.tmp",
          "renomear sub/x.xml.tmp sub/x.xml", "abrir pasta sub", "sincronizar pasta sub", "fechar pasta sub", "fechar sub/x.xml.tmp"}},
        {"pasta nova", [](const PastaTemporaria& p) { return ArquivoAtomico::CriarPasta(p.Arquivo("nova")); },
         {"abrir pasta .", "sincronizar pasta .", "fechar pasta ."}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PastaTemporaria pasta;
        {
            ChamadasArquivo registro;
            EXPECT_TRUE(caso.gravar(pasta));
        }
        EXPECT_EQ(ChamadasArquivo::Sequencia(pasta.Caminho()), caso.chamadas);
    }
}

namespace {

// With flock and where the file system refuses it.
class ArquivoAtomicoFlock : public ComESemFlock<> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, ArquivoAtomicoFlock, ArquivoAtomicoFlock::Valores(), ArquivoAtomicoFlock::Rotulo);

// Every failure of a file call but the folder's sync leaves the old file as it was and is
// reported.
TEST_P(ArquivoAtomicoFlock, CadaFalhaRelatadaEOArquivoIntacto)
{
    PastaTemporaria pasta;
    pasta.Gravar("x.xml", "velho");
    int chamadas = 0;
    {
        ChamadasArquivo contar;
        ASSERT_TRUE(ArquivoAtomico::Gravar(pasta.Arquivo("x.xml"), "velho"));
        chamadas = ChamadasArquivo::Feitas();
    }
    for (int qual = 0; qual < chamadas; ++qual) {
        SCOPED_TRACE(ChamadasArquivo::Descrever(qual));
        bool gravou = false;
        {
            ChamadasArquivo falha(qual);
            gravou = ArquivoAtomico::Gravar(pasta.Arquivo("x.xml"), "novo");
        }
        EXPECT_EQ(gravou, ChamadasArquivo::FalhaPodeSerCalada());
        EXPECT_EQ(pasta.Ler("x.xml"), gravou ? "novo" : "velho");
        EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), {}), 1);
        pasta.Gravar("x.xml", "velho");
    }
}
