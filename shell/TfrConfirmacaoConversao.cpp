/*
 * Builds a modal dialog that shows the tax to refund and to pay under the simplified and the
 * complete model in a two-by-two grid of right-aligned values, and asks whether to transfer the
 * complete declaration's data to the simplified one. Perguntar creates the dialog on the stack,
 * writes the four formatted values and returns true only when the dialog ends with mrYes. Instalar
 * registers an adapter with Conversao, so that every confirmation the conversion requests goes
 * through Perguntar with the main window as owner.
 */
#include "shell/TfrConfirmacaoConversao.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMainWindow>
#include <QVBoxLayout>

#include "model/erros/IApresentadorMensagens.h"
#include "model/fachada/Conversao.h"
#include "model/util/Formatador.h"
#include "widgets/TDialogos.h"
#include "widgets/TBevelLabel.h"

namespace {

// Each value cell shows "0,00" until Perguntar overwrites it, and its object name lets other code
// find the cell by name.
TBevelLabel* Valor(QWidget* pai, const QString& nome)
{
    auto* valor = new TBevelLabel(pai);
    valor->setObjectName(nome);
    valor->BLabel()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    valor->BLabel()->setText(QStringLiteral("0,00"));
    valor->setMinimumSize(110, 22);
    return valor;
}

QString Texto(double valor) { return QString::fromStdString(Formatador::FormatarValor(valor)); }

// Takes the first top-level widget that is a QMainWindow; when there is none it returns null and
// the dialog opens without an owner.
QWidget* JanelaPrincipal()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<QMainWindow*>(w))
            return w;
    return nullptr;
}

// Adapter handed to Conversao that passes the values on unchanged, in Perguntar's order: pay
// simplified, refund simplified, pay complete, refund complete.
class ConfirmacaoJanela : public IConfirmacaoConversao {
public:
    bool Confirmar(double ps, double rs, double pc, double rc) override
    {
        return TfrConfirmacaoConversao::Perguntar(ps, rs, pc, rc, JanelaPrincipal());
    }
};

} // namespace

TfrConfirmacaoConversao::TfrConfirmacaoConversao(QWidget* parent) : QDialog(parent)
{
    setObjectName("frConfirmacaoConversao");
    TDialogos::Preparar(this, QStringLiteral("Confirmação"), 460, 230, 0);
    auto* titulo = new QLabel(
        QStringLiteral("De acordo com os dados digitados, a tributação simplificada lhe é mais favorável."), this);
    titulo->setObjectName("lTitulo");
    titulo->setWordWrap(true);
    auto* resultado = new QLabel(QStringLiteral("Resultado da Declaração"), this);
    QFont negrito = resultado->font();
    negrito.setBold(true);
    resultado->setFont(negrito);

    bvRestituirSimp = Valor(this, QStringLiteral("bvRestituirSimp"));
    bvPagarSimp = Valor(this, QStringLiteral("bvPagarSimp"));
    bvRestituirCompleta = Valor(this, QStringLiteral("bvRestituirCompleta"));
    bvPagarCompleta = Valor(this, QStringLiteral("bvPagarCompleta"));
    auto* grade = new QGridLayout();
    grade->addWidget(new QLabel(QStringLiteral("Simplificada"), this), 0, 1, Qt::AlignRight);
    grade->addWidget(new QLabel(QStringLiteral("Completa"), this), 0, 2, Qt::AlignRight);
    grade->addWidget(new QLabel(QStringLiteral("Imposto a restituir "), this), 1, 0);
    grade->addWidget(bvRestituirSimp, 1, 1);
    grade->addWidget(bvRestituirCompleta, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Imposto a pagar"), this), 2, 0);
    grade->addWidget(bvPagarSimp, 2, 1);
    grade->addWidget(bvPagarCompleta, 2, 2);

    auto* pergunta = new QLabel(
        QStringLiteral("Deseja que o programa transfira os dados da declaração completa para a declaração simplificada?"),
        this);
    pergunta->setWordWrap(true);
    QPushButton* sim = TDialogos::Botao(this, QStringLiteral("&Sim"), QStringLiteral("bGravar"));
    QPushButton* nao = TDialogos::Botao(this, QStringLiteral("&Não"), QStringLiteral("bCancelar"));
    sim->setDefault(true);
    // The buttons end the dialog with a result code instead of accept or reject, and Perguntar
    // checks only for mrYes.
    connect(sim, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(nao, &QPushButton::clicked, this, [this] { done(mrNo); });
    QHBoxLayout* botoes = TDialogos::Linha({sim, nao});

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(resultado);
    layout->addLayout(grade);
    layout->addWidget(pergunta);
    layout->addLayout(botoes);
}

bool TfrConfirmacaoConversao::Perguntar(double pagarSimplificada, double restituirSimplificada, double pagarCompleta,
                                        double restituirCompleta, QWidget* dono)
{
    // The window exists only for this call, and exec() blocks until a button or closing the window
    // ends it.
    TfrConfirmacaoConversao janela(dono);
    janela.bvRestituirCompleta->BLabel()->setText(Texto(restituirCompleta));
    janela.bvRestituirSimp->BLabel()->setText(Texto(restituirSimplificada));
    janela.bvPagarCompleta->BLabel()->setText(Texto(pagarCompleta));
    janela.bvPagarSimp->BLabel()->setText(Texto(pagarSimplificada));
    return janela.exec() == mrYes;
}

// The adapter is shared with Conversao; main clears it again with DefinirConfirmacao(nullptr)
// before it exits.
void TfrConfirmacaoConversao::Instalar() { Conversao::DefinirConfirmacao(std::make_shared<ConfirmacaoJanela>()); }
