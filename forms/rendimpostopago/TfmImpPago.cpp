#include "forms/rendimpostopago/TfmImpPago.h"

#include <QLabel>

#include "forms/rendimpostopago/TfrAvisoExterior.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TClasseStr.h"
#include "widgets/TCurrencyEdit.h"

TfmImpPago::TfmImpPago() : TFicha(Titulo), linhas_(this, [this](TCampo c) { Vincular(std::move(c)); })
{
    setProperty("contextoAjuda", 4501);
    // The label starts empty, and CarregarFicha sets its text on each load.
    lAjudaImpComplemen = linhas_.Texto("");
    lAjudaImpComplemen->setObjectName("lAjudaImpComplemen");
    ceImpComplemen = linhas_.Valor({"", "01. Imposto Complementar", "ceImpComplemen", 4501},
                                   [this] { return declaracao_->GetImpostoComplementar(); },
                                   [this](double v) { declaracao_->SetImpostoComplementar(v); },
                                   {"01. Imposto Complementar"});
    linhas_.Texto("Informe o total de imposto pago no exterior relativo aos rendimentos informados na ficha "
                  "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior, desde que a compensação desse "
                  "imposto seja legalmente permitida. Veja Ajuda.")
        ->setObjectName("lAjudaImpPagoExt");
    ceImpPagoExt = linhas_.Valor({"", "02. Imposto Pago no Exterior", "ceImpPagoExt", 4501},
                                 [this] { return declaracao_->GetImpostoPagoExterior(); },
                                 [this](double v) {
                                     declaracao_->SetImpostoPagoExterior(v);
                                     // The check runs after the setter, so it reads the amount
                                     // just stored.
                                     VerificarLimiteExterior();
                                 },
                                 {"02. Imposto Pago no Exterior"});
    linhas_.Fechar();
}

void TfmImpPago::CarregarFicha(const IdDeclaracaoPtr& id)
{
    lAjudaImpComplemen->setText("Informe a soma do campo 7 dos Darf correspondentes ao Imposto Complementar "
                                "(Mensalão) pago de 01/01/2004 a 31/12/2004 (código 0246).");
    id_ = id;
    // A declaration of another model fails the cast and leaves declaracao_ null, so the load
    // throws instead of letting the field lambdas dereference null.
    declaracao_ = dynamic_cast<DeclaracaoCompleta*>(Fachada().RecuperarDeclaracao(id));
    if (!declaracao_)
        throw EErroKiru("A ficha Imposto Pago pertence à declaração completa.");
    ExibirCampos();
    SetControleFoco(ceImpComplemen);
}

// The typed value stays stored; the summary uses the legal limit.
void TfmImpPago::VerificarLimiteExterior()
{
    const double com = declaracao_->CalcularImpostoDevidoComRendimentosExterior();
    const double sem = declaracao_->CalcularImpostoDevidoSemRendimentosExterior();
    // Example: with 1000 due with the foreign income and 800 without, the limit is 200. A stored
    // 200 returns here, while 250 shows the notice.
    const double limite = TClasseStr::TruncarDuasCasas(com - sem);
    if (!(declaracao_->GetImpostoPagoExterior() > limite))
        return;
    // The notice is modal and only informs. It is given com and sem as computed, so it shows the
    // difference itself, without the two-place step applied here.
    TfrAvisoExterior aviso(window());
    aviso.Preencher(com, sem);
    aviso.exec();
}

void TfmImpPago::Salvar()
{
    Fachada().SalvarDeclaracao(id_);
}
