#include "widgets/TAjuda.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QHBoxLayout>
#include <QPushButton>
#include <QPointer>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QVariant>

#include "model/util/TIni.h"
#include "widgets/TAbridorEnderecos.h"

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

} // namespace

void TAjuda::DefinirContexto(QWidget* widget, int contexto)
{
    widget->setProperty("contextoAjuda", contexto);
}

int TAjuda::ObterContextoAjuda(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const int contexto = w->property("contextoAjuda").toInt();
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

TfmAjuda::TfmAjuda(QWidget* parent) : QDialog(parent)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Ajuda do KIRU 2005"));
    resize(560, 480);
    navegador_ = new QTextBrowser(this);
    navegador_->setObjectName("navegador");
    navegador_->setOpenLinks(false);
    voltar_ = new QPushButton(QStringLiteral("< &Voltar"), this);
    voltar_->setObjectName("btVoltar");
    avancar_ = new QPushButton(QStringLiteral("&Avançar >"), this);
    avancar_->setObjectName("btAvancar");
    auto* conteudo = new QPushButton(QStringLiteral("&Conteúdo"), this);
    conteudo->setObjectName("btConteudo");
    for (QPushButton* b : {voltar_, avancar_, conteudo}) b->setAutoDefault(false);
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
