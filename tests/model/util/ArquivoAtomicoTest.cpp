#include <gtest/gtest.h>

#include <string>

#include "model/util/ArquivoAtomico.h"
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
