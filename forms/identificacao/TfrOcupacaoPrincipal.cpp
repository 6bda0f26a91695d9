/*
 * Builds a modal tree of main occupations from the facade's two-level table. Each group is a
 * top-level row and each child of a composite group is a row beneath it, both labelled code,
 * space, description. Only child rows are mapped to codes, so a click on one records its code and
 * accepts, while a click on a group is ignored.
 */
#include "forms/identificacao/TfrOcupacaoPrincipal.h"

#include <QApplication>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "widgets/TTextoQt.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/tabelas/ElementoTabelaComposite.h"
#include "widgets/TDicaTextoCortado.h"
#include "widgets/TTratadorExcecoes.h"

TfrOcupacaoPrincipal::TfrOcupacaoPrincipal(IFachadaKIRU& fachada, QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), tvOcupacaoPrincipal_(new QTreeWidget(this))
{
    setWindowTitle("Ocupação Principal");
    setWindowFlags(Qt::Dialog | Qt::WindowCloseButtonHint);
    tvOcupacaoPrincipal_->setObjectName("tvOcupacaoPrincipal");
    tvOcupacaoPrincipal_->setHeaderHidden(true);
    tvOcupacaoPrincipal_->setIndentation(19);
    TDicaTextoCortado::Instalar(tvOcupacaoPrincipal_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tvOcupacaoPrincipal_);
    resize(560, 420);
    Preencher(fachada);
    connect(tvOcupacaoPrincipal_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { TTratadorExcecoes::Executar([&] { Clicar(item); }); });
}

void TfrOcupacaoPrincipal::Preencher(IFachadaKIRU& fachada)
{
    // This guard keeps a second call from adding the groups twice.
    if (tvOcupacaoPrincipal_->topLevelItemCount() > 0)
        return;
    auto grupos = fachada.RecuperarTabelaOcupacaoPrincipal();
    for (const ElementoTabela* linha : grupos->GetLista()) {
        auto* grupo = new QTreeWidgetItem(tvOcupacaoPrincipal_, {Q(linha->GetCodigo() + " " + linha->GetDescricao())});
        const auto* composto = dynamic_cast<const ElementoTabelaComposite*>(linha);
        // A row that is not composite stays a childless group with no code, so clicking it chooses
        // nothing.
        if (!composto)
            continue;
        for (const ElementoTabela* filho : composto->GetFilhos().GetLista()) {
            auto* item = new QTreeWidgetItem(grupo, {Q(filho->GetCodigo() + " " + filho->GetDescricao())});
            // The map is the only link from an item to its bare code: a child with code 101 and
            // description X shows "101 X", but choosing it makes the result "101".
            codigos_[item] = filho->GetCodigo();
        }
    }
    tvOcupacaoPrincipal_->expandAll();
    // The first group becomes current only when the table returned rows.
    if (tvOcupacaoPrincipal_->topLevelItemCount() > 0)
        tvOcupacaoPrincipal_->setCurrentItem(tvOcupacaoPrincipal_->topLevelItem(0));
}

void TfrOcupacaoPrincipal::Clicar(QTreeWidgetItem* item)
{
    const auto achado = codigos_.find(item);
    if (achado == codigos_.end())
        return;
    resultado_ = achado->second;
    accept();
}

std::string SelecionarOcupacaoPrincipal(IFachadaKIRU& fachada)
{
    TfrOcupacaoPrincipal dialogo(fachada);
    // If the window is closed without a click on an occupation, Resultado keeps its initial "-1".
    dialogo.exec();
    return dialogo.Resultado();
}
