// The layers hold: the build's target graph has no cycle and no screen reaches the store; no
// file of the Qt half includes a store header or calls the composition root.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/apoio/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

// The targets of the Qt half and the folders they build.
const std::vector<std::string> kAlvosGUI = {"kiru_widgets", "kiru_forms", "kiru_print", "kiru_exchange_ui",
                                            "kiru_shell"};
const std::vector<std::string> kPastasGUI = {"widgets", "forms", "print", "exchange/ui", "shell"};
// The composition root: the program's entry point.
const std::string kRaiz = "shell/main.cpp";

using Grafo = std::map<std::string, std::set<std::string>>;

// Target name -> the targets it links, from the graph CMake writes of a fresh configure.
Grafo LerGrafo(const std::string& arquivo)
{
    std::ifstream dot(arquivo);
    const std::regex no(R"re(^\s*"(node\d+)" \[ label = "([^"]+)")re");
    const std::regex aresta(R"re(^\s*"(node\d+)" -> "(node\d+)")re");
    std::map<std::string, std::string> nomes;
    std::vector<std::pair<std::string, std::string>> arestas;
    for (std::string linha; std::getline(dot, linha);) {
        std::smatch m;
        if (std::regex_search(linha, m, aresta))
            arestas.emplace_back(m[1], m[2]);
        else if (std::regex_search(linha, m, no))
            nomes[m[1]] = m[2];
    }
    Grafo grafo;
    for (const auto& [id, nome] : nomes) grafo[nome];
    for (const auto& [de, para] : arestas) grafo[nomes[de]].insert(nomes[para]);
    return grafo;
}

// One cycle of the graph as "a -> b -> a", empty when there is none.
std::string Ciclo(const Grafo& grafo)
{
    std::map<std::string, int> estado;  // 1 on the path, 2 done
    std::vector<std::string> caminho;
    std::string achado;
    std::function<void(const std::string&)> visitar = [&](const std::string& alvo) {
        estado[alvo] = 1;
        caminho.push_back(alvo);
        for (const std::string& dependencia : grafo.at(alvo)) {
            if (!achado.empty()) break;
            if (estado[dependencia] == 1) {
                auto inicio = std::find(caminho.begin(), caminho.end(), dependencia);
                for (auto it = inicio; it != caminho.end(); ++it) achado += *it + " -> ";
                achado += dependencia;
            } else if (estado[dependencia] == 0) {
                visitar(dependencia);
            }
        }
        caminho.pop_back();
        estado[alvo] = 2;
    };
    for (const auto& [alvo, dependencias] : grafo)
        if (achado.empty() && estado[alvo] == 0) visitar(alvo);
    return achado;
}

// Every target `alvo` links, directly or through others.
std::set<std::string> Alcancados(const Grafo& grafo, const std::string& alvo)
{
    std::set<std::string> vistos;
    std::vector<std::string> pendentes{alvo};
    while (!pendentes.empty()) {
        const std::string atual = pendentes.back();
        pendentes.pop_back();
        for (const std::string& dependencia : grafo.at(atual))
            if (vistos.insert(dependencia).second) pendentes.push_back(dependencia);
    }
    return vistos;
}

}  // namespace

// A fresh configure of the sources writes the graph; the build itself is left alone.
TEST(Camadas, GrafoDeAlvosSemCicloENenhumaTelaLigaOArmazenamento)
{
    PastaTemporaria pasta;
    const std::string comando = std::string("\"") + KIRU_CMAKE + "\" -S \"" + KIRU_SOURCE_DIR + "\" -B \"" +
                                pasta.Arquivo("build") + "\" -G Ninja --graphviz=\"" + pasta.Arquivo("alvos.dot") +
                                "\" > \"" + pasta.Arquivo("cmake.log") + "\" 2>&1";
    ASSERT_EQ(std::system(comando.c_str()), 0) << pasta.Ler("cmake.log");
    const Grafo grafo = LerGrafo(pasta.Arquivo("alvos.dot"));

    ASSERT_TRUE(grafo.count("kiru_store"));
    for (const std::string& alvo : kAlvosGUI) {
        ASSERT_TRUE(grafo.count(alvo)) << alvo;
        EXPECT_FALSE(Alcancados(grafo, alvo).count("kiru_store")) << alvo;
    }
    // The program itself is where the store joins.
    EXPECT_TRUE(grafo.at("kiru2005").count("kiru_store"));
    EXPECT_EQ(Ciclo(grafo), "");
}

// The folders of the model, the store, exchange and the Qt half include one another without a cycle.
TEST(CamadasFontes, PastasSemCiclo)
{
    const std::vector<std::string> raizes = {"model", "store", "widgets", "forms", "print", "exchange", "shell"};
    const std::regex inclusao(R"re(#\s*include\s*"([^"]+)/[^"/]+")re");
    Grafo pastas;
    for (const std::string& raiz : raizes) {
        for (const auto& entrada : fs::recursive_directory_iterator(fs::path(KIRU_SOURCE_DIR) / raiz)) {
            const std::string extensao = entrada.path().extension().string();
            if (!entrada.is_regular_file() || (extensao != ".h" && extensao != ".cpp")) continue;
            const std::string pasta =
                fs::relative(entrada.path().parent_path(), KIRU_SOURCE_DIR).generic_string();
            pastas[pasta];
            std::ifstream arquivo(entrada.path());
            for (std::string linha; std::getline(arquivo, linha);) {
                std::smatch m;
                if (!std::regex_search(linha, m, inclusao)) continue;
                const std::string incluida = m[1];
                const bool nossa = std::any_of(raizes.begin(), raizes.end(), [&](const std::string& r) {
                    return incluida == r || incluida.rfind(r + "/", 0) == 0;
                });
                if (nossa && incluida != pasta) {
                    pastas[pasta].insert(incluida);
                    pastas[incluida];
                }
            }
        }
    }
    EXPECT_EQ(Ciclo(pastas), "");
}

TEST(CamadasFontes, InterfaceNaoIncluiOArmazenamentoNemChamaARaiz)
{
    const std::regex armazenamento(R"re(#\s*include\s*"store/)re");
    std::vector<std::string> achados;
    for (const std::string& pasta : kPastasGUI) {
        for (const auto& entrada : fs::recursive_directory_iterator(fs::path(KIRU_SOURCE_DIR) / pasta)) {
            const std::string extensao = entrada.path().extension().string();
            if (!entrada.is_regular_file() || (extensao != ".h" && extensao != ".cpp")) continue;
            const std::string relativo = fs::relative(entrada.path(), KIRU_SOURCE_DIR).generic_string();
            if (relativo == kRaiz) continue;
            std::ifstream arquivo(entrada.path());
            std::stringstream texto;
            texto << arquivo.rdbuf();
            const std::string conteudo = texto.str();
            if (std::regex_search(conteudo, armazenamento)) achados.push_back(relativo + ": includes the store");
            if (conteudo.find("FabricaKIRU") != std::string::npos) achados.push_back(relativo + ": FabricaKIRU");
        }
    }
    EXPECT_EQ(achados, std::vector<std::string>{});
}
