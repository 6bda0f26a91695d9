/*
 * A modal dialog for typing one alimentando's name, used through its two static entry points. Each
 * entry point builds the dialog on the stack, puts the key as text in a hidden box, runs it
 * modally and reads the name back only when it is accepted. The name is checked and then stored
 * with its spaces normalized.
 */
#include "forms/dependentes/TFmEditarNomeDependenteAlimentando.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "widgets/TTextoQt.h"
#include "model/alimentandos/Alimentando.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/util/TClasseStr.h"
#include "model/comum/Validador.h"

TFmEditarNomeDependenteAlimentando::TFmEditarNomeDependenteAlimentando(QWidget* pai) : QDialog(pai)
{
    setWindowTitle("Nome");
    // The custom hint with only the title hint gives a title bar without the usual window buttons,
    // so the dialog closes through Ok, Cancelar or Esc.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    eNome = new QLineEdit(this);
    eNome->setObjectName("eNome");
    // A name longer than 60 characters cannot be typed here.
    eNome->setMaxLength(60);
    eChave = new QLineEdit(this);
    eChave->setEnabled(false);
    eChave->hide();
    btOk = new QPushButton("&Ok", this);
    btOk->setDefault(true);
    btCancelar = new QPushButton("&Cancelar", this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Nome", this));
    layout->addWidget(eNome);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(btOk);
    botoes->addWidget(btCancelar);
    layout->addLayout(botoes);
    connect(btOk, &QPushButton::clicked, this, &QDialog::accept);
    connect(btCancelar, &QPushButton::clicked, this, &QDialog::reject);
    resize(380, 110);
}

// A name that is not blank must be a valid name; the box only reports it.
void TFmEditarNomeDependenteAlimentando::VerificarNome(bool aviso) const
{
    // Normalizing first makes a name made only of spaces count as empty, so it is not validated at
    // all.
    const std::string nome = TClasseStr::NormalizarEspacos(S(eNome->text()));
    if (nome.empty())
        return;
    try {
        Validador::ValidarNome(nome);
    } catch (const EKiruExcecao& e) {
        // With aviso the validator's own message is shown as a warning; without it a fixed error
        // text is shown.
        if (aviso)
            TMsgErro::MostrarAviso(e.what());
        else
            TMsgErro::MostrarErro("Nome inválido");
    }
}

std::unique_ptr<Alimentando> TFmEditarNomeDependenteAlimentando::CriarAlimentando(int32_t chave, QWidget* pai)
{
    TFmEditarNomeDependenteAlimentando editor(pai);
    editor.eChave->setText(QString::number(chave));
    editor.eNome->setFocus();
    // On cancel no Alimentando is made and the caller gets nullptr.
    if (editor.exec() != QDialog::Accepted)
        return nullptr;
    // This is the only call with aviso false; the new alimentando is made after the check whatever
    // it reports.
    editor.VerificarNome(false);
    auto alimentando = std::make_unique<Alimentando>();
    alimentando->SetChave(chave);
    alimentando->SetNome(TClasseStr::NormalizarEspacos(S(editor.eNome->text())));
    return alimentando;
}

bool TFmEditarNomeDependenteAlimentando::EditarAlimentando(Alimentando& alimentando, QWidget* pai)
{
    TFmEditarNomeDependenteAlimentando editor(pai);
    editor.eChave->setText(QString::number(alimentando.GetChave()));
    editor.eNome->setText(Q(alimentando.GetNome()));
    editor.eNome->setFocus();
    // On cancel the alimentando keeps its old name and false is returned.
    if (editor.exec() != QDialog::Accepted)
        return false;
    editor.VerificarNome(true);
    alimentando.SetNome(TClasseStr::NormalizarEspacos(S(editor.eNome->text())));
    return true;
}
