// A restore and a previous-year import over a stored declaration that never finish: the process
// is killed at one of its file calls (or at a random moment), or one file call fails. Afterwards
// the next start finds the declaration as it was before or as the operation leaves it, the
// other declaration untouched, and nothing the operation left on its way (kept copies,
// temporary files, markers). A failed call is reported (only a folder's sync, or the deletion of
// what the finished change discards, may fail quietly).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <random>
#include <set>
#include <thread>
#include <cstdlib>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "exchange/GeradorTXT.h"
#include "exchange/ImportaExercicioAnterior.h"
#include "exchange/ImportadorTXT.h"
#include "exchange/RecuperarCopia.h"
#include "exchange/records/DocumentoAjusteTXT.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/SistemaOperacional.h"
#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/identificacao/Contribuinte.h"
#include "store/fabrica/FabricaKIRU.h"
#include "store/raiz/InstantaneoDeclaracao.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/ComESemFlock.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/EspacoDePids.h"
#include "tests/apoio/PartidaOutroPrograma.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/ProcessoFilho.h"

namespace fs = std::filesystem;

namespace {

const std::string A = "11144477735";
const std::string B = "52998224725";

enum class Operacao { Restauracao, Importacao };

const char* Nome(Operacao operacao) { return operacao == Operacao::Restauracao ? "restauração" : "importação"; }

// What the next start finds: every file and folder below the data folder, by path, with its
// content (the index's lines sorted: a declaration put back may change their order).
struct Estado {
    std::map<std::string, std::string> arquivos;
    bool operator==(const Estado&) const = default;
};

std::ostream& operator<<(std::ostream& saida, const Estado& estado)
{
    for (const auto& [caminho, conteudo] : estado.arquivos) saida << caminho << " (" << conteudo.size() << ") ";
    return saida;
}

// The messages of a store that could not keep the declaration aside or write one of its files.
bool ErroDoArmazenamento(const std::string& texto)
{
    static const std::set<std::string> erros = {
        "Repositório XML - Erro Fatal, arquivo da declaração não pode ser aberto!",
        "Repositório XML - Erro salvando o arquivo de Identificação de Declarações!",
        "Repositório XML - Erro salvando o arquivo de Declaração!",
        "Repositório XML - Erro salvando o arquivo de Ganhos de Capital!",
        "Repositório XML - Erro salvando o arquivo de Variação Cambial!",
    };
    return erros.count(texto) > 0;
}

// What an operation reported: success, and the texts of the boxes it showed.
struct Relato {
    bool sucesso = false;
    std::vector<std::string> textos;
};

void IncluirBens(IFachadaKIRU& f, const IdDeclaracaoPtr& id, int quantos, const std::string& texto)
{
    f.RecuperarBens(id, Ordem::Documento);
    for (int i = 0; i < quantos; ++i) {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao(texto + " " + std::to_string(i));
        bem->SetValorAnoAtual(1000 + i);
        f.IncluirBem(id, std::move(bem));
    }
    f.SalvarBens(id);
}

// The calls to interrupt: the first of each kind on each file (a rename by both its names; a
// call made again on the same file in the same way takes the same path), and every call from
// the last write of the index on (the moment of success and the deletion of the discarded
// copy). For a kill, only the calls that change the disk: a kill at a file's sync or close, or
// at a folder's sync, leaves what a kill at the call after it leaves.
std::vector<int> Pontos(const std::vector<ChamadasArquivo::Chamada>& chamadas, const std::string& raiz, bool morte)
{
    std::vector<std::string> linhas;
    for (const ChamadasArquivo::Chamada& chamada : chamadas) linhas.push_back(ChamadasArquivo::Linha(chamada, raiz));
    const int n = static_cast<int>(chamadas.size());
    int fim = n;
    while (fim > 0 && linhas[static_cast<size_t>(fim - 1)] != "abrir declaracoes.xml.tmp") --fim;
    std::set<std::string> vistos;
    std::vector<int> pontos;
    for (int i = 0; i < n; ++i) {
        const ChamadasArquivo::Chamada& chamada = chamadas[static_cast<size_t>(i)];
        const bool muda = !chamada.pasta && chamada.tipo != "sincronizar" && chamada.tipo != "fechar";
        if ((vistos.insert(linhas[static_cast<size_t>(i)]).second || i >= fim - 1) && (muda || !morte))
            pontos.push_back(i);
    }
    return pontos;
}

class SubstituicaoInterrompida : public ::testing::Test {
protected:
    SubstituicaoInterrompida()
    {
        SistemaOperacional::Fixar("", "61");
        fs::create_directories(pasta.Inicial() + "/copias");
        {
            auto f = FabricaKIRU::ObterFachada();
            // The copy: A as the restore leaves it.
            IdDeclaracaoPtr a = DeclaracaoDisco::Chave(A, "José Depois", true);
            f->RecuperarDeclaracao(a);
            IncluirBens(*f, a, 30, "Casa restaurada");
            f->SalvarDeclaracao(a);
            GeradorTXT(f).GravarCopia(a, pasta.Inicial() + "/copias");
            // The store: A as it was before, and B.
            f->ExcluirDeclaracao(a);
            a = DeclaracaoDisco::Chave(A, "José Antes", true);
            f->RecuperarDeclaracao(a);
            f->RecuperarContribuinte(a)->GetEndereco().SetNumero("99");
            f->SalvarContribuinte(a);
            IncluirBens(*f, a, 25, "Casa de antes");
            f->SalvarDeclaracao(a);
            IdDeclaracaoPtr b = DeclaracaoDisco::Chave(B, "Maria", false);
            f->RecuperarDeclaracao(b);
            IncluirBens(*f, b, 5, "Carro");
            f->SalvarDeclaracao(b);
        }
        FachadaKIRU::LiberarInstancia();
        GravarAnoAnterior();
        guardado_ = pasta.Inicial() + "/guardado";
        fs::copy(pasta.Dados(), guardado_, fs::copy_options::recursive);
        antes_ = Ler();
    }
    ~SubstituicaoInterrompida() override
    {
        FachadaKIRU::LiberarInstancia();
        SistemaOperacional::Fixar("", "");
    }

    // Last year's file of A: two assets and a dependant, in the simplified model.
    void GravarAnoAnterior()
    {
        DocumentoAjusteTXT doc(5, nullptr, Anterior());
        ListaRegistros lista;
        auto registro = [&](const char* tipo, std::initializer_list<std::pair<const char*, std::string>> campos) {
            auto r = FabricaDeclaracaoCentralTXT::CriarRegistro(5, tipo);
            r->ObterCampo("NR_CPF").SetConteudo(A);
            for (const auto& [nome, valor] : campos) r->ObterCampo(nome).SetConteudo(valor);
            lista.push_back(std::move(r));
        };
        registro("KI", {{"SISTEMA", "KIRU"}, {"NM_NOME", "JOSE DO ANO PASSADO"}, {"IN_COMPLETA", "N"}});
        registro("16", {{"NM_NOME", "JOSE DO ANO PASSADO"}, {"CD_NATUR", "11"}});
        registro("27", {{"CD_BEM", "12"}, {"TX_BEM", "APARTAMENTO"}, {"VR_ATUAL", "150000"}});
        registro("27", {{"CD_BEM", "21"}, {"TX_BEM", "CARRO"}, {"VR_ATUAL", "3000000"}});
        registro("25", {{"NR_CHAVE", "7"}, {"CD_DEPEND", "21"}, {"NM_DEPEND", "FILHA"}});
        doc.AdicionarRegistros(std::move(lista));
        doc.AtualizarHeader(doc.CalcularHash());
        doc.Gravar();
    }

    std::string Copia() const { return pasta.Inicial() + "/copias/" + A + "-KIRU-2005-2004-ORIGI.DBK"; }
    std::string Anterior() const { return pasta.Inicial() + "/" + A + "-KIRU-2004-2003-ORIGI.DEC"; }

    // The operation under test, with "yes" to replacing A.
    Relato Executar(Operacao operacao)
    {
        auto f = FabricaKIRU::ObterFachada();
        caixas->Limpar();
        caixas->Responder(mrYes);
        Relato relato;
        if (operacao == Operacao::Restauracao)
            relato.sucesso = RecuperarCopia(f, std::make_shared<ImportadorTXT>(f)).Restaurar({Copia()}) == 1;
        else
            relato.sucesso = ImportaExercicioAnterior(f, std::make_shared<ImportadorTXT>(f)).Importar({Anterior()}, false) != nullptr;
        relato.textos = caixas->Textos();
        return relato;
    }

    // The data folder as the test began.
    void Repor()
    {
        FachadaKIRU::LiberarInstancia();
        fs::remove_all(pasta.Dados());
        fs::copy(guardado_, pasta.Dados(), fs::copy_options::recursive);
    }

    // The next start (the temporary files of interrupted writes go, the store puts back a kept
    // state and checks its index), then the files as it leaves them.
    Estado Ler()
    {
        FachadaKIRU::LiberarInstancia();
        FabricaKIRU::ArrumarPartida();
        FabricaKIRU::ObterFachada();
        FachadaKIRU::LiberarInstancia();
        Estado estado;
        for (const auto& entrada : fs::recursive_directory_iterator(pasta.Dados())) {
            const std::string relativo = entrada.path().string().substr(pasta.Dados().size());
            estado.arquivos[relativo] = entrada.is_regular_file() ? pasta.Ler(relativo) : "<pasta>";
        }
        std::string& indice = estado.arquivos["declaracoes.xml"];
        std::vector<std::string> linhas;
        for (size_t inicio = 0, fim; inicio < indice.size(); inicio = fim + 1) {
            fim = std::min(indice.find('\n', inicio), indice.size());
            linhas.push_back(indice.substr(inicio, fim - inicio));
        }
        std::sort(linhas.begin(), linhas.end());
        indice.clear();
        for (const std::string& linha : linhas) indice += linha + "\n";
        return estado;
    }

    // Every declaration of the index opens: the states compared by their bytes are sound.
    void Abrir()
    {
        auto f = FabricaKIRU::ObterFachada();
        auto chaves = f->RecuperarIdDeclaracoes();
        ASSERT_EQ(chaves->Quantidade(), 2);
        for (IdDeclaracaoPtr id = chaves->Primeiro(); id; id = chaves->TemProximo(id) ? chaves->Proximo(id) : nullptr) {
            f->RecuperarDeclaracao(id);
            EXPECT_GT(f->RecuperarBens(id, Ordem::Documento)->Quantidade(), 0) << id->GetCPF();
        }
        FachadaKIRU::LiberarInstancia();
    }

    // The state the operation leaves when nothing goes wrong and what it reports then; its file
    // calls in `chamadas`.
    Estado Depois(Operacao operacao, std::vector<ChamadasArquivo::Chamada>& chamadas, Relato& relato)
    {
        Repor();
        {
            ChamadasArquivo contar(-1);
            relato = Executar(operacao);
            chamadas = ChamadasArquivo::Registro();
        }
        EXPECT_TRUE(relato.sucesso);
        Estado depois = Ler();
        EXPECT_NE(depois, antes_);
        Abrir();
        return depois;
    }

    // The operation in a child process, killed at the file call numbered `morrerNaChamada`, or
    // `espera` after it starts (never when negative); how long the child ran. `situacao` gets
    // its wait status.
    std::chrono::microseconds EmFilho(Operacao operacao, int morrerNaChamada, std::chrono::microseconds espera,
                                      int& situacao)
    {
        FachadaKIRU::LiberarInstancia();
        return ProcessoFilho::Executar([] { FabricaKIRU::ObterFachada(); },
                                       [&] {
                                           ChamadasArquivo matar(morrerNaChamada, EIO, true);
                                           Executar(operacao);
                                       },
                                       espera, &situacao);
    }

    // The operation in a process of a PID namespace of its own, with its own /proc (as a sandbox
    // runs it), killed at the file call numbered `morrerNaChamada`; the sandbox ends with it, and
    // `retido` keeps its namespace's number from another one. False when such a namespace cannot
    // be made here.
    bool EmSandbox(Operacao operacao, int morrerNaChamada, EspacoRetido& retido)
    {
        FachadaKIRU::LiberarInstancia();
        const int saida = EmOutroEspacoDePids([&] {
            // Not the namespace's first process, which its own kill would not stop.
            int situacao = 0;
            ProcessoFilho::Executar([] { FabricaKIRU::ObterFachada(); },
                                    [&] {
                                        ChamadasArquivo matar(morrerNaChamada, EIO, true);
                                        Executar(operacao);
                                    },
                                    std::chrono::microseconds(-1), &situacao);
            return ProcessoFilho::Morto(situacao) ? 0 : 1;
        }, ProcDoSandbox::Proprio, &retido);
        EXPECT_NE(saida, 1) << "o processo no sandbox não morreu";
        return saida >= 0;
    }

    // A store opened over what a killed operation left, before any start settles it: both
    // declarations are listed, and A, while it waits aside, says to start the program again.
    void ListadasAntesDeArrumar()
    {
        FachadaKIRU::LiberarInstancia();
        auto f = FabricaKIRU::ObterFachada();
        std::set<std::string> cpfs;
        IdDeclaracaoPtr a;
        auto chaves = f->RecuperarIdDeclaracoes();
        for (IdDeclaracaoPtr id = chaves->Primeiro(); id; id = chaves->TemProximo(id) ? chaves->Proximo(id) : nullptr) {
            cpfs.insert(id->GetCPF());
            if (id->GetCPF() == A) a = id;
        }
        EXPECT_EQ(cpfs, (std::set<std::string>{A, B}));
        if (a && fs::exists(pasta.Dados() + A + ".anterior")) {
            const std::string mensagem = DeclaracaoDisco::Mensagem([&] { f->RecuperarDeclaracao(a); });
            EXPECT_NE(mensagem.find("Feche o programa e abra-o novamente"), std::string::npos) << mensagem;
        }
        FachadaKIRU::LiberarInstancia();
    }

    // What an operation does when nothing goes wrong: the state it leaves, what it reports,
    // its file calls.
    struct Limpa {
        Operacao operacao;
        Estado depois;
        Relato relato;
        std::vector<ChamadasArquivo::Chamada> chamadas;
    };

    // Each operation run clean, then `conferir` at each of its calls that Pontos picks (with
    // `morte`), over the data folder as the test began; the test stops at the first call that
    // fails it.
    void EmCadaChamada(bool morte, const std::function<void(const Limpa&, int qual)>& conferir)
    {
        for (Operacao operacao : {Operacao::Restauracao, Operacao::Importacao}) {
            SCOPED_TRACE(Nome(operacao));
            Limpa limpa{operacao, {}, {}, {}};
            limpa.depois = Depois(operacao, limpa.chamadas, limpa.relato);
            ASSERT_GT(limpa.chamadas.size(), 10u);
            for (int qual : Pontos(limpa.chamadas, pasta.Dados(), morte)) {
                SCOPED_TRACE(ChamadasArquivo::Descrever(qual));
                Repor();
                conferir(limpa, qual);
                ASSERT_FALSE(HasFailure());
            }
        }
    }

    PastaDados pasta;
    ApresentadorGravador::Instalacao caixas;
    std::string guardado_;
    Estado antes_;
};

// With flock and where the file system refuses it.
class SubstituicaoInterrompidaFlock : public ComESemFlock<SubstituicaoInterrompida> {};

}  // namespace

INSTANTIATE_TEST_SUITE_P(, SubstituicaoInterrompidaFlock, SubstituicaoInterrompidaFlock::Valores(),
                         SubstituicaoInterrompidaFlock::Rotulo);

TEST_P(SubstituicaoInterrompidaFlock, CadaChamadaDeArquivoQueFalha)
{
    EmCadaChamada(false, [&](const Limpa& limpa, int qual) {
        Relato relato;
        {
            ChamadasArquivo falha(qual);
            relato = Executar(limpa.operacao);
        }
        EXPECT_TRUE(!relato.sucesso || ChamadasArquivo::FalhaPodeSerCalada());
        const Estado estado = Ler();
        if (relato.sucesso) {
            EXPECT_EQ(relato.textos, limpa.relato.textos);
            EXPECT_EQ(estado, limpa.depois);
        } else {
            // Nothing restored, the question then the store's error.
            ASSERT_EQ(relato.textos.size(), 2u) << ::testing::PrintToString(relato.textos);
            EXPECT_EQ(relato.textos[0], limpa.relato.textos[0]);
            EXPECT_TRUE(ErroDoArmazenamento(relato.textos[1])) << relato.textos[1];
            EXPECT_EQ(estado, antes_) << estado;
        }
    });
}

// The child is killed where it stands at each call (SIGKILL): the state changes once, from
// before to after.
TEST_P(SubstituicaoInterrompidaFlock, ProcessoMortoEmCadaChamadaDeArquivo)
{
    std::map<Operacao, std::vector<bool>> mudou;
    EmCadaChamada(true, [&](const Limpa& limpa, int qual) {
        int situacao = 0;
        EmFilho(limpa.operacao, qual, std::chrono::microseconds(-1), situacao);
        ASSERT_TRUE(ProcessoFilho::Morto(situacao)) << "o filho não morreu: " << situacao;
        ListadasAntesDeArrumar();
        const Estado estado = Ler();
        EXPECT_TRUE(estado == antes_ || estado == limpa.depois) << estado;
        mudou[limpa.operacao].push_back(estado == limpa.depois);
    });
    ASSERT_EQ(mudou.size(), 2u);
    for (const auto& [operacao, vezes] : mudou) {
        SCOPED_TRACE(Nome(operacao));
        EXPECT_FALSE(vezes.front());
        EXPECT_TRUE(vezes.back());
        EXPECT_TRUE(std::is_sorted(vezes.begin(), vezes.end())) << ::testing::PrintToString(vezes);
    }
}

// The same in a sandbox of this machine that ends with the killed process, where the file system
// refuses flock (with flock the lock tells, in any namespace): seen from the host's namespace, the
// next start settles what it left. The sandbox's namespace is kept meanwhile (with no process in
// it), so its number is not given to a sandbox made beside this test, of which no start could
// tell that its owner has ended.
TEST_F(SubstituicaoInterrompida, ProcessoMortoNumSandboxSemFlockEmCadaChamadaDeArquivo)
{
    struct stat proprio {};
    if (::stat("/proc/self/ns/pid", &proprio) != 0 || proprio.st_ino != 0xEFFFFFFCULL)
        GTEST_SKIP() << "fora do espaço de PIDs do hospedeiro";
    TravaRecusada semFlock;
    bool sandbox = true;
    EmCadaChamada(true, [&](const Limpa& limpa, int qual) {
        EspacoRetido retido;
        if (!sandbox || !EmSandbox(limpa.operacao, qual, retido)) {
            sandbox = false;
            return;
        }
        ASSERT_TRUE(retido.Retido());
        // A process of a test beside this one that is ending may hide its namespace for a moment:
        // a start then rightly cannot tell that the sandbox has ended, and a later start settles it.
        ListadasAntesDeArrumar();
        Estado estado = Ler();
        const auto limite = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (fs::exists(pasta.Dados() + A + ".anterior") && std::chrono::steady_clock::now() < limite) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            estado = Ler();
        }
        EXPECT_TRUE(estado == antes_ || estado == limpa.depois) << estado;
        EXPECT_FALSE(fs::exists(pasta.Dados() + A + ".anterior"));
    });
    if (!sandbox) GTEST_SKIP() << "sem permissão para criar um espaço de PIDs";
}

// Kills at moments that cannot be replayed: each is logged, and a child that ended before its
// kill has simply finished.
TEST_P(SubstituicaoInterrompidaFlock, ProcessoMortoAQualquerMomento)
{
    std::mt19937 aleatorio(2005);
    for (Operacao operacao : {Operacao::Restauracao, Operacao::Importacao}) {
        const char* nome = Nome(operacao);
        std::vector<ChamadasArquivo::Chamada> chamadas;
        Relato sucesso;
        const Estado depois = Depois(operacao, chamadas, sucesso);
        // How long the whole operation takes in a child here.
        Repor();
        int situacao = 0;
        const long duracao = EmFilho(operacao, -1, std::chrono::microseconds(-1), situacao).count();
        ASSERT_GT(duracao, 0);
        std::uniform_int_distribution<long> momento(0, duracao);
        for (int tentativa = 0; tentativa < 12; ++tentativa) {
            Repor();
            const long espera = momento(aleatorio);
            EmFilho(operacao, -1, std::chrono::microseconds(espera), situacao);
            const bool morto = ProcessoFilho::Morto(situacao);
            std::cout << "[          ] " << nome << (morto ? ": morto após " : ": terminou antes de ") << espera << " µs\n";
            SCOPED_TRACE(std::to_string(espera) + " µs");
            const Estado estado = Ler();
            if (morto)
                EXPECT_TRUE(estado == antes_ || estado == depois) << estado;
            else
                EXPECT_EQ(estado, depois);
            ASSERT_FALSE(HasFailure());
        }
    }
}

// Another program starts (without the single-instance lock) while the operation waits at one of
// its file calls, in the window before its kept state has its owner too: the start leaves the
// running change alone, and the operation ends as it does alone, the new declaration whole.
TEST_P(SubstituicaoInterrompidaFlock, PartidaDeOutroProgramaEmCadaChamadaDeArquivo)
{
    EmCadaChamada(true, [&](const Limpa& limpa, int qual) {
        // Only the calls on the kept state, its staging and discard names.
        const std::string& alvo = limpa.chamadas[static_cast<size_t>(qual)].alvo;
        if (alvo.find(".anterior") == std::string::npos && alvo.find(".preparo") == std::string::npos &&
            alvo.find(".descarte") == std::string::npos)
            return;
        Relato relato;
        {
            ChamadasArquivo pausa(qual, PartidaDeOutroPrograma);
            relato = Executar(limpa.operacao);
        }
        EXPECT_TRUE(relato.sucesso) << ::testing::PrintToString(relato.textos);
        EXPECT_EQ(Ler(), limpa.depois);
    });
}

// The same where the file system refuses flock, the start made in a sandbox whose /proc is covered
// by an empty file system or unmounted: it cannot read its PID namespace, so it cannot tell whether
// the operation, paused on this machine, has ended. It leaves the change alone (A, while kept aside,
// waits for an owner it cannot see), and the operation ends as it does alone.
TEST_F(SubstituicaoInterrompida, PartidaNumSandboxSemProcSemFlockEmCadaChamadaDeArquivo)
{
    TravaRecusada semFlock;
    for (const ProcDoSandbox proc : {ProcDoSandbox::Coberto, ProcDoSandbox::Ausente}) {
        SCOPED_TRACE(proc == ProcDoSandbox::Coberto ? "/proc coberto" : "sem /proc");
        bool sandbox = true;
        EmCadaChamada(true, [&](const Limpa& limpa, int qual) {
            const std::string& alvo = limpa.chamadas[static_cast<size_t>(qual)].alvo;
            if (!sandbox || (alvo.find(".anterior") == std::string::npos && alvo.find(".preparo") == std::string::npos &&
                             alvo.find(".descarte") == std::string::npos))
                return;
            Relato relato;
            int partida = 0;
            {
                ChamadasArquivo pausa(qual, [&] {
                    partida = EmOutroEspacoDePids(
                        [&] {
                            FabricaKIRU::ArrumarPartida();
                            const bool guardada = fs::exists(pasta.Dados() + A + ".anterior");
                            const auto situacao = InstantaneoDeclaracao::Situacao(*DeclaracaoDisco::Chave(A));
                            return guardada == (situacao == InstantaneoDeclaracao::Guarda::Incerta) ? 0 : 1;
                        },
                        proc);
                });
                relato = Executar(limpa.operacao);
            }
            if (partida < 0) {
                sandbox = false;
                return;
            }
            EXPECT_EQ(partida, 0) << "a declaração guardada não espera por um dono que o sandbox não vê";
            EXPECT_TRUE(relato.sucesso) << ::testing::PrintToString(relato.textos);
            EXPECT_EQ(Ler(), limpa.depois);
        });
        if (!sandbox) GTEST_SKIP() << "sem permissão para criar um espaço de PIDs";
    }
}

// By hand, not in CI: KIRU_RODADAS=<n> runs n unpaused restores beside three programs that start
// over and over (without the single-instance lock); with KIRU_PID_NOVO=1 each restore runs in a
// new PID namespace with its own /proc (as a sandbox runs it; needs root). Every round ends with
// the old or the new declaration whole and listed, the new one whenever the restore succeeded.
TEST_F(SubstituicaoInterrompida, RestauracoesAoLadoDePartidas)
{
    const char* rodadas = std::getenv("KIRU_RODADAS");
    if (!rodadas) GTEST_SKIP() << "KIRU_RODADAS=<n> para rodar";
    const bool pidNovo = std::getenv("KIRU_PID_NOVO") != nullptr;
    std::vector<ChamadasArquivo::Chamada> chamadas;
    Relato sucesso;
    const Estado depois = Depois(Operacao::Restauracao, chamadas, sucesso);
    int novas = 0, velhas = 0, outras = 0, falhas = 0;
    for (int rodada = 0; rodada < std::atoi(rodadas); ++rodada) {
        SCOPED_TRACE(rodada);
        Repor();
        int parar[2];
        ASSERT_EQ(::pipe(parar), 0);
        std::vector<pid_t> partidas;
        for (int i = 0; i < 3; ++i) {
            const pid_t partida = ::fork();
            if (partida == 0) {
                ::close(parar[1]);
                ::fcntl(parar[0], F_SETFL, O_NONBLOCK);
                char c;
                while (::read(parar[0], &c, 1) < 0 && errno == EAGAIN) FabricaKIRU::ArrumarPartida();
                ::_exit(0);
            }
            partidas.push_back(partida);
        }
        ::close(parar[0]);
        bool ok = false;
        if (!pidNovo) {
            ok = Executar(Operacao::Restauracao).sucesso;
        } else {
            FachadaKIRU::LiberarInstancia();
            const pid_t filho = ::fork();
            if (filho == 0) {
                if (::unshare(CLONE_NEWPID | CLONE_NEWNS) != 0) ::_exit(7);
                const pid_t neto = ::fork();
                if (neto == 0) {
                    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                        ::mount("proc", "/proc", "proc", 0, nullptr) != 0)
                        ::_exit(8);
                    ::_exit(Executar(Operacao::Restauracao).sucesso ? 0 : 1);
                }
                int estado = 0;
                ::waitpid(neto, &estado, 0);
                ::_exit(WIFEXITED(estado) ? WEXITSTATUS(estado) : 9);
            }
            int estado = 0;
            ::waitpid(filho, &estado, 0);
            ASSERT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) <= 1) << estado;
            ok = WEXITSTATUS(estado) == 0;
        }
        ::close(parar[1]);
        for (pid_t partida : partidas) ::waitpid(partida, nullptr, 0);
        const Estado estado = Ler();
        novas += estado == depois;
        velhas += estado == antes_;
        outras += estado != depois && estado != antes_;
        falhas += !ok;
        EXPECT_TRUE(estado == depois || estado == antes_) << estado;
        if (ok) {
            EXPECT_EQ(estado, depois);
        }
        Abrir();
        ASSERT_FALSE(HasFailure());
    }
    std::cout << "[          ] rodadas " << rodadas << (pidNovo ? " (PID novo)" : "") << ": novas " << novas << ", antigas "
              << velhas << ", outras " << outras << ", restaurações que falharam " << falhas << "\n";
}
