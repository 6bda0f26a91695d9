/*
 * A modal dialog that lists stored declaration keys and returns the one the user picks. The
 * constructor puts a list frame inside a panel, adds an OK, Cancel, Help and Print row, and wires
 * the list's signals: a change of selection enables OK, choosing an item accepts the dialog, and
 * OK checks for a selection before it accepts. Executar runs the dialog on the stack and reads the
 * list's selection after exec returns, while the dialog object still exists.
 */
#include "shell/TfmAbrirDeclaracao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "print/listas/TfrImpressaoAbrir.h"
#include "widgets/TDialogos.h"
#include "widgets/TfrListaIdDeclaracoes.h"

TfmAbrirDeclaracao::TfmAbrirDeclaracao(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent) : QDialog(parent)
{
    setObjectName("fmAbrirDeclaracao");
    TDialogos::Preparar(this, QStringLiteral("Abrir declaração"), 624, 360, 11509);
    auto* painel = new QWidget(this);
    painel->setObjectName("PanLista");
    auto* layoutPainel = new QVBoxLayout(painel);
    layoutPainel->setContentsMargins(0, 0, 0, 0);
    // Made without a parent; adding it to the panel's layout makes the panel its parent, so it is
    // deleted with the dialog.
    lista_ = new TfrListaIdDeclaracoes();
    layoutPainel->addWidget(lista_);

    btOK_ = TDialogos::Botao(this, QStringLiteral("&OK"), QStringLiteral("btOK"));
    btOK_->setDefault(true);
    // OK stays disabled until the list reports a selection, through the SelecaoAlterada connection
    // below.
    btOK_->setEnabled(false);
    QPushButton* cancelar = TDialogos::Botao(this, QStringLiteral("&Cancelar"), QStringLiteral("btCancelar"));
    QPushButton* imprimir = TDialogos::Botao(this, QStringLiteral("&Imprimir"), QStringLiteral("btImprimir"));
    QHBoxLayout* botoes = TDialogos::Linha({btOK_, cancelar, TDialogos::BotaoAjuda(this), imprimir});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Selecione a declaração que deseja abrir:"), this));
    layout->addWidget(painel, 1);
    layout->addLayout(botoes);

    // Single selection, so the front() taken in Executar is the only key chosen.
    lista_->SetMultiSelect(false);
    connect(lista_, &TfrListaIdDeclaracoes::ItemEscolhido, this, [this] {
        // Choosing an item while nothing is selected leaves the dialog open instead of accepting
        // with no key.
        if (!lista_->Selecionadas().empty())
            accept();
    });
    connect(lista_, &TfrListaIdDeclaracoes::SelecaoAlterada, this,
            [this] { btOK_->setEnabled(!lista_->Selecionadas().empty()); });
    // OK goes through OK(), which checks the selection again instead of accepting at once.
    TDialogos::AoClicar(btOK_, [this] { OK(); });
    // Prints the list as shown, in its current order.
    TDialogos::AoClicar(imprimir, [this] {
        std::vector<IdDeclaracaoPtr> linhas;
        for (int i = 0; i < lista_->ListView()->topLevelItemCount(); ++i)
            linhas.push_back(TfrListaIdDeclaracoes::Chave(lista_->ListView()->topLevelItem(i)));
        TfrImpressaoAbrir::Executar(this, linhas);
    });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
    // The list gets a function, not the keys; the lambda holds its own copy of the facade pointer,
    // so the facade stays reachable for as long as that function is kept.
    lista_->Ativar(painel, [fachada] { return fachada->RecuperarIdDeclaracoes(); });
}

TfmAbrirDeclaracao::~TfmAbrirDeclaracao() = default;

void TfmAbrirDeclaracao::OK()
{
    // This check works alongside the disabled button: with no selection an information box is
    // shown and the dialog stays open.
    if (lista_->Selecionadas().empty()) {
        TMsgErro::ExibirDialogo("Nenhuma Declaração selecionada.", "KIRU 2005", TipoDialogo::Informacao,
                                {BotaoDialogo::Ok}, false, 0);
        return;
    }
    accept();
}

IdDeclaracaoPtr TfmAbrirDeclaracao::Executar(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada)
{
    TfmAbrirDeclaracao dialogo(std::move(fachada), dono);
    if (dialogo.exec() != QDialog::Accepted)
        return nullptr;
    // An accepted dialog with an empty selection also yields null.
    const auto escolhidas = dialogo.lista_->Selecionadas();
    return escolhidas.empty() ? nullptr : escolhidas.front();
}
