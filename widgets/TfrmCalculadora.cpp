/*
 * Runs a single calculator dialog over one shared TCalculadora that outlives its windows.
 * MostrarCalculadora creates the window on first use, centres it on its screen and brings it
 * forward; the window deletes itself on close and clears the pointer that marks it as current.
 * Buttons and keys go through Executar, which changes the shared state and then calls Atualizar to
 * copy the display, operator and memory marks, and new tape lines, into the widgets. The display's
 * value can be dragged, or carried with the Transportar button, through TTransporteValor, and the
 * StringGrid helpers let a QTableWidget accept it.
 */
#include "widgets/TfrmCalculadora.h"

#include "widgets/TLCD.h"
#include "widgets/TTransporteValor.h"
#include "widgets/TTratadorExcecoes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QScreen>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QPointer<TfrmCalculadora>& JanelaAtual()
{
    // A QPointer becomes null when the window is deleted, so a closed window is never shown again.
    static QPointer<TfrmCalculadora> janela;
    return janela;
}

} // namespace

TCalculadora& TfrmCalculadora::Estado()
{
    // One calculator state for the whole program; values and memory survive closing the window.
    static TCalculadora estado;
    return estado;
}

TfrmCalculadora* TfrmCalculadora::Janela()
{
    return JanelaAtual();
}

TfrmCalculadora* TfrmCalculadora::MostrarCalculadora(QWidget* dono)
{
    if (!JanelaAtual()) {
        // A new window starts with an empty tape, so the display and marks are set from the shared
        // state before it is shown.
        JanelaAtual() = new TfrmCalculadora(dono);
        Estado().MostrarResultado();
        JanelaAtual()->Atualizar();
        if (QScreen* tela = JanelaAtual()->screen()) {
            QRect g(QPoint(), JanelaAtual()->sizeHint());
            // Centres the window on the available area of its screen, only when it is first made.
            g.moveCenter(tela->availableGeometry().center());
            JanelaAtual()->move(g.topLeft());
        }
    }
    TfrmCalculadora* janela = JanelaAtual();
    janela->show();
    janela->raise();
    janela->activateWindow();
    return janela;
}

TfrmCalculadora::TfrmCalculadora(QWidget* dono)
    : QDialog(dono, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                        Qt::WindowStaysOnTopHint)
{
    // The dialog deletes itself when closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Calculadora");
    setFocusPolicy(Qt::StrongFocus);
    setProperty("contextoAjuda", 12500);

    MeFita = new QPlainTextEdit(this);
    MeFita->setObjectName("MeFita");
    MeFita->setReadOnly(true);
    // No child takes focus, so every key reaches the dialog's keyPressEvent.
    MeFita->setFocusPolicy(Qt::NoFocus);
    MeFita->setFont(QFont("Courier New", 9));
    MeFita->setFixedHeight(90);

    PaDisplay = new QFrame(this);
    PaDisplay->setObjectName("PaDisplay");
    PaDisplay->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    PaDisplay->setToolTip("Clique e arraste com mouse o valor do visor para o campo onde se deseja transportar o valor.");
    LlDisplay = new TLCD(PaDisplay);
    LlDisplay->setObjectName("LlDisplay");
    LlDisplay->SetDigitNum(12);
    LlDisplay->SetGapX(1);
    LlDisplay->SetGapY(1);
    LlDisplay->SetSegmentSize(1);
    LlDisplay->SetAnimationDelay(1000);
    const QColor face = palette().color(QPalette::Button);
    LlDisplay->SetOffColor(face);
    LlDisplay->SetColor(face);
    LlDisplay->SetOnColor(Qt::black);
    LlDisplay->setFixedSize(220, 34);
    auto* rotulos = new QHBoxLayout;
    // The operator and memory marks start hidden, and a press on them also starts the value drag.
    const auto novoRotulo = [this, rotulos](const char* nome, const char* texto) {
        auto* r = new QLabel(texto, PaDisplay);
        r->setObjectName(nome);
        r->setVisible(false);
        rotulos->addWidget(r);
        r->installEventFilter(this);
        return r;
    };
    LbMemoria = novoRotulo("LbMemoria", "M");
    rotulos->addStretch();
    LbSom = novoRotulo("LbSom", "+");
    LbSub = novoRotulo("LbSub", "--");
    LbMult = novoRotulo("LbMult", "x");
    LbDiv = novoRotulo("LbDiv", "/");
    auto* painel = new QVBoxLayout(PaDisplay);
    painel->setContentsMargins(4, 4, 4, 2);
    painel->addWidget(LlDisplay);
    painel->addLayout(rotulos);
    PaDisplay->installEventFilter(this);
    LlDisplay->installEventFilter(this);

    auto* teclas = new QGridLayout;
    teclas->setSpacing(3);
    const auto colocar = [teclas](QToolButton* b, int linha, int coluna, int altura = 1) {
        teclas->addWidget(b, linha, coluna, altura, 1);
    };
    colocar(NovoBotao("BtMC", "MC", &TfrmCalculadora::LimpaMemoriaClick), 0, 0);
    colocar(NovoBotao("BtMR", "MR", &TfrmCalculadora::RecuperaMemoriaClick), 0, 1);
    colocar(NovoBotao("BtMSub", "M--", &TfrmCalculadora::OperacaoMemoriaClick), 0, 2);
    colocar(NovoBotao("BtMSom", "M+", &TfrmCalculadora::OperacaoMemoriaClick), 0, 3);
    colocar(NovoBotao("BtAC", "AC", &TfrmCalculadora::LimpaTudoClick), 1, 0);
    colocar(NovoBotao("BtCE", "CE", &TfrmCalculadora::LimpaClick), 1, 1);
    colocar(NovoBotao("BtSinal", "+/--", &TfrmCalculadora::TrocaSinalClick), 1, 2);
    colocar(NovoBotao("BtDiv", "/", &TfrmCalculadora::OperacaoClick), 1, 3);
    // Grid row and column per digit: 7 goes to row 2, column 0, and 0 to row 5, column 0, beside
    // the comma and "=".
    const int linhaDigito[] = {5, 4, 4, 4, 3, 3, 3, 2, 2, 2};
    const int colunaDigito[] = {0, 0, 1, 2, 0, 1, 2, 0, 1, 2};
    for (int d = 0; d <= 9; ++d) {
        QToolButton* b = NovoBotao(QString("Bt%1").arg(d), QString::number(d), &TfrmCalculadora::NumeroClick);
        b->setProperty("tag", d);
        colocar(b, linhaDigito[d], colunaDigito[d]);
    }
    colocar(NovoBotao("BtVirgula", ",", &TfrmCalculadora::VirgulaClick), 5, 1);
    colocar(NovoBotao("BtRes", "=", &TfrmCalculadora::ResultadoClick), 5, 2);
    colocar(NovoBotao("BtMul", "x", &TfrmCalculadora::OperacaoClick), 2, 3);
    colocar(NovoBotao("BtSub", "--", &TfrmCalculadora::OperacaoClick), 3, 3);
    // "+" takes two rows, rows 4 and 5 of the last column.
    colocar(NovoBotao("BtSom", "+", &TfrmCalculadora::OperacaoClick), 4, 3, 2);

    RbFixa2 = new QRadioButton("0,00", this);
    RbFixa4 = new QRadioButton("0,0000", this);
    RbLivre = new QRadioButton("&Livre", this);
    auto* casas = new QHBoxLayout;
    for (QRadioButton* r : {RbFixa2, RbFixa4, RbLivre}) {
        r->setFocusPolicy(Qt::NoFocus);
        connect(r, &QRadioButton::clicked, this, [this] { CasasDecimaisClick(); });
        casas->addWidget(r);
    }
    RbFixa2->setObjectName("RbFixa2");
    RbFixa4->setObjectName("RbFixa4");
    RbLivre->setObjectName("RbLivre");
    // The radio buttons start from the shared state's decimal setting.
    switch (Estado().CasasDecimais()) {
    case TCalculadora::TCasas::Fixa2: RbFixa2->setChecked(true); break;
    case TCalculadora::TCasas::Fixa4: RbFixa4->setChecked(true); break;
    case TCalculadora::TCasas::Livre: RbLivre->setChecked(true); break;
    default: break;
    }

    QToolButton* transportar = NovoBotao("BtTransportar", "&Transportar", &TfrmCalculadora::BtTransportarClick);
    transportar->setToolTip("Após acionar este botão, clique no campo para onde o valor do visor deve ser transportado.");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MeFita);
    layout->addWidget(PaDisplay);
    layout->addLayout(teclas);
    layout->addLayout(casas);
    layout->addWidget(transportar);
    // The dialog keeps the size of its first layout and cannot be resized.
    setFixedSize(sizeHint());
}

QToolButton* TfrmCalculadora::NovoBotao(const QString& nome, const QString& rotulo, void (TfrmCalculadora::*acao)())
{
    auto* b = new QToolButton(this);
    b->setObjectName(nome);
    b->setText(rotulo);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMinimumSize(44, 28);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Each click runs its action through TTratadorExcecoes::Executar.
    connect(b, &QToolButton::clicked, this, [this, acao] { TTratadorExcecoes::Executar([this, acao] { (this->*acao)(); }); });
    return b;
}

QToolButton* TfrmCalculadora::Botao(const QString& nome) const
{
    return findChild<QToolButton*>(nome);
}

bool TfrmCalculadora::RotuloVisivel(const QString& nome) const
{
    const QLabel* r = findChild<QLabel*>(nome);
    // A missing label counts as not visible.
    return r && !r->isHidden();
}

void TfrmCalculadora::Executar(const std::function<void(TCalculadora&)>& acao)
{
    acao(Estado());
    // Every change is followed by Atualizar, so the widgets always match the shared state.
    Atualizar();
}

void TfrmCalculadora::Atualizar()
{
    const TCalculadora& c = Estado();
    // A negative display lights its segments in red.
    LlDisplay->SetOnColor(c.VisorNegativo() ? Qt::red : Qt::black);
    LlDisplay->SetValue(c.Visor());
    LbMemoria->setVisible(c.MemoriaEmUso());
    LbSom->setVisible(c.RotuloOperador() == '+');
    LbSub->setVisible(c.RotuloOperador() == '-');
    LbMult->setVisible(c.RotuloOperador() == 'x');
    LbDiv->setVisible(c.RotuloOperador() == '/');
    // Only the lines that RetirarLinhasFita returns are appended, added after the existing tape.
    for (const std::string& linha : Estado().RetirarLinhasFita())
        MeFita->appendPlainText(QString::fromStdString(linha));
}

void TfrmCalculadora::NumeroClick()
{
    // Digit buttons carry their digit in the "tag" property set by the constructor.
    const int digito = sender()->property("tag").toInt();
    Executar([digito](TCalculadora& c) { c.Digito(digito); });
}

void TfrmCalculadora::VirgulaClick() { Executar([](TCalculadora& c) { c.Virgula(); }); }

void TfrmCalculadora::OperacaoClick()
{
    // The first character of the caption is the operator: "--" gives '-', and "x", "/" and "+"
    // give themselves.
    const char operador = qobject_cast<QToolButton*>(sender())->text().at(0).toLatin1();
    Executar([operador](TCalculadora& c) { c.Operacao(operador); });
}

void TfrmCalculadora::ResultadoClick() { Executar([](TCalculadora& c) { c.Resultado(); }); }
void TfrmCalculadora::LimpaTudoClick() { Executar([](TCalculadora& c) { c.LimpaTudo(); }); }
void TfrmCalculadora::LimpaClick() { Executar([](TCalculadora& c) { c.Limpa(); }); }
void TfrmCalculadora::TrocaSinalClick() { Executar([](TCalculadora& c) { c.TrocaSinal(); }); }
void TfrmCalculadora::LimpaMemoriaClick() { Executar([](TCalculadora& c) { c.LimpaMemoria(); }); }
void TfrmCalculadora::RecuperaMemoriaClick() { Executar([](TCalculadora& c) { c.RecuperaMemoria(); }); }

void TfrmCalculadora::OperacaoMemoriaClick()
{
    // The second character of the caption: "M+" gives '+', "M--" gives '-'.
    const char sinal = qobject_cast<QToolButton*>(sender())->text().at(1).toLatin1();
    Executar([sinal](TCalculadora& c) { c.OperacaoMemoria(sinal); });
}

void TfrmCalculadora::CasasDecimaisClick()
{
    // Fixa4 applies when neither RbFixa2 nor RbLivre is checked.
    TCalculadora::TCasas casas = TCalculadora::TCasas::Fixa4;
    if (RbFixa2->isChecked())
        casas = TCalculadora::TCasas::Fixa2;
    else if (RbLivre->isChecked())
        casas = TCalculadora::TCasas::Livre;
    Executar([casas](TCalculadora& c) { c.SetCasasDecimais(casas); });
}

void TfrmCalculadora::BtTransportarClick()
{
    TTransporteValor::Iniciar(QString::fromStdString(LlDisplay->Value()), TTransporteValor::TModo::AteOProximoClique,
                              PaDisplay);
}

void TfrmCalculadora::keyPressEvent(QKeyEvent* e)
{
    // Backspace and Enter become 8 and 13; printable ASCII keeps its character; anything else
    // stays 0.
    char tecla = 0;
    switch (e->key()) {
    case Qt::Key_Backspace: tecla = 8; break;
    case Qt::Key_Return:
    case Qt::Key_Enter: tecla = 13; break;
    // Escape goes straight to the dialog, which ends in reject and so in close.
    case Qt::Key_Escape: QDialog::keyPressEvent(e); return;
    default:
        // Control characters (Delete brings 0x7f on X11) are no calculator keys.
        if (e->text().size() == 1 && e->text()[0].isPrint() && e->text()[0].unicode() < 128)
            tecla = e->text()[0].toLatin1();
        break;
    }
    bool tratada = false;
    TTratadorExcecoes::Executar([&] {
        // Atualizar runs even when the key was not taken.
        tratada = tecla != 0 && Estado().Tecla(tecla);
        Atualizar();
    });
    // Keys the calculator does not take, and those with no character, go to the dialog's default
    // handling.
    if (!tratada)
        QDialog::keyPressEvent(e);
}

// A press on the display, its panel or its labels starts dragging the display's value.
bool TfrmCalculadora::eventFilter(QObject* objeto, QEvent* evento)
{
    // Only a left-button press is consumed; the drag lasts until the button is released.
    if (evento->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(evento)->button() == Qt::LeftButton) {
        TTransporteValor::Iniciar(QString::fromStdString(LlDisplay->Value()), TTransporteValor::TModo::AteSoltarOBotao,
                                  PaDisplay);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TfrmCalculadora::reject()
{
    // Closing rather than only hiding runs closeEvent, which ends any transport and clears the
    // current window.
    close();
}

// Closing frees the window (WA_DeleteOnClose); the next MostrarCalculadora makes a new one.
void TfrmCalculadora::closeEvent(QCloseEvent* e)
{
    TTransporteValor::Cancelar();
    // The pointer is cleared only when it still points to this window.
    if (JanelaAtual() == this)
        JanelaAtual() = nullptr;
    QDialog::closeEvent(e);
}

bool TfrmCalculadora::StringGridDragOver(QTableWidget* grade, const QPoint& posicao)
{
    const QModelIndex indice = grade->indexAt(posicao);
    if (!indice.isValid())
        return false;
    const QTableWidgetItem* item = grade->item(indice.row(), indice.column());
    // A cell with no item takes the value; a TXStringGrid's fixed cells are not selectable and
    // refuse it.
    return !item || (item->flags() & Qt::ItemIsSelectable);
}

void TfrmCalculadora::StringGridDragDrop(QTableWidget* grade, const QPoint& posicao, const QString& texto)
{
    if (!StringGridDragOver(grade, posicao))
        return;
    const QModelIndex indice = grade->indexAt(posicao);
    // The target cell becomes current before its text is set, creating the item when the cell has
    // none.
    grade->setCurrentCell(indice.row(), indice.column());
    QTableWidgetItem* item = grade->item(indice.row(), indice.column());
    if (!item) {
        item = new QTableWidgetItem;
        grade->setItem(indice.row(), indice.column(), item);
    }
    item->setText(texto);
}
