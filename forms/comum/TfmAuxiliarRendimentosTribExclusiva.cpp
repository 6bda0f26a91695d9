/*
 * A dialog over one list of auxiliary entries of a declaration, each grid row holding a hidden
 * key, a name and a value; the user adds, edits and deletes entries. Each change goes to the
 * facade and is saved at once, and the total is recomputed from the grid's value cells. The grid
 * and the facade's records are tied together only by the key in the hidden column. Transportar
 * runs the dialog modally and, when it is accepted, returns the total and a description built from
 * the names. TransportarParaLinha writes both into a money edit and an optional description edit.
 */
#include "forms/comum/TfmAuxiliarRendimentosTribExclusiva.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "forms/comum/TFmEditarEspecificacaoRendimentos.h"
#include "forms/comum/TLinhasValor.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rendespecificacao/IIteratorRendEspecificacoes.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"
#include "model/util/TClasseStr.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TSelecaoTeclado.h"
#include "widgets/TTextoQt.h"
#include "widgets/TTratadorExcecoes.h"

namespace {

// Column indexes of the grid; cChave holds the record's key as text, hidden, and is how a selected
// row finds its record again.
enum Coluna { cChave, cNome, cValor };

// A centred white-on-blue caption; autoFillBackground is needed for the Window colour to be
// painted behind the text.
QLabel* Painel(const QString& texto, QWidget* pai)
{
    auto* painel = new QLabel(texto, pai);
    painel->setAutoFillBackground(true);
    QPalette paleta = painel->palette();
    paleta.setColor(QPalette::Window, Qt::blue);
    paleta.setColor(QPalette::WindowText, Qt::white);
    painel->setPalette(paleta);
    painel->setAlignment(Qt::AlignCenter);
    return painel;
}

} // namespace

// `lista` names the list of the declaration `id` whose entries are shown and changed; every facade
// call below passes both.
TfmAuxiliarRendimentosTribExclusiva::TfmAuxiliarRendimentosTribExclusiva(IFachadaKIRU& fachada, IdDeclaracaoPtr id,
                                                                         std::string lista, QWidget* pai)
    : QDialog(pai), fachada_(fachada), id_(std::move(id)), lista_(std::move(lista))
{
    setWindowTitle("Quadro auxiliar para transporte de valor");
    auto* aviso = new QLabel("O uso deste quadro é opcional. Objetiva facilitar o preenchimento para quem tem mais de "
                             "um dado para a linha da ficha. Ao gravar cópia de segurança, os dados desse quadro não "
                             "são aproveitados, mas o total permanece na respectiva linha da ficha.",
                             this);
    aviso->setWordWrap(true);
    QFont negrito = aviso->font();
    negrito.setBold(true);
    aviso->setFont(negrito);
    auto* explicacao = new QLabel("Ao clicar no botão \"Transportar\" o programa levará o valor indicado na linha "
                                  "\"Totais\", substituindo eventual valor já informado na ficha.",
                                  this);
    explicacao->setWordWrap(true);

    QLabel* PanEspecificacao = Painel("Especificação", this);
    QLabel* PanValor = Painel("Valor", this);
    // The panels' fixed widths size the grid's columns and fixed width below, so they must be set
    // first; the total box later takes the value panel's width too.
    PanEspecificacao->setFixedWidth(330);
    PanValor->setFixedWidth(130);
    // Three columns and no rows yet; Preencher sets the row count.
    gridEspecificacao = new QTableWidget(0, 3, this);
    gridEspecificacao->setObjectName("gridEspecificacao");
    gridEspecificacao->horizontalHeader()->hide();
    gridEspecificacao->verticalHeader()->hide();
    gridEspecificacao->verticalHeader()->setDefaultSectionSize(22);
    gridEspecificacao->setColumnHidden(cChave, true);
    gridEspecificacao->setColumnWidth(cNome, PanEspecificacao->width() - 4);
    gridEspecificacao->setColumnWidth(cValor, PanValor->width() - 3);
    // The columns under their panels, beside the vertical scroll bar.
    gridEspecificacao->setFixedWidth(PanEspecificacao->width() + PanValor->width() +
                                     gridEspecificacao->style()->pixelMetric(QStyle::PM_ScrollBarExtent) +
                                     2 * gridEspecificacao->frameWidth());
    // Cells are never edited in place; a change goes through Editar's dialog and then rewrites the
    // row.
    gridEspecificacao->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gridEspecificacao->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridEspecificacao->setSelectionMode(QAbstractItemView::SingleSelection);
    TSelecaoTeclado::Instalar(gridEspecificacao);
    // The scroll bar is always shown because the fixed width above counts its extent, whether or
    // not the rows overflow.
    gridEspecificacao->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    PanTotal = new QLabel("0,00 ", this);
    PanTotal->setObjectName("PanTotal");
    PanTotal->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    PanTotal->setFrameShape(QFrame::Panel);
    PanTotal->setFrameShadow(QFrame::Sunken);
    PanTotal->setFixedWidth(PanValor->width());

    btAdicionar = new QPushButton("A&dicionar", this);
    btExcluir = new QPushButton("E&xcluir", this);
    btEditar = new QPushButton("&Editar", this);
    bOk = new QPushButton("&Transportar", this);
    btCancelar = new QPushButton("&Cancelar", this);
    // Both buttons start off; Preencher and currentCellChanged enable them once a row is current.
    btExcluir->setEnabled(false);
    btEditar->setEnabled(false);

    auto* cabecalho = new QHBoxLayout;
    cabecalho->setSpacing(0);
    cabecalho->addWidget(PanEspecificacao);
    cabecalho->addWidget(PanValor);
    cabecalho->addStretch();
    auto* totais = new QHBoxLayout;
    totais->addStretch();
    totais->addWidget(new QLabel("Totais: ", this));
    totais->addWidget(PanTotal);
    auto* comandos = new QHBoxLayout;
    comandos->addWidget(btAdicionar);
    comandos->addWidget(btExcluir);
    comandos->addWidget(btEditar);
    comandos->addStretch();
    comandos->addWidget(bOk);
    comandos->addWidget(btCancelar);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(aviso);
    layout->addWidget(explicacao);
    layout->addLayout(cabecalho);
    layout->addWidget(gridEspecificacao);
    layout->addLayout(totais);
    layout->addLayout(comandos);

    // Each command runs inside TTratadorExcecoes::Executar, since all three reach the facade or an
    // edit dialog.
    connect(btAdicionar, &QPushButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { Adicionar(); }); });
    connect(btEditar, &QPushButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { Editar(); }); });
    connect(btExcluir, &QPushButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { Excluir(); }); });
    // Accepting only closes the dialog; the static Transportar reads the total after exec returns.
    connect(bOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The first argument is the new current row, -1 when none is current (for example after the
    // last row is removed), which disables both buttons.
    connect(gridEspecificacao, &QTableWidget::currentCellChanged, this, [this](int linha) {
        btExcluir->setEnabled(linha >= 0);
        btEditar->setEnabled(linha >= 0);
    });

    Preencher();
}

void TfmAuxiliarRendimentosTribExclusiva::Preencher()
{
    // Row i holds item i of the iterator, in the iterator's order.
    auto linhas = fachada_.RecuperarRendEspecificacoes(id_, lista_);
    const int quantidade = linhas->Quantidade();
    gridEspecificacao->setRowCount(quantidade);
    for (int i = 0; i < quantidade; ++i) {
        const RendEspecificacao* linha = linhas->Obter(i);
        EscreverLinha(i, linha->GetChave(), linha->GetNome(), linha->GetValor());
    }
    btEditar->setEnabled(quantidade > 0);
    btExcluir->setEnabled(quantidade > 0);
    // The first row is made current so that Editar and Excluir act on a row as soon as they are
    // enabled.
    if (quantidade > 0)
        gridEspecificacao->setCurrentCell(0, cNome);
    // The total is read back from the cells just written, so it is the sum of the values as
    // formatted.
    AtualizarTotal();
}

// Replaces the three cells of a row; the value is kept as formatted text, which Total parses back.
void TfmAuxiliarRendimentosTribExclusiva::EscreverLinha(int linha, int32_t chave, const std::string& nome, double valor)
{
    gridEspecificacao->setItem(linha, cChave, new QTableWidgetItem(QString::number(chave)));
    gridEspecificacao->setItem(linha, cNome, new QTableWidgetItem(Q(nome)));
    auto* celula = new QTableWidgetItem(Q(Formatador::FormatarValor(valor)));
    celula->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridEspecificacao->setItem(linha, cValor, celula);
}

// True with `chave` set when the current row has an integer key. It is false when no row is
// current or the key cell is missing or blank, and `chave` is left untouched. A non-numeric key
// also gives false.
bool TfmAuxiliarRendimentosTribExclusiva::ChaveAtual(int32_t& chave) const
{
    const int linha = gridEspecificacao->currentRow();
    if (linha < 0 || linha >= gridEspecificacao->rowCount())
        return false;
    const QTableWidgetItem* celula = gridEspecificacao->item(linha, cChave);
    if (!celula || celula->text().trimmed().isEmpty())
        return false;
    bool ok = false;
    chave = celula->text().toInt(&ok);
    return ok;
}

void TfmAuxiliarRendimentosTribExclusiva::Adicionar()
{
    // The cap is checked on the grid's row count before the edit dialog opens.
    if (gridEspecificacao->rowCount() >= MaximoLinhas) {
        TMsgErro::MostrarInformacao("O quadro auxiliar comporta no máximo 256 linhas.");
        return;
    }
    auto linhas = fachada_.RecuperarRendEspecificacoes(id_, lista_);
    // The new record takes the next order number from a freshly fetched iterator; a null result
    // means no record came back, and nothing changes.
    std::unique_ptr<RendEspecificacao> nova =
        TFmEditarEspecificacaoRendimentos::NovaLinha(linhas->RecuperarProximoNumeroOrdem(), this);
    if (!nova)
        return;
    // The buttons are enabled as soon as a record came back, before the check below may drop it.
    bOk->setEnabled(true);
    btEditar->setEnabled(true);
    btExcluir->setEnabled(true);
    // A record whose trimmed name is empty or whose value is not above zero is not added; !(v > 0)
    // also rejects NaN. The unique_ptr frees it on return.
    if (Utf8::Aparar(nova->GetNome()).empty() || !(nova->GetValor() > 0))
        return;
    // The row is written from `nova` before it is moved into the facade, since `nova` is empty
    // after the move.
    const int linha = gridEspecificacao->rowCount();
    gridEspecificacao->setRowCount(linha + 1);
    EscreverLinha(linha, nova->GetChave(), nova->GetNome(), nova->GetValor());
    gridEspecificacao->setCurrentCell(linha, cNome);
    fachada_.IncluirRendEspecificacao(id_, std::move(nova), lista_);
    // The list is saved at each change, so Cancel keeps the changed entries and only skips the
    // transport.
    fachada_.SalvarRendEspecificacoes(id_, lista_);
    AtualizarTotal();
}

// Finds the record by the current row's key rather than its row index; null when there is no
// usable key.
RendEspecificacao* TfmAuxiliarRendimentosTribExclusiva::LinhaAtual() const
{
    int32_t chave = 0;
    if (!ChaveAtual(chave))
        return nullptr;
    return fachada_.RecuperarRendEspecificacaoPorChave(id_, lista_, chave);
}

void TfmAuxiliarRendimentosTribExclusiva::Editar()
{
    RendEspecificacao* linha = LinhaAtual();
    // EditarLinha changes the record in place; false leaves the facade and the grid as they were.
    if (!linha || !TFmEditarEspecificacaoRendimentos::EditarLinha(*linha, this))
        return;
    fachada_.AtualizarRendEspecificacao(id_, linha, lista_);
    fachada_.SalvarRendEspecificacoes(id_, lista_);
    // currentRow is still the row LinhaAtual read, so the rewritten cells show the edited name and
    // value.
    EscreverLinha(gridEspecificacao->currentRow(), linha->GetChave(), linha->GetNome(), linha->GetValor());
    AtualizarTotal();
}

void TfmAuxiliarRendimentosTribExclusiva::Excluir()
{
    RendEspecificacao* linha = LinhaAtual();
    if (!linha)
        return;
    // The record is deleted and saved before its row is removed, while currentRow still points at
    // it.
    fachada_.ExcluirRendEspecificacao(id_, linha, lista_);
    fachada_.SalvarRendEspecificacoes(id_, lista_);
    gridEspecificacao->removeRow(gridEspecificacao->currentRow());
    // After the removal, the two buttons stay on only while bOk is enabled and rows remain.
    btEditar->setEnabled(bOk->isEnabled() && gridEspecificacao->rowCount() > 0);
    btExcluir->setEnabled(bOk->isEnabled() && gridEspecificacao->rowCount() > 0);
    AtualizarTotal();
}

// Sums the value cells parsed back with ',' as the decimal separator, skipping empty cells; a long
// double accumulates before the result is narrowed. For example, "10,50" and "2,25" give 12.75.
double TfmAuxiliarRendimentosTribExclusiva::Total() const
{
    long double total = 0;
    for (int i = 0; i < gridEspecificacao->rowCount(); ++i) {
        const QTableWidgetItem* celula = gridEspecificacao->item(i, cValor);
        if (!celula || celula->text().trimmed().isEmpty())
            continue;
        total += TClasseStr::ConverterTextoEmValor(S(celula->text()), ',');
    }
    return static_cast<double>(total);
}

// Joins the non-empty names in row order with ", ", then passes the result to Utf8::Cortar with
// 60. For example, "Juros" and "Dividendos" give "Juros, Dividendos".
std::string TfmAuxiliarRendimentosTribExclusiva::Descricao() const
{
    std::string descricao;
    for (int i = 0; i < gridEspecificacao->rowCount(); ++i) {
        const QTableWidgetItem* celula = gridEspecificacao->item(i, cNome);
        if (!celula || celula->text().isEmpty())
            continue;
        if (!descricao.empty())
            descricao += ", ";
        descricao += S(celula->text());
    }
    return Utf8::Cortar(descricao, 60);
}

void TfmAuxiliarRendimentosTribExclusiva::AtualizarTotal()
{
    PanTotal->setText(Q(Formatador::FormatarValor(Total())));
}

// Returns `valor` unchanged when the dialog is cancelled. On accept it returns the total and
// replaces `descricao`. A zero total over a positive `valor` is first confirmed; any answer but
// Yes keeps both. For example, with `valor` 150 and every row deleted, the question is asked.
double TfmAuxiliarRendimentosTribExclusiva::Transportar(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id,
                                                         const std::string& lista, std::string& descricao,
                                                         double valor, QWidget* pai)
{
    TfmAuxiliarRendimentosTribExclusiva dialogo(fachada, id, lista, pai);
    if (dialogo.exec() != QDialog::Accepted)
        return valor;
    const double total = dialogo.Total();
    // When the line already holds 0 or less, a zero total needs no confirmation.
    if (valor > 0 && total == 0 && TMsgErro::Confirmar("Deseja que seja transportado valor ZERO?") != mrYes)
        return valor;
    descricao = dialogo.Descricao();
    return total;
}

void TfmAuxiliarRendimentosTribExclusiva::TransportarParaLinha(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id,
                                                               const std::string& lista, TCurrencyEdit& valor,
                                                               QLineEdit* descricao,
                                                               const std::function<void(QWidget*)>& sair,
                                                               QWidget* pai)
{
    // The current description goes in so that it stays as it was whenever Transportar does not
    // replace it.
    std::string texto = descricao ? S(descricao->text()) : std::string();
    // LerValor reads the edit's current value, refusing a non-numeric text before the dialog
    // opens.
    valor.SetValue(Transportar(fachada, id, lista, texto, TLinhasValor::LerValor(valor), pai));
    // `sair` receives each control after its new text is set: the money edit first, then the
    // description edit when there is one.
    sair(&valor);
    if (descricao) {
        descricao->setText(Q(texto));
        sair(descricao);
    }
}
