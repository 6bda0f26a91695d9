#include "widgets/TAjuda.h"

#include <QFileInfo>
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

QString TAjuda::ArquivoTopico(int contexto)
{
    const QString proprio = PastaAjuda() + QString::number(contexto) + QStringLiteral(".html");
    if (QFileInfo::exists(proprio))
        return proprio;
    return PastaAjuda() + QString::number(Conteudo) + QStringLiteral(".html");
}

void TAjuda::Exibir(int contexto)
{
    if (!JanelaAjuda())
        JanelaAjuda() = new TfmAjuda();
    TfmAjuda* janela = JanelaAjuda();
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
    navegador_->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(navegador_);
    // Links between topics stay here; any other address goes to the desktop's browser.
    connect(navegador_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        if (url.isRelative() || url.isLocalFile()) {
            const int contexto = QFileInfo(url.path()).completeBaseName().toInt();
            if (contexto > 0) {
                MostrarTopico(contexto);
                return;
            }
        }
        TAbridorEnderecos::Abrir(url);
    });
}

void TfmAjuda::MostrarTopico(int contexto)
{
    const QString arquivo = TAjuda::ArquivoTopico(contexto);
    contexto_ = QFileInfo(arquivo).exists() ? QFileInfo(arquivo).completeBaseName().toInt() : TAjuda::Conteudo;
    if (QFileInfo::exists(arquivo))
        navegador_->setSource(QUrl::fromLocalFile(arquivo));
    else
        navegador_->setHtml(QStringLiteral("<p>Os tópicos de ajuda não foram encontrados na pasta do programa.</p>"));
}
