// The four companion imports when the program is killed in the middle of one (at each of its
// file calls, and at random moments) and when each of its file calls fails in turn (EIO,
// ENOSPC): afterwards the declaration opens and holds its state from before the import or the
// one after it, nothing in between, and the next start leaves no temporary file behind. A
// failed call is reported (only a folder's sync may fail quietly); an import that reports
// nothing has written the state after it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "exchange/imports/ImportadorGanhoCapital.h"
#include "exchange/imports/ImportadorVariacaoCambial.h"
#include "exchange/imports/ImportarAtividadeRural.h"
#include "exchange/imports/ImportarCarneLeao.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/resultado/ResultadoAR.h"
#include "model/variacaocambial/IIteratorVariacaoCambial.h"
#include "model/variacaocambial/TransportesVariacaoCambial.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ArquivoVolo.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/ComESemFlock.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/ProcessoFilho.h"
#include "tests/exchange/imports/ArquivoExportacao.h"

namespace fs = std::filesystem;

namespace {

// The CPF passed to the foreign-currency records, to DeclaracaoDisco and to RecuperarIdDeclaracao;
// Abrir finds the declaration by it, so the seeded folder and every lookup must use this same
// value.
const std::string Cpf = "11144477735";

// ---- the export files: version 1 is imported before the test, version 2 by the import under test

std::string GanhoCapital(const PastaTemporaria& pasta, int versao)
{
    // The two versions differ in what Resumo prints for this part: record 16's VR_REDUCAO is
    // "1,00" or "2,00", and the records 60 grow from 10 to 20, so antes_ and depois_ cannot match.
    std::vector<std::string> linhas = {ArquivoVolo::Cabecalho(),
                                       ArquivoVolo::Linha("16", {{"VR_REDUCAO", std::to_string(versao) + ",00"}})};
    for (int item = 1; item <= 10 * versao; ++item)
        linhas.push_back(ArquivoVolo::Linha("60", {{"NR_ITEM", std::to_string(item)}, {"TX_BEM", "CASA " + std::to_string(item)}}));
    linhas.push_back(ArquivoVolo::Linha("61", {{"NR_ITEM", "1"}, {"TX_BEM", "CARRO " + std::to_string(versao)}}));
    return ArquivoVolo::Gravar(pasta, "11144477.ge4", linhas);
}

std::string MoedaEstrangeira(const PastaTemporaria& pasta, int versao)
{
    std::vector<std::string> linhas = {ArquivoExportacao::CabecalhoVC(Cpf)};
    // One record 78 whose VR_BENSIMPOSTO is the version, then 5 x versao pairs of records 71 and
    // 77 sharing NR_ITEM: 5 pairs for version 1, 10 for version 2.
    linhas.push_back(ArquivoExportacao::RegistroVC(Cpf, "78", [&](PreenchedorRegistro& p) { p.Decimal("VR_BENSIMPOSTO", versao); }));
    for (int item = 1; item <= 5 * versao; ++item) {
        linhas.push_back(ArquivoExportacao::RegistroVC(Cpf, "71", [&](PreenchedorRegistro& p) {
            p.Inteiro("CD_ORIGEM", 1).Inteiro("NR_ITEM", item).Flag("IN_PARCELA", false).Flag("IN_AJUSTEHABILITADA", true);
        }));
        linhas.push_back(ArquivoExportacao::RegistroVC(Cpf, "77", [&](PreenchedorRegistro& p) {
            p.Inteiro("NR_ITEM", item).Texto("NM_MOEDA", "MOEDA " + std::to_string(item)).Decimal("VR_IMPOSTO", versao);
        }));
    }
    return ArquivoExportacao::Gravar(pasta, "11144477.me4", linhas);
}

std::string CarneLeao(const PastaTemporaria& pasta, int versao)
{
    std::vector<std::string> linhas;
    for (int mes = 1; mes <= 12; ++mes) {
        // Zero-padded to "01".."12": the line builders concatenate the month as given, so a
        // one-digit month would shift every later column of the fixed-width line.
        const std::string m = (mes < 10 ? "0" : "") + std::to_string(mes);
        // Record "0201" carries 100 x versao + mes, e.g. March of version 2 is "203.00", and
        // record "0210" carries "1.50" or "2.50"; every value stays far below the 14 characters of
        // the right-aligned amount field. Resumo prints both per month.
        linhas.push_back(ArquivoExportacao::LinhaCarneLeao("0201", m, std::to_string(100 * versao + mes) + ".00"));
        linhas.push_back(ArquivoExportacao::LinhaCarneLeao("0210", m, std::to_string(versao) + ".50"));
    }
    return ArquivoExportacao::Gravar(pasta, "11144477.le4", linhas);
}

std::string AtividadeRural(const PastaTemporaria& pasta, int versao)
{
    std::vector<std::string> linhas;
    for (int mes = 1; mes <= 12; ++mes) {
        const std::string m = (mes < 10 ? "0" : "") + std::to_string(mes);
        // Kind "01" for every month with 10 x versao + mes: January of version 1 is "11.00",
        // December of version 2 is "32.00".
        linhas.push_back(ArquivoExportacao::LinhaAtividadeRural("105", "01", m, std::to_string(10 * versao + mes) + ".00"));
    }
    linhas.push_back(ArquivoExportacao::LinhaAtividadeRural("105", "03", "01", std::to_string(versao) + ".00"));
    for (const char* pais : {"249", "158", "063"})
        linhas.push_back(ArquivoExportacao::LinhaAtividadeRural(pais, "01", "01", std::to_string(versao) + ".25"));
    // Only version 1 has this line, so the two files differ in their set of lines and not only in
    // amounts.
    if (versao == 1) linhas.push_back(ArquivoExportacao::LinhaAtividadeRural("586", "02", "01", "9.00"));
    return ArquivoExportacao::Gravar(pasta, "11144477.ae4", linhas);
}

// A named case: `arquivo` writes the export file of a given version into the folder and returns
// its path, `importar` runs the matching import into declaration `id`.
struct Importacao {
    const char* nome;
    std::string (*arquivo)(const PastaTemporaria& pasta, int versao);
    void (*importar)(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, const std::string& caminho);
};

// Captureless lambdas convert to the `importar` pointer type and adapt the two imports whose calls
// do not fit it directly, such as the foreign-currency one with its Arquivo::Exportacao argument;
// the other two are taken as they are.
const Importacao Importacoes[] = {
    {"GanhoCapital", GanhoCapital,
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, const std::string& c) { ImportadorGanhoCapital::Importar(f, id, c); }},
    {"MoedaEstrangeira", MoedaEstrangeira,
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, const std::string& c) {
         ImportadorVariacaoCambial::Importar(f, id, c, ImportadorVariacaoCambial::Arquivo::Exportacao);
     }},
    {"CarneLeao", CarneLeao, ImportarCarneLeao::ImportarArquivo},
    {"AtividadeRural", AtividadeRural, ImportarAtividadeRural::ImportarArquivo},
};

void PrintTo(const Importacao& importacao, std::ostream* saida) { *saida << importacao.nome; }

// Everything the four imports write, as the facade shows it.
std::string Resumo(IFachadaKIRU& f, const IdDeclaracaoPtr& id)
{
    // The sections come in a fixed order and Foto compares the whole string, so a value an import
    // writes but Resumo omits cannot tell antes_ from depois_.
    std::ostringstream r;
    r << "GC " << f.RecuperarBensImoveisGanhoCapital(id)->Quantidade() << " "
      << f.RecuperarBensMoveisGanhoCapital(id)->Quantidade() << " "
      << f.RecuperarBensParticipacaoSocietariaGanhoCapital(id)->Quantidade() << " "
      << f.RecuperarTransportesGanhoCapital(id).GetTotalReducao();
    r << " | VC " << f.RecuperarVariacoesCambiaisReais(id)->Quantidade() << " "
      << f.RecuperarVariacoesCambiaisEspecie(id)->Quantidade() << " "
      << f.RecuperarTransportesVariacaoCambial(id).GetImpostoBens();
    r << " | CL";
    ColecaoRendimentosPF& titular = *f.RecuperarRendimentosPF(id, false);
    for (int mes = 1; mes <= 12; ++mes)
        r << " " << titular.RecuperarPorMes(mes)->GetRendPF() << "/" << titular.RecuperarPorMes(mes)->GetCarneLeao();
    r << " | AR";
    auto meses = f.RecuperarReceitasDespesasAR(id);
    for (int mes = 1; mes <= 12; ++mes)
        r << " " << meses->Localizar(mes)->GetReceitaBrutaMensal();
    r << " " << f.RecuperarResultadoAR(id, false)->GetValorAdiantamentoAteAnoAnterior();
    auto paises = f.RecuperarReceitasDespesasExteriorAR(id);
    if (paises->Quantidade() > 0)
        for (ReceitaDespesaExteriorAR* p = paises->Primeiro(); p; p = paises->Proximo(p))
            r << " " << p->GetCodigoPais() << ":" << p->GetReceitaBrutaTotal() << "/" << p->GetDespesaCusteioInvestimento();
    return r.str();
}

// The declaration as a start of the program finds it: what the facade shows and the files.
struct Foto {
    std::string resumo;
    // The raw text of the index and of the DEC, GC and VC files, so a Foto also compares bytes on
    // disk that Resumo would not reveal.
    std::vector<std::string> arquivos;
    bool operator==(const Foto&) const = default;
};

// Each import, with flock and where the file system refuses it.
class ConfiabilidadeImportacao : public ::testing::TestWithParam<std::tuple<Importacao, bool>> {
protected:
    // Builds the two states every test accepts: version 1 of all four imports is saved and copied
    // aside, antes_ is taken from it, the case's version-2 import runs once to give depois_, and
    // the copy is put back so each test body starts from the state before the import.
    ConfiabilidadeImportacao()
    {
        // A false parameter holds a TravaRecusada from here to the fixture's end, covering the
        // seeding, both captures and the test body.
        if (!std::get<1>(GetParam())) semFlock_.emplace();
        {
            auto fachada = FabricaKIRU::ObterFachada();
            const IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf);
            fachada->RecuperarDeclaracao(id);
            fachada->SalvarDeclaracao(id);
            for (const Importacao& i : Importacoes) i.importar(*fachada, id, i.arquivo(arquivos, 1));
        }
        Liberar();
        // Kept under pasta.Inicial(), outside pasta.Dados(), so Restaurar's remove_all of the data
        // folder leaves the copy in place.
        copia_ = pasta.Inicial() + "/copia";
        fs::copy(pasta.Dados(), copia_, fs::copy_options::recursive);
        caminho_ = Caso().arquivo(arquivos, 2);
        antes_ = Reabrir();
        {
            auto fachada = FabricaKIRU::ObterFachada();
            Importar(*fachada);
        }
        Liberar();
        depois_ = Reabrir();
        Restaurar();
    }
    ~ConfiabilidadeImportacao() override { Liberar(); }

    static void Liberar() { FachadaKIRU::LiberarInstancia(); }

    // Replaces the data folder wholesale, so files a killed child or a failed call left behind go
    // too; every call here runs it with no facade alive.
    void Restaurar()
    {
        fs::remove_all(pasta.Dados());
        fs::copy(copia_, pasta.Dados(), fs::copy_options::recursive);
    }

    // Null when the index has no entry for Cpf; the declaration is then not loaded, Importar
    // passes the null id on and Reabrir reports it.
    static IdDeclaracaoPtr Abrir(IFachadaKIRU& fachada)
    {
        IdDeclaracaoPtr id = fachada.RecuperarIdDeclaracao(Cpf);
        if (id) fachada.RecuperarDeclaracao(id);
        return id;
    }

    static const Importacao& Caso() { return std::get<0>(GetParam()); }
    void Importar(IFachadaKIRU& fachada) { Caso().importar(fachada, Abrir(fachada), caminho_); }

    std::vector<std::string> Arquivos() const
    {
        std::vector<std::string> arquivos = {pasta.Ler("declaracoes.xml")};
        for (const char* tipo : {"DEC", "GC", "VC"}) arquivos.push_back(pasta.Ler(DeclaracaoDisco::Arquivo(tipo, Cpf)));
        return arquivos;
    }

    // A new start: what a killed write left behind goes, the declaration opens, nothing is left
    // aside.
    Foto Reabrir()
    {
        // ArrumarPartida runs before the walk, so the walk checks what that start-up tidying left:
        // a name containing ".tmp" or ".anterior" anywhere under the data folder fails.
        FabricaKIRU::ArrumarPartida();
        for (const auto& entrada : fs::recursive_directory_iterator(pasta.Dados())) {
            const std::string nome = entrada.path().filename().string();
            EXPECT_EQ(nome.find(".tmp"), std::string::npos) << nome;
            EXPECT_EQ(nome.find(".anterior"), std::string::npos) << nome;
        }
        Foto foto;
        {
            auto fachada = FabricaKIRU::ObterFachada();
            const IdDeclaracaoPtr id = Abrir(*fachada);
            if (!id) {
                ADD_FAILURE() << "declaração fora do índice";
                // An empty Foto, whose empty file list makes it differ from antes_ and depois_ as
                // well.
                return {};
            }
            foto.resumo = Resumo(*fachada, id);
        }
        Liberar();
        foto.arquivos = Arquivos();
        return foto;
    }

    void ConferirAntesOuDepois(const Foto& foto)
    {
        EXPECT_TRUE(foto == antes_ || foto == depois_) << foto.resumo << "\nantes  " << antes_.resumo << "\ndepois "
                                                       << depois_.resumo;
    }

    // The file calls a whole import makes, from the state before it.
    int ContarChamadas()
    {
        // Counts one whole import from antes_; the count is read while the counter still exists,
        // and the folder is put back afterwards, so counting leaves no trace.
        int chamadas = 0;
        {
            auto fachada = FabricaKIRU::ObterFachada();
            ChamadasArquivo contar;
            Importar(*fachada);
            chamadas = ChamadasArquivo::Feitas();
        }
        Liberar();
        Restaurar();
        return chamadas;
    }

    // The import in a child process, killed `espera` after it starts (never when negative) or
    // at the file call numbered `morrerNaChamada`; how long the child ran. `estado` gets the
    // child's wait status.
    std::chrono::microseconds Filho(std::chrono::microseconds espera, int morrerNaChamada, int& estado)
    {
        std::shared_ptr<IFachadaKIRU> fachada;
        return ProcessoFilho::Executar(
            [&] {
                fachada = FabricaKIRU::ObterFachada();
                Abrir(*fachada);
            },
            [&] {
                // Created just before the import, as in ContarChamadas, so call numbers start from
                // the same point as the count of chamadas.
                ChamadasArquivo morte(morrerNaChamada, 0, true);
                Importar(*fachada);
            },
            espera, &estado);
    }

    std::optional<TravaRecusada> semFlock_;
    PastaDados pasta;
    PastaTemporaria arquivos;
    std::string copia_;
    std::string caminho_;
    Foto antes_;
    Foto depois_;
};

} // namespace

TEST_P(ConfiabilidadeImportacao, CadaChamadaDeArquivoFalhaPorVez)
{
    ASSERT_NE(antes_, depois_);
    const int chamadas = ContarChamadas();
    ASSERT_GT(chamadas, 0);

    // Every call fails once with each error: 2 x chamadas runs, each from a restored folder and a
    // new facade.
    for (int erro : {EIO, ENOSPC})
        for (int qual = 0; qual < chamadas; ++qual) {
            SCOPED_TRACE(std::to_string(erro) + " na chamada " + ChamadasArquivo::Descrever(qual));
            Restaurar();
            bool falhou = false;
            {
                auto fachada = FabricaKIRU::ObterFachada();
                {
                    ChamadasArquivo falha(qual, erro);
                    try {
                        Importar(*fachada);
                    } catch (const std::exception&) {
                        falhou = true;
                    }
                }
                // An import that raised nothing is accepted only when the failed call is one
                // FalhaPodeSerCalada allows to fail quietly.
                EXPECT_TRUE(falhou || ChamadasArquivo::FalhaPodeSerCalada());
                // A failed import leaves the declaration as it was, in memory and on disk.
                if (falhou) {
                    // The same facade, still alive, must show antes_ too, so a failure leaves
                    // memory as it was as well as the files.
                    EXPECT_EQ(Arquivos(), antes_.arquivos);
                    EXPECT_EQ(Resumo(*fachada, Abrir(*fachada)), antes_.resumo);
                }
            }
            Liberar();
            // One that reports nothing has written it all.
            const Foto foto = Reabrir();
            EXPECT_EQ(foto, falhou ? antes_ : depois_) << foto.resumo;
        }
}

TEST_P(ConfiabilidadeImportacao, MortoEmCadaChamadaDeArquivo)
{
    const int chamadas = ContarChamadas();
    ASSERT_GT(chamadas, 0);
    // Killed at its first file call, nothing changed; never killed (past the last), all of it;
    // in between the state changes once, from before to after.
    std::vector<bool> depois;
    // Runs up to chamadas inclusive: the last value is past the final call, so that child is never
    // killed and must exit with status 0.
    for (int qual = 0; qual <= chamadas; ++qual) {
        SCOPED_TRACE("morto na chamada " + std::to_string(qual));
        Restaurar();
        int estado = 0;
        Filho(std::chrono::microseconds(-1), qual, estado);
        if (qual < chamadas)
            ASSERT_TRUE(ProcessoFilho::Morto(estado)) << "o filho não morreu: " << estado;
        else
            ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
        const Foto foto = Reabrir();
        ConferirAntesOuDepois(foto);
        depois.push_back(foto == depois_);
    }
    // A vector<bool> is sorted only as falses followed by trues, so with a false first and a true
    // last the state changes exactly once: {false, false, true, true} passes, {false, true, false}
    // fails.
    EXPECT_FALSE(depois.front());
    EXPECT_TRUE(depois.back());
    EXPECT_TRUE(std::is_sorted(depois.begin(), depois.end())) << ::testing::PrintToString(depois);
}

TEST_P(ConfiabilidadeImportacao, MortoEmMomentosAoAcaso)
{
    // A run with no kill at all measures a whole import and must reach depois_; its duration
    // bounds the random waits and must be positive for the range below.
    Restaurar();
    int estado = 0;
    const auto duracao = Filho(std::chrono::microseconds(-1), -1, estado);
    ASSERT_GT(duracao.count(), 0);
    EXPECT_EQ(Reabrir(), depois_);

    // Moments that cannot be replayed: each is logged, and a child that ended before its kill
    // has simply imported.
    std::mt19937 aleatorio(2005);
    std::uniform_int_distribution<long> momento(0, duracao.count());
    for (int tentativa = 0; tentativa < 8; ++tentativa) {
        const long espera = momento(aleatorio);
        Restaurar();
        Filho(std::chrono::microseconds(espera), -1, estado);
        // A child that ended before its kill counts as a full import and must give depois_; only a
        // killed one may give either state.
        const bool morto = ProcessoFilho::Morto(estado);
        std::cout << "[          ] " << Caso().nome << ": " << (morto ? "morto após " : "terminou antes de ")
                  << espera << " µs\n";
        SCOPED_TRACE(std::to_string(espera) + " µs");
        const Foto foto = Reabrir();
        if (morto)
            ConferirAntesOuDepois(foto);
        else
            EXPECT_EQ(foto, depois_);
    }
}

// Crosses the four imports with ComESemFlock's values; each test name joins the import's name and
// NomeFlock of the flag with "_".
INSTANTIATE_TEST_SUITE_P(Importacoes, ConfiabilidadeImportacao,
                         ::testing::Combine(::testing::ValuesIn(Importacoes), ComESemFlock<>::Valores()),
                         [](const ::testing::TestParamInfo<std::tuple<Importacao, bool>>& info) {
                             return std::string(std::get<0>(info.param).nome) + "_" + NomeFlock(std::get<1>(info.param));
                         });
