/*
 * Shows a modal dialog that explains the simplified regime and asks which model a new declaration
 * uses. Executar returns true for the Declaração Completa button, which ends with mrYes and is the
 * default, and false for Declaração Simplificada, which ends with mrNo. Cancelar and any other way
 * of closing reject the dialog, and Executar turns that into an EAbort, so the caller's flow stops
 * instead of receiving a bool.
 */
#include "shell/TfrOpcaoDeclaracao.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "model/erros/IApresentadorMensagens.h"
#include "widgets/TDialogos.h"
#include "widgets/TTratadorExcecoes.h"

namespace {

// Creates a bold section caption.
QLabel* Titulo(QWidget* pai, const QString& texto)
{
    auto* rotulo = new QLabel(texto, pai);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

// Creates a word-wrapped body text, so the long paragraphs fit the dialog's width.
QLabel* Texto(QWidget* pai, const QString& texto)
{
    auto* rotulo = new QLabel(texto, pai);
    rotulo->setWordWrap(true);
    return rotulo;
}

} // namespace

TfrOpcaoDeclaracao::TfrOpcaoDeclaracao(QWidget* parent) : QDialog(parent)
{
    setObjectName("frOpcaoDeclaracao");
    TDialogos::Preparar(this, QStringLiteral("KIRU 2005"), 520, 300, 1003);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Titulo(this, QStringLiteral("REGIME DE TRIBUTAÇÃO SIMPLIFICADA")));
    layout->addWidget(Texto(
        this, QStringLiteral("A opção pela Declaração Simplificada poderá ser feita para qualquer valor de rendimento "
                             "tributável, permitido o desconto de 20% dos rendimentos, limitado a R$9.400,00, dispensadas "
                             "a comprovação de despesas e a discriminação de suas espécies. Se tiver rendimentos de "
                             "atividade rural, clique no botão Ajuda ou pressione a tecla F1.")));
    layout->addWidget(Titulo(this, QStringLiteral("OPÇÃO DE DECLARAÇÃO")));
    layout->addWidget(Texto(this, QStringLiteral("Se não tiver certeza sobre a melhor opção, escolha <Declaração "
                                                 "Completa>. \nAo final, quando for gravar a declaração para entrega à "
                                                 "KLT, o programa informará se a Declaração Simplificada lhe é mais "
                                                 "favorável.")));
    auto* botoes = new QHBoxLayout();
    QPushButton* completa = TDialogos::Botao(this, QStringLiteral("&Declaração Completa"), QStringLiteral("btCompleta"));
    QPushButton* simplificada =
        TDialogos::Botao(this, QStringLiteral("Declaração &Simplificada"), QStringLiteral("btSimplificada"));
    QPushButton* cancelar = TDialogos::Botao(this, QStringLiteral("&Cancelar"), QStringLiteral("btCancelar"));
    completa->setDefault(true);
    botoes->addWidget(completa);
    botoes->addWidget(simplificada);
    botoes->addWidget(cancelar);
    botoes->addWidget(TDialogos::BotaoAjuda(this));
    layout->addLayout(botoes);
    // Done is called with mrYes and mrNo so that Executar can tell the two choices apart from a
    // rejection.
    connect(completa, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(simplificada, &QPushButton::clicked, this, [this] { done(mrNo); });
    connect(cancelar, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrOpcaoDeclaracao::Executar(QWidget* dono)
{
    TfrOpcaoDeclaracao dialogo(dono);
    switch (dialogo.exec()) {
    case mrYes: return true;
    case mrNo: return false;
    // Cancelar, Esc or closing the window all end here and throw EAbort with the message "Operação
    // cancelada.".
    default: throw EAbort("Operação cancelada.");
    }
}
