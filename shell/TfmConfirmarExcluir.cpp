#include "shell/TfmConfirmarExcluir.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "model/erros/IApresentadorMensagens.h"
#include "widgets/TDialogos.h"

TfmConfirmarExcluir::TfmConfirmarExcluir(QWidget* parent) : QDialog(parent)
{
    setObjectName("fmConfirmarExcluir");
    TDialogos::Preparar(this, QStringLiteral("Confirmação"), 380, 140, 0);
    cpf_ = new QLabel(this);
    nome_ = new QLabel(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Deseja excluir declaração?"), this));
    layout->addWidget(cpf_);
    layout->addWidget(nome_);
    auto* botoes = new QHBoxLayout();
    const std::pair<const char*, int> respostas[] = {{"&Sim", mrYes}, {"&Todos", mrAll}, {"&Não", mrNo}, {"&Cancelar", mrCancel}};
    for (const auto& [rotulo, resultado] : respostas) {
        // The object name is "bt" followed by the numeric result code, not the label.
        QPushButton* botao = TDialogos::Botao(this, QString::fromUtf8(rotulo), QStringLiteral("bt%1").arg(resultado));
        connect(botao, &QPushButton::clicked, this, [this, r = resultado] { done(r); });
        if (resultado == mrAll)
            todos_ = botao;
        if (resultado == mrYes)
            botao->setDefault(true);
        botoes->addWidget(botao);
    }
    layout->addLayout(botoes);
}

int TfmConfirmarExcluir::Perguntar(bool todos, const QString& nome, const QString& cpf)
{
    todos_->setEnabled(todos);
    cpf_->setText(QStringLiteral("CPF: ") + cpf);
    nome_->setText(QStringLiteral("Nome: ") + nome);
    const int resultado = exec();
    // Closing the box by its frame or Esc counts as Cancelar.
    return resultado == QDialog::Rejected ? mrCancel : resultado;
}
