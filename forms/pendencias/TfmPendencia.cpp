/*
 * Builds the pending-items window and keeps one current instance of it for the free functions
 * below. Verificar asks the facade for the declaration and runs the sheets' checks and the record
 * checks into one list. It hands that list to TPanelLink::Preencher, and the panel's counts then
 * fill the two count boxes. A click on a linked line goes from the panel's OnClicarPendencia to
 * ClicarLinha, and on to the IMostraCampos set by ExibirPendencias. The free functions share the
 * guarded pointer atual, so a window freed on close is seen as gone and is made again on the next
 * call.
 */
#include "forms/pendencias/TfmPendencia.h"

#include <utility>

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/TAjuda.h"
#include "widgets/TTextoQt.h"
#include "forms/pendencias/IMostraCampos.h"
#include "forms/pendencias/TLabelLink.h"
#include "forms/pendencias/TPanelLink.h"
#include "exchange/VerificacaoRegistros.h"
#include "model/declaracao/Declaracao.h"
#include "model/declaracao/MemoriaCalculo.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TLog.h"
#include "widgets/TTratadorExcecoes.h"

// Empty until the printing assigns it; Verificar enables the Imprimir button only when it is set.
std::function<void(TPanelLink&, const std::string&)> TfmPendencia::AoImprimir;

namespace {

// Turns null once the window is destroyed, including by WA_DeleteOnClose when the user closes it,
// which is why every free function tests it before use.
QPointer<TfmPendencia> atual;

// A sunken, centred count box that shows "0" until MostrarLista writes the panel's count into it.
QLabel* Contagem(QWidget* pai, const char* nome)
{
    auto* caixa = new QLabel("0", pai);
    caixa->setObjectName(nome);
    caixa->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    caixa->setAlignment(Qt::AlignCenter);
    caixa->setMinimumWidth(40);
    return caixa;
}

} // namespace

// The panel is built inside container_ so that RecolocarLista can put it back there after the main
// window's panel has borrowed it.
TfmPendencia::TfmPendencia(QWidget* parent)
    : QDialog(parent, Qt::Window), container_(new QWidget(this)), panelLink_(new TPanelLink(container_))
{
    // Closing frees the window and atual turns null, so the next ExibirPendencias or
    // VerificarPendencias makes a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("Verificação de Pendências");
    setProperty("contextoAjuda", 16100);
    // Non-modal, so the user can go on editing the declaration while the list stays open.
    setModal(false);
    resize(625, 474);

    // container_ paints a white background behind the list.
    QPalette paleta = container_->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    container_->setPalette(paleta);
    container_->setAutoFillBackground(true);
    auto* layoutContainer = new QVBoxLayout(container_);
    layoutContainer->setContentsMargins(0, 0, 0, 0);
    layoutContainer->addWidget(panelLink_);
    // The panel forwards its clicks here, whichever widget holds the panel at the time.
    panelLink_->OnClicarPendencia = [this](TLabelLink* linha) { ClicarLinha(linha); };

    painelNotificacao_ = new QWidget(this);
    painelNotificacao_->setFixedHeight(48);
    notificacao_ = new QLabel(painelNotificacao_);
    notificacao_->setWordWrap(true);
    (new QVBoxLayout(painelNotificacao_))->addWidget(notificacao_);

    auto* explicacao = new QWidget(this);
    explicacao->setFixedHeight(88);
    auto* grade = new QGridLayout(explicacao);
    auto* texto = new QLabel("       Os ERROS impedem a gravação da declaração para entrega à KLT, enquanto os AVISOS "
                             "são apenas alertas de pendências que não impedem a gravação da mesma.",
                             explicacao);
    texto->setWordWrap(true);
    erros_ = Contagem(explicacao, "Erros");
    avisos_ = Contagem(explicacao, "Avisos");
    grade->addWidget(texto, 0, 0, 1, 4);
    grade->addWidget(new QLabel("Erros:", explicacao), 1, 0);
    grade->addWidget(erros_, 1, 1);
    grade->addWidget(new QLabel("Avisos:", explicacao), 1, 2);
    grade->addWidget(avisos_, 1, 3);

    auto* botoes = new QWidget(this);
    botoes->setFixedHeight(47);
    auto* ok = new QPushButton("&OK", botoes);
    imprimir_ = new QPushButton("&Imprimir", botoes);
    auto* ajuda = new QPushButton("Aj&uda", botoes);
    auto* layoutBotoes = new QHBoxLayout(botoes);
    layoutBotoes->addStretch();
    layoutBotoes->addWidget(ok);
    layoutBotoes->addWidget(imprimir_);
    layoutBotoes->addWidget(ajuda);
    ok->setObjectName("btOK");
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(ajuda, &QPushButton::clicked, this, [] { TAjuda::Exibir(16100); });
    connect(imprimir_, &QPushButton::clicked, this, [this] {
        // Exceptions from the printing go to the shared handler instead of escaping the slot.
        // Nothing is printed when AoImprimir is empty or there is no declaration key.
        TTratadorExcecoes::Executar([this] {
            if (AoImprimir && id_)
                AoImprimir(*panelLink_, id_->GetCPFFormatado());
        });
    });

    auto* layout = new QVBoxLayout(this);
    // Stretch 1 gives the list all the height left over by the three fixed-height strips below it.
    layout->addWidget(container_, 1);
    layout->addWidget(painelNotificacao_);
    layout->addWidget(explicacao);
    layout->addWidget(botoes);
}

TfmPendencia::~TfmPendencia()
{
    // The panel may be parented to the main window's panel, where it would not be freed with this
    // window's children. The QPointer is null if the panel was already destroyed elsewhere, and
    // deleting null does nothing.
    delete panelLink_;
}

TPanelLink* TfmPendencia::PanelLink() const
{
    return panelLink_;
}

// OK, Esc and the title bar all end here: the keyboard goes back to the window the items were
// listed for, on the field jumped to.
void TfmPendencia::done(int resultado)
{
    // The main window is activated after the base class closes this one, so the keyboard lands
    // there. dynamic_cast finds the widget behind the interface and skips the step when mostra_ is
    // null or is not a widget.
    QDialog::done(resultado);
    if (auto* principal = dynamic_cast<QWidget*>(mostra_))
        principal->activateWindow();
}

void TfmPendencia::TrazerParaFrente()
{
    show();
    raise();
    activateWindow();
    // Remembers whether a modal dialog was active at the time of showing, so that event can bring
    // this window forward once that dialog closes and unblocks it.
    aFrenteAoDesbloquear_ = QApplication::activeModalWidget() != nullptr;
}

bool TfmPendencia::event(QEvent* evento)
{
    // std::exchange clears the flag as it reads it, so only the first unblock after
    // TrazerParaFrente raises the window.
    if (evento->type() == QEvent::WindowUnblocked && std::exchange(aFrenteAoDesbloquear_, false)) {
        raise();
        activateWindow();
    }
    return QDialog::event(evento);
}

int TfmPendencia::Verificar()
{
    // Counts and note are reset before the checks, so a check that throws leaves zeros rather than
    // the previous declaration's counts.
    erros_->setText("0");
    avisos_->setText("0");
    notificacao_->setText("Aguarde. Verificando pendências...");
    imprimir_->setEnabled(static_cast<bool>(AoImprimir));
    ListaPendencias pendencias;
    {
        // The block ends the MemoriaCalculo right after the record checks, before the list is
        // shown.
        Declaracao& declaracao = *fachada_->RecuperarDeclaracao(id_);
        // One memory for both checks: the records take the totals the sheets' checks worked out.
        MemoriaCalculo memoria(declaracao);
        declaracao.VerificarPendencias(pendencias);
        // The delivery file's records, built as the recording builds them: a field they refuse
        // would stop the recording.
        VerificacaoRegistros::Verificar(*fachada_, declaracao, pendencias);
    }
    if (!pendencias.empty()) {
        panelLink_->setEnabled(true);
        painelNotificacao_->show();
        notificacao_->setText("Para corrigir erro ou aviso, clique na respectiva descrição, que o programa mostrará "
                              "o campo a ser corrigido.");
        MostrarLista(pendencias);
        // For example, 0 errors and 3 warnings give 1, and 2 errors give 2.
        return panelLink_->Erros() < 1 ? 1 : 2;
    }
    // With no items the panel is disabled and holds two lines with no item attached, so
    // ClicarLinha does nothing for them.
    panelLink_->setEnabled(false);
    panelLink_->Limpar();
    panelLink_->AdicionarLinha("                    Não há erro nem aviso para esta declaração,", -1, nullptr);
    panelLink_->AdicionarLinha("            de acordo com as informações fornecidas até o momento.", -1, nullptr);
    painelNotificacao_->hide();
    return 0;
}

void TfmPendencia::MostrarLista(const ListaPendencias& pendencias)
{
    panelLink_->Preencher(pendencias);
    erros_->setText(QString::number(panelLink_->Erros()));
    avisos_->setText(QString::number(panelLink_->Avisos()));
    // Schedules a repaint of the refilled panel.
    panelLink_->update();
}

void TfmPendencia::RecolocarLista()
{
    // Acts only when the panel was lent out. Re-parenting alone would not place it, so it is added
    // back to the container's layout and shown again.
    if (panelLink_->parentWidget() != container_) {
        panelLink_->setParent(container_);
        container_->layout()->addWidget(panelLink_);
        panelLink_->show();
    }
}

void TfmPendencia::ClicarLinha(TLabelLink* linha)
{
    if (linha->GetPendencia() && mostra_ && id_) {
        // Local copies of the item and the key are passed, so MostrarCampo gets valid values even
        // if showing the field refills the list or changes this window's key.
        const Pendencia pendencia = *linha->GetPendencia();
        const IdDeclaracaoPtr id = id_;
        mostra_->MostrarCampo(id, pendencia);
    }
}

int VerificarPendencias(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id)
{
    TLog::Gravar("Verificando pendências de " + id->GetCPF());
    // An existing window is hidden at once and freed later by the event loop. The new window is
    // checked at once, and its result is returned.
    if (atual) {
        atual->hide();
        atual->deleteLater();
    }
    atual = new TfmPendencia();
    atual->SetDeclaracao(std::move(fachada), id);
    return atual->Verificar();
}

TPanelLink* ExibirPendencias(std::shared_ptr<IFachadaKIRU> fachada, const IdDeclaracaoPtr& id, IMostraCampos* mostra,
                             bool painel)
{
    // The window is checked again only when it has no declaration or holds another one, so
    // reopening for the same declaration keeps its list.
    if (!atual)
        atual = new TfmPendencia();
    atual->SetMostraCampos(mostra);
    if (!atual->GetDeclaracao() || !atual->GetDeclaracao()->MesmaDeclaracao(*id)) {
        atual->SetDeclaracao(std::move(fachada), id);
        atual->Verificar();
    }
    // In panel mode the window stays hidden and the caller places the returned list. Otherwise the
    // list is taken back from the panel and the window is shown in front.
    if (painel)
        return atual->PanelLink();
    atual->RecolocarLista();
    atual->TrazerParaFrente();
    return nullptr;
}

void EsquecerPendencias(const IdDeclaracaoPtr& id)
{
    // Does nothing when there is no window, the key is null, or the window holds another
    // declaration.
    if (!atual || !id || !atual->GetDeclaracao() || !atual->GetDeclaracao()->MesmaDeclaracao(*id))
        return;
    atual->hide();
    // Clearing the key makes the next ExibirPendencias check again, even for the same declaration;
    // the window itself stays alive.
    atual->SetMostraCampos(nullptr);
    atual->SetDeclaracao(nullptr, nullptr);
}

void FecharPendencias()
{
    // atual is null when there is no window, and deleting null does nothing; the destructor also
    // frees the list.
    delete atual;
}

TfmPendencia* JanelaPendencias()
{
    return atual;
}
