/*
 * Builds the borderless, always-on-top opening window: a label that plays entrada.gif when that
 * file exists, two white clickable panels and a close button. Clicks reach the panels through the
 * dialog's own event filter, which closes the dialog and then opens either the tutorial or TAjuda
 * with 17000. The novelties panel starts hidden and only ExibirAnimacaoAbertura fills and shows
 * it, so a window built directly shows the malha fina panel alone.
 */
#include "shell/TfmAvisoTeste.h"

#include <QEvent>
#include <QFileInfo>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QVBoxLayout>

#include "model/util/TIni.h"
#include "widgets/TAjuda.h"
#include "widgets/TDialogos.h"
#include "shell/TfmTutorial.h"

namespace {

QLabel* PainelBranco(QWidget* pai, const QString& nome)
{
    // A QLabel serves as the panel so it can carry text and take clicks through the event filter;
    // autoFillBackground is needed, else the palette's white Window color is not painted.
    auto* painel = new QLabel(pai);
    painel->setObjectName(nome);
    painel->setAutoFillBackground(true);
    QPalette paleta = painel->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    painel->setPalette(paleta);
    painel->setCursor(Qt::PointingHandCursor);
    painel->setAlignment(Qt::AlignCenter);
    painel->setMargin(6);
    return painel;
}

} // namespace

TfmAvisoTeste::TfmAvisoTeste(QWidget* parent) : QDialog(parent, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
    setObjectName("fmAvisoTeste");
    setFixedSize(594, 429);
    setStyleSheet(QStringLiteral("#fmAvisoTeste { border: 2px solid palette(dark); }"));
    auto* layout = new QVBoxLayout(this);

    auto* filme = new QLabel(this);
    filme->setObjectName("Filme");
    filme->setAlignment(Qt::AlignCenter);
    TIni::Referencia ini;
    // The folder is joined straight to the file name, so GetDirAplicacao must return it ending
    // with a separator.
    const QString gif = QString::fromStdString(ini->GetDirAplicacao()) + QStringLiteral("entrada.gif");
    if (QFileInfo::exists(gif)) {
        // The movie is parented to the label, so it is deleted with it.
        auto* movie = new QMovie(gif, QByteArray(), filme);
        filme->setMovie(movie);
        movie->start();
    }
    layout->addWidget(filme, 1);

    novidades_ = PainelBranco(this, QStringLiteral("PanNovidades"));
    malhaFina_ = PainelBranco(this, QStringLiteral("PanMalhaFina"));
    malhaFina_->setText(QStringLiteral("Evite que sua declaração caia na malha fina"));
    novidades_->hide();
    // Both panels send their events to this dialog; eventFilter tells them apart by the object.
    novidades_->installEventFilter(this);
    malhaFina_->installEventFilter(this);
    layout->addWidget(novidades_);
    layout->addWidget(malhaFina_);

    QPushButton* fechar = TDialogos::Botao(this, QStringLiteral("&Fechar animação"), QStringLiteral("btFechar"));
    fechar->setDefault(true);
    connect(fechar, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(fechar, 0, Qt::AlignRight);
}

bool TfmAvisoTeste::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::MouseButtonRelease) {
        if (objeto == novidades_) {
            // The window is hidden first, so the tutorial does not open beneath an always-on-top
            // frame.
            accept();
            ExibirTutorial();
            // Returning true keeps the release from reaching the label itself.
            return true;
        }
        if (objeto == malhaFina_) {
            accept();
            TAjuda::Exibir(17000);
            return true;
        }
    }
    // Every other event and object goes on as usual.
    return QDialog::eventFilter(objeto, evento);
}

void TfmAvisoTeste::ExibirAnimacaoAbertura()
{
    // Any exception from building or running the window is caught here.
    try {
        TfmAvisoTeste janela;
        janela.novidades_->setText(QStringLiteral("Principais novidades do KIRU2005"));
        janela.novidades_->show();
        janela.exec();
    } catch (...) {
        // The program goes on without its opening window.
    }
}
