/*
 * Shows a list of people for an education expense and returns the key of the one picked. The grid
 * starts with one empty row; Acrescentar fills the last row and appends a new one, and Terminar
 * trims the spare row and makes sure a row is selected. SelecionarDependente fills it read-only
 * from the dependants and hides the editing buttons. SelecionarAlimentando keeps the alimentando
 * iterator and enables Adicionar, Editar and Excluir, which change both the grid and the facade.
 * The result is the key in the hidden first column of the current row, falling back to the key
 * passed in.
 */
#include "forms/dependentes/TfmDependentesAlimentandos.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "forms/dependentes/TFmEditarNomeDependenteAlimentando.h"
#include "model/alimentandos/Alimentando.h"
#include "model/alimentandos/IIteratorAlimentandos.h"
#include "model/comum/Ordem.h"
#include "model/comum/PercursoLista.h"
#include "model/dependentes/Dependente.h"
#include "model/dependentes/IIteratorDependentes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TClasseStr.h"
#include "widgets/TSelecaoTeclado.h"
#include "widgets/TTextoQt.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TLayoutFluido.h"

TfmDependentesAlimentandos::TfmDependentesAlimentandos(IFachadaKIRU& fachada, IdDeclaracaoPtr id, QWidget* pai)
    : QDialog(pai), fachada_(fachada), id_(std::move(id))
{
    labelTitulo = new QLabel(this);
    labelTitulo->setWordWrap(true);
    // One row exists from the start so that the first Acrescentar has a row to fill; with nobody
    // listed this empty row stays as the only one.
    gridDependentes = new QTableWidget(1, 2, this);
    gridDependentes->setObjectName("gridDependentes");
    // The hidden column holds the key as text; ChaveSelecionada parses it back.
    gridDependentes->setColumnHidden(0, true);
    gridDependentes->verticalHeader()->hide();
    gridDependentes->verticalHeader()->setDefaultSectionSize(22);
    gridDependentes->setHorizontalHeaderLabels({QString(), "Nome"});
    gridDependentes->horizontalHeader()->setStretchLastSection(true);
    gridDependentes->setSelectionBehavior(QAbstractItemView::SelectRows);
    gridDependentes->setSelectionMode(QAbstractItemView::SingleSelection);
    // Cells are never edited in place; a name changes only through the Editar dialog.
    gridDependentes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TSelecaoTeclado::Instalar(gridDependentes);
    btAdicionar = new QPushButton("A&dicionar", this);
    btExcluir = new QPushButton("E&xcluir", this);
    btEditar = new QPushButton("&Editar", this);
    btOk = new QPushButton("&Ok", this);
    btOk->setDefault(true);
    btCancelar = new QPushButton("&Cancelar", this);
    btAjuda = new QPushButton("&Ajuda", this);
    btAjuda->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(labelTitulo);
    auto* meio = new TLinhaFluida;
    meio->addWidget(gridDependentes, 1);
    auto* lado = new QVBoxLayout;
    lado->addWidget(btAdicionar);
    lado->addWidget(btExcluir);
    lado->addWidget(btEditar);
    lado->addStretch();
    meio->addLayout(lado);
    layout->addLayout(meio);
    auto* baixo = new TLinhaFluida;
    baixo->addStretch();
    baixo->addWidget(btOk);
    baixo->addWidget(btCancelar);
    baixo->addWidget(btAjuda);
    layout->addLayout(baixo);
    resize(520, 340);

    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // Each handler runs inside TTratadorExcecoes::Executar rather than directly in the slot, so an
    // exception from the facade ends there.
    connect(btAdicionar, &QPushButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { Adicionar(); }); });
    connect(btEditar, &QPushButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { Editar(); }); });
    connect(btExcluir, &QPushButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { Excluir(); }); });
    // Picking a row enables Excluir and Editar; in dependant mode they are also hidden, so this
    // shows nothing there.
    TSelecaoTeclado::AoEscolher(gridDependentes, [this](int) {
        btExcluir->setEnabled(true);
        btEditar->setEnabled(true);
    });
}

// Each person fills the last row, which is then followed by a new empty one; the empty row
// left at the end is removed when it is not the only one.
void TfmDependentesAlimentandos::Acrescentar(int32_t chave, const std::string& nome, int32_t escolhida)
{
    // Example: in a fresh dialog rowCount is 1, so the first person goes in row 0 and row 1 is
    // inserted; after two people rows 0 and 1 are filled and row 2 is empty.
    const int linha = gridDependentes->rowCount() - 1;
    gridDependentes->setItem(linha, 0, new QTableWidgetItem(QString::number(chave)));
    gridDependentes->setItem(linha, 1, new QTableWidgetItem(Q(nome)));
    // The row whose key equals the key passed in starts selected.
    if (chave == escolhida)
        gridDependentes->selectRow(linha);
    gridDependentes->insertRow(linha + 1);
}

void TfmDependentesAlimentandos::Terminar()
{
    // Example: with two people the three rows become two; with nobody the single empty row is
    // kept.
    if (gridDependentes->rowCount() > 1)
        gridDependentes->removeRow(gridDependentes->rowCount() - 1);
    // When no key matched, row 0 is selected, and that is the empty row when the list had nobody.
    if (gridDependentes->selectedItems().isEmpty() && gridDependentes->rowCount() > 0)
        gridDependentes->selectRow(0);
}

int32_t TfmDependentesAlimentandos::ChaveSelecionada() const
{
    // currentRow is -1 with no current row, and the empty row has no item in column 0; both give
    // 0.
    const int linha = gridDependentes->currentRow();
    const QTableWidgetItem* item = linha >= 0 ? gridDependentes->item(linha, 0) : nullptr;
    return item ? item->text().toInt() : 0;
}

// Ok, Editar and Excluir always share one state; Adicionar is handled apart.
void TfmDependentesAlimentandos::HabilitarEscolha(bool habilitar)
{
    btOk->setEnabled(habilitar);
    btEditar->setEnabled(habilitar);
    btExcluir->setEnabled(habilitar);
}

int32_t TfmDependentesAlimentandos::SelecionarDependente(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id,
                                                         int32_t chave, QWidget* pai)
{
    TfmDependentesAlimentandos dialogo(fachada, id, pai);
    dialogo.labelTitulo->setText(
        "    Selecione o dependente com o qual teve esta despesa com instrução e clique no botão OK.\n"
        "    A relação abaixo foi extraída da ficha Dependentes. Caso não esteja completa, retorne àquela ficha "
        "para continuar o preenchimento.");
    dialogo.setWindowTitle("Despesas com instrução do dependente");
    // Dependants are shown in the current order and identified by their beneficiary key.
    const auto dependentes = fachada.RecuperarDependentes(id, Ordem::Atual);
    PercorrerLista(*dependentes,
                   [&](Dependente* d) { dialogo.Acrescentar(d->GetChaveBeneficiario(), d->GetNome(), chave); });
    dialogo.Terminar();
    // With no dependants Ok stays off, so only Cancelar closes the dialog.
    dialogo.btOk->setEnabled(dependentes->Quantidade() > 0);
    // Dependants are kept on the Dependentes sheet, so here the editing buttons are both hidden
    // and disabled.
    for (QPushButton* botao : {dialogo.btAdicionar, dialogo.btExcluir, dialogo.btEditar}) {
        botao->hide();
        botao->setEnabled(false);
    }
    if (dialogo.exec() != QDialog::Accepted)
        return chave;
    const int32_t escolhida = dialogo.ChaveSelecionada();
    // Accepting while the empty row is current gives 0, and the key passed in is returned
    // unchanged.
    return escolhida != 0 ? escolhida : chave;
}

int32_t TfmDependentesAlimentandos::SelecionarAlimentando(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id,
                                                          int32_t chave, QWidget* pai)
{
    TfmDependentesAlimentandos dialogo(fachada, id, pai);
    dialogo.labelTitulo->setText(
        "    Caso o alimentando com o qual  efetuou despesas com instrução, em razão de decisão judicial ou acordo "
        "homologado judicialmente, não esteja relacionado abaixo, selecione o botão Adicionar e digite seu nome. \n"
        "    Selecione o alimentando e clique no botão OK.");
    dialogo.setWindowTitle("Despesas com instrução do alimentando");
    // The buttons are disabled while the grid fills and then enabled only if at least one
    // alimentando exists.
    dialogo.HabilitarEscolha(false);
    // The iterator is kept in the dialog because Adicionar takes the next order number from it and
    // Excluir counts it.
    dialogo.alimentandos_ = fachada.RecuperarAlimentandos(id);
    PercorrerLista(*dialogo.alimentandos_, [&](Alimentando* a) { dialogo.Acrescentar(a->GetChave(), a->GetNome(), chave); });
    dialogo.Terminar();
    dialogo.HabilitarEscolha(dialogo.alimentandos_->Quantidade() > 0);
    // Adicionar stays usable even with an empty list, since it is the way to create the first
    // alimentando.
    dialogo.btAdicionar->setEnabled(true);
    const bool aceito = dialogo.exec() == QDialog::Accepted;
    const int32_t escolhida = aceito ? dialogo.ChaveSelecionada() : 0;
    // Additions, renames and deletions made while the dialog was open are not undone by Cancelar.
    fachada.SalvarAlimentandos(id);
    return escolhida != 0 ? escolhida : chave;
}

// The order number advances even when the user cancels; a blank name adds nothing.
void TfmDependentesAlimentandos::Adicionar()
{
    // The key comes from the kept iterator's next order number and is shown in the name dialog's
    // hidden box.
    const int32_t chave = alimentandos_->RecuperarProximoNumeroOrdem();
    std::unique_ptr<Alimentando> alimentando = TFmEditarNomeDependenteAlimentando::CriarAlimentando(chave, this);
    if (!alimentando || TClasseStr::NormalizarEspacos(alimentando->GetNome()).empty())
        return;
    int linha = gridDependentes->rowCount() - 1;
    // The spare empty row is reused when it is last (no key item); otherwise a new row is
    // appended. Example: with nobody listed, row 0 is filled; with two names, row 2 is inserted.
    if (linha < 0 || gridDependentes->item(linha, 0)) {
        ++linha;
        gridDependentes->insertRow(linha);
    }
    gridDependentes->setItem(linha, 0, new QTableWidgetItem(QString::number(chave)));
    // The name is read before the move below, which leaves alimentando empty.
    gridDependentes->setItem(linha, 1, new QTableWidgetItem(Q(alimentando->GetNome())));
    gridDependentes->selectRow(linha);
    // The facade takes ownership of the new alimentando, and then the list is saved at once.
    fachada_.IncluirAlimentando(id_, std::move(alimentando));
    fachada_.SalvarAlimentandos(id_);
    // At least one alimentando now exists, so choosing, editing and deleting are enabled.
    HabilitarEscolha(true);
}

void TfmDependentesAlimentandos::Editar()
{
    const int32_t chave = ChaveSelecionada();
    // Key 0, the empty row, looks up nothing, and the method does nothing.
    Alimentando* alimentando = chave != 0 ? fachada_.RecuperarAlimentandoPorChave(id_, chave) : nullptr;
    if (!alimentando || !TFmEditarNomeDependenteAlimentando::EditarAlimentando(*alimentando, this))
        return;
    // The name is changed in place on the facade's object before the facade is told, and then only
    // the name cell of the current row is refreshed.
    fachada_.AtualizarAlimentando(id_, alimentando);
    gridDependentes->item(gridDependentes->currentRow(), 1)->setText(Q(alimentando->GetNome()));
}

void TfmDependentesAlimentandos::Excluir()
{
    const int32_t chave = ChaveSelecionada();
    Alimentando* alimentando = chave != 0 ? fachada_.RecuperarAlimentandoPorChave(id_, chave) : nullptr;
    if (!alimentando)
        return;
    fachada_.ExcluirAlimentando(id_, alimentando);
    // When the last remaining row is deleted, only its cells are cleared, so the grid keeps one
    // row that then reads as the empty row with key 0.
    if (gridDependentes->rowCount() > 1) {
        gridDependentes->removeRow(gridDependentes->currentRow());
    } else {
        // takeItem gives the item back to the caller, so it is deleted here.
        delete gridDependentes->takeItem(0, 0);
        delete gridDependentes->takeItem(0, 1);
    }
    // The buttons follow the kept iterator's count after the exclusion.
    HabilitarEscolha(alimentandos_->Quantidade() > 0);
}
