#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "model/fachada/FachadaKIRU.h"
#include "model/util/ArquivoAtomico.h"
#include "store/fabrica/FabricaKIRU.h"
#include "store/xml/DocumentoXML.h"
#include "store/xml/NoXML.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/ComESemFlock.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/ProcessoFilho.h"

// A save of a large declaration that never finishes, because the process is killed at one of its
// file calls or because one of them fails: afterwards the declaration opens as it was
// before or after the save, the index agrees with the DEC document and the next start leaves no
// temporary file behind. A failure is reported unless only a folder's sync failed.

namespace fs = std::filesystem;

namespace {

const std::string kCpf = "11144477735";
constexpr int kBens = 1500;

// What a save changes: the name in the key and one more asset.
struct Estado {
    std::string nome;
    int bens = 0;
    bool operator==(const Estado&) const = default;
};

const Estado kAntes{"NOME ANTES", kBens};
const Estado kDepois{"NOME DEPOIS", kBens + 1};

class SalvamentoInterrompido : public ::testing::Test {
protected:
    SalvamentoInterrompido()
    {
        auto fachada = FabricaKIRU::ObterFachada();
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kCpf, kAntes.nome);
        fachada->RecuperarDeclaracao(id);
        for (int i = 0; i < kBens; ++i) {
            auto bem = std::make_unique<Bem>();
            bem->SetCodigo(std::to_string(11 + i % 60));
            bem->SetDiscriminacao("IMÓVEL NÚMERO " + std::to_string(i) + " COM \"ASPAS\" & <SINAIS>");
            bem->SetValorAnoAnterior(1000.25 + i);
            bem->SetValorAnoAtual(2000.75 + i);
            fachada->IncluirBem(id, std::move(bem));
        }
        fachada->SalvarBens(id);
        fachada->SalvarDeclaracao(id);
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        copia_ = pasta.Inicial() + "/copia";
        fs::copy(pasta.Dados(), copia_, fs::copy_options::recursive);
    }
    ~SalvamentoInterrompido() override { FachadaKIRU::LiberarInstancia(); }

    void Restaurar()
    {
        fs::remove_all(pasta.Dados());
        fs::copy(copia_, pasta.Dados(), fs::copy_options::recursive);
    }

    // The save under test: one more asset and a new name, written by saving the declaration
    // (the DEC document, then the index).
    static void Salvar(IFachadaKIRU& fachada, IdDeclaracaoPtr id = nullptr)
    {
        if (!id) id = fachada.RecuperarIdDeclaracao(kCpf);
        fachada.RecuperarDeclaracao(id);
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("99");
        bem->SetDiscriminacao("NOVO");
        fachada.IncluirBem(id, std::move(bem));
        id->SetNome(kDepois.nome);
        fachada.SalvarDeclaracao(id);
    }

    static int Temporarios(const std::string& pasta)
    {
        int n = 0;
        for (const auto& entrada : fs::recursive_directory_iterator(pasta))
            if (entrada.path().filename().string().find(".tmp") != std::string::npos) ++n;
        return n;
    }

    // The declaration as the next start of the program sees it.
    Estado Reabrir()
    {
        FabricaKIRU::ArrumarPartida();
        EXPECT_EQ(Temporarios(pasta.Dados()), 0);
        auto fachada = FabricaKIRU::ObterFachada();
        IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
        if (!id) {
            ADD_FAILURE() << "declaração fora do índice";
            return {};
        }
        Estado estado{id->GetNome(), 0};
        DocumentoXML dec;
        dec.Carregar(pasta.Dados() + DeclaracaoDisco::Arquivo("DEC", kCpf));
        EXPECT_EQ(NoXML::Atributo(NoXML::Filho(dec.Raiz(), "IdDeclaracao"), "Nome"), estado.nome);
        fachada->RecuperarDeclaracao(id);
        estado.bens = fachada->RecuperarBens(id, 0)->Quantidade();
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        return estado;
    }

    PastaDados pasta;
    std::string copia_;
};

// With flock and where the file system refuses it.
class SalvamentoInterrompidoFlock : public ComESemFlock<SalvamentoInterrompido> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, SalvamentoInterrompidoFlock, SalvamentoInterrompidoFlock::Valores(),
                         SalvamentoInterrompidoFlock::Rotulo);

TEST_P(SalvamentoInterrompidoFlock, FalhaEmCadaChamadaDeArquivo)
{
    int chamadas = 0;
    {
        auto fachada = FabricaKIRU::ObterFachada();
        ChamadasArquivo contar;
        Salvar(*fachada);
        chamadas = ChamadasArquivo::Feitas();
    }
    FachadaKIRU::LiberarInstancia();
    // Two files, the DEC document then the index, each written and synced under a temporary name
    // locked from its making, renamed, its folder synced, then closed.
    const std::string dec = DeclaracaoDisco::Arquivo("DEC", kCpf);
    const std::string pastaDec = dec.substr(0, dec.rfind('/'));
    EXPECT_EQ(ChamadasArquivo::Sequencia(pasta.Dados()),
              (std::vector<std::string>{
                  "abrir " + dec + ".tmp", "travar " + dec + ".tmp", "escrever " + dec + ".tmp", "sincronizar " + dec + ".tmp",
                  "renomear " + dec + ".tmp " + dec, "abrir pasta " + pastaDec, "sincronizar pasta " + pastaDec,
                  "fechar pasta " + pastaDec, "fechar " + dec + ".tmp", "abrir declaracoes.xml.tmp",
                  "travar declaracoes.xml.tmp", "escrever declaracoes.xml.tmp", "sincronizar declaracoes.xml.tmp",
                  "renomear declaracoes.xml.tmp declaracoes.xml", "abrir pasta .", "sincronizar pasta .",
                  "fechar pasta .", "fechar declaracoes.xml.tmp"}));
    ASSERT_GE(chamadas, 10);
    EXPECT_EQ(Reabrir(), kDepois);

    for (int qual = 0; qual < chamadas; ++qual) {
        SCOPED_TRACE(ChamadasArquivo::Descrever(qual));
        Restaurar();
        {
            auto fachada = FabricaKIRU::ObterFachada();
            bool falhou = false;
            {
                ChamadasArquivo falha(qual);
                try {
                    Salvar(*fachada);
                } catch (const ERepositorioXMLError&) {
                    falhou = true;
                }
            }
            // Only a folder's sync may fail without the save saying so.
            EXPECT_TRUE(falhou || ChamadasArquivo::FalhaPodeSerCalada());
            // The files as the failure left them, before anything else writes.
            DocumentoXML dec;
            dec.Carregar(pasta.Dados() + DeclaracaoDisco::Arquivo("DEC", kCpf));
            const size_t bens = NoXML::Filhos(NoXML::Filho(dec.Raiz(), "Bens"), "Bem").size();
            EXPECT_TRUE(bens == static_cast<size_t>(kAntes.bens) || bens == static_cast<size_t>(kDepois.bens));
            if (!falhou) {
                EXPECT_EQ(bens, static_cast<size_t>(kDepois.bens));
            }
            // The sheet's unsaved asset is written when the facade goes: no state in between.
            fachada.reset();
            FachadaKIRU::LiberarInstancia();
        }
        const Estado estado = Reabrir();
        EXPECT_TRUE(estado == kAntes || estado == kDepois) << estado.nome << " " << estado.bens;
    }
}

// The child is killed where it stands at each file call of the save in turn (SIGKILL): at the
// first one nothing has changed, at the last one (the folder's sync) all has. A kill is not a
// power cut: what the child wrote stays in the system's cache, so this shows the order of the
// renames, not the syncs (FalhaEmCadaChamadaDeArquivo checks those).
TEST_P(SalvamentoInterrompidoFlock, ProcessoMortoEmCadaChamadaDeArquivo)
{
    int chamadas = 0;
    {
        auto fachada = FabricaKIRU::ObterFachada();
        ChamadasArquivo contar;
        Salvar(*fachada);
        chamadas = ChamadasArquivo::Feitas();
    }
    FachadaKIRU::LiberarInstancia();
    ASSERT_GE(chamadas, 10);

    std::vector<bool> depois;
    for (int qual = 0; qual < chamadas; ++qual) {
        SCOPED_TRACE(qual);
        Restaurar();
        std::shared_ptr<IFachadaKIRU> fachada;
        IdDeclaracaoPtr id;
        int status = 0;
        ProcessoFilho::Executar(
            [&] {
                fachada = FabricaKIRU::ObterFachada();
                id = fachada->RecuperarIdDeclaracao(kCpf);
                fachada->RecuperarDeclaracao(id);
            },
            [&] {
                ChamadasArquivo morte(qual, EIO, true);
                Salvar(*fachada, id);
            },
            std::chrono::microseconds(-1), &status);
        ASSERT_TRUE(ProcessoFilho::Morto(status)) << "o filho não morreu na chamada " << qual;
        const Estado estado = Reabrir();
        EXPECT_TRUE(estado == kAntes || estado == kDepois) << estado.nome << " " << estado.bens;
        depois.push_back(estado == kDepois);
    }
    // Killed at the first call the save had not begun; the states change once, from before to after.
    EXPECT_FALSE(depois.front());
    EXPECT_TRUE(depois.back());
    EXPECT_TRUE(std::is_sorted(depois.begin(), depois.end())) << ::testing::PrintToString(depois);
}
