// The main window's commands: their table, the menus and tool bars that show them, and which
// of them are enabled.

#include "shell/TFMPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

#include "model/declaracao/IIteratorIdDeclaracao.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TIni.h"
#include "shell/TfmMostraQuadroAberturaFicha.h"
#include "shell/TfmSobre.h"
#include "shell/TfmTutorial.h"
#include "widgets/TAjuda.h"
#include "widgets/TIcones.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TfrmCalculadora.h"

namespace {

// One line per command. `construido` is false while the feature behind the command is not
// built: the command is shown where the menus put it, and stays disabled.
struct DefinicaoComando {
    // The action's object name. Acao and Definicao find commands by this name, and the first row
    // with a given name wins.
    const char* nome;
    // UTF-8 menu text; & marks the mnemonic letter.
    const char* rotulo;
    // Key sequence text for QKeySequence. An empty string sets no shortcut.
    const char* atalho;
    // Help topic stored in the action's contextoAjuda property. 0 stores nothing, and reading a
    // missing property with toInt also gives 0.
    int ajuda;
    const char* dica;  // the tool-bar hint; empty when the command has no button
    const char* glyph; // the button's letters where the theme has no picture; empty: the sheet list's own
    // The command's initial enabled state and also the ceiling for Habilitar. A row with false is
    // never enabled.
    bool construido;
};

// Rows are created in table order, and acoes_ keeps that order. Both backup commands share topic
// 16110, and acImportarGanhoCapital and acErrosFrequentes share 17000.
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
    {"acVerificarPendencias", "&Verificar Pendências ...", "", 16100, "Verificar pendências (F5)", "V", true},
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
    {"acConverter", "Converter Declaração para Simplificada", "", 1003, "", "", true},
    {"acMelhorOpcao", "Informar Melhor Opção Conjunto ou Separado", "", 0, "", "", false},
    {"acCalculadora", "&Calculadora", "", 16090, "Calculadora", "=", true},
    {"acGravarCopia", "&Gravar ...", "Ctrl+B", 16110, "Gravar cópia de segurança", "B", true},
    {"acRestaurarCopia", "&Restaurar...", "Ctrl+T", 16110, "Restaurar cópia de segurança", "R", true},
    {"acMostrarAnimacao", "Mostrar Animação de Abertura", "", 0, "", "", true},
    {"acMostrarQuadro", "Mostrar Quadro de Abertura de Ficha", "", 0, "", "", true},
    {"acMostrarArvore", "Mostrar Relação de Fichas", "", 0, "Mostrar relação de fichas", "", true},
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

// Linear search that returns null for a name not in the table. ComandoConstruido treats null as
// not built.
const DefinicaoComando* Definicao(const QString& nome)
{
    for (const DefinicaoComando& d : kComandos)
        if (nome == QLatin1String(d.nome))
            return &d;
    return nullptr;
}

QColor CorDoGrupo(const QString& nome)
{
    // The buttons are coloured by group. Any name not listed below, such as acCalculadora or
    // acGravarEntrega, gets the green of the last line.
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
    // A function-level static, so the pairs are built once on first use.
    static const std::pair<const char*, const char*> temas[] = {
        {"acNova", "document-new"},          {"acAbrir", "document-open"},
        {"acFechar", "window-close"},        {"acFichaAnterior", "go-previous"},
        {"acProximaFicha", "go-next"},       {"acImprimir", "document-print"},
        {"acCalculadora", "accessories-calculator"}, {"acGravarCopia", "edit-copy"},
        {"acRestaurarCopia", "document-revert"}, {"acGravarEntrega", "document-save"},
        {"acTransmitir", "document-send"},   {"acAjudaContexto", "help-contents"},
        {"acBusca", "system-search"},        {"acVerificarPendencias", "dialog-warning"},
        {"acTutorial", "x-office-presentation"}, {"acPumito", "face-smile"},
    };
    for (const auto& [comando, tema] : temas)
        if (nome == QLatin1String(comando))
            return QString::fromLatin1(tema);
    // An empty string means the theme has no name for this command, and TIcones::Botao receives it
    // together with the glyph.
    return {};
}

} // namespace

bool TFMPrincipal::ComandoConstruido(const QString& nome)
{
    const DefinicaoComando* d = Definicao(nome);
    // An unknown name counts as not built.
    return d && d->construido;
}

QAction* TFMPrincipal::Acao(const QString& nome) const
{
    // Linear search by object name, returning null for a name missing from the table. Callers that
    // write Acao(...)-> rely on the name being in kComandos.
    for (QAction* a : acoes_)
        if (a->objectName() == nome)
            return a;
    return nullptr;
}

QToolButton* TFMPrincipal::Botao(const QString& nome) const
{
    // Searches every tool bar and returns the first button showing the action. It returns null for
    // a command shown only in menus, such as acExcluir.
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
    // The member-function pointer is bound to this, so the command runs like the one taking a
    // function.
    Conectar(nome, [this, metodo] { (this->*metodo)(); });
}

void TFMPrincipal::Conectar(const QString& nome, std::function<void()> comando)
{
    QAction* acao = Acao(nome);
    // The connection's context is this, so it is dropped with the window. The command is moved
    // into the lambda.
    connect(acao, &QAction::triggered, this, [this, acao, comando = std::move(comando)] {
        TTratadorExcecoes::Executar([&] {
            // The field being edited is written before any command; a refused value stops it.
            if (declaracaoAberta_ && fichaAtual_ && !fichaAtual_->ConfirmarEdicao())
                return;
            // A question or notice the command raises answers F1 with the command's topic.
            TAjuda::Comando origem(this, acao->property("contextoAjuda").toInt());
            comando();
        });
    });
}

void TFMPrincipal::CriarComandos()
{
    for (const DefinicaoComando& d : kComandos) {
        // Each action is a child of the window, which owns it.
        auto* a = new QAction(QString::fromUtf8(d.rotulo), this);
        a->setObjectName(QString::fromLatin1(d.nome));
        // *d.atalho tests for an empty string, so only rows with a shortcut get one. The same test
        // is used for dica and glyph.
        if (*d.atalho)
            a->setShortcut(QKeySequence(QString::fromLatin1(d.atalho)));
        // The shortcut works while any widget of this window has the focus, and not from other
        // top-level windows.
        a->setShortcutContext(Qt::WindowShortcut);
        if (d.ajuda)
            a->setProperty("contextoAjuda", d.ajuda);
        // Only rows with a hint get a tooltip, a status tip and an icon. An empty glyph selects
        // the sheet-list icon, which in this table applies only to acMostrarArvore.
        if (*d.dica) {
            a->setToolTip(QString::fromUtf8(d.dica));
            a->setStatusTip(QString::fromUtf8(d.dica));
            const QColor cor = CorDoGrupo(a->objectName());
            a->setIcon(*d.glyph ? TIcones::Botao(IconeDoTema(a->objectName()), QString::fromUtf8(d.glyph), cor)
                                : TIcones::RelacaoFichas(cor));
        }
        // The initial state is only the table's flag. AtualizarEstado and
        // AtualizarMenusDeclaracoes narrow it later.
        a->setEnabled(d.construido);
        acoes_.push_back(a);
    }
    // These four are toggles. The constructor sets their marks afterwards from the settings,
    // except acMostrarArvore.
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
    // Sair goes to close(), so closeEvent's question applies. It is not wired through Conectar, so
    // the field being edited is not confirmed first.
    connect(Acao("acSair"), &QAction::triggered, this, &QWidget::close);
    // The calculator also bypasses Conectar and opens without writing the field being edited.
    connect(Acao("acCalculadora"), &QAction::triggered, this,
            [this] { TTratadorExcecoes::Executar([this] { TfrmCalculadora::MostrarCalculadora(this); }); });
    connect(Acao("acMostrarAnimacao"), &QAction::triggered, this, [this](bool marcado) {
        ini_->SetMostraAnimacaoAbertura(marcado);
        // The mark is read back from the settings after writing, so it always shows what the
        // settings kept.
        Acao("acMostrarAnimacao")->setChecked(ini_->GetMostraAnimacaoAbertura());
    });
    connect(Acao("acMostrarQuadro"), &QAction::triggered, this, [this] {
        QAction* marca = Acao("acMostrarQuadro");
        // The mark is reset to the stored value before the dialog opens, and the dialog receives
        // the action.
        marca->setChecked(ini_->GetMostraTelasMensagens());
        TTratadorExcecoes::Executar([marca] { TfmMostraQuadroAberturaFicha::Exibir(marca); });
    });
    // Help entries open their own topic directly, outside the guard and without confirming the
    // edited field.
    for (const char* nome : {"acConteudo", "acInstrucoes", "acComoFazer", "acErrosFrequentes", "acPerguntas", "acProgramas"}) {
        QAction* a = Acao(nome);
        connect(a, &QAction::triggered, this, [a] { TAjuda::Exibir(a->property("contextoAjuda").toInt()); });
    }
    // The context-help command uses the topic of whichever widget has the focus at trigger time.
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

    // The print and import wiring runs last, when every action in the table exists.
    ConectarImpressao();
    ConectarImportacoes();
}

void TFMPrincipal::CriarMenus()
{
    auto adicionar = [this](QMenu* menu, std::initializer_list<const char*> nomes) {
        for (const char* nome : nomes) {
            // An empty name adds a separator instead of an action.
            if (!*nome)
                menu->addSeparator();
            else
                menu->addAction(Acao(nome));
        }
    };
    QMenu* mnDeclaracao = menuBar()->addMenu(QStringLiteral("&Declaração"));
    adicionar(mnDeclaracao, {"acNova", "acAbrir", "acFechar", "acExcluir", ""});
    mnImprimir_ = mnDeclaracao->addMenu(QStringLiteral("&Imprimir ..."));
    // The submenu's action gets an object name so it can be found by name like the commands.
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
    // This separator starts hidden and carries a name, so it can be found and shown by name.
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
    // The last two pop-up entries are separate items with shorter captions. They trigger the real
    // commands and copy their enabled and visible state whenever those change. Calling seguir()
    // once copies the state they have now.
    for (auto [nome, rotulo] : {std::pair{"acImprimirDarfCodigoBarras", "Darf com código de barras"},
                                {"acImprimirDarfMulta", "Darf de multa por atraso na entrega"}}) {
        QAction* comando = Acao(nome);
        QAction* item = popupImprimir_->addAction(QString::fromUtf8(rotulo));
        connect(item, &QAction::triggered, comando, &QAction::trigger);
        auto seguir = [comando, item] {
            item->setEnabled(comando->isEnabled());
            item->setVisible(comando->isVisible());
        };
        // The item is the connection's context, so the copying stops if the item is destroyed.
        connect(comando, &QAction::changed, item, seguir);
        seguir();
    }
}

void TFMPrincipal::CriarBarras()
{
    // Each inner list is one tool bar, added to the top area in this order.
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
        // ++n numbers the bars from 1, giving "Barra 1" to "Barra 7" and tbBarra1 to tbBarra7.
        auto* barra = new QToolBar(QStringLiteral("Barra %1").arg(++n), this);
        barra->setObjectName(QStringLiteral("tbBarra%1").arg(n));
        barra->setMovable(false);
        barra->setIconSize(QSize(24, 24));
        for (const char* nome : nomes)
            barra->addAction(Acao(nome));
        addToolBar(Qt::TopToolBarArea, barra);
    }
    // The print button opens the pop-up as soon as it is pressed instead of running an action of
    // its own. The null check covers a bar that lacks the button.
    if (QToolButton* imprimir = Botao("acImprimir")) {
        imprimir->setMenu(popupImprimir_);
        imprimir->setPopupMode(QToolButton::InstantPopup);
    }
}

void TFMPrincipal::AjustarMenus()
{
    // Year-specific captions replace the table's generic ones.
    Acao("acImportarAnterior")->setText(QStringLiteral("Importar Dados da Declaração de 2004"));
    Acao("acImportarCarneLeao")->setText(QStringLiteral("Importar Dados de MIRTA 2004"));
    Acao("acImportarGanhoCapital")->setText(QStringLiteral("&Importar Dados de VOLO 2004"));
    Acao("acImportarMoedaEstrangeira")->setText(QStringLiteral("Importar Dados de DALK 2004"));
    Acao("acSobre")->setText(QStringLiteral("Sobre o KIRU 2005"));
    // Visibility is set after the table. The hidden list includes acMostrarPendencias, whose check
    // mark the constructor still sets from the settings.
    for (const char* nome : {"acConverter", "acTutorial", "acPumito", "acPerguntas", "acErrosFrequentes", "acAssistente",
                             "acImprimirDarfCodigoBarras", "acImprimirDarfMulta"})
        Exibir(nome, true);
    for (const char* nome : {"acMelhorOpcao", "acOitentaAnos", "acBusca", "acImprimirAjuda", "acTransmitirCertificacao",
                             "acMostrarPendencias"})
        Exibir(nome, false);
}

void TFMPrincipal::AtualizarMenusDeclaracoes()
{
    // Any stored declaration, even one, enables the commands that need one. With none, they are
    // disabled, bounded as always by their table flag.
    const bool alguma = fachada_->RecuperarIdDeclaracoes()->Quantidade() >= 1;
    for (const char* nome : {"acAbrir", "acExcluir", "acGravarCopia", "acImprimirDeclaracao", "acImprimirDarf",
                             "acImprimirDarfCodigoBarras", "acGravarEntrega"})
        Habilitar(nome, alguma);
    // acImprimir is only ever enabled here, never disabled, so once a declaration has existed it
    // stays enabled through this method.
    if (alguma)
        Habilitar("acImprimir", true);
}
