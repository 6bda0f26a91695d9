#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/util/TIni.h"
#include "model/util/TLog.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/PastaTemporaria.h"

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TIni::DefinirPastaInicial(pasta.Caminho());
        pasta.Gravar("KIRU2005.INI", "[Preferencias]\r\nEfetuarLog=1\r\n");
        TLog::Inicializar();
    }
    void TearDown() override
    {
        TLog::Finalizar();
        EXPECT_EQ(TIni::Holders(), 0);
    }
    // Lines without their date and time.
    static std::vector<std::string> Linhas(const std::string& log)
    {
        std::vector<std::string> r;
        size_t inicio = 0;
        for (size_t fim; (fim = log.find("\r\n", inicio)) != std::string::npos; inicio = fim + 2) {
            const std::string linha = log.substr(inicio, fim - inicio);
            r.push_back(linha.size() >= 19 ? linha.substr(19) : linha);
        }
        EXPECT_EQ(inicio, log.size()) << "última linha sem CR LF";
        return r;
    }

    PastaTemporaria pasta;
};

} // namespace

TEST_F(LogTest, CriaAcrescentaELinhaVazia)
{
    TLog::Gravar("primeira");
    TLog::Gravar("");
    TLog::Gravar("terceira");
    EXPECT_EQ(Linhas(pasta.Ler("KIRU.TXT")),
              (std::vector<std::string>{", Arquivo de log CRIADO", "", ", primeira", "", ", terceira"}));
}

TEST_F(LogTest, ZeraAcimaDeUmMilhaoDeBytes)
{
    pasta.Gravar("KIRU.TXT", std::string(1000000, 'x'));
    TLog::Gravar("cabe");
    const std::string log = pasta.Ler("KIRU.TXT");
    EXPECT_EQ(log.size(), 1000000u + 19 + 8);
    EXPECT_EQ(log.substr(1000000 + 19), ", cabe\r\n");

    pasta.Gravar("KIRU.TXT", std::string(1000001, 'x'));
    TLog::Gravar("depois");
    EXPECT_EQ(Linhas(pasta.Ler("KIRU.TXT")),
              (std::vector<std::string>{", Arquivo de log ZERADO", "", ", depois"}));
}

TEST_F(LogTest, DesligadoNaoEscreve)
{
    pasta.Gravar("KIRU2005.INI", "[Preferencias]\r\nEfetuarLog=0\r\n");
    TLog::Gravar("nada");
    EXPECT_FALSE(std::ifstream(pasta.Arquivo("KIRU.TXT")).good());
}

TEST_F(LogTest, FalhaESilenciosa)
{
    // The log's name is taken by a folder: nothing can be written, nothing is raised.
    std::filesystem::create_directory(pasta.Arquivo("KIRU.TXT"));
    EXPECT_NO_THROW(TLog::Gravar("perdida"));
}

// The log's name taken by a link (or a second name of a file elsewhere): nothing is written
// through it, neither appended to, emptied nor created where it points, and nothing is raised;
// the link stays.
TEST_F(LogTest, NaoEscreveAtravesDeVinculo)
{
    namespace fs = std::filesystem;
    PastaTemporaria fora;
    const std::string alvo = fora.Arquivo("alvo.txt");
    struct Caso {
        const char* nome;
        const char* conteudo;  // nullptr: the link names nothing
        size_t tamanho;
    };
    const Caso casos[] = {
        {"arquivo pequeno", "dados do usuário\n", 0},
        {"arquivo acima de um milhão de bytes", nullptr, 1000001},
        {"nada", nullptr, 0},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        fs::remove(alvo);
        const std::string conteudo = caso.conteudo ? caso.conteudo : std::string(caso.tamanho, 'x');
        if (caso.conteudo || caso.tamanho > 0)
            fora.Gravar("alvo.txt", conteudo);
        fs::create_symlink(alvo, pasta.Arquivo("KIRU.TXT"));
        EXPECT_NO_THROW(TLog::Gravar("desviada"));
        if (caso.conteudo || caso.tamanho > 0)
            EXPECT_TRUE(fora.Ler("alvo.txt") == conteudo);
        else
            EXPECT_FALSE(fs::exists(alvo));
        EXPECT_TRUE(fs::is_symlink(pasta.Arquivo("KIRU.TXT")));
        fs::remove(pasta.Arquivo("KIRU.TXT"));
    }
    fora.Gravar("alvo.txt", "dados do usuário\n");
    fs::create_hard_link(alvo, pasta.Arquivo("KIRU.TXT"));
    EXPECT_NO_THROW(TLog::Gravar("desviada"));
    EXPECT_EQ(fora.Ler("alvo.txt"), "dados do usuário\n");
    // Once the name is the log's own again, the log is made there.
    fs::remove(pasta.Arquivo("KIRU.TXT"));
    TLog::Gravar("de volta");
    EXPECT_EQ(Linhas(pasta.Ler("KIRU.TXT")), (std::vector<std::string>{", Arquivo de log CRIADO", "", ", de volta"}));
}

// From Inicializar to Finalizar, a preference the settings fail to save is logged.
TEST_F(LogTest, PreferenciaNaoGravadaEhRegistrada)
{
    TIni::Referencia ini;
    const auto falharGravacao = [&ini] {
        ChamadasArquivo falha(0);
        EXPECT_FALSE(ini->SetOrdBemItem(true));
    };
    falharGravacao();
    const std::vector<std::string> esperadas = {", Arquivo de log CRIADO", "",
                                                ", Preferência OrdBemItem não gravada em " +
                                                    pasta.Arquivo("KIRU2005.INI") + "."};
    EXPECT_EQ(Linhas(pasta.Ler("KIRU.TXT")), esperadas);
    TLog::Finalizar();
    falharGravacao();
    EXPECT_EQ(Linhas(pasta.Ler("KIRU.TXT")), esperadas);
}
