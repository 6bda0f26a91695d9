/*
 * A modal dialog that edits one RendEspecificacao line. NovaLinha and EditarLinha each build the
 * dialog on the stack, fill it with Exibir and run exec. On acceptance they take the line that
 * Confirmar assembled in lida_. The key travels in a hidden, disabled edit, so the line handed
 * back keeps the key it came in with.
 */
#include "forms/comum/TFmEditarEspecificacaoRendimentos.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "forms/comum/TLinhasValor.h"
#include "widgets/TTextoQt.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "widgets/TCurrencyEdit.h"

TFmEditarEspecificacaoRendimentos::TFmEditarEspecificacaoRendimentos(QWidget* pai) : QDialog(pai)
{
    setWindowTitle("Rendimentos");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    eNome = new QLineEdit(this);
    eNome->setObjectName("eNome");
    ceValorPago = TLinhasValor::NovaEdicao(this, "ceValorPago");
    eChave = new QLineEdit(this);
    eChave->setObjectName("eChave");
    eChave->setEnabled(false);
    eChave->hide();
    btOk = new QPushButton("&Ok", this);
    btOk->setDefault(true);
    btCancelar = new QPushButton("&Cancelar", this);

    auto* layout = new QFormLayout(this);
    layout->addRow("Especificação", eNome);
    layout->addRow("Valor", ceValorPago);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btOk);
    botoes->addWidget(btCancelar);
    layout->addRow(botoes);

    connect(btOk, &QPushButton::clicked, this, [this] { Confirmar(); });
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    eNome->setFocus();
}

void TFmEditarEspecificacaoRendimentos::Exibir(const RendEspecificacao& linha)
{
    eChave->setText(QString::number(linha.GetChave()));
    eNome->setText(Q(linha.GetNome()));
    ceValorPago->SetValue(linha.GetValor());
}

// The value is read before closing: a text that is no number keeps the editor open.
void TFmEditarEspecificacaoRendimentos::Confirmar()
{
    try {
        // LerValor can throw EKiruExcecao, and it runs before anything else is copied into lida_.
        // A refused value shows the error, puts focus back on the value and leaves the dialog
        // open.
        lida_.SetValor(TLinhasValor::LerValor(*ceValorPago));
    } catch (const EKiruExcecao& e) {
        TMsgErro::MostrarErro(e.what());
        ceValorPago->setFocus();
        return;
    }
    // The key is read back with toInt from the text Exibir wrote with QString::number.
    lida_.SetChave(eChave->text().toInt());
    lida_.SetNome(S(eNome->text()));
    accept();
}

std::unique_ptr<RendEspecificacao> TFmEditarEspecificacaoRendimentos::NovaLinha(int32_t chave, QWidget* pai)
{
    // The result is copied out of lida_ before the stack dialog is destroyed. A cancelled or
    // closed dialog yields nullptr.
    TFmEditarEspecificacaoRendimentos editor(pai);
    RendEspecificacao vazia;
    vazia.SetChave(chave);
    editor.Exibir(vazia);
    if (editor.exec() != QDialog::Accepted)
        return nullptr;
    return std::make_unique<RendEspecificacao>(editor.lida_);
}

bool TFmEditarEspecificacaoRendimentos::EditarLinha(RendEspecificacao& linha, QWidget* pai)
{
    TFmEditarEspecificacaoRendimentos editor(pai);
    editor.Exibir(linha);
    if (editor.exec() != QDialog::Accepted)
        return false;
    // The whole line is replaced by lida_, so key, name and value all come from the dialog.
    linha = editor.lida_;
    return true;
}
