/*
 * Builds a modal notice for the rural activity form that lists when the form must be filled in. It
 * then points to the menu option of the other side, Brazil or abroad, depending on the flag passed
 * in. A single OK button, which is the default, accepts and closes the dialog.
 */
#include "forms/rural/TfrAvisoAberturaAR.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrAvisoAberturaAR::TfrAvisoAberturaAR(bool exterior, QWidget* pai) : QDialog(pai)
{
    setWindowTitle("KIRU 2005");
    auto* titulo = new QLabel("DEMONSTRATIVO DA ATIVIDADE RURAL", this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    // The closing sentence always names the side that was not opened, so the user can find the
    // other form.
    const QString outroLado =
        exterior ? "Para informações sobre atividade rural no Brasil, selecione a opção Atividade Rural Brasil"
                 : "Para informações sobre atividade rural no Exterior, selecione a opção Atividade Rural Exterior";
    lItens = new QLabel(
        "Preencha este demonstrativo, caso se enquadre em qualquer uma das condições a seguir:\n"
        "a) apurou resultado positivo da atividade rural, em qualquer montante, e estiver obrigado a apresentar a "
        "Declaração de Ajuste Anual;\n"
        "b) o montante de sua participação nas receitas brutas das unidades rurais exploradas individualmente, em "
        "parceria ou em condomínio, em 2004, foi superior a R$63.480,00, caso tenha exclusivamente receitas de "
        "atividade rural;\n"
        "c) deseja compensar prejuízo de anos anteriores e/ou do próprio ano de 2004.\n\n" +
            outroLado,
        this);
    lItens->setObjectName("lItens");
    lItens->setWordWrap(true);
    auto* ok = new QPushButton("&OK", this);
    ok->setDefault(true);
    // The dialog has no reject button, so pressing OK always ends it as Accepted.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(lItens);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
}
