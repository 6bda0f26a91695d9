/*
 * A dialog that records one declaration to a chosen place. It offers a single-select list of
 * declarations, radio buttons for the places TLocaisGravacao lists, and a link to how-to text. The
 * recording itself is done by GravacaoDeclaracao, which the dialog gives callbacks for quotas,
 * refund data, pending issues, the busy cursor and the transmission windows. A change of selection
 * asks it whether recording is allowed, and its result decides how the dialog closes. Two free
 * helpers show the pending-issues question and the how-to notice as modal boxes.
 */
#include "exchangeui/TfmGravarDeclaracao.h"

#include <QApplication>
#include <QButtonGroup>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "exchange/GeradorTXT.h"
#include "exchange/GravacaoDeclaracao.h"
#include "exchangeui/TfrImpostoPagar.h"
#include "exchangeui/TransmissaoJanelas.h"
#include "widgets/TLugares.h"
#include "exchangeui/TfrImpostoRestituir.h"
#include "forms/pendencias/TfmPendencia.h"
#include "model/fachada/IFachadaKIRU.h"
#include "widgets/TDialogos.h"
#include "widgets/TfrListaIdDeclaracoes.h"
#include "widgets/TTratadorExcecoes.h"

namespace {

// A label that acts on a click, drawn as a link.
class TLabelClicavel : public QLabel {
public:
    TLabelClicavel(const QString& texto, QWidget* pai, std::function<void()> acao) : QLabel(texto, pai), acao_(std::move(acao))
    {
        setCursor(Qt::PointingHandCursor);
        setWordWrap(true);
        setStyleSheet(QStringLiteral("color: blue; text-decoration: underline;"));
    }

protected:
    // Only a left-button release runs the action, through TTratadorExcecoes::Executar like the
    // dialog's other handlers.
    void mouseReleaseEvent(QMouseEvent* evento) override
    {
        if (evento->button() == Qt::LeftButton)
            TTratadorExcecoes::Executar(acao_);
    }

private:
    std::function<void()> acao_;
};

// Places are laid out five to a row; for example the seventh place (index 6) goes to row 6 / 5 =
// 1, column 6 % 5 = 1.
const int ColunasLocais = 5;

} // namespace

TfmGravarDeclaracao::TfmGravarDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, IMostraCampos* mostraCampos,
                                         QWidget* parent)
    : QDialog(parent), fachada_(std::move(fachada))
{
    setObjectName("fmGravarDeclaracao");
    TDialogos::Preparar(this, QStringLiteral("Gravaçao de Declaração"), 640, 480, 15516);

    auto* painel = new QWidget(this);
    painel->setObjectName("Panel1");
    auto* layoutPainel = new QVBoxLayout(painel);
    layoutPainel->setContentsMargins(0, 0, 0, 0);
    lista_ = new TfrListaIdDeclaracoes();
    layoutPainel->addWidget(lista_);

    auto* label1 = new QLabel(QStringLiteral("Selecione a unidade onde será feita a gravação. Se disco flexível, coloque um "
                                             "disquete formatado e vazio na unidade escolhida."),
                              this);
    label1->setWordWrap(true);
    auto* grupo = new QGroupBox(this);
    grupo->setObjectName("rgGravar");
    auto* grade = new QGridLayout(grupo);
    rgGravar = new QButtonGroup(this);
    // The places are kept as a member copy so that the folder picked for the chooser entry can be
    // stored in it; each button id is an index into this vector.
    locais_ = TLocaisGravacao::Listar();
    for (size_t i = 0; i < locais_.size(); ++i) {
        auto* opcao = new QRadioButton(locais_[i].rotulo, grupo);
        rgGravar->addButton(opcao, static_cast<int>(i));
        grade->addWidget(opcao, static_cast<int>(i) / ColunasLocais, static_cast<int>(i) % ColunasLocais);
    }
    // Listar always returns at least the program folder and the chooser entry, so button 0 exists
    // and a place is checked from the start.
    rgGravar->button(0)->setChecked(true);

    lSaiba = new TLabelClicavel(QStringLiteral("Saiba como gravar a declaração KIRU2005 para transmitir com certificação digital."),
                                this, [this] { ExibirSaibaGravacao(this); });
    lSaiba->setObjectName("lSaiba");

    bGravar = TDialogos::Botao(this, QStringLiteral("&Gravar"), QStringLiteral("bGravar"));
    bGravar->setDefault(true);
    bGravar->setEnabled(false);
    bCancelar = TDialogos::Botao(this, QStringLiteral("&Cancelar"), QStringLiteral("bCancelar"));
    QPushButton* ajuda = TDialogos::BotaoAjuda(this);
    ajuda->setObjectName("bAjuda");

    auto* layout = new QVBoxLayout(this);
    auto* titulo = new QLabel(QStringLiteral("Selecione o CPF da declaração a ser gravada:"), this);
    titulo->setObjectName("lTitulo");
    layout->addWidget(titulo);
    layout->addWidget(painel, 1);
    layout->addWidget(label1);
    layout->addWidget(grupo);
    layout->addWidget(lSaiba);
    layout->addLayout(TDialogos::Linha({bGravar, bCancelar, ajuda}));

    // The steps GravacaoDeclaracao calls back during a recording; the lambdas capture this and
    // reach the facade through fachada_, and gravacao_ is a member, so it does not outlive them.
    PassosGravacao passos;
    passos.confirmarQuotas = [this](Declaracao& d) { ConfirmarQuotas(fachada_, d); };
    passos.obterDadosRestituicao = [this](Declaracao& d) { return ObterDadosRestituicao(*fachada_, d); };
    passos.verificarPendencias = [this](const IdDeclaracaoPtr& id) { return VerificarPendencias(fachada_, id); };
    passos.perguntarPendencias = [this] { return PerguntarPendenciasGravacao(this); };
    passos.exibirPendencias = [this, mostraCampos](const IdDeclaracaoPtr& id) { ExibirPendencias(fachada_, id, mostraCampos, false); };
    // After a recording the list is reloaded and the same declaration is selected again by its
    // identifier.
    passos.atualizarItem = [this](const IdDeclaracao& id) { Recarregar(id.IDDeclaracao()); };
    // True shows the wait cursor and false restores it; override cursors stack, so each true needs
    // a matching false.
    passos.ocupado = [](bool ocupado) {
        if (ocupado)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    passos.transmissao = PassosTransmissaoJanela(this, fachada_);
    // The generator is shared with GravacaoDeclaracao, and the steps are moved in only once every
    // one of them is set.
    gravacao_ = std::make_unique<GravacaoDeclaracao>(fachada_, std::make_shared<GeradorTXT>(fachada_), std::move(passos));

    lista_->SetMultiSelect(false);
    // Both handlers run through TTratadorExcecoes::Executar, like the link's action.
    connect(lista_, &TfrListaIdDeclaracoes::SelecaoAlterada, this, [this] { TTratadorExcecoes::Executar([this] { SelecaoAlterada(); }); });
    // idClicked follows clicks only, so the setChecked calls in LocalAlterado do not trigger it
    // again.
    connect(rgGravar, &QButtonGroup::idClicked, this, [this](int indice) { TTratadorExcecoes::Executar([this, indice] { LocalAlterado(indice); }); });
    TDialogos::AoClicar(bGravar, [this] { Gravar(); });
    connect(bCancelar, &QPushButton::clicked, this, &QDialog::reject);
    lista_->Ativar(painel, [fachada = fachada_] { return fachada->RecuperarIdDeclaracoes(); });
}

TfmGravarDeclaracao::~TfmGravarDeclaracao() = default;

// Every close passes through done, so the facade's caches are cleared whatever the result, then
// the base class finishes closing.
void TfmGravarDeclaracao::done(int resultado)
{
    fachada_->LimparCaches(0);
    QDialog::done(resultado);
}

LocalGravacao TfmGravarDeclaracao::LocalEscolhido() const
{
    // checkedId is -1 when no button is checked; it is clamped to the first place.
    const int indice = std::max(0, rgGravar->checkedId());
    return locais_[static_cast<size_t>(indice)].local;
}

void TfmGravarDeclaracao::LocalAlterado(int indice)
{
    // The button id is the place's index in locais_; a place without the chooser flag just becomes
    // the one to return to.
    TLocal& local = locais_[static_cast<size_t>(indice)];
    if (!local.escolher) {
        localAnterior_ = indice;
        return;
    }
    // The folder comes from the shared TLugares chooser; an empty result is treated as cancelled.
    const QString pasta = TLugares::EscolherPasta(this, QStringLiteral("Pasta de gravação"));
    if (pasta.isEmpty()) {
        // On cancel the place checked before is checked again, so the choice does not stay on the
        // chooser entry without a new folder.
        rgGravar->button(localAnterior_)->setChecked(true);
        return;
    }
    local.local.pasta = pasta.toStdString();
    // The label then shows the folder, for example "Outra pasta: /tmp/saida".
    rgGravar->button(indice)->setText(QStringLiteral("Outra pasta: ") + pasta);
    localAnterior_ = indice;
}

void TfmGravarDeclaracao::SelecaoAlterada()
{
    const auto selecionadas = lista_->Selecionadas();
    bGravar->setEnabled(!selecionadas.empty());
    if (selecionadas.empty())
        return;
    // Recording is enabled only when something is selected and GravacaoDeclaracao accepts that
    // declaration for the checked place.
    if (!gravacao_->PodeGravar(selecionadas.front(), LocalEscolhido()))
        bGravar->setEnabled(false);
}

void TfmGravarDeclaracao::Gravar()
{
    const auto selecionadas = lista_->Selecionadas();
    if (selecionadas.empty())
        return;
    // Only two results close the dialog: open pending issues close it as accepted, and Corrigir
    // closes it with Accepted + 1, which is 2, so the caller can tell the two apart; any other
    // result leaves it open.
    switch (gravacao_->Gravar(selecionadas.front(), LocalEscolhido())) {
    case GravacaoDeclaracao::Resultado::PendenciasAbertas:
        accept();
        break;
    case GravacaoDeclaracao::Resultado::Corrigir:
        done(QDialog::Accepted + 1);
        break;
    default:
        break;
    }
}

void TfmGravarDeclaracao::Recarregar(const std::string& identificador)
{
    QTreeWidget* arvore = lista_->ListView();
    // The tree's signals are blocked while it is reloaded and the item selected again; its changes
    // emit nothing until the blocker goes out of scope.
    const QSignalBlocker bloqueio(arvore);
    lista_->Recarregar();
    for (int i = 0; i < arvore->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = arvore->topLevelItem(i);
        // Each item whose identifier matches becomes current and selected.
        if (TfrListaIdDeclaracoes::Chave(item)->IDDeclaracao() == identificador) {
            arvore->setCurrentItem(item);
            item->setSelected(true);
        }
    }
}

// Returns Cancelar unless Gravar or Corrigir is clicked; closing the box with Esc or from the
// title bar also gives Cancelar.
EscolhaPendencias PerguntarPendenciasGravacao(QWidget* dono)
{
    QDialog caixa(dono);
    caixa.setObjectName("TMsgPendencia");
    caixa.setWindowTitle(QStringLiteral("Gravação da Declaração"));
    // The title bar's help button is turned off.
    caixa.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* texto = new QLabel(QStringLiteral("A  declaração possui pendências que não impedem a gravação. \nVocê pode abrir a lista "
                                            "de pendências para verificação, continuar a gravação ou cancelar a operação. O "
                                            "que deseja fazer?"),
                             &caixa);
    texto->setWordWrap(true);
    QPushButton* corrigir = TDialogos::Botao(&caixa, QStringLiteral("C&orrigir"), QStringLiteral("btnSim"));
    QPushButton* cancelar = TDialogos::Botao(&caixa, QStringLiteral("&Cancelar"), QStringLiteral("btnCancelar"));
    QPushButton* gravar = TDialogos::Botao(&caixa, QStringLiteral("&Gravar"), QStringLiteral("BtGerar"));
    // Gravar is the default button, so Enter continues the recording.
    gravar->setDefault(true);
    auto* layout = new QVBoxLayout(&caixa);
    layout->addWidget(texto);
    layout->addLayout(TDialogos::Linha({gravar, corrigir, cancelar}));
    EscolhaPendencias escolha = EscolhaPendencias::Cancelar;
    // The lambdas capture escolha and caixa by reference; this works because exec blocks inside
    // this function until the box closes.
    QObject::connect(gravar, &QPushButton::clicked, &caixa, [&] {
        escolha = EscolhaPendencias::Gravar;
        caixa.accept();
    });
    QObject::connect(corrigir, &QPushButton::clicked, &caixa, [&] {
        escolha = EscolhaPendencias::Corrigir;
        caixa.accept();
    });
    QObject::connect(cancelar, &QPushButton::clicked, &caixa, &QDialog::reject);
    caixa.exec();
    return escolha;
}

// A modal information box with the steps for a digitally signed transmission; it returns when OK
// or the title bar closes it.
void ExibirSaibaGravacao(QWidget* dono)
{
    QDialog caixa(dono);
    caixa.setObjectName("fmSaibaGravaDec");
    caixa.setWindowTitle(QStringLiteral("Informação"));
    caixa.setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    auto* texto = new QLabel(
        QStringLiteral("O programa KIRU2005 permite que a declaração seja transmitida com certificado digital, que a assina "
                       "eletronicamente. Se você não conhece a certificação digital, consulte a página da KLT na internet.\n\n"
                       "Observação: O programa Vextor versão 2005.02 ou superior deve estar instalado e o contribuinte deve ter "
                       "Certificado Digital válido.\n\n"
                       "1) Grave a declaração num disquete, de acordo com as instruções do programa KIRU2005;\n"
                       "2) Após a gravação com sucesso, o programa pergunta se deseja transmitir a declaração. Responda Não.\n"
                       "3) Feche o programa KIRU2005;\n"
                       "4) Chame o programa Vextor por meio da área de trabalho do seu microcomputador ou do botão "
                       "Iniciar>Programas>Programas KLT;\n"
                       "5) Insira o disquete com a declaração gravada na unidade A;\n"
                       "6) Siga as instruções do Vextor."),
        &caixa);
    texto->setWordWrap(true);
    QPushButton* ok = TDialogos::Botao(&caixa, QStringLiteral("&OK"), QStringLiteral("btOK"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &caixa, &QDialog::accept);
    auto* layout = new QVBoxLayout(&caixa);
    layout->addWidget(texto);
    layout->addLayout(TDialogos::Linha({ok}));
    caixa.exec();
}
