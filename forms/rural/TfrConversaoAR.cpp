/*
 * A two-button question dialog whose result is the exec() return code: Yes closes it as Accepted
 * and No as Rejected, so the caller reads which choice was made.
 */
#include "forms/rural/TfrConversaoAR.h"
#include "widgets/TLayoutFluido.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TfrConversaoAR::TfrConversaoAR(QWidget* pai) : QDialog(pai)
{
    setObjectName("frConversaoAR");
    setWindowTitle("KIRU 2005");
    auto* titulo = new QLabel("OPÇÃO DE DECLARAÇÃO", this);
    QFont negrito = titulo->font();
    negrito.setBold(true);
    titulo->setFont(negrito);
    auto* texto = new QLabel("Não poderá optar pela Declaração com Tributação Simplificada o contribuinte que, nesta "
                             "declaração, apresentou resultado negativo na atividade rural e deseja compensá-lo com o "
                             "resultado positivo dos anos posteriores.",
                             this);
    texto->setWordWrap(true);
    auto* pergunta =
        new QLabel("Você deseja compensar o prejuízo com resultados positivos dos anos posteriores?", this);
    pergunta->setWordWrap(true);
    btSim = new QPushButton("&SIM (Declaração Completa)", this);
    btSim->setObjectName("btSim");
    btNao = new QPushButton("&NÃO (Continuar na Simplificada)", this);
    btNao->setObjectName("btNao");
    // done() ends the dialog with that code; closing the window any other way gives Rejected, the
    // same as No.
    connect(btSim, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });
    connect(btNao, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });

    // The stretches on both sides keep the two buttons centred as a pair.
    auto* botoes = new TLinhaFluida;
    botoes->addStretch();
    botoes->addWidget(btSim);
    botoes->addWidget(btNao);
    botoes->addStretch();
    auto* layout = new QVBoxLayout(this);
    // Only the title is centred; the wrapped texts fill the dialog width.
    layout->addWidget(titulo, 0, Qt::AlignHCenter);
    layout->addWidget(texto);
    layout->addWidget(pergunta);
    layout->addLayout(botoes);
}
