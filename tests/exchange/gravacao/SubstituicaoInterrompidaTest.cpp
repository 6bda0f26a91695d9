// A restore and a previous-year import over a stored declaration that never finish: the process
// is killed at a random moment or at one of its file calls, or one file call fails. Afterwards
// the next start finds the declaration as it was before or as the operation leaves it, the
// other declaration untouched, and nothing the operation left on its way (kept copies,
// temporary files, markers).

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <map>
#include <random>
#include <thread>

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
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/ChamadasArquivo.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

namespace fs = std::filesystem;

namespace {

const std::string A = "11144477735";
const std::string B = "52998224725";

enum class Operacao { Restauracao, Importacao };

// What the next start finds: every file and folder below the data folder but the index (by
// path, with its content), and every index entry.
struct Estado {
    std::map<std::string, std::string> arquivos;
    std::vector<std::string> indice;
    bool operator==(const Estado&) const = default;
};

std::ostream& operator<<(std::ostream& saida, const Estado& estado)
{
    for (const auto& [caminho, conteudo] : estado.arquivos) saida << caminho << " (" << conteudo.size() << ") ";
    for (const std::string& entrada : estado.indice) saida << "[" << entrada << "] ";
    return saida;
}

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
    void Executar(Operacao operacao)
    {
        auto f = FabricaKIRU::ObterFachada();
        caixas->Responder(mrYes);
        if (operacao == Operacao::Restauracao)
            RecuperarCopia(f, std::make_shared<ImportadorTXT>(f)).Restaurar({Copia()});
        else
            ImportaExercicioAnterior(f, std::make_shared<ImportadorTXT>(f)).Importar({Anterior()}, false);
    }

    // The data folder as the test began.
    void Repor()
    {
        FachadaKIRU::LiberarInstancia();
        fs::remove_all(pasta.Dados());
        fs::copy(guardado_, pasta.Dados(), fs::copy_options::recursive);
    }

    // The next start: the temporary files of interrupted writes go, the store starts, and
    // every declaration of the index opens.
    Estado Ler()
    {
        FachadaKIRU::LiberarInstancia();
        FabricaKIRU::ArrumarPartida();
        Estado estado;
        {
            auto f = FabricaKIRU::ObterFachada();
            auto chaves = f->RecuperarIdDeclaracoes();
            for (IdDeclaracaoPtr id = chaves->Primeiro(); id; id = chaves->TemProximo(id) ? chaves->Proximo(id) : nullptr) {
                estado.indice.push_back(id->IDDeclaracao() + " " + id->GetNome() + (id->GetCompleta() ? " C" : " S"));
                f->RecuperarDeclaracao(id);
                f->RecuperarBens(id, Ordem::Documento);
            }
            std::sort(estado.indice.begin(), estado.indice.end());
        }
        FachadaKIRU::LiberarInstancia();
        for (const auto& entrada : fs::recursive_directory_iterator(pasta.Dados())) {
            const std::string relativo = entrada.path().string().substr(pasta.Dados().size());
            if (relativo != "declaracoes.xml")
                estado.arquivos[relativo] = entrada.is_regular_file() ? pasta.Ler(relativo) : "<pasta>";
        }
        return estado;
    }

    // The state the operation leaves when nothing goes wrong, and the number of file calls it makes.
    Estado Depois(Operacao operacao, int& chamadas)
    {
        Repor();
        {
            ChamadasArquivo contar(-1);
            Executar(operacao);
            chamadas = ChamadasArquivo::Feitas();
        }
        Estado depois = Ler();
        EXPECT_NE(depois, antes_);
        return depois;
    }

    // Runs the operation in a child process; `interromper` is called once the child is ready,
    // with its pid, and may kill it.
    template <typename Interromper>
    void EmFilho(Operacao operacao, int matarNaChamada, Interromper interromper)
    {
        FachadaKIRU::LiberarInstancia();
        int canal[2];
        ASSERT_EQ(::pipe(canal), 0);
        const pid_t filho = ::fork();
        if (filho == 0) {
            ::close(canal[0]);
            auto f = FabricaKIRU::ObterFachada();
            ChamadasArquivo matar(matarNaChamada, EIO, true);
            const char pronto = 'p';
            if (::write(canal[1], &pronto, 1) != 1) ::_exit(2);
            Executar(operacao);
            ::_exit(0);
        }
        ::close(canal[1]);
        char pronto = 0;
        const bool avisou = ::read(canal[0], &pronto, 1) == 1;
        ::close(canal[0]);
        if (avisou) interromper(filho);
        int situacao = 0;
        ASSERT_EQ(::waitpid(filho, &situacao, 0), filho);
    }

    void Conferir(const Estado& depois, const char* como, int qual)
    {
        const Estado estado = Ler();
        EXPECT_TRUE(estado == antes_ || estado == depois) << como << " " << qual << "\n" << estado;
    }

    PastaDados pasta;
    ApresentadorGravador::Instalacao caixas;
    std::string guardado_;
    Estado antes_;
};

// A few dozen of the n points 0 .. n-1, evenly spread, the last ones always included (the
// moment of success and the deletion of the old copy come last).
std::vector<int> Pontos(int n, int maximo)
{
    std::vector<int> pontos;
    const int passo = std::max(1, n / maximo);
    for (int i = 0; i < n; i += passo) pontos.push_back(i);
    for (int i = std::max(0, n - 6); i < n; ++i)
        if (std::find(pontos.begin(), pontos.end(), i) == pontos.end()) pontos.push_back(i);
    return pontos;
}

}  // namespace

TEST_F(SubstituicaoInterrompida, CadaChamadaDeArquivoQueFalha)
{
    for (Operacao operacao : {Operacao::Restauracao, Operacao::Importacao}) {
        int chamadas = 0;
        const Estado depois = Depois(operacao, chamadas);
        ASSERT_GT(chamadas, 10);
        for (int qual : Pontos(chamadas, 40)) {
            Repor();
            {
                ChamadasArquivo falha(qual);
                Executar(operacao);
            }
            Conferir(depois, operacao == Operacao::Restauracao ? "restauração, falha" : "importação, falha", qual);
            ASSERT_FALSE(HasFailure());
        }
    }
}

TEST_F(SubstituicaoInterrompida, ProcessoMortoEmCadaChamadaDeArquivo)
{
    for (Operacao operacao : {Operacao::Restauracao, Operacao::Importacao}) {
        int chamadas = 0;
        const Estado depois = Depois(operacao, chamadas);
        for (int qual : Pontos(chamadas, 20)) {
            Repor();
            EmFilho(operacao, qual, [](pid_t) {});
            Conferir(depois, operacao == Operacao::Restauracao ? "restauração, morto" : "importação, morto", qual);
            ASSERT_FALSE(HasFailure());
        }
    }
}

TEST_F(SubstituicaoInterrompida, ProcessoMortoAQualquerMomento)
{
    std::mt19937 aleatorio(2005);
    for (Operacao operacao : {Operacao::Restauracao, Operacao::Importacao}) {
        int chamadas = 0;
        const Estado depois = Depois(operacao, chamadas);
        // How long the whole operation takes in a child here.
        Repor();
        auto inicio = std::chrono::steady_clock::now();
        EmFilho(operacao, -1, [&](pid_t) { inicio = std::chrono::steady_clock::now(); });
        const auto duracao =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - inicio).count();
        ASSERT_GT(duracao, 0);
        std::uniform_int_distribution<long> momento(0, duracao);
        for (int tentativa = 0; tentativa < 12; ++tentativa) {
            Repor();
            const long espera = momento(aleatorio);
            EmFilho(operacao, -1, [&](pid_t pid) {
                std::this_thread::sleep_for(std::chrono::microseconds(espera));
                ::kill(pid, SIGKILL);
            });
            Conferir(depois, operacao == Operacao::Restauracao ? "restauração, morto após µs" : "importação, morto após µs",
                     static_cast<int>(espera));
            ASSERT_FALSE(HasFailure());
        }
    }
}
