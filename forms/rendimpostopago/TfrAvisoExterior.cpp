/*
 * Builds a modal notice from three parts: a fixed explanatory text, three read-only value lines
 * laid out by TLinhasValor on an inner widget, and an OK button that accepts the dialog. Preencher
 * must be called before exec for the amounts to show. It takes the tax due with and without the
 * foreign income and shows both, plus their difference.
 */
#include "forms/rendimpostopago/TfrAvisoExterior.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/comum/TLinhasValor.h"
#include "widgets/TBevelLabel.h"

TfrAvisoExterior::TfrAvisoExterior(QWidget* pai) : QDialog(pai)
{
    setWindowTitle("Limite de imposto pago no exterior");
    auto* layout = new QVBoxLayout(this);
    auto* texto = new QLabel(
        "O imposto pago no exterior não pode exceder a diferença entre o imposto devido com a inclusão do respectivo "
        "rendimento do exterior e o imposto devido sem a inclusão desse rendimento.\n\n"
        "De acordo com os dados de sua declaração, o valor informado como imposto pago no exterior é maior que essa "
        "diferença.\n\n"
        "Na ficha Resumo da Declaração, para o cálculo do saldo de imposto a pagar ou do imposto a restituir, o "
        "programa considera o limite legal, mantendo, nesta ficha, o valor digitado apenas como referência.",
        this);
    texto->setWordWrap(true);
    layout->addWidget(texto);
    auto* quadro = new QWidget(this);
    // This TLinhasValor is local and only lays the lines out on quadro. The dialog keeps only the
    // three labels it returns.
    TLinhasValor linhas(quadro);
    bvlAvisoExteriorCom =
        linhas.Calculado({"", "Imposto devido com os rendimentos no exterior", "bvlAvisoExteriorCom"}, {});
    bvlAvisoExteriorSem =
        linhas.Calculado({"", "Imposto devido sem os rendimentos no exterior", "bvlAvisoExteriorSem"}, {});
    bvlAvisoExteriorDiferenca = linhas.Calculado(
        {"", "Diferença a ser considerada para o cálculo do imposto (limite legal)", "bvlAvisoExteriorDiferenca"}, {});
    layout->addWidget(quadro);
    auto* ok = new QPushButton("&OK", this);
    ok->setDefault(true);
    // OK only accepts the dialog, and nothing is read back from it.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}

void TfrAvisoExterior::Preencher(double com, double sem)
{
    TLinhasValor::ExibirValor(*bvlAvisoExteriorCom, com);
    TLinhasValor::ExibirValor(*bvlAvisoExteriorSem, sem);
    // The difference is shown as computed. For example, com 1000 and sem 800 show 200.
    TLinhasValor::ExibirValor(*bvlAvisoExteriorDiferenca, com - sem);
}
