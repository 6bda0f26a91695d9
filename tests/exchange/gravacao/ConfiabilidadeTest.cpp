// Recording and restore when writes fail (a file-size limit, as a full disk, or injected
// failures), in this process or in a child: no declaration is lost, a failed restore leaves the
// one it would replace as it was (or kept aside until the next start, and nothing written after
// it is lost then), and a recording that reports an error says whether the file was written.
// Kills at each file call of a restore: SubstituicaoInterrompidaTest.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "exchange/GeradorTXT.h"
#include "exchange/GravacaoDeclaracao.h"
#include "exchange/ImportadorTXT.h"
#include "exchange/RecuperarCopia.h"
#include "exchange/records/SistemaOperacional.h"
#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/identificacao/Contribuinte.h"
#include "store/fabrica/FabricaKIRU.h"
#include "model/util/ArquivoAtomico.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/ComESemFlock.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/LimiteGravacao.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

const std::string A = "11144477735";
const std::string B = "52998224725";

std::string LerArquivo(const std::string& caminho)
{
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// From the n-th write on (counting from 1) every write fails with EIO, as on a disk gone bad;
// with `renomear`, every rename from then on fails as well (those that never replace too).
// Deletions still work.
class EscritasFalham {
public:
    EscritasFalham(int n, bool renomear) : anteriores_(SistemaArquivos())
    {
        Estado() = {0, n, renomear, false};
        SistemaArquivos().escrever = Escrever;
        SistemaArquivos().renomear = Renomear;
        SistemaArquivos().renomearNovo = RenomearNovo;
    }
    ~EscritasFalham() { SistemaArquivos() = anteriores_; }
    EscritasFalham(const EscritasFalham&) = delete;
    EscritasFalham& operator=(const EscritasFalham&) = delete;
    static bool Falhou() { return Estado().falhando; }

private:
    struct Controle {
        int escritas;
        int primeira;
        bool renomear;
        bool falhando;
    };
    static Controle& Estado()
    {
        static Controle controle{};
        return controle;
    }
    static ssize_t Escrever(int fd, const void* dados, size_t tamanho)
    {
        Controle& c = Estado();
        if (++c.escritas < c.primeira)
            return ::write(fd, dados, tamanho);
        c.falhando = true;
        errno = EIO;
        return -1;
    }
    static int Renomear(const char* de, const char* para)
    {
        if (Estado().falhando && Estado().renomear) {
            errno = EIO;
            return -1;
        }
        return ::rename(de, para);
    }
    static int RenomearNovo(const char* de, const char* para)
    {
        if (Estado().falhando && Estado().renomear) {
            errno = EIO;
            return -1;
        }
        return ArquivoAtomico::RenomearSemSubstituir(de, para);
    }

    ChamadasSistema anteriores_;
};

class Confiabilidade : public ::testing::Test {
protected:
    Confiabilidade()
    {
        SistemaOperacional::Fixar("", "61");
        fs::create_directories(pasta.Inicial() + "/GRAVADAS");
        for (const std::string& cpf : {A, B}) {
            IdDeclaracaoPtr id = DeclaracaoDisco::Chave(cpf, "FULANO " + cpf, false);
            fachada->RecuperarDeclaracao(id);
            fachada->SalvarDeclaracao(id);
            fachada->RecuperarBens(id, Ordem::Documento);
            for (int i = 0; i < 40; ++i) {
                auto bem = std::make_unique<Bem>();
                bem->SetCodigo("11");
                bem->SetDiscriminacao("IMOVEL NUMERO " + std::to_string(i));
                bem->SetValorAnoAtual(1000 + i);
                fachada->IncluirBem(id, std::move(bem));
            }
            fachada->SalvarBens(id);
        }
        // A's copy, then A changes: a restore replaces the change.
        GeradorTXT(fachada).GravarCopia(fachada->RecuperarIdDeclaracao(A), copias.Caminho());
        IdDeclaracaoPtr a = fachada->RecuperarIdDeclaracao(A);
        fachada->RecuperarContribuinte(a)->GetEndereco().SetNumero("99");
        fachada->SalvarContribuinte(a);
        fachada->LimparCaches(0);
    }
    ~Confiabilidade() override
    {
        Liberar();
        SistemaOperacional::Fixar("", "");
    }

    void Liberar()
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }

    // A new start of the program, holding the lock: the start-up clean-up, then a new store.
    void Reiniciar()
    {
        Liberar();
        FabricaKIRU::ArrumarPartida();
        fachada = FabricaKIRU::ObterFachada();
    }

    int BensDe(const std::string& cpf)
    {
        return fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(cpf), Ordem::Documento)->Quantidade();
    }
    std::string NumeroDe(const std::string& cpf)
    {
        return fachada->RecuperarContribuinte(fachada->RecuperarIdDeclaracao(cpf))->GetEndereco().GetNumero();
    }

    std::string Copia() const { return copias.Caminho() + "/" + A + "-KIRU-2005-2004-ORIGI.DBK"; }

    std::map<std::string, std::string> Disco() const
    {
        std::map<std::string, std::string> arquivos;
        for (const std::string& cpf : {A, B})
            for (const char* tipo : {"DEC", "GC", "VC"})
                arquivos[DeclaracaoDisco::Arquivo(tipo, cpf)] = pasta.Ler(DeclaracaoDisco::Arquivo(tipo, cpf));
        return arquivos;
    }

    // Both declarations are in the index and open with all their assets; A holds its change or
    // the copy's data, never anything between.
    void ConferirNadaPerdido()
    {
        EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 2);
        for (const std::string& cpf : {A, B}) {
            IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(cpf);
            ASSERT_TRUE(id) << cpf;
            EXPECT_EQ(fachada->RecuperarBens(id, Ordem::Documento)->Quantidade(), 40) << cpf;
        }
        const std::string numero = fachada->RecuperarContribuinte(fachada->RecuperarIdDeclaracao(A))->GetEndereco().GetNumero();
        EXPECT_TRUE(numero == "99" || numero == "") << numero;
        EXPECT_FALSE(fs::exists(pasta.Dados() + A + ".anterior"));
    }

    PastaDados pasta;
    PastaTemporaria copias;
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
    ApresentadorGravador::Instalacao caixas;
};

// With flock and where the file system refuses it.
class ConfiabilidadeFlock : public ComESemFlock<Confiabilidade> {};

} // namespace

INSTANTIATE_TEST_SUITE_P(, ConfiabilidadeFlock, ConfiabilidadeFlock::Valores(), ConfiabilidadeFlock::Rotulo);

TEST_F(Confiabilidade, FalhasDeEscritaNaoMudamNada)
{
    const GravacaoDeclaracao::Resultado gravada =
        GravacaoDeclaracao(fachada, std::make_shared<GeradorTXT>(fachada), {}).Gravar(fachada->RecuperarIdDeclaracao(A),
                                                                                      {"", false, true});
    ASSERT_EQ(gravada, GravacaoDeclaracao::Resultado::Gravada);
    const std::string entregue = pasta.Inicial() + "/GRAVADAS/" + A + "-KIRU-2005-2004-ORIGI.DEC";
    const std::string arquivoEntregue = LerArquivo(entregue);
    fachada->LimparCaches(0);
    const auto antes = Disco();
    const auto indice = pasta.Ler("declaracoes.xml");
    const size_t tamanhoDEC = antes.at(DeclaracaoDisco::Arquivo("DEC", A)).size();
    for (rlim_t limite : {static_cast<rlim_t>(indice.size() + 64), static_cast<rlim_t>(tamanhoDEC / 2)}) {
        SCOPED_TRACE(limite);
        caixas->Limpar();
        {
            LimiteGravacao falha(limite);
            // A store failure goes on to the window's handler; the file's own failure is shown.
            // The recording stops with the file's error; nothing is reported as recorded.
            EXPECT_EQ(GravacaoDeclaracao(fachada, std::make_shared<GeradorTXT>(fachada), {})
                          .Gravar(fachada->RecuperarIdDeclaracao(A), {"", false, true}),
                      GravacaoDeclaracao::Resultado::Parada);
            EXPECT_EQ(caixas->Ultimo().Texto, "Erro ao gravar arquivo - " + entregue + ".");
            EXPECT_EQ(caixas->Ultimo().Tipo, TipoDialogo::Erro);
            caixas->Responder(mrYes);
            EXPECT_EQ(RecuperarCopia(fachada, std::make_shared<ImportadorTXT>(fachada)).Restaurar({Copia()}), 0);
        }
        EXPECT_EQ(LerArquivo(entregue), arquivoEntregue);
        EXPECT_EQ(Disco(), antes);
        EXPECT_EQ(pasta.Ler("declaracoes.xml"), indice);
        ConferirNadaPerdido();
        fachada->LimparCaches(0);
    }
}

TEST_F(Confiabilidade, LimiteDeTamanhoNoMeioDaRestauracaoNadaSePerde)
{
    const size_t tamanhoDEC = Disco().at(DeclaracaoDisco::Arquivo("DEC", A)).size();
    Liberar();
    for (rlim_t limite : {static_cast<rlim_t>(300), static_cast<rlim_t>(tamanhoDEC / 3), static_cast<rlim_t>(tamanhoDEC - 1)}) {
        SCOPED_TRACE(limite);
        const pid_t filho = ::fork();
        if (filho == 0) {
            // A write past the limit fails as on a full disk (the program ignores SIGXFSZ).
            std::signal(SIGXFSZ, SIG_DFL);
            rlimit semCore{0, 0};
            setrlimit(RLIMIT_CORE, &semCore);
            rlimit limiteArquivo{limite, limite};
            setrlimit(RLIMIT_FSIZE, &limiteArquivo);
            caixas->Responder(mrYes);
            auto propria = FabricaKIRU::ObterFachada();
            const int restauradas =
                RecuperarCopia(propria, std::make_shared<ImportadorTXT>(propria)).Restaurar({Copia()});
            // Nothing restored, and the store's error shown: the child's code tells the parent.
            const bool avisou = restauradas == 0 && !caixas->Pedidos().empty() &&
                                caixas->Pedidos().back().Texto == "Repositório XML - Erro salvando o arquivo de Declaração!";
            ::_exit(avisou ? 0 : 1);
        }
        int estado = 0;
        ASSERT_EQ(::waitpid(filho, &estado, 0), filho);
        // The child lived through the failed write and reported it.
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << "estado " << estado;
        fachada = FabricaKIRU::ObterFachada();
        ConferirNadaPerdido();
        Liberar();
    }
}

// The restore of A's copy over A fails from the 10th write on (a disk gone bad; deletions and
// renames still work). A comes back at once, listed and whole, and what the user types into it
// then survives the next start. When the renames fail too, A's files stay kept aside: A is still
// listed, but opening it, or a new declaration of that CPF, is refused with the reason, and the
// next start puts A back.
TEST_F(Confiabilidade, RestauracaoQueNaoSeRepoeNaoPerdeNemApagaNadaNaPartida)
{
    for (const bool renomear : {false, true}) {
        SCOPED_TRACE(renomear ? "renomear também falha" : "só escritas falham");
        caixas->Limpar();
        caixas->Responder(mrYes);
        int restauradas = -1;
        {
            EscritasFalham falha(10, renomear);
            restauradas = RecuperarCopia(fachada, std::make_shared<ImportadorTXT>(fachada)).Restaurar({Copia()});
            ASSERT_TRUE(EscritasFalham::Falhou());
        }
        EXPECT_EQ(restauradas, 0);
        EXPECT_EQ(caixas->Ultimo().Tipo, TipoDialogo::Erro);
        fachada->LimparCaches(0);
        IdDeclaracaoPtr a = fachada->RecuperarIdDeclaracao(A);
        ASSERT_TRUE(a);
        if (!renomear) {
            EXPECT_TRUE(fachada->ExisteDeclaracao(a));
            EXPECT_EQ(BensDe(A), 40);
            EXPECT_EQ(NumeroDe(A), "99");
            // The user goes on with A.
            fachada->RecuperarContribuinte(fachada->RecuperarIdDeclaracao(A))->GetEndereco().SetNumero("77");
            fachada->SalvarContribuinte(fachada->RecuperarIdDeclaracao(A));
        } else {
            EXPECT_TRUE(fs::exists(pasta.Dados() + A + ".anterior"));
            EXPECT_FALSE(fachada->ExisteDeclaracao(a));
            // Opening A, or a new declaration of A's CPF: refused, with the reason; nothing written.
            for (const IdDeclaracaoPtr& chave : {a, DeclaracaoDisco::Chave(A, "FULANO NOVO", false)}) {
                try {
                    fachada->RecuperarDeclaracao(chave);
                    ADD_FAILURE() << "a declaração foi aberta ou criada";
                } catch (const ERepositorioXMLError& e) {
                    EXPECT_NE(std::string(e.what()).find("ainda não foi reposta"), std::string::npos) << e.what();
                }
            }
            EXPECT_FALSE(fs::exists(pasta.Dados() + A));
        }
        Reiniciar();
        EXPECT_FALSE(fs::exists(pasta.Dados() + A + ".anterior"));
        EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 2);
        EXPECT_EQ(BensDe(A), 40);
        EXPECT_EQ(BensDe(B), 40);
        EXPECT_EQ(NumeroDe(A), "77");
        fachada->LimparCaches(0);
    }
}

// The same restore failing from each write on in turn. Whatever the point, A stays listed (the
// user sees the CPF): back at once and whole, or kept aside, when opening it or a new
// declaration of that CPF is refused; the next start brings A back as it was before the restore.
TEST_P(ConfiabilidadeFlock, RestauracaoQueFalhaEmCadaEscritaDeixaOCpfListado)
{
    int guardadas = 0;  // failures that left A aside
    for (const bool renomear : {false, true}) {
        for (int primeira = 1;; ++primeira) {
            SCOPED_TRACE(std::string(renomear ? "renomear também falha" : "só escritas falham") + ", da escrita " +
                         std::to_string(primeira));
            const std::string numeroAntes = NumeroDe(A);
            caixas->Limpar();
            caixas->Responder(mrYes);
            int restauradas = -1;
            {
                EscritasFalham falha(primeira, renomear);
                restauradas = RecuperarCopia(fachada, std::make_shared<ImportadorTXT>(fachada)).Restaurar({Copia()});
                if (!EscritasFalham::Falhou())
                    break;
            }
            if (restauradas != 0)
                break;  // the failure came after the restore was done
            EXPECT_EQ(caixas->Ultimo().Tipo, TipoDialogo::Erro);
            fachada->LimparCaches(0);
            IdDeclaracaoPtr a = fachada->RecuperarIdDeclaracao(A);
            ASSERT_TRUE(a);
            EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 2);
            if (fs::exists(pasta.Dados() + A + ".anterior")) {
                ++guardadas;
                EXPECT_FALSE(fachada->ExisteDeclaracao(a));
                EXPECT_THROW(fachada->RecuperarDeclaracao(DeclaracaoDisco::Chave(A, "FULANO NOVO", false)),
                             ERepositorioXMLError);
            } else {
                EXPECT_TRUE(fachada->ExisteDeclaracao(a));
                EXPECT_EQ(BensDe(A), 40);
                EXPECT_EQ(NumeroDe(A), numeroAntes);
            }
            Reiniciar();
            EXPECT_FALSE(fs::exists(pasta.Dados() + A + ".anterior"));
            EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 2);
            EXPECT_EQ(BensDe(A), 40);
            EXPECT_EQ(BensDe(B), 40);
            EXPECT_EQ(NumeroDe(A), numeroAntes);
            fachada->LimparCaches(0);
        }
    }
    EXPECT_GT(guardadas, 0);
}

// A recording failed at each file call in turn: whenever the delivery file is on the disk
// afterwards, the user was told it was recorded (with success, or with the mark that failed);
// whenever it is not, the error shown does not say it was.
TEST_P(ConfiabilidadeFlock, GravacaoQueRelataErroDizSeOArquivoFoiGravado)
{
    const std::string entregue = pasta.Inicial() + "/GRAVADAS/" + A + "-KIRU-2005-2004-ORIGI.DEC";
    int marcaFalhou = 0;
    for (int qual = 0;; ++qual) {
        SCOPED_TRACE(qual);
        fs::remove(entregue);
        IdDeclaracaoPtr a = fachada->RecuperarIdDeclaracao(A);
        fachada->RecuperarDeclaracao(a)->SetGerada(false);
        fachada->SalvarDeclaracao(a);
        caixas->Limpar();
        GravacaoDeclaracao::Resultado resultado{};
        int feitas = 0;
        {
            ChamadasArquivo falha(qual);
            resultado = GravacaoDeclaracao(fachada, std::make_shared<GeradorTXT>(fachada), {})
                            .Gravar(fachada->RecuperarIdDeclaracao(A), {"", false, true});
            feitas = ChamadasArquivo::Feitas();
        }
        const std::string texto = caixas->Ultimo().Texto;
        if (fs::exists(entregue)) {
            EXPECT_EQ(resultado, GravacaoDeclaracao::Resultado::Gravada);
            const bool sucesso = texto.rfind("Gravação concluída com sucesso", 0) == 0;
            const bool semMarca = texto.rfind("A declaração foi gravada em " + entregue + ", mas", 0) == 0;
            EXPECT_TRUE(sucesso || semMarca) << texto;
            marcaFalhou += semMarca;
        } else {
            EXPECT_EQ(resultado, GravacaoDeclaracao::Resultado::Parada);
            EXPECT_EQ(caixas->Ultimo().Tipo, TipoDialogo::Erro);
            EXPECT_EQ(texto.find("gravada em"), std::string::npos) << texto;
        }
        if (feitas <= qual)
            break;
    }
    // The calls after the file's rename (the declaration document, the index) were among them.
    EXPECT_GT(marcaFalhou, 0);
}
