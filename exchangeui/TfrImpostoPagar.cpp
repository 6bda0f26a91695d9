/*
 * Hosts the instalment frame for the declaration's tax in a dialog that only OK closes. The frame
 * is set up and activated inside pPagamentoImp_ on the first show, and deactivated in the
 * destructor only if that activation was started; both calls go through
 * TTratadorExcecoes::Executar.
 */
#include "exchangeui/TfrImpostoPagar.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "forms/parcelamento/TfrParcelamentoImposto.h"
#include "model/declaracao/Declaracao.h"
#include "widgets/TTratadorExcecoes.h"

TfrImpostoPagar::TfrImpostoPagar(std::shared_ptr<IFachadaKIRU> fachada, Declaracao& declaracao, QWidget* parent)
    : QDialog(parent ? parent : QApplication::activeWindow()), declaracao_(declaracao), pPagamentoImp_(new QWidget(this)),
      parcelamento_(new TfrParcelamentoImposto())
{
    parcelamento_->SetFachada(std::move(fachada));
    setWindowTitle("Quotas do Imposto a Pagar");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    auto* ok = new QPushButton("&OK", this);
    ok->setObjectName("bOK");
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Confirme o número de quotas para pagamento do imposto :", this));
    layout->addWidget(pPagamentoImp_, 1);
    layout->addWidget(ok, 0, Qt::AlignRight);
}

TfrImpostoPagar::~TfrImpostoPagar()
{
    TTratadorExcecoes::Executar([this] {
        if (ativado_)
            parcelamento_->Desativar();
    });
    // The frame was created without a parent, so it is deleted here by hand, after Desativar.
    delete parcelamento_;
}

void TfrImpostoPagar::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // showEvent runs on every show; the flag keeps the activation to the first one.
    if (ativado_)
        return;
    ativado_ = true;
    TTratadorExcecoes::Executar([this] {
        parcelamento_->SetHabilitado(declaracao_.TemImpostoPagar());
        parcelamento_->Ativar(pPagamentoImp_, declaracao_.GetIdDeclaracao());
    });
}

void TfrImpostoPagar::closeEvent(QCloseEvent* evento)
{
    // Since reject does nothing, a close attempt is ignored unless OK already set the result to
    // Accepted.
    if (result() != QDialog::Accepted)
        evento->ignore();
}

bool ConfirmarQuotas(std::shared_ptr<IFachadaKIRU> fachada, Declaracao& declaracao)
{
    TfrImpostoPagar dialogo(std::move(fachada), declaracao);
    return dialogo.exec() == QDialog::Accepted;
}
