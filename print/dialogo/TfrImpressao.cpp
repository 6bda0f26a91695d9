/*
 * Builds and runs the print dialog: stacked pages lead from the declaration list to the
 * whole-or-parts choice, the parts page or the quota page, and a progress page shows while
 * documents print. Each button action runs through Executar, which reports failures and goes back
 * to the page it started on. Escolher and ImprimirPartes set the chosen declaration, the parts
 * count and the quota count as members, and the printing methods read them, so a declaration must
 * be chosen before printing. When several declarations are chosen at once, the pages are skipped
 * and Lote prints them all with the defaults.
 */
#include "print/dialogo/TfrImpressao.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "model/declaracao/Declaracao.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "print/darf/ImpressaoDarf.h"
#include "print/darf/TfrImpressaoDarfRB.h"
#include "print/declaracao/TfrImpressaoDeclaracao.h"
#include "print/relatorio/DestinoImpressao.h"
#include "print/rendavariavel/TfrImpressaoRendaVariavel.h"
#include "print/rural/TfrImpressaoAtividadeRural.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TAjuda.h"
#include "widgets/TfrListaIdDeclaracoes.h"

namespace {

// Pairs a part's caption with a function that clears that part's flag in SrVisible; the part boxes
// are built from these tables in this order.
struct Parte {
    const char* rotulo;
    void (*limpar)(SrVisible&);
};

// Expands to a captureless lambda that clears the named SrVisible flag; being captureless, it
// converts to the plain function pointer Parte holds.
#define KIRU_PARTE_IMPRESSA(rotulo, flag) {rotulo, [](SrVisible& s) { s.flag(false); }}
// The complete model's 14 parts; with the summary box they make the 15 that ImprimirPartes starts
// its count from, so adding a part here must change that count.
const Parte kPartesCompleta[] = {
    KIRU_PARTE_IMPRESSA("Identificação do contribuinte", Identificacao),
    KIRU_PARTE_IMPRESSA("Rend. receb. de pes. jurídicas pelo titular", RendJuridica),
    KIRU_PARTE_IMPRESSA("Rend. receb. de pes. jur. pelos dependentes", RendJuridicaDep),
    KIRU_PARTE_IMPRESSA("Rend. receb. de pes. físicas pelo titular", RendFisica),
    KIRU_PARTE_IMPRESSA("Rend. receb. de pes. fís. pelos dependentes ", RendFisicaDep),
    KIRU_PARTE_IMPRESSA("Rendimentos isentos e não-tributáveis", Isentos),
    KIRU_PARTE_IMPRESSA("Rend. sujeitos à tribut. exclusiva/definitiva", Exclusiva),
    KIRU_PARTE_IMPRESSA("Imposto pago", ImpostoPago),
    KIRU_PARTE_IMPRESSA("Dependentes", Dependentes),
    KIRU_PARTE_IMPRESSA("Pagamentos e doações efetuados", Pagamentos),
    KIRU_PARTE_IMPRESSA("Declaração de bens e direitos", Bens),
    KIRU_PARTE_IMPRESSA("Dívidas e ônus reais", Dividas),
    KIRU_PARTE_IMPRESSA("Informações do cônjuge", Conjuge),
    KIRU_PARTE_IMPRESSA("Espólio", Inventariante),
};
// The simplified model's 11 parts; with the summary they make the 12 that ImprimirPartes starts
// from.
const Parte kPartesSimplificada[] = {
    KIRU_PARTE_IMPRESSA("Identificação do contribuinte", Identificacao),
    KIRU_PARTE_IMPRESSA("Rend. receb. de pes. jurídicas pelo titular", RendJuridicaSimpl),
    KIRU_PARTE_IMPRESSA("Rend. receb. de pes. jur. pelos dependentes", RendJuridicaDepSimpl),
    KIRU_PARTE_IMPRESSA("Demais rendim. e imposto pago do titular", RendImpPagoSimplTit),
    KIRU_PARTE_IMPRESSA("Demais rend. e imp. pago dos dependentes", RendImpPagoSimplDep),
    KIRU_PARTE_IMPRESSA("Transportes", TransportesSimpl),
    KIRU_PARTE_IMPRESSA("Dependentes", Dependentes),
    KIRU_PARTE_IMPRESSA("Declaração de bens e direitos", Bens),
    KIRU_PARTE_IMPRESSA("Dívidas e ônus reais", Dividas),
    KIRU_PARTE_IMPRESSA("Informações do cônjuge", Conjuge),
    KIRU_PARTE_IMPRESSA("Espólio", Inventariante),
};
#undef KIRU_PARTE_IMPRESSA

// One caption per quota box, indexed like quotas_; the six entries match its size.
const char* const kRotulosQuotas[] = {"Primeira quota ou quota única", "Segunda quota", "Terceira quota",
                                      "Quarta quota", "Quinta quota", "Sexta quota"};

// Help contexts passed to TAjuda::Exibir: the first two by mode, through the dialog's
// contextoAjuda property, and the third by the difficulty button.
constexpr int kAjudaDeclaracao = 15513;
constexpr int kAjudaDarf = 15522;
constexpr int kAjudaDificuldade = 17010;
// The smallest total value for which a payment slip is printed, checked in Lote and
// ImprimirQuotas.
constexpr double kMinimoDarf = 10;

// Converts a model string for a Qt widget, which fromStdString reads as UTF-8.
QString Q(const std::string& texto)
{
    return QString::fromStdString(texto);
}

// A group box whose first box ticks or unticks the others: ticking ticks the enabled ones,
// unticking unticks them all.
QCheckBox* MarcarTodos(QGroupBox* grupo, QVBoxLayout* layout, const QString& rotulo)
{
    // The master box is itself a child of the group, so the loop below must skip it.
    auto* todos = new QCheckBox(rotulo, grupo);
    layout->addWidget(todos);
    // Unticking also clears disabled boxes, but ticking leaves them alone, for example quotas
    // beyond the number the declaration has.
    QObject::connect(todos, &QCheckBox::clicked, grupo, [grupo, todos](bool marcado) {
        for (QCheckBox* caixa : grupo->findChildren<QCheckBox*>())
            if (caixa != todos && (!marcado || caixa->isEnabled())) caixa->setChecked(marcado);
    });
    return todos;
}

}  // namespace

TfrImpressao::TfrImpressao(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada, Modo modo, CriarLista criarLista)
    : QDialog(dono), fachada_(std::move(fachada)), modo_(modo)
{
    setObjectName("frImpressao");
    // With CustomizeWindowHint and only the title hint, the title bar has no close button, so
    // Cancelar is the way out.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("KIRU 2005 Impressão"));
    // The Ajuda button reads this back, so the help follows the mode: the declaration context, or
    // the slip context for both Darf modes.
    setProperty("contextoAjuda", modo == Modo::Declaracao ? kAjudaDeclaracao : kAjudaDarf);
    // The default list is multi-select and filled from the facade's stored declaration ids; the
    // lambda holds its own copy of the facade pointer.
    if (!criarLista)
        criarLista = [fachada = fachada_](QWidget* painel) {
            auto* lista = new TfrListaIdDeclaracoes();
            lista->SetMultiSelect(true);
            lista->Ativar(painel, [fachada] { return fachada->RecuperarIdDeclaracoes(); });
            return ListaDeclaracoes{lista, [lista] { return lista->Selecionadas(); }};
        };
    Montar(std::move(criarLista));
    resize(602, 375);
}

TfrImpressao::~TfrImpressao() = default;

void TfrImpressao::Montar(CriarLista criarLista)
{
    // The top row shows either the list prompt or, once a declaration is chosen, its read-only
    // CPF; Escolher swaps which one is visible.
    rotuloLista_ = new QLabel(QStringLiteral("Selecione os contribuintes cujos dados deseja imprimir."), this);
    rotuloCpf_ = new QLabel(QStringLiteral("CPF selecionado: "), this);
    editCpf_ = new QLineEdit(this);
    editCpf_->setReadOnly(true);
    editCpf_->setFont(QFont(QStringLiteral("Liberation Mono")));
    for (QLabel* rotulo : {rotuloLista_, rotuloCpf_}) {
        QFont fonte(QStringLiteral("Liberation Sans"));
        fonte.setBold(true);
        rotulo->setFont(fonte);
        rotulo->setStyleSheet(QStringLiteral("color: navy"));
    }
    rotuloCpf_->hide();
    editCpf_->hide();
    auto* topo = new QHBoxLayout;
    topo->addWidget(rotuloLista_);
    topo->addWidget(rotuloCpf_);
    topo->addWidget(editCpf_);
    topo->addStretch();

    // Pages are stacked in this order: list, whole-or-parts, parts, quotas, progress; Imprimir and
    // Executar tell them apart by pointer, not by index.
    paginas_ = new QStackedWidget(this);

    paginaLista_ = new QWidget;
    auto* layoutLista = new QVBoxLayout(paginaLista_);
    auto* painelLista = new QWidget(paginaLista_);
    painelLista->setObjectName("PanLista");
    layoutLista->addWidget(painelLista, 1);
    paginas_->addWidget(paginaLista_);
    // The list comes first in the Tab order: it has the keyboard when the dialog opens.
    lista_ = criarLista(painelLista);
    auto* dificuldade = new QPushButton(QStringLiteral("Caso haja dificuldade na impressão, clique aqui."), paginaLista_);
    connect(dificuldade, &QPushButton::clicked, this, [] { TAjuda::Exibir(kAjudaDificuldade); });
    layoutLista->addWidget(dificuldade);

    paginaTodaOuPartes_ = new QWidget;
    auto* layoutSelecao = new QVBoxLayout(paginaTodaOuPartes_);
    auto* grupoSelecao = new QGroupBox(QStringLiteral("SELEÇÃO DE IMPRESSÃO"), paginaTodaOuPartes_);
    auto* layoutGrupo = new QVBoxLayout(grupoSelecao);
    layoutGrupo->addWidget(new QLabel(QStringLiteral("Selecione o que você deseja imprimir:"), grupoSelecao));
    rbToda_ = new QRadioButton(QStringLiteral("Toda a declaração"), grupoSelecao);
    rbPartes_ = new QRadioButton(QStringLiteral("Partes da declaração"), grupoSelecao);
    // Whole declaration is the default, and Demonstrativo and ImprimirDeclaracao read this button,
    // so a batch, where this page is never shown, also prints every statement.
    rbToda_->setChecked(true);
    layoutGrupo->addWidget(rbToda_);
    layoutGrupo->addWidget(rbPartes_);
    // Clicking the parts option switches pages at once; Imprimir does the same if the option is
    // already set when the button is pressed.
    connect(rbPartes_, &QRadioButton::clicked, this, [this] { MostrarPartes(); });
    layoutSelecao->addWidget(grupoSelecao);
    auto* atencao = new QLabel(QStringLiteral("Atenção: A impressão dos Demonstrativos de Ganho de Capital e de Moeda "
                                              "Estrangeira pode ser obtida nos respectivos programas"),
                               paginaTodaOuPartes_);
    atencao->setWordWrap(true);
    layoutSelecao->addWidget(atencao);
    layoutSelecao->addStretch();
    paginas_->addWidget(paginaTodaOuPartes_);

    paginaPartes_ = MontarPaginaPartes();
    paginas_->addWidget(paginaPartes_);
    paginaQuotas_ = MontarPaginaQuotas();
    paginas_->addWidget(paginaQuotas_);

    paginaProgresso_ = new QWidget;
    auto* layoutProgresso = new QVBoxLayout(paginaProgresso_);
    layoutProgresso->addWidget(new QLabel(QStringLiteral("Imprimindo..."), paginaProgresso_), 0, Qt::AlignCenter);
    paginas_->addWidget(paginaProgresso_);
    // The dialog opens on the list; Escolher moves it on.
    paginas_->setCurrentWidget(paginaLista_);

    btOK_ = new QPushButton(QStringLiteral("&OK"), this);
    // OK stays the default until Escolher hides it and makes Imprimir the default instead.
    btOK_->setDefault(true);
    btImprimir_ = new QPushButton(QStringLiteral("&Imprimir"), this);
    btImprimir_->hide();
    auto* btCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto* btAjuda = new QPushButton(QStringLiteral("&Ajuda"), this);
    // Both actions go through Executar, so their exceptions are reported and the page is restored.
    connect(btOK_, &QPushButton::clicked, this, [this] { Executar(&TfrImpressao::OK); });
    connect(btImprimir_, &QPushButton::clicked, this, [this] { Executar(&TfrImpressao::Imprimir); });
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btAjuda, &QPushButton::clicked, this, [this] { TAjuda::Exibir(property("contextoAjuda").toInt()); });
    auto* grupoPapel = new QGroupBox(QStringLiteral("Impressão"), this);
    auto* layoutPapel = new QVBoxLayout(grupoPapel);
    rbA4_ = new QRadioButton(QStringLiteral("A4"), grupoPapel);
    rbCarta_ = new QRadioButton(QStringLiteral("Carta"), grupoPapel);
    // A4 applies unless Carta is ticked; ImprimirDeclaracao reads only rbCarta_.
    rbA4_->setChecked(true);
    layoutPapel->addWidget(rbA4_);
    layoutPapel->addWidget(rbCarta_);
    auto* direita = new QVBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{btOK_, btImprimir_, btCancelar, btAjuda, grupoPapel})
        direita->addWidget(w);
    direita->addStretch();

    auto* esquerda = new QVBoxLayout;
    esquerda->addLayout(topo);
    esquerda->addWidget(paginas_, 1);
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(esquerda, 1);
    layout->addLayout(direita);
}

QWidget* TfrImpressao::MontarPaginaPartes()
{
    auto* pagina = new QWidget;
    auto* layout = new QHBoxLayout(pagina);
    // Builds one model's group: a master box, then one box per table entry, each stored in the
    // given vector with its clear function, in table order.
    auto grupoDeclaracao = [&](const auto& partes, std::vector<std::pair<QCheckBox*, LimparParte>>& caixas) {
        auto* grupo = new QGroupBox(QStringLiteral("DECLARAÇÃO"), pagina);
        auto* layoutGrupo = new QVBoxLayout(grupo);
        layoutGrupo->setSpacing(0);
        MarcarTodos(grupo, layoutGrupo, QStringLiteral("Marcar/desmarcar todos os quadros"));
        for (const Parte& parte : partes) {
            auto* caixa = new QCheckBox(QString::fromUtf8(parte.rotulo), grupo);
            layoutGrupo->addWidget(caixa);
            caixas.emplace_back(caixa, parte.limpar);
        }
        layout->addWidget(grupo, 1);
        return grupo;
    };
    grupoCompleta_ = grupoDeclaracao(kPartesCompleta, partesCompleta_);
    // The last complete-model entry is Espólio; its box is kept so MostrarPartes can change its
    // caption.
    cbEspolioCompleta_ = partesCompleta_.back().first;
    grupoSimplificada_ = grupoDeclaracao(kPartesSimplificada, partesSimplificada_);
    // The simplified group starts hidden and disabled; MostrarPartes shows exactly one of the two
    // groups, according to the chosen declaration's model.
    grupoSimplificada_->hide();
    grupoSimplificada_->setEnabled(false);

    auto* coluna = new QVBoxLayout;
    auto* grupoResumo = new QGroupBox(pagina);
    auto* layoutResumo = new QVBoxLayout(grupoResumo);
    // The summary has its own box outside the declaration groups, so no master box ticks it;
    // ImprimirPartes maps it to the summary flag of whichever model is shown.
    cbResumo_ = new QCheckBox(QStringLiteral("RESUMO"), grupoResumo);
    layoutResumo->addWidget(cbResumo_);
    coluna->addWidget(grupoResumo);
    grupoDemonstrativos_ = new QGroupBox(QStringLiteral("DEMONSTRATIVOS"), pagina);
    auto* layoutDemonstrativos = new QVBoxLayout(grupoDemonstrativos_);
    MarcarTodos(grupoDemonstrativos_, layoutDemonstrativos, QStringLiteral("Marcar/desmarcar todos"));
    // ImprimirDeclaracao reads these statement boxes directly, through Demonstrativo, for either
    // model.
    cbRuralBrasil_ = new QCheckBox(QStringLiteral("Atividade rural (Brasil)"), grupoDemonstrativos_);
    cbRuralExterior_ = new QCheckBox(QStringLiteral("Atividade rural (Exterior)"), grupoDemonstrativos_);
    cbRendaVariavel_ = new QCheckBox(QStringLiteral("Renda variável"), grupoDemonstrativos_);
    for (QCheckBox* caixa : {cbRuralBrasil_, cbRuralExterior_, cbRendaVariavel_}) layoutDemonstrativos->addWidget(caixa);
    coluna->addWidget(grupoDemonstrativos_);
    coluna->addStretch();
    layout->addLayout(coluna);
    return pagina;
}

QWidget* TfrImpressao::MontarPaginaQuotas()
{
    auto* pagina = new QWidget;
    auto* layout = new QVBoxLayout(pagina);
    auto* grupo = new QGroupBox(QStringLiteral("IMPRESSÃO DE DARF"), pagina);
    auto* layoutGrupo = new QVBoxLayout(grupo);
    layoutGrupo->addWidget(new QLabel(QStringLiteral("Selecione as quotas a serem impressas:"), grupo));
    // Kept so Escolher can disable it when there is nothing to pay.
    cbTodasQuotas_ = MarcarTodos(grupo, layoutGrupo, QStringLiteral("Todas as quotas"));
    // Box n-1 holds quota n; all start enabled until Escolher limits them.
    for (int n = 0; n < 6; ++n) {
        quotas_[n] = new QCheckBox(QString::fromUtf8(kRotulosQuotas[n]), grupo);
        layoutGrupo->addWidget(quotas_[n]);
    }
    layout->addWidget(grupo);
    layout->addStretch();
    return pagina;
}

QCheckBox* TfrImpressao::Caixa(QWidget* grupo, const QString& rotulo)
{
    // Searches every descendant box, master boxes included, and compares captions exactly, so
    // after MostrarPartes the Espólio box answers only to its new caption; returns null when none
    // matches.
    for (QCheckBox* caixa : grupo->findChildren<QCheckBox*>())
        if (caixa->text() == rotulo) return caixa;
    return nullptr;
}

// ---- entry points

void TfrImpressao::AvisarCodigoBarras()
{
    // Exibir shows this before the dialog is built, so it appears even when no slip turns out to
    // be printable.
    TMsgErro::ExibirDialogo(
        "O Darf com código de barras somente poderá ser impresso para pagamento da primeira quota ou quota única. "
        "Este Darf somente poderá ser utilizado para pagamento dentro do prazo legal.\n"
        "ATENÇÃO : Para a impressão do Darf é necessário que o \"driver\" de impressão configurado seja EXATAMENTE "
        "o da impressora em uso.",
        "", TipoDialogo::Aviso, {BotaoDialogo::Ok}, false, 0);
}

void TfrImpressao::Exibir(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada, Modo modo,
                          const IdDeclaracaoPtr& aberta)
{
    if (modo == Modo::DarfCodigoBarras) AvisarCodigoBarras();
    // The dialog lives on the stack for a single exec, and everything it prints happens before
    // exec returns.
    TfrImpressao dialogo(dono, std::move(fachada), modo);
    // With an open declaration the list step is skipped; if Escolher finds no slip, it has already
    // warned and rejected, and the dialog is never shown.
    if (aberta && !dialogo.Escolher(aberta)) return;
    dialogo.exec();
}


// ---- choosing

int TfrImpressao::NumeroQuotas(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    // Loads the declaration through the facade on every call and returns the quota count from its
    // CalcularQuotas.
    return fachada.RecuperarDeclaracao(id)->CalcularQuotas().Numero;
}

// Shown in Darf mode when there is more than one quota: once per single choice in Escolher, and at
// most once per batch in Lote.
void TfrImpressao::AvisarJuros()
{
    TMsgErro::ExibirDialogo(
        "O pagamento da primeira quota ou quota única até a data de vencimento não sofre qualquer acréscimo. Nas "
        "demais quotas, mesmo se recolhidas no prazo legal, serão acrescidos juros SELIC calculados de 01/05/2005 até "
        "o mês anterior ao do pgto e 1% no mês do pgto.",
        "", TipoDialogo::Aviso, {BotaoDialogo::Ok}, false, 7004);
}

bool TfrImpressao::Escolher(const IdDeclaracaoPtr& id)
{
    // Stored first, because MostrarPartes, Imprimir and the quota methods all read this member.
    declaracao_ = id;
    editCpf_->setText(Q(id->GetCPFFormatado()));
    if (modo_ != Modo::Declaracao) {
        numeroQuotas_ = NumeroQuotas(*fachada_, id);
        // The bar-code slip exists only for the first quota: with 3 quotas, bar-code mode enables
        // box 1 alone while Darf mode enables boxes 1 to 3; with 0, neither mode enables any.
        const int habilitadas = modo_ == Modo::DarfCodigoBarras ? std::min(numeroQuotas_, 1) : numeroQuotas_;
        cbTodasQuotas_->setEnabled(numeroQuotas_ > 0);
        for (int n = 1; n <= 6; ++n) quotas_[n - 1]->setEnabled(n <= habilitadas);
        // With zero quotas the interest notice never shows, since it needs more than one.
        if (modo_ == Modo::Darf && numeroQuotas_ > 1) AvisarJuros();
        // Nothing to pay: the dialog rejects itself and returns false with the pages unchanged,
        // and Exibir then skips exec.
        if (numeroQuotas_ == 0) {
            btImprimir_->setEnabled(false);
            TMsgErro::MostrarInformacao("Não existe Darf a ser impresso");
            reject();
            return false;
        }
        paginas_->setCurrentWidget(paginaQuotas_);
    } else {
        paginas_->setCurrentWidget(paginaTodaOuPartes_);
    }
    // From here the dialog shows the chosen CPF and offers Imprimir instead of OK; nothing leads
    // back to the list.
    btOK_->hide();
    rotuloLista_->hide();
    btImprimir_->show();
    btImprimir_->setDefault(true);
    rotuloCpf_->show();
    editCpf_->show();
    return true;
}

void TfrImpressao::Executar(void (TfrImpressao::*acao)())
{
    // Taken before the action, because printing switches to the progress page.
    QWidget* pagina = paginas_->currentWidget();
    try {
        (this->*acao)();
        // Success resets nothing; Terminar has usually closed the dialog by then.
        return;
    } catch (const EAbort&) {
    } catch (const EAvisoKiru& e) {
        TMsgErro::MostrarAviso(e.what());
    } catch (const std::exception& e) {
        TMsgErro::MostrarErro(e.what());
    }
    // The folder chosen may be what failed: the next print asks for one again.
    destino_ = destinoDado_;
    lote_.EsquecerPasta();
    // The page is restored only while the dialog is still shown.
    if (isVisible())
        paginas_->setCurrentWidget(pagina);
}

void TfrImpressao::OK()
{
    // An unset selection function counts as no selection.
    const std::vector<IdDeclaracaoPtr> escolhidas = lista_.selecionadas ? lista_.selecionadas() : std::vector<IdDeclaracaoPtr>{};
    if (escolhidas.empty()) {
        TMsgErro::MostrarAviso("Selecione os contribuintes cujos dados deseja imprimir !");
        return;
    }
    // A single choice goes on to the next page; the return value is ignored because a false result
    // has already closed the dialog.
    if (escolhidas.size() == 1) {
        Escolher(escolhidas.front());
        return;
    }
    // Two or more declarations print at once with the defaults, with no page to pick parts or
    // quotas.
    Lote(escolhidas);
}

void TfrImpressao::MostrarPartes()
{
    // This caption is set every time the parts page is shown, so anything that looks the box up
    // through Caixa must use it.
    cbEspolioCompleta_->setText(QStringLiteral("Espolio"));
    // With no declaration chosen, the simplified group is shown.
    const bool completa = declaracao_ && declaracao_->GetCompleta();
    grupoCompleta_->setVisible(completa);
    grupoCompleta_->setEnabled(completa);
    grupoSimplificada_->setVisible(!completa);
    grupoSimplificada_->setEnabled(!completa);
    paginas_->setCurrentWidget(paginaPartes_);
}

// ---- printing

bool TfrImpressao::PrepararDestino()
{
    // Called once per print action, or once for a whole batch in Lote, before anything prints; it
    // may store a PDF folder in destino_.
    return DestinoImpressao::Preparar(this, destino_);
}

void TfrImpressao::MostrarProgresso(const IdDeclaracaoPtr& id)
{
    editCpf_->setText(Q(id->GetCPFFormatado()));
    paginas_->setCurrentWidget(paginaProgresso_);
    // Lets the progress page and the CPF repaint while printing runs on this thread, without
    // letting clicks or keys reach the dialog meanwhile.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrImpressao::Terminar(const std::string& mensagem)
{
    TMsgErro::MostrarInformacao(mensagem);
    // Accepting ends the exec in Exibir.
    accept();
}

bool TfrImpressao::Demonstrativo(QCheckBox* caixa) const
{
    // In whole-declaration mode every statement prints, whatever its box says.
    return rbToda_->isChecked() || caixa->isChecked();
}

int TfrImpressao::ImprimirDeclaracao(const IdDeclaracaoPtr& id, const SrVisible* partes)
{
    MostrarProgresso(id);
    // The paper size is read once and applied to each report before it prints.
    const bool carta = rbCarta_->isChecked();
    int paginas = 0;
    // Sets paper and destination on a report, runs its print call, and adds its printed pages to
    // the total returned.
    auto imprimir = [&](auto& relatorio, auto&& chamada) {
        relatorio.ConfigurarPapel(carta);
        relatorio.SetDestino(destino_);
        chamada(relatorio);
        paginas += relatorio.PaginasImpressas();
    };
    // The declaration report is skipped only when parts were chosen and none is ticked;
    // numeroPartes_ is left over from ImprimirPartes and is not read in whole mode.
    if (rbToda_->isChecked() || numeroPartes_ > 0) {
        TfrImpressaoDeclaracao relatorio(fachada_);
        imprimir(relatorio, [&](TfrImpressaoDeclaracao& r) { r.Imprimir(id, partes); });
    }
    // Brazil first, then abroad: both use the same rural report class with the exterior flag, and
    // each ticked one prints as a separate report.
    for (const auto& [caixa, exterior] : {std::pair{cbRuralBrasil_, false}, std::pair{cbRuralExterior_, true}})
        if (Demonstrativo(caixa)) {
            TfrImpressaoAtividadeRural relatorio(fachada_);
            imprimir(relatorio, [&, e = exterior](TfrImpressaoAtividadeRural& r) { r.Imprimir(id, e); });
        }
    if (Demonstrativo(cbRendaVariavel_)) {
        TfrImpressaoRendaVariavel relatorio(fachada_);
        imprimir(relatorio, [&](TfrImpressaoRendaVariavel& r) { r.Imprimir(id); });
    }
    // Example: parts mode with only Renda variável ticked and an empty statement returns 0, which
    // ImprimirPartes reports as having no information.
    return paginas;
}

void TfrImpressao::ImprimirDarfs(const IdDeclaracaoPtr& id, int quotas, bool marcadas)
{
    MostrarProgresso(id);
    // Bar-code mode prints only the first quota, whatever boxes or count are given; a failure is
    // shown here rather than thrown, so a batch goes on.
    if (modo_ == Modo::DarfCodigoBarras) {
        if (!ImpressaoDarf::Imprimir(1, id, fachada_, destino_))
            TMsgErro::MostrarInformacao("Não foi possivel imprimir o Darf com código de barras");
        return;
    }
    // One report object prints all the quotas; the second argument tells it whether this quota is
    // the only one.
    TfrImpressaoDarfRB relatorio(fachada_);
    relatorio.SetDestino(destino_);
    // With marcadas false, as in a batch, every quota from 1 to quotas prints; with true, only the
    // ticked boxes print.
    for (int n = 1; n <= quotas; ++n)
        if (!marcadas || quotas_[n - 1]->isChecked()) relatorio.Imprimir(n, quotas == 1, id);
}

void TfrImpressao::Lote(const std::vector<IdDeclaracaoPtr>& declaracoes)
{
    // One destination check covers the whole batch.
    if (!PrepararDestino()) return;
    if (modo_ == Modo::Declaracao) {
        // Each declaration prints whole, with all its statements.
        for (const IdDeclaracaoPtr& id : declaracoes) ImprimirDeclaracao(id, nullptr);
        Terminar();
        return;
    }
    bool avisado = false;
    std::string abaixoDoMinimo;
    for (const IdDeclaracaoPtr& id : declaracoes) {
        // Quotas are computed again for each declaration; numeroQuotas_ is not used here.
        const Declaracao::Quotas quotas = fachada_->RecuperarDeclaracao(id)->CalcularQuotas();
        // Declarations with nothing to pay are skipped without mention.
        if (quotas.Numero == 0) continue;
        // Below the minimum, the CPF is collected instead of printed: two such declarations give
        // "a, b" in the single message after the loop.
        if (quotas.Valor < kMinimoDarf) {
            abaixoDoMinimo += (abaixoDoMinimo.empty() ? "" : ", ") + id->GetCPFFormatado();
            continue;
        }
        // The interest notice appears at most once per batch, before the first declaration with
        // more than one quota.
        if (modo_ == Modo::Darf && quotas.Numero > 1 && !avisado) {
            AvisarJuros();
            avisado = true;
        }
        ImprimirDarfs(id, quotas.Numero, false);
    }
    if (!abaixoDoMinimo.empty())
        TMsgErro::MostrarInformacao("Não foram impressos os documentos de arrecadação das declarações com valor "
                                    "inferior a R$ 10,00: " + abaixoDoMinimo);
    Terminar();
}

void TfrImpressao::Imprimir()
{
    QWidget* pagina = paginas_->currentWidget();
    // Dispatches by the page on view; the button is hidden on the list page, so no branch handles
    // that page.
    if (pagina == paginaTodaOuPartes_) {
        // If the parts option is set, the button only opens the parts page; pressing it there
        // prints.
        if (rbPartes_->isChecked()) {
            MostrarPartes();
            return;
        }
        if (!PrepararDestino()) return;
        ImprimirDeclaracao(declaracao_, nullptr);
        Terminar();
    } else if (pagina == paginaPartes_) {
        ImprimirPartes();
    } else if (pagina == paginaQuotas_) {
        ImprimirQuotas();
    }
}

void TfrImpressao::ImprimirPartes()
{
    const bool completa = declaracao_->GetCompleta();
    SrVisible partes;
    // Starts from every part plus the summary and takes one off per unticked box: a complete
    // declaration with only Bens and the summary ticked gives 15 - 13 = 2.
    numeroPartes_ = completa ? 15 : 12;
    for (const auto& [caixa, limpar] : completa ? partesCompleta_ : partesSimplificada_)
        if (!caixa->isChecked()) {
            // The unticked part's flag is cleared in the SrVisible that goes to the report.
            limpar(partes);
            --numeroPartes_;
        }
    if (!cbResumo_->isChecked()) {
        // The summary flag differs by model.
        completa ? partes.Resumo(false) : partes.ResumoSimpl(false);
        --numeroPartes_;
    }
    const bool demonstrativos =
        cbRuralBrasil_->isChecked() || cbRuralExterior_->isChecked() || cbRendaVariavel_->isChecked();
    // With nothing ticked at all, warn and stay on the page before any destination is asked.
    if (numeroPartes_ == 0 && !demonstrativos) {
        TMsgErro::MostrarAviso("Selecione o que deseja imprimir");
        return;
    }
    if (!PrepararDestino()) return;
    const int paginas = ImprimirDeclaracao(declaracao_, &partes);
    // Only statements ticked, and none of them holds anything.
    if (numeroPartes_ == 0 && paginas == 0) {
        Terminar("O demonstrativo selecionado não possui informações.");
        return;
    }
    Terminar();
}

void TfrImpressao::ImprimirQuotas()
{
    // The total comes fresh from the declaration; below the minimum nothing prints, whichever
    // quotas are ticked.
    const Declaracao::Quotas quotas = fachada_->RecuperarDeclaracao(declaracao_)->CalcularQuotas();
    if (quotas.Valor < kMinimoDarf) {
        TMsgErro::MostrarInformacao("É vedado o recolhimento de tributos e contribuições administrados pela Secretaria "
                                    "da Fiscora cujo valor total seja inferior a R$10,00.");
        return;
    }
    bool alguma = false;
    // Only boxes up to numeroQuotas_ count, so a tick can only come from quotas the declaration
    // has.
    for (int n = 1; n <= numeroQuotas_; ++n) alguma = alguma || quotas_[n - 1]->isChecked();
    if (!alguma) {
        TMsgErro::MostrarAviso("Selecione o que deseja imprimir");
        return;
    }
    if (!PrepararDestino()) return;
    // Prints only the ticked boxes; in bar-code mode ImprimirDarfs prints quota 1 alone.
    ImprimirDarfs(declaracao_, numeroQuotas_, true);
    Terminar();
}
