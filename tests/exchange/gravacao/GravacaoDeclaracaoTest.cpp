// Recording for delivery without windows: file names and folder checks, the chain of "&Gravar"
// over a real data folder, and the recorded mark.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "exchange/GeradorTXT.h"
#include "exchange/GravacaoDeclaracao.h"
#include "exchange/records/SistemaOperacional.h"
#include "exchange/records/SobrasGravacao.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/identificacao/InformacoesBancarias.h"
#include "model/rendpj/RendPJ.h"
#include "model/util/DonoProcesso.h"
#include "model/util/TravaArquivo.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/ProcessoTravando.h"
#include "tests/apoio/SemPrivilegios.h"
#include "tests/apoio/TravaRecusada.h"

namespace fs = std::filesystem;

namespace {

const std::string Cpf = "11144477735";

// A process that has ended, as it named itself.
DonoProcesso Terminado()
{
    const pid_t morto = ::fork();
    if (morto == 0)
        ::_exit(0);
    ::waitpid(morto, nullptr, 0);
    DonoProcesso terminado = DonoProcesso::Proprio();
    terminado.pid = morto;
    return terminado;
}

class Gravacao : public ::testing::Test {
protected:
    Gravacao()
    {
        SistemaOperacional::Fixar("", "61");
        fs::create_directories(Gravadas());
    }
    ~Gravacao() override
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        SistemaOperacional::Fixar("", "");
    }

    std::string Gravadas() const { return pasta.Inicial() + "/GRAVADAS/"; }
    std::string Arquivo() const { return Gravadas() + Cpf + "-KIRU-2005-2004-ORIGI.DEC"; }

    // A simplified declaration (no conversion offer); with income, tax to pay or to refund.
    IdDeclaracaoPtr Criar(double rendimento = 0, double retido = 0)
    {
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSE DA SILVA", false);
        fachada->RecuperarDeclaracao(id);
        if (rendimento > 0) {
            auto rend = std::make_unique<RendPJ>();
            rend->SetCGCCPF("12345678000195");
            rend->SetNomeFontePagadora("PADARIA");
            rend->SetRendimentoPJ(rendimento);
            rend->SetImpostoRetidoFonte(retido);
            fachada->IncluirRendimentoPJ(id, std::move(rend), false);
            fachada->SalvarRendimentosPJ(id, false);
        }
        fachada->SalvarDeclaracao(id);
        return fachada->RecuperarIdDeclaracao(Cpf);
    }

    // Steps that record which windows the chain opened.
    PassosGravacao Passos(int pendencias, EscolhaPendencias escolha = EscolhaPendencias::Gravar)
    {
        PassosGravacao p;
        p.confirmarQuotas = [this](Declaracao&) { passos += "quotas "; };
        p.obterDadosRestituicao = [this](Declaracao&) {
            passos += "restituicao ";
            return restituir;
        };
        p.verificarPendencias = [this, pendencias](const IdDeclaracaoPtr&) {
            passos += "pendencias ";
            return pendencias;
        };
        p.perguntarPendencias = [this, escolha] {
            passos += "pergunta ";
            return escolha;
        };
        p.exibirPendencias = [this](const IdDeclaracaoPtr&) { passos += "janela "; };
        return p;
    }

    GravacaoDeclaracao Fluxo(PassosGravacao p)
    {
        return GravacaoDeclaracao(fachada, std::make_shared<GeradorTXT>(fachada), std::move(p));
    }

    PastaDados pasta;
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
    ApresentadorGravador::Instalacao caixas;
    std::string passos;
    bool restituir = true;
    const LocalGravacao gravadas{"", false, true};
};

} // namespace

TEST_F(Gravacao, NomesDosArquivosEVerificacoesDaPasta)
{
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf);
    GeradorTXT gerador(fachada);
    EXPECT_EQ(GeradorTXT::NomeArquivo(*id, false), "11144477735-KIRU-2005-2004-ORIGI.DEC");
    EXPECT_EQ(GeradorTXT::NomeArquivo(*id, false).size(), 36u);
    id->SetRetificadora(1);
    EXPECT_EQ(GeradorTXT::NomeArquivo(*id, true), "11144477735-KIRU-2005-2004-RETIF.DBK");
    EXPECT_EQ(gerador.MontarNomeArquivo(id, false, Gravadas()), Gravadas() + "11144477735-KIRU-2005-2004-RETIF.DEC");
    EXPECT_TRUE(fs::is_empty(Gravadas())); // the probe leaves nothing behind

    const std::string ausente = pasta.Inicial() + "/NAOEXISTE";
    struct Caso {
        std::string cpf, pasta, mensagem;
    } casos[] = {
        {Cpf, ausente, "Pasta de gravação não encontrada: " + ausente + "/."},
        {"11144477736", Gravadas(), "CPF da Identificacao da Declaracao inválido: 11144477736"},
        {"../../x", Gravadas(), "CPF da Identificacao da Declaracao inválido: x"}, // the mask is dropped
    };
    for (const Caso& caso : casos) {
        IdDeclaracaoPtr chave = DeclaracaoDisco::Chave(caso.cpf);
        try {
            gerador.MontarNomeArquivo(chave, false, caso.pasta);
            ADD_FAILURE() << caso.cpf << " " << caso.pasta;
        } catch (const EErroKiru& e) {
            EXPECT_EQ(e.what(), caso.mensagem);
        }
    }
    EXPECT_FALSE(fs::exists(ausente)); // never created

    // A folder the user may not write to.
    const std::string protegida = pasta.Inicial() + "/PROTEGIDA";
    fs::create_directories(protegida);
    ::chmod(pasta.Inicial().c_str(), 0755);
    ::chmod(protegida.c_str(), 0555);
    const int resultado = SemPrivilegios([&] {
        try {
            GeradorTXT(nullptr).MontarNomeArquivo(id, false, protegida);
        } catch (const EErroKiru& e) {
            return std::string(e.what()) == "Meio magnético com defeito ou protegido contra gravação!" ? 1 : 2;
        }
        return 0;
    });
    EXPECT_EQ(resultado, 1);
}

TEST_F(Gravacao, AvisosGravamErrosNunca)
{
    IdDeclaracaoPtr id = Criar();
    // Errors: the recording stops; "Sim" opens the pendency window and closes the dialog.
    caixas->Responder(mrNo);
    EXPECT_EQ(Fluxo(Passos(2)).Gravar(id, gravadas), GravacaoDeclaracao::Resultado::Parada);
    caixas->Responder(mrYes);
    EXPECT_EQ(Fluxo(Passos(2)).Gravar(id, gravadas), GravacaoDeclaracao::Resultado::PendenciasAbertas);
    EXPECT_EQ(passos, "pendencias pendencias janela ");
    EXPECT_EQ(caixas->Ultimo().Texto, "A declaração não será gravada por existirem erros impeditivos. Deseja abrir a lista "
                                      "de pendências para verificação?");
    // Warnings: "C&orrigir" and "&Cancelar" stop.
    passos.clear();
    EXPECT_EQ(Fluxo(Passos(1, EscolhaPendencias::Corrigir)).Gravar(id, gravadas), GravacaoDeclaracao::Resultado::Corrigir);
    EXPECT_EQ(Fluxo(Passos(1, EscolhaPendencias::Cancelar)).Gravar(id, gravadas), GravacaoDeclaracao::Resultado::Parada);
    EXPECT_EQ(passos, "pendencias pergunta janela pendencias pergunta ");
    EXPECT_FALSE(fs::exists(Arquivo()));
    EXPECT_FALSE(fachada->RecuperarIdDeclaracao(Cpf)->GetGerada());

    // "&Gravar" records.
    caixas->Limpar();
    GravacaoDeclaracao fluxo = Fluxo(Passos(1, EscolhaPendencias::Gravar));
    EXPECT_EQ(fluxo.Gravar(id, gravadas), GravacaoDeclaracao::Resultado::Gravada);
    EXPECT_EQ(fluxo.Caminho(), Arquivo());
    EXPECT_TRUE(fs::is_regular_file(Arquivo()));
    EXPECT_EQ(caixas->Textos(), (std::vector<std::string>{
                                    "A declaração será gravada na pasta " + Gravadas() + ".",
                                    std::string("Gravação concluída com sucesso. ") + GravacaoDeclaracao::TextoEntrega + ".",
                                }));
    // The mark is stored with the key, and the header says so.
    fachada->LimparCaches(0);
    EXPECT_TRUE(fachada->RecuperarIdDeclaracao(Cpf)->GetGerada());
    std::ifstream arquivo(Arquivo(), std::ios::binary);
    std::string cabecalho;
    std::getline(arquivo, cabecalho);
    EXPECT_EQ(cabecalho.substr(0, 2), "KI");
}

TEST_F(Gravacao, GravarDeNovoPerguntaAntesENaoMexeNoArquivo)
{
    IdDeclaracaoPtr id = Criar();
    ASSERT_EQ(Fluxo(Passos(0)).Gravar(id, gravadas), GravacaoDeclaracao::Resultado::Gravada);
    std::ofstream(Arquivo(), std::ios::binary) << "marca";
    id = fachada->RecuperarIdDeclaracao(Cpf);
    caixas->Limpar();
    caixas->Responder(mrNo);
    EXPECT_EQ(Fluxo(Passos(0)).Gravar(id, gravadas), GravacaoDeclaracao::Resultado::Parada);
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{"Esta declaração já foi gravada. Deseja gravar novamente?"});
    std::ifstream arquivo(Arquivo(), std::ios::binary);
    std::string conteudo;
    std::getline(arquivo, conteudo);
    EXPECT_EQ(conteudo, "marca");
}

TEST_F(Gravacao, QuotasOuRestituicaoConformeOSaldo)
{
    // Tax due equal to tax paid: straight to the pending items.
    IdDeclaracaoPtr id = Criar();
    EXPECT_EQ(Fluxo(Passos(0)).Gravar(id, gravadas), GravacaoDeclaracao::Resultado::Gravada);
    EXPECT_EQ(passos, "pendencias ");
    fachada->ExcluirDeclaracao(id);
    fs::remove(Arquivo());

    // Tax to pay: the quota dialog, then recorded whatever happened there.
    passos.clear();
    id = Criar(100000, 0);
    EXPECT_EQ(Fluxo(Passos(0)).Gravar(id, gravadas), GravacaoDeclaracao::Resultado::Gravada);
    EXPECT_EQ(passos, "quotas pendencias ");
    fachada->ExcluirDeclaracao(id);
    fs::remove(Arquivo());

    // A refund whose bank data are cancelled is not recorded.
    passos.clear();
    restituir = false;
    id = Criar(30000, 5000);
    EXPECT_EQ(Fluxo(Passos(0)).Gravar(id, gravadas), GravacaoDeclaracao::Resultado::Parada);
    EXPECT_EQ(passos, "restituicao ");
    EXPECT_FALSE(fs::exists(Arquivo()));
}

TEST_F(Gravacao, PastasDeGravacao)
{
    IdDeclaracaoPtr id = Criar();
    // GRAVADAS missing: the probe's message, and the folder is not created.
    fs::remove(Gravadas());
    EXPECT_EQ(Fluxo(Passos(0)).Gravar(id, gravadas), GravacaoDeclaracao::Resultado::Parada);
    EXPECT_EQ(caixas->Ultimo().Texto, "Pasta de gravação não encontrada: " + Gravadas() + ".");
    EXPECT_EQ(caixas->Ultimo().Tipo, TipoDialogo::Erro);
    EXPECT_FALSE(fs::exists(Gravadas()));
    EXPECT_FALSE(fachada->RecuperarDeclaracao(id)->GetGerada()); // a failed write leaves no mark

    // A removable medium must be empty; another folder is written to as it is.
    const std::string midia = pasta.Inicial() + "/midia";
    fs::create_directories(midia);
    std::ofstream(midia + "/outro.txt") << "x";
    const LocalGravacao removivel{midia, true, false};
    EXPECT_EQ(Fluxo(Passos(0)).Gravar(id, removivel), GravacaoDeclaracao::Resultado::Parada);
    EXPECT_EQ(caixas->Ultimo().Texto, "O disquete contém arquivos ou não está formatado. Utilize um disquete formatado e "
                                      "vazio para gravar a declaração.");
    EXPECT_EQ(passos, "pendencias ");
    const LocalGravacao ausente{pasta.Inicial() + "/semmidia", true, false};
    EXPECT_EQ(Fluxo(Passos(0)).Gravar(id, ausente), GravacaoDeclaracao::Resultado::Parada);
    EXPECT_EQ(caixas->Ultimo().Texto, "A unidade selecionada está vazia ou o disquete protegido contra gravação.");

    fs::remove(midia + "/outro.txt");
    GravacaoDeclaracao fluxo = Fluxo(Passos(0));
    EXPECT_EQ(fluxo.Gravar(id, removivel), GravacaoDeclaracao::Resultado::Gravada);
    EXPECT_EQ(fluxo.Caminho(), midia + "/" + Cpf + "-KIRU-2005-2004-ORIGI.DEC");
    EXPECT_TRUE(fluxo.PodeGravar(id, removivel)); // recorded, but no receipt there
}

TEST_F(Gravacao, SobrasDeGravacaoInterrompidaSaemNaProximaGravacaoENadaMais)
{
    IdDeclaracaoPtr id = Criar();
    const std::string nome = Cpf + "-KIRU-2005-2004-ORIGI.";
    // Also those of a recording run in another PID namespace, named with it.
    const std::vector<std::string> sobras = {"TEste.tst.100", "TEste.tst.Ab12xZ", nome + "DEC.novo", nome + "DEC.novo.tmp12.7-3",
                                             nome + "DBK.tmp5.9-1", "52998224725-kiru-2005-2004-retif.rec.novo",
                                             nome + "DEC.novo.tmp12.7.4026532001-4", nome + "REC.tmp5.9.4026532001-2"};
    // The temporary names of the older form are no program's own.
    const std::vector<std::string> alheios = {nome + "BAK", nome + "DBK", nome + "REC", "52998224725-KIRU-2005-2004-ORIGI.DEC",
                                              "notas.novo", "notas.tmp1.1-2", "TEste.tstx", "TEste.tst.150",
                                              nome + "DBK.tmp5-1", nome + "DBK.tmp5.9.0-1", nome + "DEC.novox"};
    for (const std::string& sobra : sobras)
        std::ofstream(Gravadas() + sobra) << (sobra.starts_with("TEste") ? "" : "conteúdo");
    for (const std::string& alheio : alheios)
        std::ofstream(Gravadas() + alheio) << "do usuário";
    // Probe names that cannot be removed never make the folder refused.
    fs::create_directory(Gravadas() + "TEste.tst");
    for (int i = 1; i < 100; ++i)
        fs::create_directory(Gravadas() + "TEste.tst." + std::to_string(i));

    EXPECT_EQ(Fluxo(Passos(0)).Gravar(id, gravadas), GravacaoDeclaracao::Resultado::Gravada);
    for (const std::string& sobra : sobras)
        EXPECT_FALSE(fs::exists(Gravadas() + sobra)) << sobra;
    for (const std::string& alheio : alheios)
        EXPECT_TRUE(fs::is_regular_file(Gravadas() + alheio)) << alheio;
    EXPECT_TRUE(fs::is_regular_file(Arquivo()));
    EXPECT_TRUE(fs::is_directory(Gravadas() + "TEste.tst.99"));
    EXPECT_EQ(std::distance(fs::directory_iterator(Gravadas()), fs::directory_iterator()), 11 + 100 + 1);

    // A leftover that cannot be removed is logged.
    pasta.Gravar("../KIRU2005.INI", "[Preferencias]\r\nEfetuarLog=1\r\n");
    const std::string protegida = pasta.Inicial() + "/PROTEGIDA/";
    fs::create_directories(protegida);
    std::ofstream(protegida + nome + "DEC.novo") << "conteúdo";
    ::chmod(pasta.Inicial().c_str(), 0777);
    ::chmod(protegida.c_str(), 0555);
    EXPECT_EQ(SemPrivilegios([&] { return SobrasGravacao::Remover(protegida); }), 0);
    EXPECT_TRUE(fs::exists(protegida + nome + "DEC.novo"));
    std::ifstream log(pasta.Inicial() + "/KIRU.TXT", std::ios::binary);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(log), {}).find("não pôde ser apagada: " + protegida + nome + "DEC.novo"),
              std::string::npos);

    // So is a folder that cannot be read.
    const std::string arquivo = pasta.Inicial() + "/arquivo";
    std::ofstream(arquivo) << "x";
    EXPECT_EQ(SobrasGravacao::Remover(arquivo), 0);
    std::ifstream depois(pasta.Inicial() + "/KIRU.TXT", std::ios::binary);
    EXPECT_NE(std::string(std::istreambuf_iterator<char>(depois), {})
                  .find("Pasta não pôde ser lida para apagar as sobras de gravações interrompidas: " + arquivo),
              std::string::npos);
}

// A temporary file someone holds the lock on is a recording in progress, another program's (in
// whatever PID namespace or on whatever machine: the number in its name may name an ended
// process here) or this one's: it stays. One no one holds goes, whatever process its name
// names.
TEST_F(Gravacao, TemporarioTravadoFicaNaPasta)
{
    IdDeclaracaoPtr id = Criar();
    const DonoProcesso terminado = Terminado();
    const std::string nome = Cpf + "-KIRU-2005-2004-ORIGI.";
    const std::string alheio = nome + "DBK.tmp" + terminado.Texto() + "-2";
    // Another recording's new file, held until it takes the file's name.
    const std::string novo = "52998224725-KIRU-2005-2004-ORIGI.DEC.novo";
    ProcessoTravando outro({Gravadas() + alheio, Gravadas() + novo});
    const std::string proprio = nome + "DEC.novo.tmp" + DonoProcesso::Proprio().Texto() + "-1";
    TravaArquivo emCurso;
    ASSERT_EQ(emCurso.Criar(Gravadas() + proprio), TravaArquivo::Resultado::Obtida);
    // No one holds these: their writers have ended, though one names a running process.
    const std::vector<std::string> abandonados = {nome + "DEC.novo.tmp" + terminado.Texto() + "-3",
                                                  nome + "DBK.tmp" + outro.Dono().Texto() + "-4",
                                                  nome + "REC.tmp" + DonoProcesso::Proprio().Texto() + "-5"};
    for (const std::string& arquivo : abandonados)
        std::ofstream(Gravadas() + arquivo) << "meio";

    EXPECT_EQ(Fluxo(Passos(0)).Gravar(id, gravadas), GravacaoDeclaracao::Resultado::Gravada);
    for (const std::string& arquivo : {alheio, proprio, novo})
        EXPECT_TRUE(fs::is_regular_file(Gravadas() + arquivo)) << arquivo;
    for (const std::string& arquivo : abandonados)
        EXPECT_FALSE(fs::exists(Gravadas() + arquivo)) << arquivo;
    EXPECT_TRUE(fs::is_regular_file(Arquivo()));

    outro.Terminar();
    EXPECT_EQ(SobrasGravacao::Remover(Gravadas()), 2);  // the other program's, now ended
    EXPECT_FALSE(fs::exists(Gravadas() + alheio));
    EXPECT_FALSE(fs::exists(Gravadas() + novo));
    EXPECT_TRUE(fs::is_regular_file(Gravadas() + proprio));
}

// Where the file system refuses flock, a leftover is held only by the process its name names: a
// temporary file stays while that process runs; a ".novo" names none and goes, unless this
// program's own recording has it.
TEST_F(Gravacao, SemFlockSobraFicaSoEnquantoOProcessoQueNomeiaRoda)
{
    const DonoProcesso terminado = Terminado();
    const std::string nome = Cpf + "-KIRU-2005-2004-ORIGI.";
    TravaRecusada semFlock;
    const std::string proprio = "52998224725-KIRU-2005-2004-ORIGI.DEC.novo";
    TravaArquivo emCurso;
    ASSERT_EQ(emCurso.Criar(Gravadas() + proprio), TravaArquivo::Resultado::SemSuporte);
    const std::vector<std::string> ficam = {nome + "DBK.tmp" + DonoProcesso::Proprio().Texto() + "-1"};
    const std::vector<std::string> saem = {nome + "DEC.novo", nome + "DEC.novo.tmp" + terminado.Texto() + "-3",
                                           nome + "REC.tmp" + terminado.Texto() + "-2"};
    for (const std::string& arquivo : ficam)
        std::ofstream(Gravadas() + arquivo) << "meio";
    for (const std::string& arquivo : saem)
        std::ofstream(Gravadas() + arquivo) << "meio";

    EXPECT_EQ(SobrasGravacao::Remover(Gravadas()), 3);
    for (const std::string& arquivo : saem)
        EXPECT_FALSE(fs::exists(Gravadas() + arquivo)) << arquivo;
    for (const std::string& arquivo : ficam)
        EXPECT_TRUE(fs::is_regular_file(Gravadas() + arquivo)) << arquivo;
    EXPECT_TRUE(fs::is_regular_file(Gravadas() + proprio));
}
