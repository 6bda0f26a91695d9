/*
 * Implements the dialog that lists the declaration and receipt pairs of a chosen folder, checks
 * the selected pair and prints the receipts of all selected rows. TfrImpressaoDarfMulta reuses it
 * with its own texts, list filter and report. Listar rebuilds the list widget and pares_ together,
 * so row i always describes pares_[i]. Selecting a single row shows its CPF, name and kind and
 * runs ArquivosRecibo::Verificar, which decides whether printing is enabled. Imprimir asks for one
 * destination, then checks again and prints each selected row, while Mostrando shows any failure.
 */
#include "print/recibo/TfrImpressaoRecibo.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <exception>

#include "exchange/GeradorTXT.h"
#include "widgets/TLugares.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "print/relatorio/DestinoImpressao.h"
#include "widgets/TAjuda.h"
#include "print/recibo/TfrImpressaoDarfMultaRB.h"
#include "print/recibo/TfrImpressaoReciboRB.h"

namespace {

constexpr int kAjuda = 15509;
constexpr int kAjudaDificuldade = 17010;

// Keeps the wait cursor for the object's lifetime; the destructor restores it even when an
// exception leaves the scope.
class CursorEspera {
public:
    CursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorEspera() { QApplication::restoreOverrideCursor(); }
};

// Runs an action; a failure of the program's own is shown as an error.
template <class Acao>
bool Mostrando(Acao&& acao)
{
    // Returns false after showing the message, so callers can disable buttons or keep a row
    // selected. Exceptions not derived from std::exception still propagate.
    try {
        acao();
        return true;
    } catch (const EKiruExcecao& e) {
        TMsgErro::MostrarErro(e.what());
    } catch (const std::exception& e) {
        TMsgErro::MostrarErro(e.what());
    }
    return false;
}

}  // namespace

// The receipt dialog's title, its instructions and the warning shown when a folder yields no pair.
TfrImpressaoRecibo::TfrImpressaoRecibo(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada)
    : TfrImpressaoRecibo(
          dono, std::move(fachada), {QStringLiteral("Impressão do Recibo"),
                 QStringLiteral("Selecione a unidade de onde será feita a Impressão. Se disco flexível, coloque o disquete "
                                "com a declaração na respectiva unidade.  Selecione a declaração cujo recibo será "
                                "impresso. Clique no botão Imprimir."),
                 "Não existe arquivo com recibo a ser impresso. Para obter o recibo é necessário transmitir a "
                 "declaração via Internet."})
{
}

TfrImpressaoRecibo::TfrImpressaoRecibo(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada, const Textos& textos)
    : QDialog(dono), fachada_(std::move(fachada)), nenhum_(textos.nenhum)
{
    // CustomizeWindowHint with only WindowTitleHint shows a title bar without the system buttons,
    // so the dialog is left through Sair.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setProperty("contextoAjuda", kAjuda);
    Montar(textos);
}

TfrImpressaoRecibo::~TfrImpressaoRecibo() = default;

void TfrImpressaoRecibo::Montar(const Textos& textos)
{
    setWindowTitle(textos.titulo);
    auto* instrucao = new QLabel(textos.instrucao, this);
    instrucao->setWordWrap(true);

    // The program's place lists its recorded-declarations folder.
    QHBoxLayout* lugares = TLugares::Botoes(this, GeradorTXT::PastaGravadas(), [this](const std::string& pasta) { Listar(pasta); });

    lista_ = new QListWidget(this);
    // Several rows can be selected, and Imprimir prints each of them in one pass.
    lista_->setSelectionMode(QAbstractItemView::MultiSelection);
    // A fixed-width font keeps the CPF, kind and name columns of every row aligned.
    lista_->setFont(QFont(QStringLiteral("Liberation Mono")));
    connect(lista_, &QListWidget::itemSelectionChanged, this, [this] { SelecaoAlterada(); });
    legenda_ = new QLabel(QStringLiteral("O - Original     R - Retificadora"), this);
    legenda_->hide();
    labelCpf_ = new QLabel(this);
    labelNome_ = new QLabel(this);
    labelRetifica_ = new QLabel(this);
    auto* painel = new QVBoxLayout;
    for (QLabel* rotulo : {labelCpf_, labelNome_, labelRetifica_}) painel->addWidget(rotulo);

    btImprimir_ = new QPushButton(QStringLiteral("&Imprimir"), this);
    btImprimir_->setDefault(true);
    btImprimir_->setEnabled(false);
    auto* btSair = new QPushButton(QStringLiteral("&Sair"), this);
    auto* btAjuda = new QPushButton(QStringLiteral("&Ajuda"), this);
    auto* dificuldade = new QPushButton(QStringLiteral("Caso haja dificuldade na impressão, clique aqui."), this);
    connect(btImprimir_, &QPushButton::clicked, this, [this] { Imprimir(); });
    connect(btSair, &QPushButton::clicked, this, &QDialog::reject);
    connect(btAjuda, &QPushButton::clicked, this, [] { TAjuda::Exibir(kAjuda); });
    connect(dificuldade, &QPushButton::clicked, this, [] { TAjuda::Exibir(kAjudaDificuldade); });
    auto* botoes = new QHBoxLayout;
    for (QPushButton* botao : {btImprimir_, btSair, btAjuda}) botoes->addWidget(botao);
    botoes->addStretch();
    botoes->addWidget(dificuldade);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(instrucao);
    layout->addLayout(lugares);
    layout->addWidget(lista_, 1);
    layout->addWidget(legenda_);
    layout->addLayout(painel);
    layout->addLayout(botoes);
    resize(560, 420);
}

void TfrImpressaoRecibo::LimparRotulos()
{
    for (QLabel* rotulo : {labelCpf_, labelNome_, labelRetifica_}) rotulo->clear();
}

bool TfrImpressaoRecibo::Listavel(const ArquivosRecibo::Par& par) const
{
    // The receipt dialog lists every pair that has a receipt file; the fine dialog narrows this
    // further.
    return !par.recibo.caminho.empty();
}

void TfrImpressaoRecibo::Listar(const std::string& pasta)
{
    // The widget and pares_ are cleared together, so row numbers and pair indexes stay equal.
    lista_->clear();
    pares_.clear();
    LimparRotulos();
    btImprimir_->setEnabled(false);
    // A failure while listing is shown and leaves the rows added before it; the legend is shown
    // either way.
    Mostrando([&] {
        CursorEspera espera;
        for (ArquivosRecibo::Par& par : ArquivosRecibo::Listar(*fachada_, pasta)) {
            if (!Listavel(par)) continue;
            lista_->addItem(QString::fromStdString(par.id->GetCPFFormatado() + "   " +
                                                   (par.id->GetRetificadora() == 1 ? "R" : "O") + "   " +
                                                   par.id->GetNome()));
            pares_.push_back(std::move(par));
        }
    });
    legenda_->show();
    if (pares_.empty()) TMsgErro::MostrarAviso(nenhum_);
}

void TfrImpressaoRecibo::SelecaoAlterada()
{
    const QList<QListWidgetItem*> escolhidas = lista_->selectedItems();
    btImprimir_->setEnabled(!escolhidas.isEmpty());
    // With exactly one row selected, its details are shown and checked. With several, the button
    // follows the selection alone.
    if (escolhidas.size() == 1) Preparar(lista_->row(escolhidas.front()));
}

bool TfrImpressaoRecibo::Preparar(int linha)
{
    // Rows outside pares_ are rejected without touching the labels.
    if (linha < 0 || linha >= static_cast<int>(pares_.size())) return false;
    const ArquivosRecibo::Par& par = pares_[linha];
    labelCpf_->setText(QString::fromStdString("CPF: " + par.id->GetCPFFormatado()));
    labelNome_->setText(QString::fromStdString("Nome: " + par.id->GetNome()));
    labelRetifica_->setText(par.id->GetRetificadora() == 1 ? QStringLiteral("Retificadora") : QStringLiteral("Original"));
    // A failed check is shown to the user and disables printing.
    const bool certo = Mostrando([&] { ArquivosRecibo::Verificar(*fachada_, par); });
    btImprimir_->setEnabled(certo);
    if (certo) btImprimir_->setFocus();
    return certo;
}

void TfrImpressaoRecibo::ImprimirPar(const std::string& cpfFormatado, const ArquivosRecibo::Par& par)
{
    TfrImpressaoReciboRB relatorio(fachada_);
    relatorio.SetDestino(destino_);
    relatorio.Imprimir(cpfFormatado, par);
}

void TfrImpressaoRecibo::Imprimir()
{
    // One destination is asked for all selected rows and kept in destino_ for ImprimirPar.
    if (!DestinoImpressao::Preparar(this, destino_)) return;
    {
        // Blocks itemSelectionChanged while rows are deselected, so SelecaoAlterada does not run
        // Preparar again in the middle of the loop.
        const QSignalBlocker bloqueio(lista_);
        for (int linha = 0; linha < lista_->count(); ++linha) {
            QListWidgetItem* item = lista_->item(linha);
            // Each selected row is checked again before printing, and a row that fails stays
            // selected.
            if (!item->isSelected() || !Preparar(linha)) continue;
            const ArquivosRecibo::Par& par = pares_[linha];
            CursorEspera espera;
            // Only printed rows are deselected, so the rows still selected after the loop are the
            // ones that failed.
            if (Mostrando([&] { ImprimirPar(par.id->GetCPFFormatado(), par); })) item->setSelected(false);
        }
    }
    // Signals were blocked during the loop, so the button is set here from what is still selected.
    btImprimir_->setEnabled(!lista_->selectedItems().isEmpty());
}

void TfrImpressaoRecibo::Exibir(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada)
{
    TfrImpressaoRecibo dialogo(dono, std::move(fachada));
    dialogo.exec();
}

// ---- the fine slip

TfrImpressaoDarfMulta::TfrImpressaoDarfMulta(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada)
    : TfrImpressaoRecibo(
          dono, std::move(fachada), {QStringLiteral("Impressão de Darf de Multa por Atraso na Entrega"),
                 QStringLiteral("Selecione a unidade de onde será feita a Impressão. Se disco flexível, coloque o disquete "
                                "com a declaração na respectiva unidade. Selecione a declaração cujo Darf de multa por "
                                "atraso na entrega será impresso. Clique no botão Imprimir."),
                 "Não existe arquivo com darf de multa por atraso na entrega a ser impresso."})
{
}

// Opens each receipt file to look for an NC record. A file that cannot be read is reported, and
// its pair is left out.
bool TfrImpressaoDarfMulta::Listavel(const ArquivosRecibo::Par& par) const
{
    if (par.recibo.caminho.empty()) return false;
    bool multa = false;
    Mostrando([&] { multa = ArquivosRecibo::TemMulta(par.recibo.caminho); });
    return multa;
}

void TfrImpressaoDarfMulta::ImprimirPar(const std::string& cpfFormatado, const ArquivosRecibo::Par& par)
{
    // Uses the base dialog's facade and the destination chosen in Imprimir.
    TfrImpressaoDarfMultaRB relatorio(Fachada());
    relatorio.SetDestino(Destino());
    relatorio.Imprimir(cpfFormatado, par);
}

void TfrImpressaoDarfMulta::Exibir(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada)
{
    TfrImpressaoDarfMulta dialogo(dono, std::move(fachada));
    dialogo.exec();
}
