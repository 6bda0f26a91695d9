// What a user waits for, offscreen, on the real main window: each action timed from the call
// to the event loop going idle with the result painted, over a typical declaration (a dozen
// records) and over the large declaration of the facade benchmark (DeclaracaoGrande). Then the
// peak resident memory with the large declaration open and every sheet visited once.
// Usage: kiru_bench_interface [runs]   (runs of each action, 5 by default; medians reported)
//        kiru_bench_interface --gravacao [runs]   (only the recording beside its bytes)

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "exchange/GeradorTXT.h"
#include "exchange/GravacaoDeclaracao.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "forms/importacao/OfertasImportacao.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "forms/pendencias/TfmPendencia.h"
#include "forms/bens/TfmBens.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/util/ArquivoAtomico.h"
#include "model/util/TIni.h"
#include "print/declaracao/TfrImpressaoDeclaracao.h"
#include "shell/TFMPrincipal.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/DeclaracaoGrande.h"
#include "tests/apoio/PastaDados.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TRegraLocalidade.h"

namespace fs = std::filesystem;

namespace {

const std::string kCpfTipica = "11144477735";
const std::string kCpfGrande = "52998224725";

void FiltrarMensagens(QtMsgType tipo, const QMessageLogContext& contexto, const QString& mensagem)
{
    if (mensagem.startsWith("This plugin does not support"))
        return;
    qt_message_output(tipo, contexto, mensagem);
}

// Posted events (the paint requests among them) and zero timers (deferred requests) until a
// round finds nothing left: the loop is idle and the result is painted.
void Ocioso()
{
    for (int i = 0; i < 3; ++i) {
        QEventLoop laco;
        QTimer::singleShot(0, &laco, &QEventLoop::quit);
        laco.exec();
    }
}

double Medir(const std::function<void()>& acao)
{
    QElapsedTimer relogio;
    relogio.start();
    acao();
    Ocioso();
    return relogio.nsecsElapsed() / 1e6;
}

double Mediana(std::vector<double> tempos)
{
    std::sort(tempos.begin(), tempos.end());
    return tempos[tempos.size() / 2];
}

double CpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long RssKb()
{
    std::ifstream statm("/proc/self/statm");
    long total = 0, residente = 0;
    statm >> total >> residente;
    return residente * (sysconf(_SC_PAGESIZE) / 1024);
}

long PicoKb()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return uso.ru_maxrss;
}

// The program as a user has it: message boxes answered at once, no import offers, the facade
// and the main window shown and active.
struct Programa {
    Programa()
    {
        OfertasImportacao::Definir({[](const IdDeclaracaoPtr&, bool, bool) {}, [](const IdDeclaracaoPtr&, bool, bool) {}});
        janela.show();
        QApplication::setActiveWindow(&janela);
        Ocioso();
    }
    ~Programa()
    {
        janela.Fechar();
        Ocioso();
        OfertasImportacao::Definir({});
    }

    ApresentadorGravador::Instalacao caixas;
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
    TFMPrincipal janela{fachada};
};

long BytesDocumentos(const std::string& pasta)
{
    long total = 0;
    for (const auto& entrada : fs::recursive_directory_iterator(pasta))
        if (entrada.is_regular_file())
            total += static_cast<long>(entrada.file_size());
    return total;
}

struct Figura {
    std::string acao;
    double ms;
    double meta;  // 0: no time goal
    std::string nota;
};

void Relatar(const char* declaracao, const std::vector<Figura>& figuras)
{
    std::printf("\n%s\n", declaracao);
    for (const Figura& f : figuras) {
        std::printf("  %-48s %8.1f ms", f.acao.c_str(), f.ms);
        if (f.meta > 0)
            std::printf("   goal <= %.0f ms: %s", f.meta, f.ms <= f.meta ? "met" : "MISSED");
        if (!f.nota.empty())
            std::printf("   %s", f.nota.c_str());
        std::printf("\n");
    }
}

std::vector<Figura> MedirDeclaracao(TFMPrincipal& janela, IFachadaKIRU& fachada, const std::string& cpf,
                                    const std::string& pastaInicial, int execucoes, double meta)
{
    std::vector<Figura> figuras;
    TArvoreFichas* arvore = janela.Arvore();
    auto id = [&] { return fachada.RecuperarIdDeclaracao(cpf); };

    // Opening to the first sheet, from a cold store (the close empties its caches).
    std::vector<double> abrir, fechar;
    for (int i = 0; i < execucoes; ++i) {
        abrir.push_back(Medir([&] { janela.SetDeclaracaoAberta(id()); }));
        fechar.push_back(Medir([&] { janela.Fechar(); }));
    }
    figuras.push_back({"open to the first sheet (median)", Mediana(abrir), meta, ""});

    // Each node of the tree clicked in turn after an opening (a group shows its first sheet),
    // in several openings: each node's median, then the median and the slowest of those.
    std::vector<std::vector<double>> porNo;
    for (int i = 0; i < execucoes; ++i) {
        janela.SetDeclaracaoAberta(id());
        Ocioso();
        const std::vector<QTreeWidgetItem*> nos = arvore->Nos();
        porNo.resize(nos.size());
        for (size_t n = 0; n < nos.size(); ++n)
            porNo[n].push_back(Medir([&] { arvore->MostrarNo(nos[n]); }));
        if (i + 1 < execucoes)
            janela.Fechar();
    }
    std::vector<double> fichas;
    size_t lenta = 0;
    for (size_t n = 0; n < porNo.size(); ++n) {
        fichas.push_back(Mediana(porNo[n]));
        if (fichas[n] > fichas[lenta])
            lenta = n;
    }
    figuras.push_back({"move to a node (median of " + std::to_string(fichas.size()) + " nodes)", Mediana(fichas), meta, ""});
    figuras.push_back({"move to a node (slowest)", fichas[lenta], meta,
                       "\"" + arvore->Nos()[lenta]->text(0).toStdString() + "\""});

    // The pending-item window (F5).
    janela.Acao("acMostrarPendencias")->setChecked(false);
    std::vector<double> pendencias;
    for (int i = 0; i < execucoes; ++i) {
        pendencias.push_back(Medir([&] { janela.VerificarPendencias(); }));
        if (TfmPendencia* j = JanelaPendencias())
            j->hide();
        Ocioso();
    }
    figuras.push_back({"pending-item window (median)", Mediana(pendencias), meta, ""});

    // A field exit that recomputes: an asset's value, saved, and the totals of every asset.
    for (QTreeWidgetItem* no : arvore->Nos())
        if (TFrameGenerico* f = arvore->FichaDoNo(no); f && f->GetTitulo() == QString::fromUtf8(TfmBens::Titulo))
            arvore->MostrarNo(no);
    Ocioso();
    if (auto* ficha = qobject_cast<TfmBens*>(janela.FichaAtual())) {
        TCurrencyEdit* campo = ficha->ceValorAnoAnt;
        const double antes = fachada.CalcularTotalBensAnoAnterior(id());
        std::vector<double> saida;
        for (int i = 0; i < execucoes; ++i) {
            QApplication::setActiveWindow(&janela);  // the hidden pending-item window took it
            campo->setFocus(Qt::OtherFocusReason);
            Ocioso();
            campo->selectAll();
            QTest::keyClick(campo, Qt::Key_Delete);
            campo->setCursorPosition(0);
            QTest::keyClicks(campo, QString::number(70000 + i) + ",00");
            saida.push_back(Medir([&] { QTest::keyClick(campo, Qt::Key_Tab); }));
        }
        const bool gravou = fachada.CalcularTotalBensAnoAnterior(id()) != antes;
        figuras.push_back({"field exit that recomputes the totals (median)", Mediana(saida), meta,
                           gravou ? "an asset's value, Tab" : "THE VALUE DID NOT REACH THE MODEL"});
    } else {
        figuras.push_back({"field exit that recomputes the totals", 0, 0, "sheet not found"});
    }

    // Printing the whole declaration to a PDF.
    {
        TfrImpressaoDeclaracao relatorio(FabricaKIRU::ObterFachada());
        relatorio.SetDestino({pastaInicial + "/declaracao.pdf"});
        std::vector<double> impressao;
        int paginas = 0;
        for (int i = 0; i < std::min(execucoes, 3); ++i) {
            impressao.push_back(Medir([&] { relatorio.Imprimir(id()); }));
            paginas = relatorio.PaginasImpressas();
        }
        const double ms = Mediana(impressao);
        char nota[96];
        std::snprintf(nota, sizeof nota, "%d pages, %.1f pages per second", paginas, paginas * 1000.0 / ms);
        figuras.push_back({"print the declaration to PDF (median)", ms, 0, nota});
    }

    figuras.push_back({"close (median)", Mediana(fechar), meta, ""});
    janela.Fechar();
    Ocioso();

    // Recording for delivery, the chain behind "&Gravar" with its windows answered at once.
    {
        auto fachadaPtr = FabricaKIRU::ObterFachada();
        PassosGravacao passos;
        passos.confirmarQuotas = [](Declaracao&) {};
        passos.obterDadosRestituicao = [](Declaracao&) { return true; };
        // The sweep runs; errors count as warnings, as if the user had mended them.
        passos.verificarPendencias = [fachadaPtr](const IdDeclaracaoPtr& i) {
            return std::min(VerificarPendencias(fachadaPtr, i), 1);
        };
        passos.perguntarPendencias = [] { return EscolhaPendencias::Gravar; };
        passos.exibirPendencias = [](const IdDeclaracaoPtr&) {};
        passos.atualizarItem = [](const IdDeclaracao&) {};
        passos.ocupado = [](bool) {};
        GravacaoDeclaracao gravacao(fachadaPtr, std::make_shared<GeradorTXT>(fachadaPtr), std::move(passos));
        const LocalGravacao gravadas{"", false, true};
        std::vector<double> gravar;
        bool gravada = true;
        for (int i = 0; i < execucoes; ++i) {
            GravacaoDeclaracao::Resultado resultado{};
            gravar.push_back(Medir([&] { resultado = gravacao.Gravar(id(), gravadas); }));
            gravada = gravada && resultado == GravacaoDeclaracao::Resultado::Gravada;
            fachada.LimparCaches(0);
        }
        figuras.push_back({"record for delivery (median)", Mediana(gravar), meta,
                           gravada ? "the chain behind \"&Gravar\", windows answered at once" : "NOT RECORDED"});
    }
    return figuras;
}

// Recording the large declaration as the delivery file beside writing the same bytes as durably
// (whole to a temporary file, synced, renamed, the folder synced): wall clock and CPU, medians.
// Then both again with every sync counted and skipped, which shows what the syncs cost.
int sincronizacoes = 0;
int SincronizarContando(int fd)
{
    ++sincronizacoes;
    return ::fsync(fd);
}
int NaoSincronizar(int)
{
    ++sincronizacoes;
    return 0;
}

void CompararGravacao(IFachadaKIRU& fachada, const std::string& pastaInicial, int execucoes)
{
    auto fachadaPtr = FabricaKIRU::ObterFachada();
    const IdDeclaracaoPtr id = fachada.RecuperarIdDeclaracao(kCpfGrande);
    const std::string caminho = pastaInicial + "/" + kCpfGrande + "-KIRU-2005-2004-ORIGI.DEC";
    std::string bytes;
    const auto sincronizarAntes = SistemaArquivos().sincronizar;
    for (bool sincronizar : {true, false}) {
        SistemaArquivos().sincronizar = sincronizar ? SincronizarContando : NaoSincronizar;
        std::vector<double> gravarRelogio, gravarCpu, bytesRelogio, bytesCpu;
        int syncsGravar = 0, syncsBytes = 0;
        for (int i = 0; i < execucoes * 2; ++i) {
            double cpu = 0;
            sincronizacoes = 0;
            gravarRelogio.push_back(Medir([&] {
                const double inicio = CpuMs();
                RepositorioDeclaracaoCentralTXT(fachadaPtr, 1, nullptr, caminho).Gravar(id);
                cpu = CpuMs() - inicio;
            }));
            gravarCpu.push_back(cpu);
            syncsGravar = sincronizacoes;
            ArquivoAtomico::Ler(caminho, bytes);
            sincronizacoes = 0;
            bytesRelogio.push_back(Medir([&] {
                const double inicio = CpuMs();
                ArquivoAtomico::Gravar(caminho + ".base", bytes);
                cpu = CpuMs() - inicio;
            }));
            bytesCpu.push_back(cpu);
            syncsBytes = sincronizacoes;
        }
        const double gr = Mediana(gravarRelogio), gc = Mediana(gravarCpu);
        const double br = Mediana(bytesRelogio), bc = Mediana(bytesCpu);
        if (sincronizar) {
            std::printf("\nrecording the benchmark declaration (%.2f MB) beside writing its bytes as durably, medians of %d\n",
                        bytes.size() / 1048576.0, execucoes * 2);
            std::printf("  wall clock: recording %.1f ms, the bytes %.1f ms, ratio %.2f   goal <= 2: %s\n", gr, br,
                        gr / br, gr / br <= 2 ? "met" : "MISSED");
            std::printf("  CPU:        recording %.1f ms, the bytes %.1f ms, ratio %.2f   goal <= 2: %s\n", gc, bc,
                        gc / bc, gc / bc <= 2 ? "met" : "MISSED");
            std::printf("  syncs (files and folders): recording %d, the bytes %d\n", syncsGravar, syncsBytes);
        } else {
            std::printf("  the same with the syncs skipped (for comparison only): wall %.1f ms vs %.1f ms, CPU %.1f ms "
                        "vs %.1f ms\n", gr, br, gc, bc);
        }
    }
    SistemaArquivos().sincronizar = sincronizarAntes;
}

// The memory figures, in a process of their own so that making the declarations counts nothing:
// the window, the large declaration opened, every sheet visited once.
int Memoria(const std::string& inicial)
{
    TIni::DefinirPastaInicial(inicial);
    {
        Programa programa;
        TFMPrincipal& janela = programa.janela;
        const long antes = RssKb();
        janela.SetDeclaracaoAberta(programa.fachada->RecuperarIdDeclaracao(kCpfGrande));
        Ocioso();
        const long aberta = RssKb();
        for (QTreeWidgetItem* no : janela.Arvore()->Nos()) {
            janela.Arvore()->MostrarNo(no);
            Ocioso();
        }
        std::printf("\nmemory, benchmark declaration (a process of its own)\n");
        std::printf("  peak resident, declaration open and every sheet visited once: %.1f MB\n", PicoKb() / 1024.0);
        std::printf("  resident: window alone %.1f MB, declaration open %.1f MB (+%.1f), after the sheets %.1f MB\n",
                    antes / 1024.0, aberta / 1024.0, (aberta - antes) / 1024.0, RssKb() / 1024.0);
        std::printf("  the declaration's documents on disk: %.1f MB\n",
                    BytesDocumentos(inicial + "/Dados/" + kCpfGrande) / 1048576.0);
    }
    FachadaKIRU::LiberarInstancia();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(FiltrarMensagens);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TRegraLocalidade::Aplicar();
    if (argc > 2 && std::string(argv[1]) == "--memoria")
        return Memoria(argv[2]);
    // "--gravacao [runs]": only the recording beside the bytes (for a profiler).
    const bool soGravacao = argc > 1 && std::string(argv[1]) == "--gravacao";
    const int primeiro = soGravacao ? 2 : 1;
    const int execucoes = argc > primeiro ? std::max(1, atoi(argv[primeiro])) : 5;

    PastaDados pasta;
    fs::create_directory_symlink(KIRU_SOURCE_DIR "/TabelasBase", pasta.Inicial() + "/TabelasBase");
    fs::create_directories(pasta.Inicial() + "/GRAVADAS");
    {
        auto fachada = FabricaKIRU::ObterFachada();
        DeclaracaoGrande::Preencher(*fachada, DeclaracaoDisco::Chave(kCpfTipica, "MARIA DA SILVA"), {4, 2, 3, 3});
        DeclaracaoGrande::Preencher(*fachada, DeclaracaoDisco::Chave(kCpfGrande, "JOAO DA SILVA"));
        fachada->LimparCaches(0);
    }
    FachadaKIRU::LiberarInstancia();
    if (soGravacao) {
        CompararGravacao(*FabricaKIRU::ObterFachada(), pasta.Inicial(), execucoes);
        FachadaKIRU::LiberarInstancia();
        return 0;
    }
    std::fflush(stdout);
    QProcess memoria;
    memoria.setProcessChannelMode(QProcess::ForwardedChannels);
    memoria.start(QCoreApplication::applicationFilePath(), {"--memoria", QString::fromStdString(pasta.Inicial())});
    memoria.waitForFinished(-1);

    {
        Programa programa;
        Relatar("typical declaration (12 records)",
                MedirDeclaracao(programa.janela, *programa.fachada, kCpfTipica, pasta.Inicial(), execucoes, 100));
        Relatar("benchmark declaration (8,200 records)",
                MedirDeclaracao(programa.janela, *programa.fachada, kCpfGrande, pasta.Inicial(), execucoes, 250));
        CompararGravacao(*programa.fachada, pasta.Inicial(), execucoes);
    }
    FachadaKIRU::LiberarInstancia();
    return 0;
}
