/*
 * Asks whether the sheets' opening notices are shown and stores the answer in the
 * MostraTelasMensagens setting through TIni. Every way out of the box (Sim, Não, Esc or the
 * frame's close) goes through Responder. Responder writes the setting, updates the main window's
 * menu check, and closes the box with Accepted for yes and Rejected for no. Exibir shows the box
 * without blocking, and the box frees itself once closed.
 */
#include "shell/TfmMostraQuadroAberturaFicha.h"

#include <QAction>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "model/util/TIni.h"
#include "widgets/TAjuda.h"
#include "widgets/TDialogos.h"

TfmMostraQuadroAberturaFicha::TfmMostraQuadroAberturaFicha(QAction* marca, QWidget* parent)
    : QDialog(parent), marca_(marca)
{
    setObjectName("fmMostraQuadroAberturaFicha");
    TDialogos::Preparar(this, QStringLiteral("Informação"), 552, 182, 11505);
    auto* texto = new QLabel(
        QStringLiteral("Essa opção permite que não sejam mostrados os quadros de abertura das  fichas  de todas  as\n"
                       "declarações   deste   microcomputador.   Só   deve   ser   utilizada   por   quem  conhece   o \n"
                       "preenchimento da declaração e uso do programa. \n"
                       "\n"
                       "A relação dos quadros de abertura pode ser obtida clicando no botão Ajuda.\n"
                       "\n"
                       "Deseja que os quadros de abertura de fichas sejam mostrados ?"),
        this);
    auto* sim = TDialogos::Botao(this, QStringLiteral("&Sim"), QStringLiteral("btSim"));
    auto* nao = TDialogos::Botao(this, QStringLiteral("&Não"), QStringLiteral("btNao"));
    auto* ajuda = TDialogos::Botao(this, QStringLiteral("&Ajuda"), QStringLiteral("btAjuda"));
    sim->setDefault(true);
    // Both answer buttons go through Responder, not through accept or reject, so the setting is
    // written before the box closes.
    connect(sim, &QPushButton::clicked, this, [this] { Responder(true); });
    connect(nao, &QPushButton::clicked, this, [this] { Responder(false); });
    connect(ajuda, &QPushButton::clicked, this, [] { TAjuda::Exibir(266003); });
    QHBoxLayout* botoes = TDialogos::Linha({sim, nao, ajuda});
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    layout->addLayout(botoes);
}

// Because of this override, Esc and the frame's close do not just close the box: they store "don't
// show" exactly as Não does.
void TfmMostraQuadroAberturaFicha::reject() { Responder(false); }

void TfmMostraQuadroAberturaFicha::Responder(bool mostrar)
{
    TIni::Referencia ini;
    ini->SetMostraTelasMensagens(mostrar);
    // The QPointer turns null if the action was destroyed while the box was open, so the check is
    // then skipped.
    if (marca_)
        marca_->setChecked(ini->GetMostraTelasMensagens());
    // When Exibir has set WA_DeleteOnClose, done also deletes the box, as close would.
    QDialog::done(mostrar ? Accepted : Rejected);
}

TfmMostraQuadroAberturaFicha* TfmMostraQuadroAberturaFicha::Exibir(QAction* marca)
{
    auto* caixa = new TfmMostraQuadroAberturaFicha(marca);
    caixa->setAttribute(Qt::WA_DeleteOnClose);
    caixa->show();
    return caixa;
}
