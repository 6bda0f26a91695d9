#include "widgets/TAjuda.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QHBoxLayout>
#include <QPushButton>
#include <QPointer>
#include <QTextBrowser>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>

#include <vector>

#include "model/util/TIni.h"
#include "widgets/TAbridorEnderecos.h"
#include "widgets/TFiltroAplicacao.h"

namespace {

QPointer<TfmAjuda>& JanelaAjuda()
{
    static QPointer<TfmAjuda> janela;
    return janela;
}

QString PastaAjuda()
{
    TIni::Referencia ini;
    return QString::fromStdString(ini->GetDirAplicacao()) + QStringLiteral("Ajuda/");
}

// The context of what raised a window, noted on it when it is shown.
constexpr const char* kOrigem = "contextoAjudaOrigem";

// The command running, and the window it runs over (TAjuda::Comando).
struct ComandoAtual {
    QPointer<QWidget> janela;
    int contexto = 0;
};

ComandoAtual& ComandoEmCurso()
{
    static ComandoAtual comando;
    return comando;
}

// The context a window raised from `origem` notes: the running command's over its window, else
// the origin's own.
int ContextoDaOrigem(const QWidget* origem)
{
    const ComandoAtual& comando = ComandoEmCurso();
    if (comando.contexto != 0 && comando.janela && origem->window() == comando.janela)
        return comando.contexto;
    return TAjuda::ObterContextoAjuda(origem);
}

// Notes on each window shown the context of what raised it. A field's exit check runs while
// the focus leaves it (the focus already on the next control), so the control being left comes
// first until the turn of the event loop ends or another control takes the focus.
class TFiltroOrigem : public TFiltroAplicacao {
public:
    using TFiltroAplicacao::TFiltroAplicacao;

protected:
    void Observar(QWidget* widget, QEvent* evento) override
    {
        switch (evento->type()) {
        case QEvent::FocusOut: {
            const Qt::FocusReason razao = static_cast<QFocusEvent*>(evento)->reason();
            if (razao != Qt::ActiveWindowFocusReason && razao != Qt::PopupFocusReason) {
                saindo_ = widget;
                QTimer::singleShot(0, this, [this] { saindo_ = nullptr; });
            }
            break;
        }
        case QEvent::FocusIn:
            saindo_ = nullptr;
            break;
        case QEvent::WindowActivate:
            if (widget->isWindow() && !qobject_cast<TfmAjuda*>(widget)) {
                std::erase_if(ativadas_, [widget](const QPointer<QWidget>& w) { return !w || w == widget; });
                ativadas_.emplace_back(widget);
            }
            break;
        case QEvent::Show:
            if (widget->isWindow())
                Anotar(widget);
            break;
        default:
            break;
        }
    }

private:
    void Anotar(QWidget* janela)
    {
        const Qt::WindowType tipo = janela->windowType();
        if ((tipo != Qt::Window && tipo != Qt::Dialog) || qobject_cast<TfmAjuda*>(janela))
            return;
        // A box that just closed leaves neither focus nor active window: then the modal window
        // that runs below the new one, else the last window active that is still shown.
        QWidget* ultima = nullptr;
        for (const QPointer<QWidget>& w : ativadas_)
            if (w && w != janela && w->isVisible())
                ultima = w;
        int contexto = 0;
        for (QWidget* origem : {saindo_.data(), QApplication::focusWidget(), QApplication::activeWindow(),
                                QApplication::activeModalWidget(), ultima}) {
            if (origem && origem->window() != janela && origem->window()->isVisible()) {
                contexto = ContextoDaOrigem(origem);
                break;
            }
        }
        janela->setProperty(kOrigem, contexto == TAjuda::Conteudo ? 0 : contexto);
    }

    QPointer<QWidget> saindo_;
    std::vector<QPointer<QWidget>> ativadas_; // windows in the order they were last activated
};

// Enter on the text follows the link under the keyboard's cursor and goes no further: it does not
// reach the window's buttons.
class TNavegadorAjuda : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

protected:
    void keyPressEvent(QKeyEvent* evento) override
    {
        QTextBrowser::keyPressEvent(evento);
        if (evento->key() == Qt::Key_Return || evento->key() == Qt::Key_Enter)
            evento->accept();
    }
};

} // namespace

void TAjuda::DefinirContexto(QWidget* widget, int contexto)
{
    widget->setProperty("contextoAjuda", contexto);
}

int TAjuda::ObterContextoAjuda(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        int contexto = w->property("contextoAjuda").toInt();
        if (contexto == 0 && w->isWindow())
            contexto = w->property(kOrigem).toInt();
        if (contexto != 0)
            return contexto;
    }
    return Conteudo;
}

int TAjuda::ContextoDaTecla(QObject* alvo)
{
    if (auto* menu = qobject_cast<QMenu*>(alvo); menu && menu->activeAction()) {
        const int contexto = menu->activeAction()->property("contextoAjuda").toInt();
        if (contexto != 0)
            return contexto;
    }
    QWidget* foco = QApplication::focusWidget();
    return ObterContextoAjuda(foco ? foco : qobject_cast<QWidget*>(alvo));
}

QString TAjuda::ArquivoTopico(int contexto)
{
    const QString proprio = PastaAjuda() + QString::number(contexto) + QStringLiteral(".html");
    if (QFileInfo::exists(proprio))
        return proprio;
    return PastaAjuda() + QString::number(Conteudo) + QStringLiteral(".html");
}

void TAjuda::Exibir(int contexto)
{
    // A running modal dialog blocks every window but its own: the help shown while one runs
    // is a window of that dialog, so that it takes clicks and keys.
    QWidget* dono = QApplication::activeModalWidget();
    if (!JanelaAjuda())
        JanelaAjuda() = new TfmAjuda(dono);
    TfmAjuda* janela = JanelaAjuda();
    if (janela->parentWidget() != dono)
        janela->setParent(dono, janela->windowFlags());
    janela->MostrarTopico(contexto);
    janela->show();
    janela->raise();
    janela->activateWindow();
}

TfmAjuda* TAjuda::Janela() { return JanelaAjuda(); }

TAjuda::Comando::Comando(QWidget* janela, int contexto)
    : janelaAnterior_(ComandoEmCurso().janela), contextoAnterior_(ComandoEmCurso().contexto)
{
    ComandoEmCurso() = {janela, contexto};
}

TAjuda::Comando::~Comando() { ComandoEmCurso() = {janelaAnterior_, contextoAnterior_}; }

void TAjuda::Instalar() { TFiltroAplicacao::Instalar<TFiltroOrigem>(); }

TfmAjuda::TfmAjuda(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ajuda do KIRU 2005"));
    resize(560, 480);
    navegador_ = new TNavegadorAjuda(this);
    navegador_->setObjectName("navegador");
    navegador_->setOpenLinks(false);
    voltar_ = new QPushButton(QStringLiteral("< &Voltar"), this);
    voltar_->setObjectName("btVoltar");
    avancar_ = new QPushButton(QStringLiteral("&Avançar >"), this);
    avancar_->setObjectName("btAvancar");
    auto* conteudo = new QPushButton(QStringLiteral("&Conteúdo"), this);
    conteudo->setObjectName("btConteudo");
    voltar_->setEnabled(false);
    avancar_->setEnabled(false);
    auto* botoes = new QHBoxLayout();
    botoes->addWidget(voltar_);
    botoes->addWidget(avancar_);
    botoes->addWidget(conteudo);
    botoes->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(botoes);
    layout->addWidget(navegador_);
    connect(voltar_, &QPushButton::clicked, navegador_, &QTextBrowser::backward);
    connect(avancar_, &QPushButton::clicked, navegador_, &QTextBrowser::forward);
    connect(conteudo, &QPushButton::clicked, this, [this] { MostrarTopico(TAjuda::Conteudo); });
    connect(navegador_, &QTextBrowser::backwardAvailable, voltar_, &QPushButton::setEnabled);
    connect(navegador_, &QTextBrowser::forwardAvailable, avancar_, &QPushButton::setEnabled);
    connect(navegador_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
        contexto_ = QFileInfo(url.toLocalFile()).completeBaseName().toInt();
    });
    // Links between topics (and to a place in one) stay here; any other address goes to the
    // desktop's browser.
    connect(navegador_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (!url.isRelative() && !url.isLocalFile()) {
            TAbridorEnderecos::Abrir(url);
            return;
        }
        const QUrl destino = navegador_->source().resolved(url);
        if (QFileInfo::exists(destino.toLocalFile()))
            navegador_->setSource(destino);
        else
            MostrarTopico(QFileInfo(destino.toLocalFile()).completeBaseName().toInt());
    });
}

void TfmAjuda::MostrarTopico(int contexto)
{
    const QString arquivo = TAjuda::ArquivoTopico(contexto);
    if (QFileInfo::exists(arquivo)) {
        navegador_->setSource(QUrl::fromLocalFile(arquivo));
    } else {
        contexto_ = TAjuda::Conteudo;
        navegador_->setHtml(QStringLiteral("<p>Os tópicos de ajuda não foram encontrados na pasta do programa.</p>"));
    }
}
