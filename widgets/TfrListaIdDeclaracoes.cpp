/*
 * Shows declaration keys from a source function in a three-column tree list with state icons and a
 * legend, sorted by CPF or name. Ativar stores the source and calls Recarregar, which clears the
 * list and runs Preencher: the iterator's keys become ItemDeclaracao rows that keep their key, and
 * the rows are then sorted. Clicking a header sorts again and flips the direction when it is the
 * same column; the CPF choice and the direction are written to TIni. Selecionadas and Chave turn
 * rows back into keys.
 */
#include "widgets/TfrListaIdDeclaracoes.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/declaracao/IIteratorIdDeclaracao.h"
#include "model/comum/ClasseNumeroRecibo.h"
#include "model/util/TLog.h"
#include "model/util/TIni.h"
#include "widgets/TAjuda.h"
#include "widgets/TGUITools.h"
#include "widgets/TIcones.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TSelecaoTeclado.h"

namespace {

// The item data role under which AdicionarItem stores each row's state code on column 0.
constexpr int kPapelChave = Qt::UserRole + 1;

// Rows keep their key; the key itself belongs to the store's index.
class ItemDeclaracao : public QTreeWidgetItem {
public:
    // The row keeps its own shared pointer to the key for Chave and Selecionadas.
    explicit ItemDeclaracao(IdDeclaracaoPtr chave) : chave_(std::move(chave)) {}
    const IdDeclaracaoPtr& Chave() const { return chave_; }

private:
    IdDeclaracaoPtr chave_;
};

} // namespace

TfrListaIdDeclaracoes::TfrListaIdDeclaracoes() : QFrame(nullptr)
{
    setObjectName("frListaIdDeclaracoes");
    resize(443, 277);
    // Hidden until Ativar places it in a panel.
    hide();
    lista_ = new QTreeWidget(this);
    lista_->setObjectName("ListView");
    lista_->setColumnCount(3);
    lista_->setHeaderLabels({QStringLiteral("                    Nº do Recibo"), QStringLiteral("  CPF"),
                             QStringLiteral("  Nome")});
    lista_->setColumnWidth(0, 150);
    lista_->setColumnWidth(1, 100);
    lista_->setColumnWidth(2, 350);
    lista_->setRootIsDecorated(false);
    lista_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lista_->setSelectionBehavior(QAbstractItemView::SelectRows);
    TSelecaoTeclado::Instalar(lista_);
    lista_->setIconSize(QSize(16, 16));
    lista_->header()->setSectionsClickable(true);
    lista_->header()->setSectionsMovable(false);
    lista_->header()->setSectionResizeMode(1, QHeaderView::Fixed);
    // Only the name column stretches, as the last section.
    lista_->header()->setSectionResizeMode(2, QHeaderView::Fixed);
    // The receipt and the CPF are never cut; the name takes what is left.
    TRegraLayout::Colunas(lista_->header(), {QStringLiteral("0000000000-00"), TRegraLayout::MaiorCpf});
    lista_->header()->setStretchLastSection(true);

    legenda_ = new QFrame(this);
    legenda_->setObjectName("PanLegenda");
    legenda_->setToolTip(QStringLiteral("legenda"));
    auto* linha = new QHBoxLayout(legenda_);
    // Each pair is an image number for TIcones::Estado and the caption beside it.
    const std::pair<int, const char*> itens[] = {{2, "Completa"}, {4, "Simplificada"}, {3, "Gravada"}, {7, "Transmitida"}};
    for (const auto& [imagem, rotulo] : itens) {
        auto* figura = new QLabel(legenda_);
        figura->setPixmap(TIcones::Estado(imagem));
        linha->addWidget(figura);
        linha->addWidget(new QLabel(QString::fromUtf8(rotulo), legenda_));
        linha->addSpacing(12);
    }
    linha->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(lista_, 1);
    layout->addWidget(legenda_);

    // The frame owns this settings object and frees it in the destructor; the remembered sort
    // choices are read here.
    ini_ = TIni::Create();
    ordPorCPF_ = ini_->GetOrdPorCPF();
    ordDescendente_ = ini_->GetOrdDescendente();
    SetMultiSelect(false);

    connect(lista_->header(), &QHeaderView::sectionClicked, this, &TfrListaIdDeclaracoes::ColunaClicada);
    // The list's selection signal is passed on unchanged as this frame's SelecaoAlterada signal.
    connect(lista_, &QTreeWidget::itemSelectionChanged, this, &TfrListaIdDeclaracoes::SelecaoAlterada);
    connect(lista_, &QTreeWidget::itemDoubleClicked, this, [this] { emit ItemEscolhido(); });
}

TfrListaIdDeclaracoes::~TfrListaIdDeclaracoes() { ini_->Free(); }

void TfrListaIdDeclaracoes::Ativar(QWidget* pai, Fonte fonte)
{
    TLog::Gravar("Ativando Lista de declarações");
    fonte_ = std::move(fonte);
    TGUITools::OcuparPainel(*this, pai);
    show();
    // Applies again the icon and selection settings made before Ativar.
    SetMostrarIcones(mostrarIcones_);
    SetMultiSelect(multiSelect_);
    if (parentWidget())
        TAjuda::DefinirContexto(this, TAjuda::ObterContextoAjuda(parentWidget()));
    Recarregar();
}

void TfrListaIdDeclaracoes::SetMostrarIcones(bool mostrar)
{
    mostrarIcones_ = mostrar;
    // An icon size of 0 hides the icons; the legend shows only with icons.
    lista_->setIconSize(mostrar ? QSize(16, 16) : QSize(0, 0));
    legenda_->setVisible(mostrar);
}

void TfrListaIdDeclaracoes::SetMultiSelect(bool multi)
{
    multiSelect_ = multi;
    lista_->setSelectionMode(multi ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

int TfrListaIdDeclaracoes::CodigoEstado(const IdDeclaracao& id)
{
    // A receipt replaces the recorded value. A recorded complete declaration gives 1 + 2 = 3; an
    // unrecorded simplified one 0 + 4 = 4; any declaration with a receipt and complete gives 8 + 2
    // = 10.
    int codigo = id.GetGerada() ? 1 : 0;
    if (!id.GetRecibo().empty())
        codigo = 8;
    return codigo + (id.GetCompleta() ? 2 : 4);
}

int TfrListaIdDeclaracoes::ImagemEstado(int codigo)
{
    static const int imagens[13] = {0, 1, 2, 3, 4, 5, 0, 0, 6, 0, 7, 0, 8};
    // Codes outside 0..12 give image 0.
    return codigo >= 0 && codigo < 13 ? imagens[codigo] : 0;
}

std::string TfrListaIdDeclaracoes::TextoRecibo(const std::string& recibo)
{
    if (recibo.empty())
        return std::string();
    std::string completo = ClasseNumeroRecibo::AcrescentarDigitosVerificadores(recibo);
    // Results of ten characters or fewer come back without the hyphen; a twelve-character result
    // becomes ten characters, "-", two characters.
    return completo.size() > 10 ? completo.insert(10, "-") : completo;
}

void TfrListaIdDeclaracoes::Preencher()
{
    // No source, or an empty iterator, leaves the list empty, and it is still sorted.
    auto iterador = fonte_ ? fonte_() : nullptr;
    if (iterador && iterador->Quantidade() >= 1) {
        IdDeclaracaoPtr id = iterador->Primeiro();
        AdicionarItem(id);
        // Keys are read from Primeiro and then Proximo of the previous key while TemProximo says
        // there is one.
        while (iterador->TemProximo(id)) {
            id = iterador->Proximo(id);
            AdicionarItem(id);
        }
    }
    if (ordPorCPF_) {
        // Setting colunaOrdem_ to the remembered column makes a click on that header flip the
        // direction instead of resetting it.
        colunaOrdem_ = 1;
        Ordenar(QStringLiteral("CPF"));
    } else {
        colunaOrdem_ = 2;
        Ordenar(QStringLiteral("Nome"));
    }
}

void TfrListaIdDeclaracoes::AdicionarItem(const IdDeclaracaoPtr& id)
{
    auto* item = new ItemDeclaracao(id);
    const int codigo = CodigoEstado(*id);
    // An invalid receipt shows an error and the row is still added, with an empty receipt column.
    try {
        item->setText(0, QString::fromStdString(TextoRecibo(id->GetRecibo())));
    } catch (const ENumeroReciboInvalido& e) {
        TMsgErro::MostrarErro("Declaração de " + id->GetCPF() + ": " + e.what());
    }
    item->setText(1, QString::fromStdString(id->GetCPFFormatado()));
    item->setText(2, QString::fromStdString(id->GetNome()));
    item->setIcon(0, TIcones::Estado(ImagemEstado(codigo)));
    item->setData(0, kPapelChave, codigo);
    lista_->addTopLevelItem(item);
}

void TfrListaIdDeclaracoes::Ordenar(const QString& coluna)
{
    // Any caption without "CPF" sorts by name, the receipt column's included.
    ordPorCPF_ = coluna.contains(QStringLiteral("CPF"));
    ini_->SetOrdPorCPF(ordPorCPF_);
    const int indice = ordPorCPF_ ? 1 : 2;
    std::vector<QTreeWidgetItem*> itens;
    // All rows are taken out, sorted, and put back in the new order.
    while (lista_->topLevelItemCount() > 0)
        itens.push_back(lista_->takeTopLevelItem(0));
    const bool descendente = ordDescendente_;
    // A stable sort keeps rows with equal text in their previous order; the comparison ignores
    // case.
    std::stable_sort(itens.begin(), itens.end(), [indice, descendente](QTreeWidgetItem* a, QTreeWidgetItem* b) {
        const int r = QString::compare(a->text(indice), b->text(indice), Qt::CaseInsensitive);
        return descendente ? r > 0 : r < 0;
    });
    for (QTreeWidgetItem* item : itens)
        lista_->addTopLevelItem(item);
}

void TfrListaIdDeclaracoes::ColunaClicada(int coluna)
{
    // The same column again flips the direction; another column starts ascending.
    if (coluna == colunaOrdem_) {
        ordDescendente_ = !ordDescendente_;
    } else {
        ordDescendente_ = false;
        colunaOrdem_ = coluna;
    }
    // Ordenar stores the CPF choice; the direction is stored here.
    Ordenar(lista_->headerItem()->text(coluna));
    ini_->SetOrdDescendente(ordDescendente_);
}

void TfrListaIdDeclaracoes::Recarregar()
{
    lista_->clear();
    Preencher();
}

std::vector<IdDeclaracaoPtr> TfrListaIdDeclaracoes::Selecionadas() const
{
    std::vector<IdDeclaracaoPtr> chaves;
    for (int i = 0; i < lista_->topLevelItemCount(); ++i)
        if (lista_->topLevelItem(i)->isSelected())
            chaves.push_back(Chave(lista_->topLevelItem(i)));
    return chaves;
}

IdDeclaracaoPtr TfrListaIdDeclaracoes::Chave(const QTreeWidgetItem* item)
{
    const auto* linha = dynamic_cast<const ItemDeclaracao*>(item);
    // Rows that are not ItemDeclaracao give a null key.
    return linha ? linha->Chave() : nullptr;
}
