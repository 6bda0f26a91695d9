/*
 * Shows a dialog that lists the stored declarations with multiple selection and deletes the chosen
 * ones through the facade after confirming each one. The list fills on the first show from the
 * facade's RecuperarIdDeclaracoes. Excluir walks the selected rows in list order, asks through
 * TfmConfirmarExcluir, deletes on disk and removes the rows from the view. The delete button is
 * enabled only while the list reports a non-empty selection.
 */
#include "shell/TfrExcluir.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "model/erros/IApresentadorMensagens.h"
#include "model/fachada/IFachadaKIRU.h"
#include "widgets/TDialogos.h"
#include "shell/TfmConfirmarExcluir.h"
#include "widgets/TfrListaIdDeclaracoes.h"

TfrExcluir::TfrExcluir(std::shared_ptr<IFachadaKIRU> fachada, QWidget* parent)
    : QDialog(parent), fachada_(std::move(fachada))
{
    setObjectName("frExcluir");
    TDialogos::Preparar(this, QStringLiteral("Exclusão de declaração"), 634, 271, 15511);
    painel_ = new QWidget(this);
    auto* layoutPainel = new QVBoxLayout(painel_);
    layoutPainel->setContentsMargins(0, 0, 0, 0);
    lista_ = new TfrListaIdDeclaracoes();
    lista_->SetMultiSelect(true);
    layoutPainel->addWidget(lista_);

    btExcluir_ = TDialogos::Botao(this, QStringLiteral("&Excluir"), QStringLiteral("btExcluir"));
    btExcluir_->setDefault(true);
    btExcluir_->setEnabled(false);
    QPushButton* fechar = TDialogos::Botao(this, QStringLiteral("&Fechar"), QStringLiteral("btFechar"));
    QHBoxLayout* botoes = TDialogos::Linha({btExcluir_, fechar, TDialogos::BotaoAjuda(this)});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Selecione os contribuintes cujos dados deseja excluir:"), this));
    layout->addWidget(painel_, 1);
    layout->addLayout(botoes);

    // A click in the list and Ctrl+A both change the selection.
    connect(lista_, &TfrListaIdDeclaracoes::SelecaoAlterada, this,
            [this] { btExcluir_->setEnabled(!lista_->Selecionadas().empty()); });
    TDialogos::AoClicar(btExcluir_, [this] { Excluir(); });
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

TfrExcluir::~TfrExcluir() = default;

void TfrExcluir::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // While the list is still hidden the dialog is showing for the first time, so the list is
    // activated only once. The loader holds its own copy of the facade pointer.
    if (lista_->isHidden()) {
        lista_->Ativar(painel_, [fachada = fachada_] { return fachada->RecuperarIdDeclaracoes(); });
        lista_->ListView()->setFocus();
    }
}

void TfrExcluir::Excluir()
{
    QTreeWidget* vista = lista_->ListView();
    // The selected rows are collected first because rows are deleted inside the loop, and deleting
    // them while indexing would shift later indexes.
    std::vector<QTreeWidgetItem*> linhas;
    for (int i = 0; i < vista->topLevelItemCount(); ++i)
        if (vista->topLevelItem(i)->isSelected())
            linhas.push_back(vista->topLevelItem(i));
    TfmConfirmarExcluir confirmacao(this);
    // Once the answer is mrAll it is kept and no more questions are asked, so every remaining row
    // is deleted.
    int resposta = mrNone;
    try {
        for (QTreeWidgetItem* linha : linhas) {
            const IdDeclaracaoPtr chave = TfrListaIdDeclaracoes::Chave(linha);
            if (resposta != TfmConfirmarExcluir::mrAll)
                resposta = confirmacao.Perguntar(linhas.size() > 1, QString::fromStdString(chave->GetNome()),
                                                 QString::fromStdString(chave->GetCPFFormatado()));
            // Cancel stops at the current row, and rows handled before it stay deleted.
            if (resposta == mrCancel)
                break;
            if (resposta == mrYes || resposta == TfmConfirmarExcluir::mrAll)
                fachada_->ExcluirDeclaracao(chave);
            // Any answer other than No removes the row from the view, but only Yes and All delete
            // the declaration through the facade.
            if (resposta != mrNo)
                delete linha;
            vista->viewport()->update();
        }
    } catch (...) {
        // Part of the list may be gone from the disk: show what the index holds now.
        lista_->Recarregar();
        throw;
    }
    // This also runs after Cancel, so the dialog closes with accept in that case too.
    vista->clearSelection();
    btExcluir_->setEnabled(false);
    accept();
}

void ExibirExclusao(QWidget* dono, std::shared_ptr<IFachadaKIRU> fachada)
{
    TfrExcluir dialogo(std::move(fachada), dono);
    dialogo.exec();
}
