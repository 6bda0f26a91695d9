/*
 * Builds and drives the sheet navigation tree from static node tables. Montar lays out the chosen
 * model's rows (title, opening rows, model rows, closing rows, the shared rural, capital-gain and
 * currency rows, then the summary), creating each node's sheet through the kFichas registry and
 * storing its pointer on the item. Every way of showing a sheet (press, click, Enter, the group
 * menu, previous and next, a pending item) ends in Exibir. Exibir confirms the field being edited,
 * deactivates the old sheet and activates the new one in the host's area, so SetHospedagem must
 * have run before any sheet is shown. Liberar undoes Montar.
 */
#include "forms/navegacao/TArvoreFichas.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>

#include <algorithm>
#include <utility>

#include "forms/bens/TfmBens.h"
#include "forms/comum/TInstanciaFicha.h"
#include "widgets/TTextoQt.h"
#include "forms/conjuge/TfmConjuge.h"
#include "forms/dependentes/TFMDependentes.h"
#include "forms/dividas/TfmDividas.h"
#include "forms/identificacao/TFMContribuinte.h"
#include "forms/inventariante/TfmInventariante.h"
#include "forms/ganhocapital/TfmBensGanhoCapital.h"
#include "forms/navegacao/TFichaEmConstrucao.h"
#include "forms/pagamentos/TfmPagtos.h"
#include "forms/variacaocambial/TfmVarCambial.h"
#include "forms/rendavariavel/TFMRendaVariavel.h"
#include "forms/rendexclusiva/TfmTribExcl.h"
#include "forms/rendimpostopago/TfmImpPago.h"
#include "forms/rendimpostopago/TfmRendImpPago.h"
#include "forms/rendisentos/TfmRendimentoIsento.h"
#include "forms/rendpf/TfmRendPF.h"
#include "forms/rendpj/TFMRendPJ.h"
#include "forms/rural/TFMReceitasDespesasExteriorAR.h"
#include "forms/rural/TfmBensAR.h"
#include "forms/rural/TfmDividasAR.h"
#include "forms/rural/TfmIdentificacaoAR.h"
#include "forms/rural/TfmRebanhoAR.h"
#include "forms/rural/TfmReceitasDespesasAR.h"
#include "forms/rural/TfmResultadoAR.h"
#include "forms/resumos/TfmResumoCompleta.h"
#include "forms/resumos/TfmResumoSimples.h"
#include "model/util/TClasseStr.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"
#include "widgets/TDicaTextoCortado.h"
#include "widgets/TTratadorExcecoes.h"

namespace {

// One node: its level, caption, sheet class (none for a group) and the title its pending items
// name, which a sheet not built yet shows. A class that appears twice is one instance.
struct No {
    // Depth in the tree: 0 makes a top-level item, and any deeper node hangs under the last node
    // read one level up.
    int Nivel;
    const char* Rotulo;
    // Key looked up in kFichas; null marks a group, which gets no sheet and is passed over when
    // shown.
    const char* Classe;
    // Stored on the item for pending-item lookup and used as the title of a notice sheet; when
    // null, nothing is stored and the notice uses the caption.
    const char* Titulo;
};

// The rows both models open with, and those they close with, around each model's own rows.
const No kInicio[] = {
    {1, "Identificação do Contribuinte", "TFMContribuinte", nullptr},
    {1, "Rend. Trib. Receb. de PJ", nullptr, nullptr},
    {2, "pelo Titular", "TFMRendPJ", "Rendimentos Tributáveis Recebidos de PJ pelo Titular"},
    {2, "pelos Dependentes", "TFMRendPjDependentes", "Rendimentos Tributáveis Recebidos de PJ pelos Dependentes"},
};

const No kFim[] = {
    {1, "Bens e Direitos", "TfmBens", "Bens e Direitos"},
    {1, "Dívidas e Ônus Reais", "TfmDividas", "Dívidas e Ônus Reais"},
    {1, "Informações do Cônjuge", "TfmConjuge", nullptr},
    {1, "Espólio", "TfmInventariante", nullptr},
};

const No kCompleta[] = {
    {1, "Rend. Trib. Receb. de PF/Exterior", nullptr, nullptr},
    {2, "pelo Titular", "TfmRendPF", "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior"},
    {2, "pelos Dependentes", "TfmRendPFDependente",
     "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior pelos Dependentes"},
    {1, "Rend. Isentos e não-tributáveis", "TfmRendimentoIsento", "Rendimentos Isentos e Não-Tributáveis"},
    {1, "Rend. Sujeitos à Trib. Exclusiva/Definitiva", "TfmTribExcl",
     "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva"},
    {1, "Imposto Pago", "TfmImpPago", "Imposto Pago"},
    {1, "Dependentes", "TFMDependentes", "Dependentes"},
    {1, "Pagamentos e Doações Efetuados", "TfmPagtos", "Pagamentos e Doações Efetuados"},
};

const No kSimplificada[] = {
    {1, "Demais Rendimentos e Imposto Pago", nullptr, nullptr},
    {2, "do Titular", "TfmRendImpPago", "Demais Rendimentos e Imposto Pago do Titular"},
    {2, "dos Dependentes", "TfmRendImpPagoDependente", "Demais Rendimentos e Imposto Pago dos Dependentes"},
    {1, "Transportes", "TfmTransportes", "Transportes"},
    {1, "Dependentes", "TFMDependentes", "Dependentes"},
};

// Each tree opens with one level-0 title node without a sheet, so it is node 0 of Nos() and the
// first sheet is node 1.
const No kTituloCompleta[] = {{0, "Declaração Completa", nullptr, nullptr}};
const No kTituloSimplificada[] = {{0, "Declaração Simplificada", nullptr, nullptr}};

// The Exterior rows with a null title store none, so a pending item naming them is found by
// caption in LocalizarFichaPendencia.
const No kComum[] = {
    {0, "Atividade Rural", nullptr, nullptr},
    {1, "Brasil", nullptr, nullptr},
    {2, "Dados e Identificação do Imóvel Explorado - Brasil", "TfmIdentificacaoAR",
     "Dados e Identificação do Imóvel Explorado"},
    {2, "Receitas e Despesas - Brasil", "TfmReceitasDespesasAR", "Receitas e Despesas - Brasil"},
    {2, "Apuração do Resultado - Brasil", "TfmResultadoAR", "Apuração do Resultado"},
    {2, "Movimentação do Rebanho - Brasil", "TfmRebanhoAR", "Movimentação do Rebanho"},
    {2, "Bens da Atividade Rural - Brasil", "TfmBensAR", "Bens da Atividade Rural"},
    {2, "Dívidas Vinculadas à Atividade Rural - Brasil", "TfmDividasAR", "Dívidas Vinculadas à Atividade Rural"},
    {1, "Exterior", nullptr, nullptr},
    {2, "Dados e Identificação do Imóvel Explorado - Exterior", "TfmIdentificacaoAR", nullptr},
    {2, "Receitas e Despesas - Exterior", "TFMReceitasDespesasExteriorAR", "Receitas e Despesas - Exterior"},
    {2, "Apuração do Resultado - Exterior", "TfmResultadoAR", nullptr},
    {2, "Movimentação do Rebanho - Exterior", "TfmRebanhoAR", nullptr},
    {2, "Bens da Atividade Rural - Exterior", "TfmBensAR", nullptr},
    {2, "Dívidas Vinculadas à Atividade Rural - Exterior", "TfmDividasAR", nullptr},
    {0, "Ganhos de Capital", nullptr, nullptr},
    {1, "Ganhos de Capital - Bens Imóveis", "TfmBensImoveis", "Ganhos de Capital - Bens Imóveis"},
    {1, "Ganhos de Capital - Bens Móveis", "TfmBensMoveis", "Ganhos de Capital - Bens Móveis"},
    {1, "Ganhos de Capital - Participações Societárias", "TfmBensParticipacoes",
     "Ganhos de Capital - Participações Societárias"},
    {0, "Moeda Estrangeira", nullptr, nullptr},
    {1, "Bens, Direitos ou Aplicações Financeiras", nullptr, nullptr},
    {2, "Rend. Auferidos em Reais", "TfmVarCambialAlienacaoReais", VariacaoCambialReais::Ficha},
    {2, "Rend. Auferidos em Moeda Estrangeira", "TfmVarCambialAlienacaoMoedaEstrangeira",
     VariacaoCambialMEstrangeira::Ficha},
    {2, "Rend. Auferidos em Reais e em Moeda Estrangeira", "TfmVarCambialAmbasMoedas", VariacaoCambialMista::Ficha},
    {1, "Espécie", "TfmVarCambialAlienacaoEspecie", Especie::Ficha},
    {0, "Renda Variável", "TFMRendaVariavel", "Demonstrativo de Renda Variável"},
};

// In the complete model the summary is a group of three sheets that Montar expands; in the
// simplified one below it is itself a sheet.
const No kResumoCompleta[] = {
    {0, "Resumo da Declaração", nullptr, nullptr},
    {1, "Rendimentos Tributáveis e Deduções", "TfmResumoCompleta", "Rendimentos Tributáveis e Deduções"},
    {1, "Cálculo do Imposto", "TfmResumoCalculo", "Cálculo do Imposto"},
    {1, "Outras informações", "TfmResumoOutras", "Outras informações"},
};

const No kResumoSimplificada[] = {
    {0, "Resumo da Declaração", "TfmResumoSimples", "Resumo da Declaração"},
};

// A sheet and what releases it at the close of its tree.
using Criada = std::pair<TFrameGenerico*, std::function<void()>>;

// Takes the sheet from TInstanciaFicha and pairs it with that template's Liberar, which the tree
// calls once when it releases its sheets.
template <class Ficha>
Criada Compartilhada()
{
    return {TInstanciaFicha<Ficha>::Criar(), [] { TInstanciaFicha<Ficha>::Liberar(); }};
}

// A sheet created anew with every tree; the sheet area may have deleted it already.
template <class Ficha, class... Argumentos>
Criada Propria(Argumentos&&... argumentos)
{
    auto* ficha = new Ficha(std::forward<Argumentos>(argumentos)...);
    // The QPointer turns null if the widget was deleted elsewhere, and deleting a null pointer
    // does nothing, so a widget already gone is not deleted again.
    return {ficha, [ficha = QPointer<TFrameGenerico>(ficha)] { delete ficha.data(); }};
}

// The sheet of each class: one shared instance per class, or one of its own for every tree.
// A class not listed is a sheet not built yet.
struct RegistroFicha {
    const char* Classe;
    Criada (*Criar)();
};

// Searched linearly by exact class name in Criar; only the last four entries create a new sheet
// for every tree.
const RegistroFicha kFichas[] = {
    {"TFMContribuinte", &Compartilhada<TFMContribuinte>},
    {"TfmInventariante", &Compartilhada<TfmInventariante>},
    {"TfmConjuge", &Compartilhada<TfmConjuge>},
    {"TfmImpPago", &Compartilhada<TfmImpPago>},
    {"TfmRendImpPago", &Compartilhada<TfmRendImpPago>},
    {"TfmRendImpPagoDependente", &Compartilhada<TfmRendImpPagoDependente>},
    {"TfmRendimentoIsento", &Compartilhada<TfmRendimentoIsento>},
    {"TfmTribExcl", &Compartilhada<TfmTribExcl>},
    {"TfmResumoCompleta", &Compartilhada<TfmResumoCompleta>},
    {"TfmResumoCalculo", &Compartilhada<TfmResumoCalculo>},
    {"TfmResumoOutras", &Compartilhada<TfmResumoOutras>},
    {"TfmResumoSimples", &Compartilhada<TfmResumoSimples>},
    {"TfmTransportes", &Compartilhada<TfmTransportes>},
    {"TFMRendaVariavel", &Compartilhada<TFMRendaVariavel>},
    {"TfmBensImoveis", &Compartilhada<TfmBensImoveis>},
    {"TfmBensMoveis", &Compartilhada<TfmBensMoveis>},
    {"TfmBensParticipacoes", &Compartilhada<TfmBensParticipacoes>},
    {"TfmVarCambialAlienacaoReais", &Compartilhada<TfmVarCambialAlienacaoReais>},
    {"TfmVarCambialAlienacaoMoedaEstrangeira", &Compartilhada<TfmVarCambialAlienacaoMoedaEstrangeira>},
    {"TfmVarCambialAmbasMoedas", &Compartilhada<TfmVarCambialAmbasMoedas>},
    {"TfmVarCambialAlienacaoEspecie", &Compartilhada<TfmVarCambialAlienacaoEspecie>},
    {"TfmBens", &Compartilhada<TfmBens>},
    {"TfmDividas", &Compartilhada<TfmDividas>},
    {"TFMDependentes", &Compartilhada<TFMDependentes>},
    {"TfmPagtos", &Compartilhada<TfmPagtos>},
    {"TfmReceitasDespesasAR", &Compartilhada<TfmReceitasDespesasAR>},
    {"TfmRebanhoAR", &Compartilhada<TfmRebanhoAR>},
    {"TfmIdentificacaoAR", &Compartilhada<TfmIdentificacaoAR>},
    {"TfmBensAR", &Compartilhada<TfmBensAR>},
    {"TfmDividasAR", &Compartilhada<TfmDividasAR>},
    {"TfmResultadoAR", &Compartilhada<TfmResultadoAR>},
    {"TFMReceitasDespesasExteriorAR", &Compartilhada<TFMReceitasDespesasExteriorAR>},
    {"TfmRendPF", &Propria<TfmRendPF>},
    {"TfmRendPFDependente", &Propria<TfmRendPFDependente>},
    {"TFMRendPJ", &Propria<TFMRendPJ>},
    {"TFMRendPjDependentes", &Propria<TFMRendPjDependentes>},
};

// The sheet pointer is kept as an integer in the item's user role. A group item has no such data,
// and QVariant yields 0 for it, so a group or a null item gives null.
TFrameGenerico* FichaDe(const QTreeWidgetItem* no)
{
    return no ? reinterpret_cast<TFrameGenerico*>(no->data(0, Qt::UserRole).value<quintptr>()) : nullptr;
}

// The title the node's pending items name, where the node table gives one.
constexpr int kTituloDoNo = Qt::UserRole + 1;

} // namespace

TArvoreFichas::TArvoreFichas(QWidget* parent) : QTreeWidget(parent)
{
    setObjectName("TreeView");
    setHeaderHidden(true);
    setColumnCount(1);
    // The tree keeps its width: a caption cut at that width shows whole in a tooltip.
    TDicaTextoCortado::Instalar(this);
    // A click that ends a press which already showed this node shows nothing more; exchange clears
    // the mark either way, so only that one click is swallowed.
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* no) {
        if (no == std::exchange(pressionado_, nullptr))
            return;
        // Errors thrown while showing go to TTratadorExcecoes instead of escaping the Qt slot.
        TTratadorExcecoes::Executar([&] { MostrarNo(no); });
    });
}

TArvoreFichas::~TArvoreFichas()
{
    // Liberar empties liberar_, so after Fechar or Liberar nothing is released a second time here.
    for (auto& [classe, liberar] : liberar_) liberar();
}

TFrameGenerico* TArvoreFichas::Criar(const std::string& classe, const QString& titulo)
{
    // A class already made in this tree returns its sheet, so nodes sharing a class share one
    // instance and one release entry.
    const auto existente = fichas_.find(classe);
    if (existente != fichas_.end())
        return existente->second;
    const auto registro = std::find_if(std::begin(kFichas), std::end(kFichas),
                                       [&](const RegistroFicha& r) { return classe == r.Classe; });
    // A class missing from kFichas gets a notice sheet titled with the node's title or, lacking
    // one, its caption, deleted at release like the per-tree sheets.
    Criada criada = registro != std::end(kFichas) ? registro->Criar() : Propria<TFichaEmConstrucao>(titulo);
    fichas_[classe] = criada.first;
    liberar_[classe] = std::move(criada.second);
    return criada.first;
}

void TArvoreFichas::Montar(const IdDeclaracaoPtr& id)
{
    // Group state is reset so that the first sheet shown rebuilds the Fichas menu.
    clear();
    id_ = id;
    grupoAtual_ = nullptr;
    grupoDefinido_ = false;
    const bool completa = id->GetCompleta();
    using Parte = std::pair<const No*, const No*>;
    const Parte inicio{std::begin(kInicio), std::end(kInicio)};
    const Parte fim{std::begin(kFim), std::end(kFim)};
    const Parte comum{std::begin(kComum), std::end(kComum)};
    std::vector<Parte> partes;
    if (completa)
        partes = {{std::begin(kTituloCompleta), std::end(kTituloCompleta)}, inicio,
                  {std::begin(kCompleta), std::end(kCompleta)}, fim, comum,
                  {std::begin(kResumoCompleta), std::end(kResumoCompleta)}};
    else
        partes = {{std::begin(kTituloSimplificada), std::end(kTituloSimplificada)}, inicio,
                  {std::begin(kSimplificada), std::end(kSimplificada)}, fim, comum,
                  {std::begin(kResumoSimplificada), std::end(kResumoSimplificada)}};
    std::vector<QTreeWidgetItem*> pais;
    for (const auto& [inicio, fim] : partes) {
        for (const No* no = inicio; no != fim; ++no) {
            // Trims the parent stack to this node's depth so back() is its parent. E.g. the title
            // (level 0) leaves [title]; Identificação (1) trims to [title] and pushes; Rend. Trib.
            // Receb. de PJ (1) trims back to [title]; pelo Titular (2) trims to [title, Rend.
            // Trib. Receb. de PJ] and hangs under it.
            pais.resize(no->Nivel);
            auto* item = no->Nivel == 0 ? new QTreeWidgetItem(this, {no->Rotulo})
                                        : new QTreeWidgetItem(pais.back(), {no->Rotulo});
            if (no->Classe) {
                TFrameGenerico* ficha = Criar(no->Classe, no->Titulo ? no->Titulo : no->Rotulo);
                // QVariant holds the pointer as a plain quintptr; FichaDe casts it back.
                item->setData(0, Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(ficha)));
                if (no->Titulo)
                    item->setData(0, kTituloDoNo, QString::fromUtf8(no->Titulo));
            }
            pais.push_back(item);
        }
    }
    // Item 0 is the model's title node, from kTituloCompleta or kTituloSimplificada.
    topLevelItem(0)->setExpanded(true);
    if (completa)
        LocalizarNo("Resumo da Declaração")->setExpanded(true);
    // Selecting the title shows no sheet: a programmatic selection emits no itemClicked, and the
    // title has no sheet.
    setCurrentItem(topLevelItem(0));
}

void TArvoreFichas::Fechar()
{
    // fichaAtual_ is a QPointer, so a sheet deleted meanwhile is skipped rather than deactivated.
    if (fichaAtual_)
        fichaAtual_->Desativar();
    Liberar();
}

void TArvoreFichas::Liberar()
{
    // The shown sheet and node are forgotten first, so nothing points at a sheet about to be
    // released or at an item clear() deletes.
    fichaAtual_ = nullptr;
    noAtual_ = nullptr;
    clear();
    grupoAtual_ = nullptr;
    grupoDefinido_ = false;
    // The Fichas menu's actions point at the items being deleted, so it is emptied too.
    if (hospedagem_.MenuFichas)
        hospedagem_.MenuFichas->clear();
    for (auto& [classe, liberar] : liberar_) liberar();
    liberar_.clear();
    fichas_.clear();
    id_.reset();
}

TFrameGenerico* TArvoreFichas::FichaDoNo(const QTreeWidgetItem* no) const
{
    return FichaDe(no);
}

std::vector<QTreeWidgetItem*> TArvoreFichas::Nos() const
{
    std::vector<QTreeWidgetItem*> nos;
    // QTreeWidgetItemIterator walks in pre-order, each parent before its children, and needs a
    // non-const tree.
    for (QTreeWidgetItemIterator it(const_cast<TArvoreFichas*>(this)); *it; ++it) nos.push_back(*it);
    return nos;
}

void TArvoreFichas::MostrarNo(QTreeWidgetItem* no)
{
    // Nothing is shown while no declaration is open.
    if (!no || !id_)
        return;
    // A group shows the next node in tree order, which is its first child; if that is a group too
    // the recursion goes on down, e.g. Atividade Rural, then Brasil, then its first sheet. A
    // sheetless last node shows nothing.
    if (!FichaDe(no)) {
        QTreeWidgetItemIterator seguinte(no);
        if (*(++seguinte)) {
            setCurrentItem(*seguinte);
            MostrarNo(*seguinte);
        }
        return;
    }
    // The Fichas menu is rebuilt only when the group changes; the flag forces the first build even
    // for a top-level sheet, whose null parent equals the reset grupoAtual_.
    if (no->parent() != grupoAtual_ || !grupoDefinido_)
        AtualizarMenuFichas(no);
    AtualizarBotoes(no);
    Exibir(no, FichaDe(no), nullptr);
}

void TArvoreFichas::Exibir(QTreeWidgetItem* no, TFrameGenerico* ficha, const Pendencia* pendencia)
{
    // A field that refuses its value keeps the sheet shown, and the tree on it.
    if (fichaAtual_ && !fichaAtual_->ConfirmarEdicao()) {
        if (noAtual_)
            setCurrentItem(noAtual_);
        return;
    }
    // Two nodes that share one sheet, such as the Brasil and Exterior rural rows, switch without
    // deactivating it; Ativar below still runs for it.
    if (fichaAtual_ && fichaAtual_ != ficha)
        fichaAtual_->Desativar();
    setCurrentItem(no);
    noAtual_ = no;
    fichaAtual_ = ficha;
    // The title is set before activation and again after, so the panel matches whatever title the
    // sheet holds once activated.
    TituloFicha(ficha->GetTitulo());
    // Facade and host are handed over before activation, so the sheet has them when it is
    // activated.
    ficha->SetFachada(hospedagem_.Fachada);
    ficha->SetHospede(hospedagem_.Hospede);
    // A pending item activates the sheet at that item's field instead of its plain start.
    if (pendencia)
        ficha->AtivarPendencia(hospedagem_.AreaFichas, id_, *pendencia);
    else
        ficha->Ativar(hospedagem_.AreaFichas, id_);
    TituloFicha(ficha->GetTitulo());
    setProperty("contextoAjuda", ficha->property("contextoAjuda")); // after the load, which may set it
    emit FichaMostrada(ficha);
}

void TArvoreFichas::TituloFicha(const QString& titulo)
{
    if (hospedagem_.SetTituloFicha)
        hospedagem_.SetTituloFicha(titulo);
}

void TArvoreFichas::AdicionarItem(QMenu& menu, TArvoreFichas* arvore, QTreeWidgetItem* no)
{
    // The tree is the connection's context, so the action stops calling once the tree is
    // destroyed.
    QAction* acao = menu.addAction(no->text(0));
    connect(acao, &QAction::triggered, arvore,
            [arvore, no] { TTratadorExcecoes::Executar([&] { arvore->IrParaNo(no); }); });
}

void TArvoreFichas::AtualizarMenuFichas(QTreeWidgetItem* no)
{
    // The group is recorded even when the host gave no menu, so later calls still see the change
    // as handled.
    grupoAtual_ = no->parent();
    grupoDefinido_ = true;
    QMenu* menu = hospedagem_.MenuFichas;
    if (!menu)
        return;
    menu->clear();
    // A top-level sheet has no group: the menu is hidden rather than left empty.
    if (!grupoAtual_) {
        menu->menuAction()->setVisible(false);
        return;
    }
    // Lists every child of the group, groups included; IrParaNo turns a group into its first
    // sheet.
    for (int i = 0; i < grupoAtual_->childCount(); ++i) AdicionarItem(*menu, this, grupoAtual_->child(i));
    menu->menuAction()->setVisible(true);
}

void TArvoreFichas::AtualizarBotoes(QTreeWidgetItem* no)
{
    const std::vector<QTreeWidgetItem*> nos = Nos();
    // Previous is off only on node 1, the first sheet after the title; Next only on the last node
    // in tree order.
    if (hospedagem_.Anterior)
        hospedagem_.Anterior->setEnabled(nos.size() < 2 || no != nos[1]);
    if (hospedagem_.Proxima)
        hospedagem_.Proxima->setEnabled(nos.empty() || no != nos.back());
}

void TArvoreFichas::Anterior()
{
    const std::vector<QTreeWidgetItem*> nos = Nos();
    auto posicao = std::find(nos.begin(), nos.end(), currentItem());
    // Nothing happens before the first node or when the selection is not in the tree.
    if (posicao == nos.end() || posicao == nos.begin())
        return;
    // The loop below steps back over groups, and reaching node 0, the title, shows nothing. E.g.
    // from pelo Titular (node 3) it skips Rend. Trib. Receb. de PJ (2) and shows Identificação
    // (1); from Identificação it reaches node 0 and stops.
    --posicao;
    while (!FichaDe(*posicao) && posicao != nos.begin()) --posicao;
    if (posicao != nos.begin())
        MostrarNo(*posicao);
}

void TArvoreFichas::Proxima()
{
    const std::vector<QTreeWidgetItem*> nos = Nos();
    auto posicao = std::find(nos.begin(), nos.end(), currentItem());
    // The loop below steps forward over groups but stops at the last node, which is then shown
    // only if it has a sheet.
    if (posicao == nos.end() || ++posicao == nos.end())
        return;
    while (!FichaDe(*posicao) && posicao + 1 != nos.end()) ++posicao;
    if (FichaDe(*posicao))
        MostrarNo(*posicao);
}

void TArvoreFichas::IrParaNo(QTreeWidgetItem* no)
{
    const std::vector<QTreeWidgetItem*> nos = Nos();
    // A group resolves to the first sheet at or after it in tree order; a node not in the tree
    // shows nothing.
    auto posicao = std::find(nos.begin(), nos.end(), no);
    while (posicao != nos.end() && !FichaDe(*posicao)) ++posicao;
    if (posicao != nos.end())
        MostrarNo(*posicao);
}

void TArvoreFichas::IrParaFicha(const QString& rotulo)
{
    if (QTreeWidgetItem* no = LocalizarNo(rotulo))
        IrParaNo(no);
}

QTreeWidgetItem* TArvoreFichas::LocalizarNo(const QString& rotulo) const
{
    // First match in tree order: a caption that occurs twice, like pelo Titular, gives the first
    // one.
    for (QTreeWidgetItem* no : Nos())
        if (no->text(0) == rotulo)
            return no;
    return nullptr;
}

QTreeWidgetItem* TArvoreFichas::LocalizarFichaPendencia(const QString& titulo) const
{
    // The dependants' monthly income shows the titular's title; its pending items name its node's.
    for (QTreeWidgetItem* no : Nos())
        if (FichaDe(no) && no->data(0, kTituloDoNo).toString() == titulo)
            return no;
    // With no stored title matching, titles naming neither Brasil nor Exterior, and the PF one
    // whose Exterior is not the rural group, are matched by the sheet's current title; the rest,
    // rural ones, by caption, since the Exterior rows store no title.
    if (titulo == "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior" ||
        (!titulo.contains("Exterior") && !titulo.contains("Brasil"))) {
        for (QTreeWidgetItem* no : Nos())
            if (FichaDe(no) && FichaDe(no)->GetTitulo() == titulo)
                return no;
        return nullptr;
    }
    return LocalizarNo(titulo);
}

bool TArvoreFichas::MostrarCampo(const Pendencia& pendencia)
{
    if (!id_)
        return false;
    QTreeWidgetItem* no = LocalizarFichaPendencia(Q(pendencia.GetFicha()));
    if (!no || !FichaDe(no))
        return false;
    // Unlike MostrarNo, this does not rebuild the Fichas menu or update the buttons.
    Exibir(no, FichaDe(no), &pendencia);
    return true;
}

void TArvoreFichas::PreencherAnteriores(QMenu& menu)
{
    menu.clear();
    // Walks up from the current node, adding at each level the earlier siblings, nearest first.
    // E.g. on pelos Dependentes under PJ it lists pelo Titular, then Identificação do
    // Contribuinte; the title node has no earlier top-level item.
    for (QTreeWidgetItem* no = currentItem(); no; no = no->parent()) {
        QTreeWidgetItem* pai = no->parent();
        const int indice = pai ? pai->indexOfChild(no) : indexOfTopLevelItem(no);
        for (int i = indice - 1; i >= 0; --i) AdicionarItem(menu, this, pai ? pai->child(i) : topLevelItem(i));
    }
}

void TArvoreFichas::PreencherProximas(QMenu& menu)
{
    menu.clear();
    // Same walk as PreencherAnteriores with the later siblings, so the sheets left in the current
    // group come before the parent's next groups.
    for (QTreeWidgetItem* no = currentItem(); no; no = no->parent()) {
        QTreeWidgetItem* pai = no->parent();
        const int indice = pai ? pai->indexOfChild(no) : indexOfTopLevelItem(no);
        const int total = pai ? pai->childCount() : topLevelItemCount();
        for (int i = indice + 1; i < total; ++i) AdicionarItem(menu, this, pai ? pai->child(i) : topLevelItem(i));
    }
}

bool TArvoreFichas::LadoExterior() const
{
    const QTreeWidgetItem* no = currentItem();
    // Only a direct child of a node captioned Exterior counts; a group's own node or a top-level
    // node gives false.
    return no && no->parent() && no->parent()->text(0) == "Exterior";
}

void TArvoreFichas::keyPressEvent(QKeyEvent* evento)
{
    // Return and Enter show the highlighted node; other keys, arrows included, only move the
    // selection through the base class.
    if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter) {
        TTratadorExcecoes::Executar([this] { MostrarNo(currentItem()); });
        return;
    }
    QTreeWidget::keyPressEvent(evento);
}

// The press leaves the field being edited, which may tell the user something and then take the
// focus back or let it go; a message box takes the release, so no click would follow. The node
// pressed is shown at once, unless the field keeps the sheet, and the click that ends the press
// shows nothing more.
void TArvoreFichas::mousePressEvent(QMouseEvent* evento)
{
    // Cleared first, so a press that shows nothing leaves no mark to swallow a later click.
    pressionado_ = nullptr;
    QTreeWidget::mousePressEvent(evento);
    QTreeWidgetItem* no = currentItem();
    // Before any sheet is shown, or on the node already shown, the press is left to the click
    // handler.
    if (!noAtual_ || no == noAtual_)
        return;
    // The selection goes back to the shown sheet's node first, so if the field refuses to be left
    // the tree already points at the sheet that stays.
    setCurrentItem(noAtual_);
    pressionado_ = no;
    TTratadorExcecoes::Executar([&] { MostrarNo(no); });
}
