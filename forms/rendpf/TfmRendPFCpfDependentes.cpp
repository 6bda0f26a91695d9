/*
 * A modal dialog that edits a list of dependant CPFs: a masked box, a one-column table and Add,
 * Remove, Ok and Cancel buttons. The table always keeps at least one row, and an empty last row is
 * filled before a new row is added. A typed CPF is validated, punctuated and listed unless the
 * same text is already there. Ok first runs the same add step, then collects the digits of every
 * non-blank row into resultado_; Cancel leaves resultado_ as the list passed in.
 * SolicitarCpfDependentes runs the dialog and returns that list.
 */
#include "forms/rendpf/TfmRendPFCpfDependentes.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "widgets/TEditMascara.h"
#include "model/comum/Validador.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/util/TClasseStr.h"
#include "widgets/TAjuda.h"
#include "widgets/TSelecaoTeclado.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TLayoutFluido.h"

namespace {

// Keeps only the digit characters, so mask punctuation and placeholders drop out; a box with
// nothing typed gives an empty string.
QString Digitos(const QString& texto)
{
    QString digitos;
    for (QChar c : texto)
        if (c.isDigit())
            digitos += c;
    return digitos;
}

} // namespace

TfmRendPFCpfDependentes::TfmRendPFCpfDependentes(const std::vector<std::string>& cpfs, QWidget* pai)
    : QDialog(pai), resultado_(cpfs)
{
    setWindowTitle("CPF dos dependentes com rendimentos tributáveis de PF/Exterior");
    setProperty("contextoAjuda", 4009);
    auto* texto = new QLabel("Informe o CPF dos dependentes que tiveram rendimentos tributáveis recebidos de "
                             "Pessoas Físicas ou do Exterior. ",
                             this);
    texto->setWordWrap(true);
    MEcpf = new TEditMascara("!999.999.999-99;1;_", this);
    MEcpf->setObjectName("MEcpf");
    MEcpf->setProperty("contextoAjuda", 4000);
    SGCpf = new QTableWidget(1, 1, this);
    SGCpf->setObjectName("SGCpf");
    SGCpf->setHorizontalHeaderLabels({"CPF do dependente"});
    SGCpf->horizontalHeader()->setStretchLastSection(true);
    SGCpf->verticalHeader()->hide();
    // The table cannot be edited directly; it changes only through the box and the buttons.
    SGCpf->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SGCpf->setSelectionMode(QAbstractItemView::SingleSelection);
    TSelecaoTeclado::Instalar(SGCpf);
    // Starts with one blank item, so ListarCpf can always read the text of the last row.
    SGCpf->setItem(0, 0, new QTableWidgetItem);
    btAdicionar = new QPushButton("A&dicionar", this);
    btExcluir = new QPushButton("E&xcluir", this);
    btOk = new QPushButton("&Ok", this);
    btCancelar = new QPushButton("&Cancelar", this);
    btAjuda = new QPushButton("&Ajuda", this);
    // Remove stays disabled until a row is chosen.
    btExcluir->setEnabled(false);
    btOk->setDefault(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texto);
    auto* meio = new TLinhaFluida;
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(MEcpf);
    esquerda->addWidget(SGCpf);
    meio->addLayout(esquerda);
    auto* botoesLista = new QVBoxLayout;
    botoesLista->addWidget(btAdicionar);
    botoesLista->addWidget(btExcluir);
    botoesLista->addStretch();
    meio->addLayout(botoesLista);
    layout->addLayout(meio);
    auto* botoes = new TLinhaFluida;
    botoes->addStretch();
    botoes->addWidget(btOk);
    botoes->addWidget(btCancelar);
    botoes->addWidget(btAjuda);
    layout->addLayout(botoes);

    // The given CPFs are shown punctuated; Confirmar strips them back to digits.
    for (const std::string& cpf : cpfs) ListarCpf(QString::fromStdString(TClasseStr::PontuarCpfCnpj(cpf)));
    SGCpf->clearSelection();
    // Entering the box disables Remove, through eventFilter.
    MEcpf->installEventFilter(this);

    connect(btAdicionar, &QPushButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { Adicionar(); }); });
    connect(btExcluir, &QPushButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { Excluir(); }); });
    connect(btOk, &QPushButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { Confirmar(); }); });
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(btAjuda, &QPushButton::clicked, this, [] { TAjuda::Exibir(4000); });
    // Choosing a row records its index and enables Remove.
    TSelecaoTeclado::AoEscolher(SGCpf, [this](int linha) {
        linhaSelecionada_ = linha;
        btExcluir->setEnabled(true);
    });
    MEcpf->setFocus(Qt::OtherFocusReason);
}

void TfmRendPFCpfDependentes::ListarCpf(const QString& cpf)
{
    // Fills the last row when it is blank, otherwise appends a row. On a fresh dialog the first
    // CPF goes into row 0 and the second inserts row 1.
    int linha = SGCpf->rowCount() - 1;
    if (!SGCpf->item(linha, 0)->text().trimmed().isEmpty()) {
        SGCpf->insertRow(++linha);
        SGCpf->setItem(linha, 0, new QTableWidgetItem);
    }
    SGCpf->item(linha, 0)->setText(cpf);
}

bool TfmRendPFCpfDependentes::Adicionar()
{
    const QString digitos = Digitos(MEcpf->text());
    // An empty box counts as success and adds nothing, so Ok can close with nothing typed.
    if (digitos.isEmpty())
        return true;
    try {
        Validador::ValidarCPF(digitos.toStdString());
    } catch (const EKiruExcecao&) {
        TMsgErro::MostrarErro("CPF do dependente inválido");
        MEcpf->Recusado();
        MEcpf->setFocus(Qt::OtherFocusReason);
        return false;
    }
    const QString pontuado = QString::fromStdString(TClasseStr::PontuarCpfCnpj(digitos.toStdString()));
    bool listado = false;
    // Duplicates are found by comparing the punctuated text, so the same digits are not listed
    // twice.
    for (int r = 0; r < SGCpf->rowCount(); ++r)
        listado = listado || SGCpf->item(r, 0)->text().trimmed() == pontuado;
    if (!listado)
        ListarCpf(pontuado);
    MEcpf->clear();
    MEcpf->setFocus(Qt::OtherFocusReason);
    SGCpf->clearSelection();
    return true;
}

void TfmRendPFCpfDependentes::Excluir()
{
    // Acts only on a recorded row still in range. The last remaining row is blanked, not removed,
    // so the table keeps at least one row.
    if (linhaSelecionada_ >= 0 && linhaSelecionada_ < SGCpf->rowCount()) {
        if (SGCpf->rowCount() > 1)
            SGCpf->removeRow(linhaSelecionada_);
        else
            SGCpf->item(0, 0)->setText(QString());
        // Reset, so a second click removes nothing until another row is chosen.
        linhaSelecionada_ = -1;
    }
    MEcpf->setFocus(Qt::OtherFocusReason);
}

void TfmRendPFCpfDependentes::Confirmar()
{
    // An invalid CPF left in the box keeps the dialog open and leaves resultado_ unchanged.
    if (!Adicionar())
        return;
    resultado_.clear();
    for (int r = 0; r < SGCpf->rowCount(); ++r) {
        // Only digits are returned, and blank rows are skipped.
        const QString cpf = Digitos(SGCpf->item(r, 0)->text()).trimmed();
        if (!cpf.isEmpty())
            resultado_.push_back(cpf.toStdString());
    }
    accept();
}

bool TfmRendPFCpfDependentes::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == MEcpf && evento->type() == QEvent::FocusIn)
        btExcluir->setEnabled(false);
    // The base filter still runs, so the focus event goes on to the box.
    return QDialog::eventFilter(objeto, evento);
}

std::vector<std::string> SolicitarCpfDependentes(const std::vector<std::string>& cpfs, QWidget* pai)
{
    TfmRendPFCpfDependentes dialogo(cpfs, pai);
    // Runs modally; the result is read whatever way the dialog was closed.
    dialogo.exec();
    return dialogo.Resultado();
}
