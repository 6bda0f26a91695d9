/*
 * Lets the user pick the Brazilian diplomatic representation nearest to a residence abroad. A
 * modal dialog shows fixed instructions above a table of representations filled through the
 * facade, and returns the text in the first column of the current row. Rejection is overridden to
 * do nothing and the title bar has no close button, so the Ok button is the way out.
 */
#include "forms/identificacao/TfrEnderecoExterior.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "forms/comum/TFonteTabelasFachada.h"
#include "widgets/TTextoQt.h"
#include "widgets/TGUITools.h"
#include "widgets/TSelecaoTeclado.h"

namespace {

const char* const kInstrucoes[] = {
    "O preenchimento dos campos de endereço de residente no exterior é diferente do",
    "preenchimento para residente no país. Se residente no exterior, siga os seguintes passos:",
    "",
    "1) Selecione, na tabela, a cidade e o país com representação diplomática mais próxima",
    "    de sua residência;",
    "2) Clique no botão [OK];",
    "3) O programa transportará para o campo \"Cód. EX\" o código correspondente à linha",
    "    selecionada;",
    "4) Preencha os demais campos do endereço com o local da residência, inclusive",
    "    selecionando o país por meio do list-box.",
};

} // namespace

TfrEnderecoExterior::TfrEnderecoExterior(IFachadaKIRU& fachada, QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), ListView1_(new QTreeWidget(this))
{
    setWindowTitle("Endereço no Exterior");
    // CustomizeWindowHint with only WindowTitleHint leaves the title bar without a close button,
    // in step with the empty reject override.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* memo = new QPlainTextEdit(this);
    memo->setReadOnly(true);
    QStringList linhas;
    for (const char* linha : kInstrucoes) linhas << linha;
    memo->setPlainText(linhas.join('\n'));
    ListView1_->setObjectName("ListView1");
    ListView1_->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1_->setAlternatingRowColors(false);
    ListView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    TSelecaoTeclado::Instalar(ListView1_);
    auto* ok = new QPushButton("&Ok", this);
    ok->setObjectName("btOk");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(memo);
    layout->addWidget(ListView1_, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
    resize(600, 480);
    TFonteTabelasFachada fonte(fachada);
    // The four numbers are starting column widths; the loop below then widens every column to its
    // content.
    TGUITools::CarregarRepresentacoes(*ListView1_, {70, 120, 190, 170}, fonte);
    // No city, country or office is cut.
    for (int coluna = 0; coluna < ListView1_->columnCount(); ++coluna)
        ListView1_->resizeColumnToContents(coluna);
}

std::string TfrEnderecoExterior::Escolhido() const
{
    // With no current row, for example when the table is empty, an empty string is returned;
    // otherwise it is the text of column 0.
    const QTreeWidgetItem* item = ListView1_->currentItem();
    return item ? S(item->text(0)) : std::string();
}

void TfrEnderecoExterior::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // Focus goes to the list each time the dialog is shown, so keyboard selection acts on the
    // table at once.
    ListView1_->setFocus();
}

std::string SelecionarRepresentacao(IFachadaKIRU& fachada)
{
    TfrEnderecoExterior dialogo(fachada);
    // An empty table returns at once, without showing a dialog that could only be left through Ok
    // with nothing to choose.
    if (dialogo.Lista()->topLevelItemCount() == 0)
        return {};
    dialogo.exec();
    return dialogo.Escolhido();
}
