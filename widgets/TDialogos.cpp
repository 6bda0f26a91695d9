#include "widgets/TDialogos.h"

#include <QDialog>
#include <QHBoxLayout>

#include "widgets/TAjuda.h"
#include "widgets/TTratadorExcecoes.h"

namespace TDialogos {

QPushButton* Botao(QWidget* pai, const QString& rotulo, const QString& nome)
{
    // Left auto-default, as Qt makes a dialog's buttons: Enter runs the focused button, and the
    // dialog's default one only while the focus is on something that is not a button.
    auto* botao = new QPushButton(rotulo, pai);
    botao->setObjectName(nome);
    return botao;
}

QPushButton* BotaoAjuda(QDialog* dialogo)
{
    QPushButton* botao = Botao(dialogo, QStringLiteral("&Ajuda"), QStringLiteral("btAjuda"));
    QObject::connect(botao, &QPushButton::clicked, dialogo,
                     [dialogo] { TAjuda::Exibir(TAjuda::ObterContextoAjuda(dialogo)); });
    return botao;
}

void Preparar(QDialog* dialogo, const QString& titulo, int largura, int altura, int contextoAjuda)
{
    dialogo->setWindowTitle(titulo);
    dialogo->resize(largura, altura);
    dialogo->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    if (contextoAjuda)
        TAjuda::DefinirContexto(dialogo, contextoAjuda);
}

QHBoxLayout* Linha(std::initializer_list<QWidget*> botoes)
{
    auto* linha = new QHBoxLayout();
    linha->addStretch(1);
    for (QWidget* botao : botoes)
        linha->addWidget(botao);
    return linha;
}

void AoClicar(QPushButton* botao, std::function<void()> acao)
{
    QObject::connect(botao, &QPushButton::clicked, botao, [acao = std::move(acao)] { TTratadorExcecoes::Executar(acao); });
}

} // namespace TDialogos
