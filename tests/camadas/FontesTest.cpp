// The project's own sources compile quietly: no literal holds a trigraph, which the compiler
// warns about (and reads as another character wherever trigraphs are on).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

TEST(Fontes, NenhumTrigrafo)
{
    const std::regex trigrafo(R"re(\?\?[=/'()!<>-])re");
    std::vector<std::string> achados;
    for (const char* pasta : {"model", "store", "exchange", "widgets", "forms", "print", "exchangeui", "shell", "tests"}) {
        for (const auto& entrada : fs::recursive_directory_iterator(fs::path(KIRU_SOURCE_DIR) / pasta)) {
            const std::string extensao = entrada.path().extension().string();
            if (extensao != ".cpp" && extensao != ".h")
                continue;
            std::ifstream arquivo(entrada.path());
            std::string linha;
            for (int numero = 1; std::getline(arquivo, linha); ++numero)
                if (linha.find("?\?") != std::string::npos && std::regex_search(linha, trigrafo))
                    achados.push_back(fs::relative(entrada.path(), KIRU_SOURCE_DIR).string() + ":" +
                                      std::to_string(numero));
        }
    }
    EXPECT_EQ(achados, std::vector<std::string>{});
}

} // namespace
