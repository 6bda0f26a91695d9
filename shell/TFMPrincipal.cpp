#include "shell/TFMPrincipal.h"

#include <functional>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QSplitter>
#include <QStackedWidget>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <QAbstractItemView>
#include <QComboBox>

#include <cmath>

#include "forms/assistente/TfrWizardComprovante.h"
#include "forms/importacao/OfertasImportacao.h"
#include "forms/importacao/TFMImportacaoGanhoCapital.h"
#include "exchange/ui/TfmGravarCopia.h"
#include "exchange/ui/TfmGravarDeclaracao.h"
#include "exchange/ui/TfrImpExercAnterior.h"
#include "forms/comum/TFrameGenerico.h"
#include "forms/pendencias/IMostraCampos.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "forms/pendencias/TLabelLink.h"
#include "forms/pendencias/TPanelLink.h"
#include "forms/pendencias/TfmPendencia.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/Conversao.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TClasseStr.h"
#include "model/util/TIni.h"
#include "widgets/TAjuda.h"
#include "widgets/TIcones.h"
#include "shell/TfmAbrirDeclaracao.h"
#include "shell/TfmMostraQuadroAberturaFicha.h"
#include "shell/TfmNovaDeclaracao.h"
#include "shell/TfmSobre.h"
#include "shell/TfmTutorial.h"
#include "shell/TfrExcluir.h"
#include "print/dialogo/TfrImpressao.h"
#include "print/listas/TfrImpressaoPendencias.h"
#include "print/recibo/TfrImpressaoRecibo.h"
#include "exchange/VextorAdaptor.h"
#include "exchange/ui/TfrTransmitirDeclaracao.h"
#include "exchange/ui/TransmissaoJanelas.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TfrmCalculadora.h"

namespace {

// One line per command. `construido` is false while the feature behind the command is not
// built: the command is shown where the menus put it, and stays disabled.
struct DefinicaoComando {
    const char* nome;
    const char* rotulo;
    const char* atalho;
    int ajuda;
    const char* dica;  // the tool-bar hint; empty when the command has no button
    const char* glyph; // the button's picture
    bool construido;
};

const DefinicaoComando kComandos[] = {
    // &Declaração
    {"acNova", "&Nova...", "Ctrl+N", 16020, "Nova", "N", true},
    {"acAbrir", "&Abrir...", "Ctrl+A", 16010, "Abrir", "A", true},
    {"acFechar", "&Fechar...", "", 0, "Fechar", "F", true},
    {"acExcluir", "&Excluir...", "", 16060, "", "", true},
    {"acImprimir", "&Imprimir ...", "", 16070, "Imprimir", "I", true},
    {"acImprimirDeclaracao", "&Declaração", "Ctrl+P", 0, "", "", true},
    {"acImprimirRecibo", "Reci&bo", "", 0, "", "", true},
    {"acImprimirDarf", "Dar&f", "", 0, "", "", true},
    {"acImprimirDarfCodigoBarras", "Darf com Código de Barras", "", 0, "", "", true},
    {"acImprimirDarfMulta", "Darf de Multa por Entrega em Atraso", "", 0, "", "", true},
    {"acImportarAnterior", "Importar Dados da Declaração", "Ctrl+M", 16080, "", "", true},
    {"acVerificarPendencias", "&Verificar Pendências ...", "", 16100, "Verificar pendências (F5)", "!", true},
    {"acGravarEntrega", "&Gravar Declaração para Entrega à KLT...", "Ctrl+G", 16050,
     "Gravar declaração para entrega à KLT", "G", true},
    {"acTransmitir", "&Transmitir via Internet", "Ctrl+I", 17010, "Transmitir via Internet", "T", true},
    {"acTransmitirCertificacao", "T&ransmitir via Internet com Certificação", "", 0, "", "", false},
    {"acSair", "&Sair do Programa", "Alt+F4", 16040, "", "", true},
    // &Preenchimento
    {"acDeclaracaoCompleta", "Declaração &Completa", "", 0, "", "", true},
    {"acDeclaracaoSimplificada", "Declaração &Simplificada", "", 0, "", "", true},
    {"acResumo", "Resumo da &Declaração", "", 0, "", "", true},
    {"acAssistente", "&Preencher via Assistente Comprovante de Rendimentos", "", 0, "", "", true},
    {"acImportarCarneLeao", "Importar Dados de MIRTA", "", 0, "", "", true},
    {"acRuralBrasil", "Propriedades no &Brasil", "", 0, "", "", true},
    {"acRuralExterior", "Propriedades no &Exterior", "", 0, "", "", true},
    {"acImportarGanhoCapital", "&Importar Dados de VOLO", "", 17000, "", "", true},
    {"acGanhosCapital", "&Ganhos de Capital", "", 0, "", "", true},
    {"acImportarMoedaEstrangeira", "Importar Dados de DALK", "", 0, "", "", true},
    {"acMoedaEstrangeira", "Ganhos de Capital - Moeda &Estrangeira", "", 0, "", "", true},
    {"acRendaVariavel", "Renda &Variável", "", 0, "", "", true},
    // Navigation between sheets (tool bar)
    {"acFichaAnterior", "Ficha anterior", "", 0, "Ficha anterior", "<", true},
    {"acProximaFicha", "Próxima ficha", "", 0, "Próxima ficha", ">", true},
    // Ferramen&tas
    {"acConverter", "Converter Declaração para Simplificada", "", 0, "", "", true},
    {"acMelhorOpcao", "Informar Melhor Opção Conjunto ou Separado", "", 0, "", "", false},
    {"acCalculadora", "&Calculadora", "", 16090, "Calculadora", "=", true},
    {"acGravarCopia", "&Gravar ...", "Ctrl+B", 16110, "Gravar cópia de segurança", "B", true},
    {"acRestaurarCopia", "&Restaurar...", "Ctrl+T", 16110, "Restaurar cópia de segurança", "R", true},
    {"acMostrarAnimacao", "Mostrar Animação de Abertura", "", 0, "", "", true},
    {"acMostrarQuadro", "Mostrar Quadro de Abertura de Ficha", "", 0, "", "", true},
    {"acMostrarArvore", "Mostrar Relação de Fichas", "", 0, "Mostrar relação de fichas", "≡", true},
    {"acMostrarPendencias", "Mostrar Pendências nesta Janela", "", 0, "Mostrar pendências nesta janela", "P", false},
    // &Ajuda
    {"acConteudo", "&Conteúdo", "", 501, "", "", true},
    {"acTutorial", "&Tutorial", "", 0, "Tutorial", "Tu", true},
    {"acInstrucoes", "&Instruções de Preenchimento", "", 502, "", "", true},
    {"acComoFazer", "Como &Fazer para", "", 15501, "", "", true},
    {"acErrosFrequentes", "Erros mais Freqüentes no Preenchimento da Declaração", "", 17000, "", "", true},
    {"acPerguntas", "Perguntas mais &Freqüentes", "", 16503, "", "", true},
    {"acBusca", "&Busca por Palavra-Chave", "", 0, "Busca por palavra chave", "?", false},
    {"acImprimirAjuda", "Imprimir o Ajuda", "", 0, "", "", false},
    {"acProgramas", "&Programas de KIRU Disponibilizados pela KLT", "", 503, "", "", true},
    {"acOitentaAnos", "&80 Anos de Imposto de Renda", "", 0, "80 Anos de Imposto de Renda", "80", false},
    {"acPumito", "Pumito", "", 0, "Pumito", "Pu", true},
    {"acSobre", "Sobre o KIRU", "", 0, "", "", true},
    {"acAjudaContexto", "Ajuda", "", 0, "Ajuda", "?", true},
};

const DefinicaoComando* Definicao(const QString& nome)
{
    for (const DefinicaoComando& d : kComandos)
        if (nome == QLatin1String(d.nome))
            return &d;
    return nullptr;
}

QColor CorDoGrupo(const QString& nome)
{
    if (nome == "acNova" || nome == "acAbrir" || nome == "acFechar") return QColor(0, 70, 160);
    if (nome == "acFichaAnterior" || nome == "acProximaFicha" || nome == "acMostrarArvore") return QColor(0, 120, 120);
    if (nome == "acImprimir" || nome == "acVerificarPendencias") return QColor(150, 90, 0);
    if (nome == "acTutorial" || nome == "acPumito" || nome == "acAjudaContexto" || nome == "acBusca"
        || nome == "acOitentaAnos")
        return QColor(110, 40, 140);
    return QColor(0, 120, 60);
}

// The icon theme's name for the buttons whose meaning the standard names cover.
QString IconeDoTema(const QString& nome)
{
    static const std::pair<const char*, const char*> temas[] = {
        {"acNova", "document-new"},          {"acAbrir", "document-open"},
        {"acFechar", "window-close"},        {"acFichaAnterior", "go-previous"},
        {"acProximaFicha", "go-next"},       {"acImprimir", "document-print"},
        {"acCalculadora", "accessories-calculator"}, {"acGravarCopia", "document-save-as"},
        {"acRestaurarCopia", "document-revert"}, {"acGravarEntrega", "document-save"},
        {"acTransmitir", "document-send"},   {"acAjudaContexto", "help-contents"},
        {"acBusca", "system-search"},
    };
    for (const auto& [comando, tema] : temas)
        if (nome == QLatin1String(comando))
            return QString::fromLatin1(tema);
    return {};
}

const char* const kTextoTela =
    "Para utilizar o programa %s, é aconselhável que o monitor esteja configurado para 800 x 600 pixels ou "
    "maior e fontes pequenas.  Caso queira preencher a declaração de %s com monitor 640 x 480 pixels, siga "
    "rigorosamente as instruções do botão Ajuda.%lSe desejar alterar a configuração (recomendável), abra as "
    "configurações de tela do seu ambiente gráfico e selecione a resolução de 800 por 600 pixels ou superior e "
    "fontes pequenas. ";

const char* const kTextoArvore =
    "Essa opção esconde a relação das fichas e a seleção das mesmas é feita%lpor meio dos 4º e 5º ícones da barra "
    "de ferramentas.%l%lPara que as fichas sejam visualizadas à esquerda da tela, selecione o botão%lCancelar ou, "
    "após clicar em OK, selecione no menu Ferramentas a opção%lMostrar relação de fichas.";

// The hourglass while a declaration is opened, closed or converted.
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

} // namespace

TFMPrincipal::TFMPrincipal(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent)
    : QMainWindow(parent), fachada_(std::move(fachada))
{
    setObjectName("FMPrincipal");
    resize(800, 526);
    TTratadorExcecoes::Instalar([this](const std::exception& e) { TratarExcecao(e); });
    TRegraLayout::Instalar();

    ini_ = TIni::Create();

    CriarComandos();
    CriarMenus();
    CriarBarras();
    CriarPaineis();
    CriarArvore();

    TTratadorExcecoes::Executar([this] { AtualizarMenusDeclaracoes(); });
    AtualizarEstado();
    AjustarMenus();
    AplicarRegraTela();
    MostrarPainelPendencias(-1);
    Acao("acMostrarPendencias")->setChecked(ini_->GetPendenciaAberta());
    confirmarSaldo_ = true;
    Acao("acMostrarQuadro")->setChecked(ini_->GetMostraTelasMensagens());
    Acao("acMostrarAnimacao")->setChecked(ini_->GetMostraAnimacaoAbertura());

    qApp->installEventFilter(this);
}

TFMPrincipal::~TFMPrincipal()
{
    qApp->removeEventFilter(this);
    TTratadorExcecoes::Instalar({});
    if (ini_)
        ini_->Free();
}

// ---- commands

bool TFMPrincipal::ComandoConstruido(const QString& nome)
{
    const DefinicaoComando* d = Definicao(nome);
    return d && d->construido;
}

QAction* TFMPrincipal::Acao(const QString& nome) const
{
    for (QAction* a : acoes_)
        if (a->objectName() == nome)
            return a;
    return nullptr;
}

QToolButton* TFMPrincipal::Botao(const QString& nome) const
{
    for (QToolBar* barra : findChildren<QToolBar*>())
        if (QAction* a = Acao(nome))
            if (auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(a)))
                return botao;
    return nullptr;
}

void TFMPrincipal::Habilitar(const QString& nome, bool habilitado)
{
    if (QAction* a = Acao(nome))
        a->setEnabled(habilitado && ComandoConstruido(nome));
}

void TFMPrincipal::Exibir(const QString& nome, bool visivel)
{
    if (QAction* a = Acao(nome))
        a->setVisible(visivel);
}

void TFMPrincipal::Conectar(const QString& nome, void (TFMPrincipal::*metodo)())
{
    Conectar(nome, [this, metodo] { (this->*metodo)(); });
}

void TFMPrincipal::Conectar(const QString& nome, std::function<void()> comando)
{
    connect(Acao(nome), &QAction::triggered, this, [this, comando = std::move(comando)] {
        TTratadorExcecoes::Executar([&] {
            // The field being edited is written before any command; a refused value stops it.
            if (declaracaoAberta_ && fichaAtual_ && !fichaAtual_->ConfirmarEdicao())
                return;
            comando();
        });
    });
}

void TFMPrincipal::CriarComandos()
{
    for (const DefinicaoComando& d : kComandos) {
        auto* a = new QAction(QString::fromUtf8(d.rotulo), this);
        a->setObjectName(QString::fromLatin1(d.nome));
        if (*d.atalho)
            a->setShortcut(QKeySequence(QString::fromLatin1(d.atalho)));
        a->setShortcutContext(Qt::WindowShortcut);
        if (d.ajuda)
            a->setProperty("contextoAjuda", d.ajuda);
        if (*d.dica) {
            a->setToolTip(QString::fromUtf8(d.dica));
            a->setStatusTip(QString::fromUtf8(d.dica));
            a->setIcon(TIcones::Botao(IconeDoTema(a->objectName()), QString::fromUtf8(d.glyph),
                                      CorDoGrupo(a->objectName())));
        }
        a->setEnabled(d.construido);
        acoes_.push_back(a);
    }
    for (const char* nome : {"acMostrarAnimacao", "acMostrarQuadro", "acMostrarArvore", "acMostrarPendencias"})
        Acao(nome)->setCheckable(true);

    Conectar("acNova", &TFMPrincipal::Nova);
    Conectar("acAbrir", &TFMPrincipal::Abrir);
    Conectar("acFechar", &TFMPrincipal::Fechar);
    Conectar("acExcluir", &TFMPrincipal::Excluir);
    Conectar("acConverter", &TFMPrincipal::ConverterDeclaracao);
    Conectar("acGravarEntrega", &TFMPrincipal::GravarEntrega);
    Conectar("acTransmitir", &TFMPrincipal::TransmitirInternet);
    Conectar("acImportarAnterior", &TFMPrincipal::ImportarAnterior);
    Conectar("acImportarCarneLeao", &TFMPrincipal::ImportarCarneLeao);
    Conectar("acGravarCopia", &TFMPrincipal::GravarCopia);
    Conectar("acRestaurarCopia", &TFMPrincipal::RestaurarCopia);
    Conectar("acMostrarArvore", &TFMPrincipal::AlternarArvore);
    connect(Acao("acSair"), &QAction::triggered, this, &QWidget::close);
    connect(Acao("acCalculadora"), &QAction::triggered, this,
            [this] { TTratadorExcecoes::Executar([this] { TfrmCalculadora::MostrarCalculadora(this); }); });
    connect(Acao("acMostrarAnimacao"), &QAction::triggered, this, [this](bool marcado) {
        ini_->SetMostraAnimacaoAbertura(marcado);
        Acao("acMostrarAnimacao")->setChecked(ini_->GetMostraAnimacaoAbertura());
    });
    connect(Acao("acMostrarQuadro"), &QAction::triggered, this, [this] {
        QAction* marca = Acao("acMostrarQuadro");
        marca->setChecked(ini_->GetMostraTelasMensagens());
        TTratadorExcecoes::Executar([marca] { TfmMostraQuadroAberturaFicha::Exibir(marca); });
    });
    for (const char* nome : {"acConteudo", "acInstrucoes", "acComoFazer", "acErrosFrequentes", "acPerguntas", "acProgramas"}) {
        QAction* a = Acao(nome);
        connect(a, &QAction::triggered, this, [a] { TAjuda::Exibir(a->property("contextoAjuda").toInt()); });
    }
    connect(Acao("acAjudaContexto"), &QAction::triggered, this,
            [] { TAjuda::Exibir(TAjuda::ObterContextoAjuda(QApplication::focusWidget())); });
    connect(Acao("acTutorial"), &QAction::triggered, this, [] { TTratadorExcecoes::Executar([] { ExibirTutorial(); }); });
    connect(Acao("acPumito"), &QAction::triggered, this, [this] { TTratadorExcecoes::Executar([this] { TFmPumito::Exibir(this); }); });
    connect(Acao("acSobre"), &QAction::triggered, this, [this] { TTratadorExcecoes::Executar([this] { TfmSobre::Exibir(this, "1.0"); }); });

    // Commands that name a sheet: the first sheet at or after the node of that caption.
    const std::pair<const char*, const char*> irPara[] = {
        {"acDeclaracaoCompleta", "Identificação do Contribuinte"},
        {"acDeclaracaoSimplificada", "Identificação do Contribuinte"},
        {"acResumo", "Resumo da Declaração"},
        {"acRuralBrasil", "Brasil"},
        {"acRuralExterior", "Exterior"},
        {"acGanhosCapital", "Ganhos de Capital"},
        {"acMoedaEstrangeira", "Moeda Estrangeira"},
        {"acRendaVariavel", "Renda Variável"},
    };
    for (const auto& [nome, no] : irPara)
        Conectar(nome, [this, no = QString::fromUtf8(no)] {
            if (declaracaoAberta_)
                IrParaFicha(no);
        });

    // The pendency window prints through the pending-item report, as plain lines.
    TfmPendencia::AoImprimir = [this](TPanelLink& lista, const std::string& cpf) {
        std::vector<TfrImpressaoPendencias::Linha> linhas;
        for (const auto& [texto, rotulo] : lista.Linhas())
            linhas.push_back({rotulo ? rotulo->Imagem() : -1, texto.toStdString()});
        TfrImpressaoPendencias::Executar(this, linhas, lista.Erros(), lista.Avisos(), cpf);
    };
    for (auto [nome, modo] : {std::pair{"acImprimirDeclaracao", TfrImpressao::Modo::Declaracao},
                              {"acImprimirDarf", TfrImpressao::Modo::Darf},
                              {"acImprimirDarfCodigoBarras", TfrImpressao::Modo::DarfCodigoBarras}}) {
        connect(Acao(nome), &QAction::triggered, this, [this, modo = modo] {
            TTratadorExcecoes::Executar([&] {
                if (fichaAtual_) fichaAtual_->ConfirmarEdicao();
                TfrImpressao::Exibir(this, fachada_, modo, declaracaoAberta_);
            });
        });
    }
    connect(Acao("acImprimirRecibo"), &QAction::triggered, this,
            [this] { TTratadorExcecoes::Executar([this] { TfrImpressaoRecibo::Exibir(this, fachada_); }); });
    connect(Acao("acImprimirDarfMulta"), &QAction::triggered, this,
            [this] { TTratadorExcecoes::Executar([this] { TfrImpressaoDarfMulta::Exibir(this, fachada_); }); });

    // The income-statement wizard: the sheet shown is left (saving it) and shown again after.
    connect(Acao("acAssistente"), &QAction::triggered, this, [this] {
        TTratadorExcecoes::Executar([this] {
            if (!declaracaoAberta_) return;
            painelArvore_->setFocus();
            TFrameGenerico* ficha = fichaAtual_;
            if (!ficha || !ficha->ConfirmarEdicao()) return;
            ForaDaFicha(ficha, [this] { ExibirAssistenteComprovante(fachada_, declaracaoAberta_, this); });
        });
    });

    // Imports of the capital-gains (kind 0) and foreign-currency (kind 1) statements.
    for (auto [nome, tipo] : {std::pair{"acImportarGanhoCapital", 0}, {"acImportarMoedaEstrangeira", 1}}) {
        connect(Acao(nome), &QAction::triggered, this, [this, tipo = tipo] {
            TTratadorExcecoes::Executar([&] {
                if (declaracaoAberta_) ExibirImportacaoGanhoCapital(fachada_, declaracaoAberta_, tipo);
            });
        });
    }
}

void TFMPrincipal::ForaDaFicha(TFrameGenerico* ficha, const std::function<void()>& acao)
{
    if (!ficha)
        return acao();
    ficha->Desativar();
    try {
        acao();
    } catch (...) {
        ficha->Ativar(areaFichas_->widget(), declaracaoAberta_);
        throw;
    }
    ficha->Ativar(areaFichas_->widget(), declaracaoAberta_);
}

void TFMPrincipal::CriarMenus()
{
    auto adicionar = [this](QMenu* menu, std::initializer_list<const char*> nomes) {
        for (const char* nome : nomes) {
            if (!*nome)
                menu->addSeparator();
            else
                menu->addAction(Acao(nome));
        }
    };
    QMenu* mnDeclaracao = menuBar()->addMenu(QStringLiteral("&Declaração"));
    adicionar(mnDeclaracao, {"acNova", "acAbrir", "acFechar", "acExcluir", ""});
    mnImprimir_ = mnDeclaracao->addMenu(QStringLiteral("&Imprimir ..."));
    mnImprimir_->menuAction()->setObjectName("mnImprimir");
    adicionar(mnImprimir_, {"acImprimirDeclaracao", "acImprimirRecibo", "acImprimirDarf", "acImprimirDarfCodigoBarras",
                            "acImprimirDarfMulta"});
    adicionar(mnDeclaracao, {"", "acImportarAnterior", "acVerificarPendencias", "acGravarEntrega", "acTransmitir",
                             "acTransmitirCertificacao", "", "acSair"});

    mnPreenchimento_ = menuBar()->addMenu(QStringLiteral("&Preenchimento"));
    adicionar(mnPreenchimento_, {"acDeclaracaoCompleta", "acDeclaracaoSimplificada", "acResumo", "", "acAssistente",
                                 "acImportarCarneLeao", ""});
    QMenu* mnRural = mnPreenchimento_->addMenu(QStringLiteral("Atividade &Rural"));
    adicionar(mnRural, {"acRuralBrasil", "acRuralExterior"});
    adicionar(mnPreenchimento_, {"", "acImportarGanhoCapital", "acGanhosCapital", "acImportarMoedaEstrangeira",
                                 "acMoedaEstrangeira", "acRendaVariavel"});

    // Filled by the sheet tree with the sheets beside the current one.
    mnFichas_ = menuBar()->addMenu(QStringLiteral("&Fichas"));

    QMenu* mnFerramentas = menuBar()->addMenu(QStringLiteral("Ferramen&tas"));
    adicionar(mnFerramentas, {"acConverter", "acMelhorOpcao"});
    QAction* separadorCalculadora = mnFerramentas->addSeparator();
    separadorCalculadora->setObjectName("sepCalculadora");
    separadorCalculadora->setVisible(false);
    adicionar(mnFerramentas, {"acCalculadora", ""});
    QMenu* mnCopia = mnFerramentas->addMenu(QStringLiteral("Có&pia de Segurança "));
    adicionar(mnCopia, {"acGravarCopia", "acRestaurarCopia"});
    adicionar(mnFerramentas, {"", "acMostrarAnimacao", "acMostrarQuadro", "acMostrarArvore", "acMostrarPendencias"});

    QMenu* mnAjuda = menuBar()->addMenu(QStringLiteral("&Ajuda"));
    adicionar(mnAjuda, {"acConteudo", "acTutorial", "acInstrucoes", "acComoFazer", "acErrosFrequentes", "acPerguntas",
                        "acBusca", "acImprimirAjuda", "", "acProgramas", "acOitentaAnos", "acPumito", "", "acSobre"});

    // The tool bar's "Imprimir" pop-up: the same commands, the last two under captions of their own.
    popupImprimir_ = new QMenu(this);
    popupImprimir_->setObjectName("pmImprimir");
    for (const char* nome : {"acImprimirDeclaracao", "acImprimirRecibo", "acImprimirDarf"})
        popupImprimir_->addAction(Acao(nome));
    for (auto [nome, rotulo] : {std::pair{"acImprimirDarfCodigoBarras", "Darf com código de barras"},
                                {"acImprimirDarfMulta", "Darf de multa por atraso na entrega"}}) {
        QAction* comando = Acao(nome);
        QAction* item = popupImprimir_->addAction(QString::fromUtf8(rotulo));
        connect(item, &QAction::triggered, comando, &QAction::trigger);
        auto seguir = [comando, item] {
            item->setEnabled(comando->isEnabled());
            item->setVisible(comando->isVisible());
        };
        connect(comando, &QAction::changed, item, seguir);
        seguir();
    }
}

void TFMPrincipal::CriarBarras()
{
    const std::vector<std::vector<const char*>> barras = {
        {"acNova", "acAbrir", "acFechar"},
        {"acFichaAnterior", "acProximaFicha", "acMostrarArvore"},
        {"acImprimir", "acVerificarPendencias"},
        {"acCalculadora"},
        {"acGravarCopia", "acRestaurarCopia", "acGravarEntrega", "acTransmitir"},
        {"acAjudaContexto", "acBusca", "acOitentaAnos"},
        {"acTutorial", "acPumito"},
    };
    int n = 0;
    for (const auto& nomes : barras) {
        auto* barra = new QToolBar(QStringLiteral("Barra %1").arg(++n), this);
        barra->setObjectName(QStringLiteral("tbBarra%1").arg(n));
        barra->setMovable(false);
        barra->setIconSize(QSize(24, 24));
        for (const char* nome : nomes)
            barra->addAction(Acao(nome));
        addToolBar(Qt::TopToolBarArea, barra);
    }
    if (QToolButton* imprimir = Botao("acImprimir")) {
        imprimir->setMenu(popupImprimir_);
        imprimir->setPopupMode(QToolButton::InstantPopup);
    }
}

void TFMPrincipal::CriarPaineis()
{
    auto* pilha = new QStackedWidget(this);
    fundo_ = new QWidget(pilha);
    fundo_->setObjectName("PanFundo");
    fundo_->setAutoFillBackground(true);
    QPalette paleta = fundo_->palette();
    paleta.setColor(QPalette::Window, QColor(255, 255, 179));
    fundo_->setPalette(paleta);

    areaDeclaracao_ = new QWidget(pilha);
    auto* layout = new QVBoxLayout(areaDeclaracao_);
    layout->setContentsMargins(0, 0, 0, 0);
    divisor_ = new QSplitter(Qt::Horizontal, areaDeclaracao_);
    divisor_->setHandleWidth(4);
    painelArvore_ = new QWidget(divisor_);
    painelArvore_->setObjectName("PanArvore");
    new QVBoxLayout(painelArvore_);
    painelArvore_->layout()->setContentsMargins(0, 0, 0, 0);

    auto* direita = new QSplitter(Qt::Vertical, divisor_);
    direita->setHandleWidth(4);
    auto* conteudo = new QFrame(direita);
    conteudo->setFrameShape(QFrame::Panel);
    conteudo->setFrameShadow(QFrame::Sunken);
    auto* colunas = new QVBoxLayout(conteudo);
    colunas->setContentsMargins(0, 0, 0, 0);
    colunas->setSpacing(0);
    painelTitulo_ = new QLabel(conteudo);
    painelTitulo_->setObjectName("PanTitulo");
    painelTitulo_->setFixedHeight(21);
    QFont fonte(QStringLiteral("Liberation Sans"));
    fonte.setBold(true);
    fonte.setPixelSize(16);
    painelTitulo_->setFont(fonte);
    painelTitulo_->setAlignment(Qt::AlignCenter);
    areaFichas_ = new QScrollArea(conteudo);
    areaFichas_->setObjectName("SbFichas");
    areaFichas_->setFrameShape(QFrame::NoFrame);
    areaFichas_->setWidgetResizable(true);
    areaFichas_->setWidget(new QWidget());
    new QVBoxLayout(areaFichas_->widget());
    areaFichas_->widget()->layout()->setContentsMargins(0, 0, 0, 0);
    colunas->addWidget(painelTitulo_);
    colunas->addWidget(areaFichas_, 1);
    painelPendencias_ = new QFrame(direita);
    painelPendencias_->setObjectName("PanPendencias");
    painelPendencias_->setMinimumHeight(0);
    direita->addWidget(conteudo);
    direita->addWidget(painelPendencias_);
    direita->setSizes({386, 140});
    divisor_->addWidget(painelArvore_);
    divisor_->addWidget(direita);
    divisor_->setStretchFactor(1, 1);
    layout->addWidget(divisor_);

    pilha->addWidget(fundo_);
    pilha->addWidget(areaDeclaracao_);
    setCentralWidget(pilha);
}

void TFMPrincipal::AjustarMenus()
{
    Acao("acImportarAnterior")->setText(QStringLiteral("Importar Dados da Declaração de 2004"));
    Acao("acImportarCarneLeao")->setText(QStringLiteral("Importar Dados de MIRTA 2004"));
    Acao("acImportarGanhoCapital")->setText(QStringLiteral("&Importar Dados de VOLO 2004"));
    Acao("acImportarMoedaEstrangeira")->setText(QStringLiteral("Importar Dados de DALK 2004"));
    Acao("acSobre")->setText(QStringLiteral("Sobre o KIRU 2005"));
    for (const char* nome : {"acConverter", "acTutorial", "acPumito", "acPerguntas", "acErrosFrequentes", "acAssistente",
                             "acImprimirDarfCodigoBarras", "acImprimirDarfMulta"})
        Exibir(nome, true);
    for (const char* nome : {"acMelhorOpcao", "acOitentaAnos", "acBusca", "acImprimirAjuda", "acTransmitirCertificacao",
                             "acMostrarPendencias"})
        Exibir(nome, false);
}

void TFMPrincipal::AtualizarMenusDeclaracoes()
{
    const bool alguma = fachada_->RecuperarIdDeclaracoes()->Quantidade() >= 1;
    for (const char* nome : {"acAbrir", "acExcluir", "acGravarCopia", "acImprimirDeclaracao", "acImprimirDarf",
                             "acImprimirDarfCodigoBarras", "acGravarEntrega"})
        Habilitar(nome, alguma);
    if (alguma)
        Habilitar("acImprimir", true);
}

void TFMPrincipal::AtualizarEstado()
{
    const bool aberta = declaracaoAberta_ != nullptr;
    const bool completa = aberta && declaracaoAberta_->GetCompleta();
    static_cast<QStackedWidget*>(centralWidget())->setCurrentWidget(aberta ? areaDeclaracao_ : fundo_);
    mnPreenchimento_->menuAction()->setVisible(aberta);
    mnFichas_->menuAction()->setVisible(aberta);
    for (const char* nome : {"acFechar", "acVerificarPendencias", "acFichaAnterior", "acProximaFicha", "acMostrarArvore",
                             "acConverter"})
        Habilitar(nome, aberta);
    Exibir("acDeclaracaoCompleta", !aberta || completa);
    Exibir("acDeclaracaoSimplificada", !aberta || !completa);
    Habilitar("acImportarCarneLeao", completa);
    Acao("acConverter")->setText(!aberta || completa ? QStringLiteral("Converter Declaração para Simplificada")
                                                     : QStringLiteral("Converter Declaração  para Completa"));
    if (aberta) {
        setWindowTitle(QStringLiteral("KIRU 2005 - %1 - %2")
                           .arg(QString::fromStdString(TClasseStr::PontuarCpfCnpj(declaracaoAberta_->GetCPF())),
                                QString::fromStdString(declaracaoAberta_->GetNome())));
    } else {
        setWindowTitle(QStringLiteral("KIRU 2005 "));
        painelTitulo_->clear();
        mnFichas_->clear();
    }
}

void TFMPrincipal::MostrarArvore(int largura)
{
    if (largura < 0) {
        painelArvore_->hide();
    } else {
        if (largura > 0)
            larguraArvore_ = largura;
        painelArvore_->show();
        QList<int> tamanhos = divisor_->sizes();
        const int total = tamanhos.value(0) + tamanhos.value(1);
        divisor_->setSizes({larguraArvore_, std::max(total - larguraArvore_, 1)});
    }
    Acao("acMostrarArvore")->setChecked(largura >= 0);
}

void TFMPrincipal::MostrarPainelPendencias(int altura)
{
    painelPendencias_->setVisible(altura >= 0);
    if (altura > 0)
        painelPendencias_->resize(painelPendencias_->width(), altura);
}

TFMPrincipal::RegraTela TFMPrincipal::RegraDaTela(const QSize& area)
{
    // Qt already scales for the screen's resolution: only the logical size counts.
    const bool cabe = area.width() >= 800 && area.height() >= 600;
    return {cabe, !cabe || area.width() == 800 || area.height() == 600, !cabe};
}

void TFMPrincipal::AplicarRegraTela()
{
    const QScreen* tela = screen() ? screen() : QGuiApplication::primaryScreen();
    const RegraTela regra = RegraDaTela(tela ? tela->availableGeometry().size() : QSize(1024, 768));
    MostrarArvore(regra.mostrarArvore ? 169 : -1);
    if (regra.maximizar)
        setWindowState(windowState() | Qt::WindowMaximized);
    if (regra.avisar)
        TMsgErro::ExibirDialogo(TMsgErro::FmtMsgErr(kTextoTela, {"KIRU 2005", "KIRU 2005"}), "KIRU 2005",
                                TipoDialogo::Informacao, {BotaoDialogo::Ok}, false, 15505);
}

// ---- the open declaration

void TFMPrincipal::ColocarFicha(TFrameGenerico* ficha)
{
    if (fichaAtual_ && fichaAtual_ != ficha)
        fichaAtual_->Desativar();
    fichaAtual_ = ficha;
    if (!ficha)
        return;
    painelTitulo_->setText(ficha->GetTitulo());
    ficha->SetFachada(fachada_);
    ficha->SetHospede(this);
    ficha->Ativar(areaFichas_->widget(), declaracaoAberta_);
    painelTitulo_->setText(ficha->GetTitulo());
}

bool TFMPrincipal::IrParaFicha(const QString& titulo)
{
    if (!arvore_->LocalizarNo(titulo))
        return false;
    arvore_->IrParaFicha(titulo);
    return true;
}

void TFMPrincipal::CriarFichas()
{
    arvore_->Montar(declaracaoAberta_);
}

void TFMPrincipal::LiberarFichas()
{
    fichaAtual_ = nullptr;
    arvore_->Liberar();
}

void TFMPrincipal::CriarArvore()
{
    arvore_ = new TArvoreFichas(painelArvore_);
    painelArvore_->layout()->addWidget(arvore_);
    arvore_->SetHospedagem({areaFichas_->widget(), mnFichas_, Acao("acFichaAnterior"), Acao("acProximaFicha"),
                            [this](const QString& titulo) { painelTitulo_->setText(titulo); }, fachada_, this});
    connect(arvore_, &TArvoreFichas::FichaMostrada, this, [this](TFrameGenerico* ficha) { fichaAtual_ = ficha; });
    connect(Acao("acFichaAnterior"), &QAction::triggered, this,
            [this] { TTratadorExcecoes::Executar([this] { arvore_->Anterior(); }); });
    connect(Acao("acProximaFicha"), &QAction::triggered, this,
            [this] { TTratadorExcecoes::Executar([this] { arvore_->Proxima(); }); });
    connect(Acao("acVerificarPendencias"), &QAction::triggered, this,
            [this] { TTratadorExcecoes::Executar([this] { VerificarPendencias(); }); });
    // The arrow part of the two buttons lists the sheets before or after the current one.
    const std::pair<const char*, void (TArvoreFichas::*)(QMenu&)> listas[] = {
        {"acFichaAnterior", &TArvoreFichas::PreencherAnteriores},
        {"acProximaFicha", &TArvoreFichas::PreencherProximas},
    };
    for (const auto& lista : listas) {
        QToolButton* botao = Botao(lista.first);
        if (!botao)
            continue;
        auto* menu = new QMenu(botao);
        const auto preencher = lista.second;
        // Through std::invoke: g++ 12 under -fsanitize=vptr miscompiles `(arvore_->*preencher)(*menu)` here.
        connect(menu, &QMenu::aboutToShow, this, [this, menu, preencher] { std::invoke(preencher, *arvore_, *menu); });
        botao->setMenu(menu);
        botao->setPopupMode(QToolButton::MenuButtonPopup);
    }
}

void TFMPrincipal::VerificarPendencias()
{
    if (!declaracaoAberta_)
        return;
    CursorEspera espera;
    if (fichaAtual_)
        fichaAtual_->ConfirmarEdicao();
    ::VerificarPendencias(fachada_, declaracaoAberta_);
    if (Acao("acMostrarPendencias")->isChecked()) {
        MostrarPainelPendencias(0);
        TPanelLink* lista = ExibirPendencias(fachada_, declaracaoAberta_, this, true);
        if (!painelPendencias_->layout())
            new QVBoxLayout(painelPendencias_);
        lista->setParent(painelPendencias_);
        painelPendencias_->layout()->addWidget(lista);
        lista->show();
    } else {
        ExibirPendencias(fachada_, declaracaoAberta_, this, false);
    }
    if (fichaAtual_)
        fichaAtual_->Atualizar();
}

void TFMPrincipal::MostrarCampo(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    // Only the open declaration's items: a window left from another one opens nothing.
    if (!declaracaoAberta_ || !id || !declaracaoAberta_->MesmaDeclaracao(*id))
        return;
    TTratadorExcecoes::Executar([&] {
        if (fichaAtual_)
            fichaAtual_->ConfirmarEdicao();
        arvore_->MostrarCampo(pendencia);
        activateWindow();
    });
}

void TFMPrincipal::AtualizarPendencias()
{
    if (declaracaoAberta_ && painelPendencias_->isVisible() && Acao("acMostrarPendencias")->isChecked())
        PedirAcaoAdiada([this] { VerificarPendencias(); });
}

bool TFMPrincipal::LadoExterior() const
{
    return arvore_->LadoExterior();
}


void TFMPrincipal::SetDeclaracaoAberta(const IdDeclaracaoPtr& id)
{
    CursorEspera espera;
    if (declaracaoAberta_) {
        TClasseStr::GravarLog("Fechando declaração " + declaracaoAberta_->GetCPF());
        painelArvore_->setFocus();
        if (fichaAtual_)
            fichaAtual_->Desativar();
        EsquecerPendencias(declaracaoAberta_);
        LiberarFichas();
        declaracaoAberta_.reset();
        AtualizarEstado();
        fachada_->LimparCaches(0);
    }
    if (id) {
        TClasseStr::GravarLog("Abrindo declaração " + id->GetCPF());
        declaracaoAberta_ = id;
        CriarFichas();
        AtualizarEstado();
        MostrarPainelPendencias(-1);
        arvore_->MostrarNo(arvore_->Nos()[1]);
    }
}

void TFMPrincipal::FecharSemSalvar()
{
    if (!declaracaoAberta_)
        return;
    TClasseStr::GravarLog("Fechando declaração " + declaracaoAberta_->GetCPF());
    EsquecerPendencias(declaracaoAberta_);
    LiberarFichas();
    declaracaoAberta_.reset();
    // What the failed save left in the store's caches is dropped, not written later.
    try {
        fachada_->LimparCaches(0);
    } catch (const std::exception& e) {
        TClasseStr::GravarLog(std::string("EXCEÇÃO ---> ") + e.what());
    }
    AtualizarEstado();
}

bool TFMPrincipal::FecharPrimeiro(const std::string& acao)
{
    if (!declaracaoAberta_)
        return true;
    if (TMsgErro::Confirmar("Para %s, é necessário fechar a atual. Deseja fechar?", {acao}) != mrYes)
        return false;
    SetDeclaracaoAberta(nullptr);
    return true;
}

void TFMPrincipal::AtualizarAtivacao()
{
    if (declaracaoAberta_ && fichaAtual_)
        fichaAtual_->Atualizar();
    AtualizarMenusDeclaracoes();
}

// ---- commands

void TFMPrincipal::Nova()
{
    if (!FecharPrimeiro("criar uma nova declaração"))
        return;
    SetDeclaracaoAberta(TfmNovaDeclaracao::Executar(this, fachada_));
    AtualizarAtivacao();
}

void TFMPrincipal::Abrir()
{
    if (!FecharPrimeiro("abrir uma declaração"))
        return;
    SetDeclaracaoAberta(TfmAbrirDeclaracao::Executar(this, fachada_));
}

void TFMPrincipal::Excluir()
{
    if (!FecharPrimeiro("excluir uma declaração"))
        return;
    ExibirExclusao(this, fachada_);
    // A deleted declaration's pending items are forgotten with it.
    if (TfmPendencia* janela = JanelaPendencias(); janela && janela->GetDeclaracao()
        && !fachada_->RecuperarIdDeclaracao(janela->GetDeclaracao()->IDDeclaracao()))
        EsquecerPendencias(janela->GetDeclaracao());
    AtualizarAtivacao();
}

void TFMPrincipal::GravarEntrega()
{
    if (!FecharPrimeiro("gravar uma declaração"))
        return;
    TfmGravarDeclaracao dialogo(fachada_, this, this);
    dialogo.exec();
    AtualizarAtivacao();
}

void TFMPrincipal::ImportarCarneLeao()
{
    if (!declaracaoAberta_)
        return;
    // The titular's grid shown is left first and shown again after, with what was imported.
    TFrameGenerico* grade = fichaAtual_ && fichaAtual_->GetTitulo() == QString::fromUtf8(RendimentoPFExterior::Ficha)
                                ? fichaAtual_
                                : nullptr;
    if (grade && !grade->ConfirmarEdicao())
        return;
    ForaDaFicha(grade, [this] {
        ExibirImportacaoCarneLeao(fachada_, declaracaoAberta_, fachada_->PossuiRendimentosPF(declaracaoAberta_, false), true);
    });
}

void TFMPrincipal::TransmitirInternet()
{
    if (!FecharPrimeiro("transmitir declaração via Internet"))
        return;
    if (VextorAdaptor::EstaInstalado()) {
        TfrTransmitirDeclaracao dialogo(fachada_, this);
        dialogo.exec();
    } else {
        ExibirAvisoProgramaTransmissaoAusente(this);
    }
    AtualizarAtivacao();
}

void TFMPrincipal::ImportarAnterior()
{
    if (!FecharPrimeiro("Importar dados de uma declaração do ano anterior"))
        return;
    if (TfrImpExercAnterior::Perguntar(this))
        ImportarExercicioAnterior(this, fachada_, true);
    AtualizarMenusDeclaracoes();
    SetDeclaracaoAberta(nullptr);
}

void TFMPrincipal::GravarCopia()
{
    if (!FecharPrimeiro("fazer a cópia de segurança"))
        return;
    GravarCopiaSeguranca(this, fachada_);
}

void TFMPrincipal::RestaurarCopia()
{
    if (!FecharPrimeiro("restaurar a cópia de segurança"))
        return;
    RestaurarCopiaSeguranca(this, fachada_);
    AtualizarAtivacao();
}

int TFMPrincipal::PerguntaSaldoElevado(double saldo)
{
    const long long centavos = std::llround(saldo * 100.0);
    if (centavos >= 20000000LL)
        return 1;
    if (centavos <= -20000000LL)
        return -1;
    return 0;
}

void TFMPrincipal::Fechar()
{
    if (!declaracaoAberta_)
        return;
    if (confirmarSaldo_) {
        const double saldo = fachada_->RecuperarDeclaracao(declaracaoAberta_)->CalcularSaldoImposto();
        int resposta = mrYes;
        switch (PerguntaSaldoElevado(saldo)) {
        case 1:
            confirmarSaldo_ = false;
            resposta = TMsgErro::Confirmar(
                "De acordo com os dados digitados, o imposto a pagar é %m. Confirma esta informação?", {saldo});
            break;
        case -1:
            confirmarSaldo_ = false;
            resposta = TMsgErro::Confirmar(
                "De acordo com os dados digitados, o imposto a restituir é %m. Confirma esta informação?",
                {std::fabs(saldo)});
            break;
        default: break;
        }
        if (resposta != mrYes) {
            IrParaFicha(declaracaoAberta_->GetCompleta() ? QStringLiteral("Cálculo do Imposto")
                                                         : QStringLiteral("Resumo da Declaração"));
            return;
        }
    }
    SetDeclaracaoAberta(nullptr);
}

void TFMPrincipal::ConverterDeclaracao()
{
    const IdDeclaracaoPtr id = declaracaoAberta_;
    if (!id || !Conversao::PodeConverter(*fachada_, id))
        return;
    CursorEspera espera;
    SetDeclaracaoAberta(nullptr);
    Conversao::Converter(*fachada_, id);
    SetDeclaracaoAberta(id);
}

void TFMPrincipal::AlternarArvore()
{
    QAction* acao = Acao("acMostrarArvore");
    // The action has already flipped its check mark: it was shown when it is now unchecked.
    const bool estavaVisivel = !acao->isChecked();
    if (estavaVisivel && TMsgErro::ConfirmarOkCancelar(kTextoArvore) != mrOk) {
        acao->setChecked(true);
        return;
    }
    MostrarArvore(estavaVisivel ? -1 : 0);
}

// ---- what the sheets ask of their host

void TFMPrincipal::MostrarAjuda(int contexto) { TAjuda::Exibir(contexto); }

void TFMPrincipal::PedirAcaoAdiada(std::function<void()> acao)
{
    QTimer::singleShot(0, this, [acao = std::move(acao)] { TTratadorExcecoes::Executar(acao); });
}

// ---- the exception handler

void TFMPrincipal::TratarExcecao(const std::exception& e)
{
    const std::string mensagem = e.what();
    TClasseStr::GravarLog("EXCEÇÃO ---> " + mensagem);
    if (tratando_) // a failure inside the handler's own closing: logged only
        return;
    tratando_ = true;
    try {
        if (dynamic_cast<const ERepositorioXMLError*>(&e)) {
            TMsgErro::MostrarErro(mensagem);
            FecharSemSalvar();
            TMsgErro::MostrarAviso("A declaração atual foi fechada.");
        } else if (dynamic_cast<const EInOutBasesError*>(&e)) {
            TMsgErro::MostrarErro("Arquivo corrompido: %s", {mensagem});
            // Through the event loop, so the facade is released and its caches written; before
            // the loop runs, the start-up sees the flag and does not enter it.
            terminando_ = true;
            if (QThread::currentThread()->loopLevel() > 0)
                QCoreApplication::exit(1);
        } else if (!mensagem.empty()) {
            if (ini_->GetStatusExcecao())
                TMsgErro::MostrarErro("Mensagem de exceção não tratada :%l--> %s", {mensagem});
            else
                TMsgErro::MostrarErro(mensagem);
        }
    } catch (const std::exception& falha) {
        TClasseStr::GravarLog(std::string("EXCEÇÃO ---> ") + falha.what());
    }
    tratando_ = false;
}

// ---- window events

void TFMPrincipal::closeEvent(QCloseEvent* e)
{
    if (TMsgErro::Confirmar("Deseja sair do programa?") != mrYes) {
        e->ignore();
        return;
    }
    TTratadorExcecoes::Executar([this] { SetDeclaracaoAberta(nullptr); });
    if (declaracaoAberta_) // the close failed and the handler did not close it
        FecharSemSalvar();
    e->accept();
}

void TFMPrincipal::changeEvent(QEvent* e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        TTratadorExcecoes::Executar([this] { AtualizarAtivacao(); });
}

bool TFMPrincipal::EhDestaJanela(const QObject* objeto) const
{
    const auto* w = qobject_cast<const QWidget*>(objeto);
    return w && w->window() == this;
}

bool TFMPrincipal::eventFilter(QObject* objeto, QEvent* evento)
{
    // A command's shortcut wins over the focused control's own use of the key (Ctrl+A, "Abrir",
    // would select the text of a field).
    if (evento->type() == QEvent::ShortcutOverride && EhDestaJanela(objeto)) {
        const QKeySequence sequencia(static_cast<QKeyEvent*>(evento)->keyCombination());
        for (const QAction* a : acoes_)
            if (a->isEnabled() && a->shortcut() == sequencia)
                return true;
    }
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::KeyRelease)
        return QMainWindow::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    // F1 in any window of the program: the highlighted menu entry's topic, else the focused control's.
    if (evento->type() == QEvent::KeyPress && tecla->key() == Qt::Key_F1 && qobject_cast<QWidget*>(objeto)) {
        TAjuda::Exibir(TAjuda::ContextoDaTecla(objeto));
        return true;
    }
    if (!EhDestaJanela(objeto) || objeto != QApplication::focusWidget())
        return QMainWindow::eventFilter(objeto, evento);
    bool consumida = false;
    TTratadorExcecoes::Executar([&] { consumida = TeclaPrevia(static_cast<QWidget*>(objeto), tecla); });
    return consumida || QMainWindow::eventFilter(objeto, evento);
}

bool TFMPrincipal::TeclaPrevia(QWidget* alvo, QKeyEvent* tecla)
{
    const bool pressionada = tecla->type() == QEvent::KeyPress;
    if (!pressionada) {
        if (tecla->key() == Qt::Key_F5 && !tecla->isAutoRepeat())
            Acao("acVerificarPendencias")->trigger();
        return false;
    }
    bool grade = false;  // the grid itself or an editor somewhere inside it
    for (const QWidget* w = alvo; w && !grade; w = w->parentWidget())
        grade = qobject_cast<const QAbstractItemView*>(w) != nullptr;
    const bool listaAberta = qobject_cast<QComboBox*>(alvo) && static_cast<QComboBox*>(alvo)->view()->isVisible();
    if ((tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) && tecla->modifiers() == Qt::NoModifier
        && !grade && !listaAberta) {
        focusNextPrevChild(true);
        return true;
    }
    TFrameGenerico* ficha = declaracaoAberta_ ? fichaAtual_.data() : nullptr;
    if (!ficha)
        return false;
    if (tecla->key() == Qt::Key_Tab && tecla->modifiers() == Qt::NoModifier) {
        // After Qt has moved the focus.
        QTimer::singleShot(0, this, [this] {
            if (fichaAtual_)
                TTratadorExcecoes::Executar([this] { fichaAtual_->ProcessarTab(); });
        });
        return false;
    }
    if (tecla->modifiers() == Qt::ControlModifier) {
        switch (tecla->key()) {
        case Qt::Key_Delete: ficha->ExcluirLinha(); break;
        case Qt::Key_Home: ficha->IrInicio(); break;
        case Qt::Key_End: ficha->IrFim(); break;
        case Qt::Key_Up: ficha->IrPrimeiraLinha(); break;
        case Qt::Key_Down: ficha->IrUltimaLinha(); break;
        default: break;
        }
    }
    return false;
}
