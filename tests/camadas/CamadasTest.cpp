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
const std::vector<std::string> kPastasGUI = {"widgets", "forms", "print", "exchangeui", "shell"};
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

// The top-level folders by floor: a folder includes only itself and folders of lower floors.
// Folders of one floor stand beside each other and include nothing of one another.
const std::vector<std::pair<std::string, int>> kAndares = {
    {"model", 0}, {"store", 1}, {"exchange", 1}, {"widgets", 2},
    {"forms", 3}, {"print", 3}, {"exchangeui", 4}, {"shell", 5},
};

// Each .h and .cpp file of the folders above (its path relative to the sources, without the
// extension: the unit it belongs to) -> the headers of those folders it includes, also without
// the extension.
Grafo InclusoesEntreUnidades()
{
    const std::regex inclusao(R"re(#\s*include\s*"([^"]+)\.h")re");
    Grafo unidades;
    for (const auto& [raiz, andar] : kAndares) {
        for (const auto& entrada : fs::recursive_directory_iterator(fs::path(KIRU_SOURCE_DIR) / raiz)) {
            const std::string extensao = entrada.path().extension().string();
            if (!entrada.is_regular_file() || (extensao != ".h" && extensao != ".cpp")) continue;
            fs::path semExtensao = entrada.path();
            semExtensao.replace_extension();
            const std::string unidade = fs::relative(semExtensao, KIRU_SOURCE_DIR).generic_string();
            unidades[unidade];
            std::ifstream arquivo(entrada.path());
            for (std::string linha; std::getline(arquivo, linha);) {
                std::smatch m;
                if (linha.find("include") == std::string::npos || !std::regex_search(linha, m, inclusao)) continue;
                const std::string incluida = m[1];
                const bool nossa = std::any_of(kAndares.begin(), kAndares.end(), [&](const auto& r) {
                    return incluida.rfind(r.first + "/", 0) == 0;
                });
                if (nossa && incluida != unidade) unidades[unidade].insert(incluida);
            }
        }
    }
    return unidades;
}

std::string Pasta(const std::string& unidade) { return unidade.substr(0, unidade.rfind('/')); }

// Folder (relative to the sources) -> the folders its .h and .cpp files include.
Grafo InclusoesEntrePastas()
{
    Grafo pastas;
    for (const auto& [unidade, incluidas] : InclusoesEntreUnidades()) {
        const std::string pasta = Pasta(unidade);
        pastas[pasta];
        for (const std::string& incluida : incluidas)
            if (Pasta(incluida) != pasta) pastas[pasta].insert(Pasta(incluida));
    }
    return pastas;
}

// "a/b/c" -> {"a", "a/b", "a/b/c"}.
std::vector<std::string> PastaEAscendentes(const std::string& pasta)
{
    std::vector<std::string> resultado;
    for (size_t fim = pasta.find('/'); fim != std::string::npos; fim = pasta.find('/', fim + 1))
        resultado.push_back(pasta.substr(0, fim));
    resultado.push_back(pasta);
    return resultado;
}

bool Contem(const std::string& pasta, const std::string& outra)
{
    return pasta == outra || outra.rfind(pasta + "/", 0) == 0;
}

// Each folder stands for its whole subtree: an include from a/x to b/y is also one from a to b,
// from a/x to b and from a to b/y, unless one side contains the other.
Grafo GrafoDeSubarvores(const Grafo& pastas)
{
    Grafo arvores;
    for (const auto& [de, incluidas] : pastas) {
        for (const std::string& para : incluidas)
            for (const std::string& a : PastaEAscendentes(de))
                for (const std::string& b : PastaEAscendentes(para))
                    if (!Contem(a, b) && !Contem(b, a)) {
                        arvores[a].insert(b);
                        arvores[b];
                    }
    }
    return arvores;
}

int Andar(const std::string& pasta)
{
    const std::string raiz = pasta.substr(0, pasta.find('/'));
    for (const auto& [nome, andar] : kAndares)
        if (nome == raiz) return andar;
    return -1;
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

// The folders of the model, the store, exchange and the Qt half include one another without a
// cycle, a folder counted with its subfolders.
TEST(CamadasFontes, PastasSemCiclo)
{
    EXPECT_EQ(Ciclo(GrafoDeSubarvores(InclusoesEntrePastas())), "");
}

// The utilities everything shares stand one below another: no two of them include each other,
// directly or through others.
TEST(CamadasFontes, UtilitariosSemCicloEntreUnidades)
{
    Grafo utilitarios;
    for (const auto& [unidade, incluidas] : InclusoesEntreUnidades()) {
        if (Pasta(unidade) != "model/util") continue;
        utilitarios[unidade];
        for (const std::string& incluida : incluidas)
            if (Pasta(incluida) == "model/util") {
                utilitarios[unidade].insert(incluida);
                utilitarios[incluida];
            }
    }
    ASSERT_TRUE(utilitarios.count("model/util/TIni"));
    EXPECT_EQ(Ciclo(utilitarios), "");
}

TEST(CamadasFontes, CadaPastaIncluiSoAsDosAndaresDeBaixo)
{
    std::vector<std::string> achados;
    for (const auto& [de, incluidas] : InclusoesEntrePastas())
        for (const std::string& para : incluidas) {
            const std::string raizDe = de.substr(0, de.find('/'));
            const std::string raizPara = para.substr(0, para.find('/'));
            if (raizDe != raizPara && Andar(para) >= Andar(de)) achados.push_back(de + " -> " + para);
        }
    EXPECT_EQ(achados, std::vector<std::string>{});
}

TEST(CamadasFontes, SubarvoresContamComoUmaPasta)
{
    // A cycle between a folder and another's subfolder is a cycle.
    const Grafo pastas = {{"m/a", {"m/b"}}, {"m/b/c", {"m/a"}}, {"m/b", {}}};
    EXPECT_NE(Ciclo(GrafoDeSubarvores(pastas)), "");
    EXPECT_EQ(Ciclo(GrafoDeSubarvores({{"m/a", {"m/b"}}, {"m/b/c", {"m/b/d"}}, {"m/b", {}}})), "");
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
