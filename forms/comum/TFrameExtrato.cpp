/*
 * Builds an extract frame with two stacked pages. The list page is a grid whose row 0 is the
 * header; rows 1 onward map, through itemDaLinha_, to item indices added with AdicionarLinha
 * during Listar. The item page has a header line, pages added with AdicionarPagina, and a bottom
 * tab bar that switches them. Carregar clears and refills the list. AbrirLinha clears every field
 * and grid registered by Campo and Grade, enables every tab and passes the row's index to
 * MostrarItem. Static helpers format values, dates, documents and month names, and show an
 * optional notice dialog.
 */
#include "forms/comum/TFrameExtrato.h"

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "forms/importacao/TFMImportacaoGanhoCapital.h"
#include "model/comum/Validador.h"
#include "model/util/Datas.h"
#include "model/util/Formatador.h"
#include "model/util/TIni.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TGUITools.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TDicaTextoCortado.h"
#include "widgets/TXStringGrid.h"
#include "widgets/TLayoutFluido.h"

namespace {

// Enter on the list opens the row's item.
class FiltroEnter : public QObject {
public:
    FiltroEnter(QObject* pai, std::function<void()> acao) : QObject(pai), acao_(std::move(acao)) {}
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        // Return and Enter are consumed after running the action; every other event goes on to the
        // base filter, so the grid keeps its other keys.
        if (evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                acao_();
                return true;
            }
        }
        return QObject::eventFilter(objeto, evento);
    }

private:
    std::function<void()> acao_;
};

}  // namespace

TFrameExtrato::TFrameExtrato(const QString& titulo, const QString& colunaLista, int tipoImportacao)
    : TFrameGenerico(titulo), tipoImportacao_(tipoImportacao)
{
    auto* raiz = new QVBoxLayout(this);
    paginas_ = new QStackedWidget(this);
    raiz->addWidget(paginas_);

    auto* relacao = new QWidget(paginas_);
    relacao->setObjectName("Relacao");
    auto* layoutRelacao = new QVBoxLayout(relacao);
    sgRelacao = new TXStringGrid(relacao);
    sgRelacao->setObjectName("sgRelacao");
    sgRelacao->SetColCount(2);
    sgRelacao->SetFixedRows(1);
    // The list holds two rows even when empty: the header and one blank row.
    sgRelacao->SetRowCount(2);
    sgRelacao->SetCells(0, 0, "Item");
    sgRelacao->SetCells(1, 0, colunaLista);
    sgRelacao->setColumnWidth(0, 45);
    // Narrow enough for the sheet at the default window size.
    sgRelacao->setColumnWidth(1, 520);
    sgRelacao->Columns(0).SetAlignment(Qt::AlignCenter);
    sgRelacao->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgRelacao->setSelectionMode(QAbstractItemView::SingleSelection);
    layoutRelacao->addWidget(sgRelacao);
    auto* botoes = new TLinhaFluida;
    btnImportar = new QPushButton("&Importar", relacao);
    btnAbrir = new QPushButton(tipoImportacao == ImportacaoGanhoCapital ? "A&brir ..." : "&Abrir ...", relacao);
    btnAjuda = new QPushButton("&Ajuda", relacao);
    for (auto* b : {btnImportar, btnAbrir, btnAjuda}) botoes->addWidget(b);
    botoes->addStretch();
    layoutRelacao->addLayout(botoes);
    paginas_->addWidget(relacao);

    auto* bem = new QWidget(paginas_);
    bem->setObjectName("Bem");
    auto* layoutBem = new QVBoxLayout(bem);
    auto* cabecalho = new TLinhaFluida;
    lNumItem = new QLabel(bem);
    lDescItem = new QLabel(bem);
    btnSair = new QPushButton("&Sair", bem);
    cabecalho->addWidget(lNumItem);
    cabecalho->addWidget(new QLabel("-", bem));
    cabecalho->addWidget(lDescItem, 1);
    cabecalho->addWidget(btnSair);
    layoutBem->addLayout(cabecalho);
    paginasItem_ = new QStackedWidget(bem);
    layoutBem->addWidget(paginasItem_, 1);
    TabSet1 = new QTabBar(bem);
    TabSet1->setShape(QTabBar::RoundedSouth);
    layoutBem->addWidget(TabSet1);
    paginas_->addWidget(bem);

    // The frame and the Ajuda button get the same help context, chosen by the import type.
    const int contexto = tipoImportacao == ImportacaoGanhoCapital ? 10501 : 10503;
    setProperty("contextoAjuda", contexto);
    btnAjuda->setProperty("contextoAjuda", contexto);

    // protegido wraps a slot so that it runs through TTratadorExcecoes::Executar. Opening and
    // importing use it; Sair and Ajuda are connected directly.
    auto protegido = [](std::function<void()> f) { return [f] { TTratadorExcecoes::Executar(f); }; };
    connect(btnAbrir, &QPushButton::clicked, this, protegido([this] { AbrirLinha(sgRelacao->GetLinhaAtual()); }));
    connect(btnSair, &QPushButton::clicked, this, [this] { Sair(); });
    connect(btnImportar, &QPushButton::clicked, this, protegido([this] { Importar(); }));
    // Help is raised by focusing the button and sending it a synthetic F1 press, so the F1
    // handling sees the button that carries the contextoAjuda property.
    connect(btnAjuda, &QPushButton::clicked, this, [this] {
        FocarControle(btnAjuda);
        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(btnAjuda, &f1);
    });
    connect(sgRelacao, &QTableWidget::cellDoubleClicked, this,
            protegido([this] { AbrirLinha(sgRelacao->GetLinhaAtual()); }));
    // The filter is parented to the frame and runs the same opening as a double-click, also
    // through TTratadorExcecoes::Executar.
    sgRelacao->installEventFilter(
        new FiltroEnter(this, [this] { TTratadorExcecoes::Executar([this] { AbrirLinha(sgRelacao->GetLinhaAtual()); }); }));
    // Tab index n shows page n of the stack, which holds only while AdicionarPagina adds pages and
    // tabs in the same order.
    connect(TabSet1, &QTabBar::currentChanged, paginasItem_, &QStackedWidget::setCurrentIndex);
    SetControleFoco(sgRelacao);
}

void TFrameExtrato::Carregar(const IdDeclaracaoPtr& id)
{
    AntesDeListar();
    itemDaLinha_.clear();
    // The grid is cut back to header plus one row, and row 1 is blanked because a previous load
    // may have left an item there.
    sgRelacao->SetRowCount(2);
    sgRelacao->SetCells(0, 1, "");
    sgRelacao->SetCells(1, 1, "");
    Listar(id);
    // With no item added, Abrir is disabled and no row is selected.
    btnAbrir->setEnabled(!itemDaLinha_.empty());
    if (!itemDaLinha_.empty()) sgRelacao->IrParaLinha(1);
    // Each load returns to the list page, even when an item was open.
    paginas_->setCurrentIndex(0);
}

void TFrameExtrato::AdicionarLinha(int numero, const QString& texto, int indice)
{
    // The first item goes to row 1, and the grid grows only from the second item on. For example,
    // the third item needs row 3, so RowCount is raised from 3 to 4.
    const int linha = static_cast<int>(itemDaLinha_.size()) + 1;
    itemDaLinha_.push_back(indice);
    if (linha + 1 > sgRelacao->RowCount()) sgRelacao->SetRowCount(linha + 1);
    // The item number is zero-padded to two digits: 7 shows as "07", while 123 stays "123".
    sgRelacao->SetCells(0, linha, QString("%1").arg(numero, 2, 10, QChar('0')));
    sgRelacao->SetCells(1, linha, texto);
}

void TFrameExtrato::AbrirLinha(int linha)
{
    // Row 0 is the header and rows beyond the added items have no index, so both are ignored. With
    // an empty list, row 1 is blank and is ignored too.
    if (linha < 1 || linha > static_cast<int>(itemDaLinha_.size())) return;
    Limpar();
    // Every tab is enabled again before MostrarItem, so each item starts from all tabs enabled.
    for (size_t aba = 0; aba < abaHabilitada_.size(); ++aba) HabilitarAba(static_cast<int>(aba), true);
    lNumItem->setText(sgRelacao->Cells(0, linha));
    lDescItem->setText(sgRelacao->Cells(1, linha));
    paginas_->setCurrentIndex(1);
    // Grid row r maps to itemDaLinha_[r - 1].
    MostrarItem(itemDaLinha_[static_cast<size_t>(linha - 1)]);
    // Opening always starts on the first tab, and the tab bar and the page stack are both reset.
    TabSet1->setCurrentIndex(0);
    paginasItem_->setCurrentIndex(0);
}

void TFrameExtrato::Sair()
{
    paginas_->setCurrentIndex(0);
    FocarControle(sgRelacao);
}

void TFrameExtrato::Importar()
{
    const IdDeclaracaoPtr id = GetIdDeclaracao();
    // Without a current declaration nothing happens. After the import dialog returns, the list is
    // reloaded from the declaration.
    if (!id) return;
    ExibirImportacaoGanhoCapital(FachadaCompartilhada(), id, tipoImportacao_);
    Carregar(id);
}

bool TFrameExtrato::MostrandoItem() const { return paginas_->currentIndex() == 1; }

bool TFrameExtrato::IrParaAba(int aba)
{
    // An out-of-range or disabled tab is refused with false, and the current tab stays.
    if (aba < 0 || aba >= TabSet1->count() || !TabSet1->isTabEnabled(aba)) return false;
    TabSet1->setCurrentIndex(aba);
    return true;
}

int TFrameExtrato::AbaAtual() const { return TabSet1->currentIndex(); }

QWidget* TFrameExtrato::AdicionarPagina(const QString& aba)
{
    auto* pagina = new QWidget(paginasItem_);
    new QVBoxLayout(pagina);
    paginasItem_->addWidget(pagina);
    TabSet1->addTab(aba);
    // abaHabilitada_ holds one flag per tab in the order the tabs were added; HabilitarAba and
    // AbrirLinha index it by tab number.
    abaHabilitada_.push_back(true);
    return pagina;
}

QWidget* TFrameExtrato::Painel(QWidget* pai)
{
    auto* painel = new QWidget(pai);
    new QVBoxLayout(painel);
    // Zero margins let a panel nest inside its parent's layout without extra indent.
    painel->layout()->setContentsMargins(0, 0, 0, 0);
    // pai must already have a layout, as pages from AdicionarPagina and panels from Painel do; the
    // panel is appended to it.
    pai->layout()->addWidget(painel);
    return painel;
}

QFormLayout* TFrameExtrato::Grupo(QWidget* pai, const QString& titulo)
{
    auto* caixa = new QGroupBox(titulo, pai);
    auto* form = new QFormLayout(caixa);
    pai->layout()->addWidget(caixa);
    return form;
}

TBevelLabel* TFrameExtrato::Campo(QFormLayout* grupo, const QString& rotulo)
{
    auto* campo = new TBevelLabel(grupo->parentWidget());
    campo->setMinimumHeight(22);
    grupo->addRow(rotulo, campo);
    // Registered so that Limpar clears it whenever another item is opened.
    campos_.push_back(campo);
    return campo;
}

TXStringGrid* TFrameExtrato::Grade(QWidget* pai, int colunas, const QStringList& titulos)
{
    auto* grade = new TXStringGrid(pai);
    grade->SetColCount(colunas);
    grade->SetFixedRows(1);
    grade->SetRowCount(2);
    grade->SetMultiLine(true);
    for (int c = 0; c < colunas && c < titulos.size(); ++c) grade->Columns(c).SetCaption(titulos[c]);
    grade->setEnabled(true);
    // The header row and the other rows are drawn with different style arguments, and the last row
    // is flagged, which is where PreencherPrazo puts TOTAL.
    grade->OnDrawCell = [grade](QPainter& painter, int coluna, int linha, const QRect& r, bool) {
        TGUITools::DesenharCelulaGradeMensal(painter, *grade, linha == 0 ? 0 : 3, coluna, linha, r,
                                             linha == grade->RowCount() - 1);
    };
    TDicaTextoCortado::Instalar(grade);
    pai->layout()->addWidget(grade);
    // Registered so that Limpar resets it to an empty row when another item is opened.
    grades_.push_back(grade);
    return grade;
}

void TFrameExtrato::HabilitarAba(int aba, bool habilitada)
{
    if (aba < 0 || aba >= TabSet1->count()) return;
    abaHabilitada_[static_cast<size_t>(aba)] = habilitada;
    TabSet1->setTabEnabled(aba, habilitada);
}

void TFrameExtrato::Mostrar(TBevelLabel* campo, const QString& texto) { campo->BLabel()->setText(texto); }

void TFrameExtrato::Limpar()
{
    for (auto* campo : campos_) campo->BLabel()->clear();
    for (auto* grade : grades_) {
        // Each grid goes back to header plus one blank row.
        grade->SetRowCount(2);
        for (int c = 0; c < grade->ColCount(); ++c) grade->SetCells(c, 1, "");
    }
}

void TFrameExtrato::PreencherPrazo(TXStringGrid& grade, const std::vector<LinhaPrazo>& linhas,
                                   const std::vector<QString>& total, int colunasEmBrancoUltima)
{
    // The grid gets one row per line plus the header and the TOTAL row. Three lines fill rows 1 to
    // 3, TOTAL goes on row 4, and RowCount is 5.
    grade.SetRowCount(static_cast<int>(linhas.size()) + 2);
    for (size_t i = 0; i < linhas.size(); ++i) {
        const int linha = static_cast<int>(i) + 1;
        const bool ultima = i + 1 == linhas.size();
        grade.SetCells(0, linha, Data(linhas[i].data));
        for (size_t v = 0; v < linhas[i].valores.size(); ++v) {
            const int coluna = static_cast<int>(v) + 1;
            // On the last data line only, columns from colunasEmBrancoUltima onward stay empty,
            // and 0 blanks nothing. With 3, the last line shows its date and columns 1 and 2.
            const bool emBranco = ultima && colunasEmBrancoUltima > 0 && coluna >= colunasEmBrancoUltima;
            grade.SetCells(coluna, linha, emBranco ? QString() : Valor(linhas[i].valores[v]));
        }
    }
    const int ultimaLinha = static_cast<int>(linhas.size()) + 1;
    grade.SetCells(0, ultimaLinha, "TOTAL");
    // total[c] goes into column c + 1, next to the TOTAL label in column 0.
    for (size_t c = 0; c < total.size(); ++c) grade.SetCells(static_cast<int>(c) + 1, ultimaLinha, total[c]);
}

QString TFrameExtrato::Valor(double valor) { return QString::fromStdString(Formatador::FormatarValor(valor)); }
QString TFrameExtrato::Valor4(double valor) { return QString::fromStdString(Formatador::FormatarValor4Casas(valor)); }
QString TFrameExtrato::Data(double data)
{
    // A date that is not filled shows as an empty cell.
    return Validador::EhDataPreenchida(data) ? QString::fromStdString(Datas::ParaTexto(data)) : QString();
}
QString TFrameExtrato::CpfCnpj(const std::string& numero) { return QString::fromStdString(Formatador::FormatarCpfCnpj(numero)); }
QString TFrameExtrato::Texto(const std::string& texto) { return QString::fromStdString(texto); }
// textoSim is shown for true; false always shows "Não".
QString TFrameExtrato::SimNao(bool sim, const char* textoSim) { return sim ? QString(textoSim) : QString("Não"); }

QString TFrameExtrato::NomeMesAbreviado(int mes)
{
    // Three letters per month are packed in one string, so month m starts at offset (m - 1) * 3;
    // month 2 gives "Fev". Months outside 1 to 12 give an empty string.
    static const char* meses = "JanFevMarAbrMaiJunJulAgoSetOutNovDez";
    if (mes < 1 || mes > 12) return QString();
    return QString::fromLatin1(meses + (mes - 1) * 3, 3);
}

void TFrameExtrato::ExibirAviso(QWidget* pai, const QString& titulo, const QString& texto)
{
    TIni::Referencia ini;
    // Nothing is shown when the ini setting turns message screens off.
    if (!ini->GetMostraTelasMensagens()) return;
    // The dialog is parented to the window of pai, or to none when pai is null, and exec blocks
    // until OK or close.
    QDialog aviso(pai ? pai->window() : nullptr);
    aviso.setWindowTitle(titulo);
    auto* layout = new QVBoxLayout(&aviso);
    auto* rotulo = new QLabel(texto, &aviso);
    rotulo->setObjectName("Label1");
    rotulo->setWordWrap(true);
    layout->addWidget(rotulo);
    auto* ok = new QPushButton("&OK", &aviso);
    QObject::connect(ok, &QPushButton::clicked, &aviso, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignCenter);
    aviso.resize(460, 200);
    aviso.exec();
}
