/*
 * Shows the HTML tutorial in a single always-on-top window, and separately a small box holding a
 * web link. ExibirTutorial creates the tutorial window on first use, or again after the last one
 * was closed, and keeps it in a function-local static QPointer; if a window already exists it only
 * shows and raises it. The window deletes itself on close, which clears that pointer. Links in the
 * tutorial page and the link label in TFmPumito are opened through TAbridorEnderecos, not followed
 * inside the dialog.
 */
#include "shell/TfmTutorial.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMainWindow>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "model/erros/TMsgErro.h"
#include "model/util/TIni.h"
#include "widgets/TAbridorEnderecos.h"
#include "widgets/TDialogos.h"
#include "widgets/TRegraLayout.h"

namespace {

QPointer<TfmTutorial>& Tutorial()
{
    // Created on the first call; the QPointer turns null when the window is deleted, so Atual
    // returns null whenever no tutorial is open.
    static QPointer<TfmTutorial> janela;
    return janela;
}

QMainWindow* JanelaPrincipal()
{
    // Takes the first top-level QMainWindow in Qt's list; returns null when there is none.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* principal = qobject_cast<QMainWindow*>(w))
            return principal;
    return nullptr;
}

} // namespace

TfmTutorial::TfmTutorial(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                          | Qt::WindowCloseButtonHint)
{
    setObjectName("fmTutorial");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Tutorial do KIRU 2005"));
    pagina_ = new QTextBrowser(this);
    // With open links off, a click only emits anchorClicked and the page itself stays where it is.
    pagina_->setOpenLinks(false);
    connect(pagina_, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { TAbridorEnderecos::Abrir(url); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pagina_);
    TIni::Referencia ini;
    // The file name is appended directly, so the path from GetDirAplicacao must end with a
    // separator. When the file is missing, the browser stays empty.
    const QString pagina = QString::fromStdString(ini->GetDirAplicacao()) + QStringLiteral("Tutorial/index.html");
    if (QFileInfo::exists(pagina))
        pagina_->setSource(QUrl::fromLocalFile(pagina));
    const QScreen* tela = QGuiApplication::primaryScreen();
    // Without a primary screen, a 1024 x 768 area is assumed, which gives a height of 485.
    const QSize area = tela ? tela->availableGeometry().size() : QSize(1024, 768);
    resize(360, Altura(area));
}

int TfmTutorial::Altura(const QSize& tela)
{
    // A screen under 800 wide or under 600 tall gets 480 px, and any other gets 485: 1024 x 768
    // gives 485, 640 x 480 gives 480.
    return tela.width() < 800 || tela.height() < 600 ? 480 : 485;
}

TfmTutorial::~TfmTutorial() = default;

TfmTutorial* TfmTutorial::Atual() { return Tutorial(); }

void TfmTutorial::showEvent(QShowEvent* e)
{
    // The base handling runs first; the vertical move then happens on every show and keeps the
    // current x.
    QDialog::showEvent(e);
    if (QMainWindow* principal = JanelaPrincipal()) {
        const int topo = principal->y();
        // The top edge goes a tenth below the main window's top: with the main window at y = 100,
        // the tutorial goes to 110.
        move(x(), topo + topo / 10);
    }
}

void ExibirTutorial()
{
    try {
        // A null pointer means there is no window yet, or the last one was closed and deleted, so
        // a new one is made.
        if (!Tutorial())
            Tutorial() = new TfmTutorial();
        Tutorial()->show();
        Tutorial()->raise();
    } catch (const std::exception&) {
        TMsgErro::MostrarAtencao("Não foi possível exibir o tutorial do KIRU2005.");
    }
}

TFmPumito::TFmPumito(QWidget* parent) : QDialog(parent)
{
    setObjectName("FmPumito");
    TDialogos::Preparar(this, QStringLiteral("KIRU 2005"), 452, 261, 0);
    auto* titulo = new QLabel(QStringLiteral("Pumito"), this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPixelSize(18);
    titulo->setFont(fonte);
    auto* texto = new QLabel(QStringLiteral("A Fiscora, no âmbito do Programa Nacional de "
                                            "Educação Fiscal, desenvolveu uma página na internet "
                                            "especial para crianças e jovens: a página do Pumito. "
                                            "A turma do Pumito quer ensinar, brincando, que ser "
                                            "cidadão é muito mais que pagar impostos: é ter plena "
                                            "consciência de seus direitos e deveres. Para visualizar o "
                                            "Programa de Educação Fiscal Virtual da KLT, acesse:"),
                             this);
    TRegraLayout::Aviso(texto);
    // The label shows the address from Endereco, and the click handler opens exactly the label's
    // text, so the shown and the opened address always match.
    link_ = new QLabel(Endereco(), this);
    link_->setObjectName("LbLink");
    link_->setCursor(Qt::PointingHandCursor);
    QPalette paleta = link_->palette();
    paleta.setColor(QPalette::WindowText, Qt::blue);
    link_->setPalette(paleta);
    QFont sublinhada = link_->font();
    sublinhada.setUnderline(true);
    link_->setFont(sublinhada);
    link_->installEventFilter(this);
    QPushButton* fechar = TDialogos::Botao(this, QStringLiteral("&Fechar"), QStringLiteral("btFechar"));
    fechar->setDefault(true);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(texto);
    layout->addWidget(link_);
    layout->addWidget(fechar, 0, Qt::AlignRight);
}

QString TFmPumito::Endereco() { return QStringLiteral("http://www.klt.gov.br/pumito"); }

bool TFmPumito::eventFilter(QObject* objeto, QEvent* evento)
{
    // A mouse release on the label opens the address, and returning true consumes the event.
    if (objeto == link_ && evento->type() == QEvent::MouseButtonRelease) {
        TAbridorEnderecos::Abrir(QUrl(link_->text()));
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TFmPumito::Exibir(QWidget* dono)
{
    // Modal: the box lives on the stack and is destroyed when exec returns.
    TFmPumito caixa(dono);
    caixa.exec();
}
