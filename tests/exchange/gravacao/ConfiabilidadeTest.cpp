// Recording and restore when writes fail (a file-size limit, as a full disk), in this process or
// in a child: no declaration is lost, and a failed restore leaves the one it would replace as it
// was. Kills at each file call of a restore: SubstituicaoInterrompidaTest.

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
#include "tests/apoio/ApresentadorGravador.h"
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

} // namespace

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
