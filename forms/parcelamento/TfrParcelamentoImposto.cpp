/*
 * Shows, for one declaration read through the façade, the tax balance, a quota-count spin box and
 * the value per quota. Carregar stores the id and shows the balance, clamped at zero. It also sets
 * the count, capped at the declaration's maximum, and shows the quota value. Any change of the
 * spin value runs Mudou through the exception handler. Mudou passes the notice stage aviso_ to
 * TQuotas, lets TQuotas adjust the count when the box is enabled, refreshes the quota value and
 * marks the frame modified. Salvar only saves the declaration through the façade.
 */
#include "forms/parcelamento/TfrParcelamentoImposto.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "forms/comum/TLinhasValor.h"
#include "forms/comum/TQuotas.h"
#include "widgets/TTextoQt.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/Formatador.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TLayoutFluido.h"

namespace {

// Creates a money box named for lookup that shows 0,00 until Carregar fills it.
TBevelLabel* Valor(QWidget* pai, const char* nome)
{
    auto* rotulo = new TBevelLabel(pai);
    rotulo->setObjectName(nome);
    rotulo->setMinimumHeight(24);
    TRegraLayout::ValorMoeda(rotulo);
    rotulo->BLabel()->setText("0,00");
    return rotulo;
}

} // namespace

TfrParcelamentoImposto::TfrParcelamentoImposto() : TFrameGenerico(QString())
{
    blSaldo = Valor(this, "blSaldo");
    blValorQuota = Valor(this, "blValorQuota");
    eQuotasCompleta = new QSpinBox(this);
    eQuotasCompleta->setObjectName("eQuotasCompleta");
    // Only the arrows change it; the handler keeps the value within 1 and the maximum.
    eQuotasCompleta->setRange(-1, 99);
    eQuotasCompleta->findChild<QLineEdit*>()->setReadOnly(true);

    auto* grade = new TGradeFluida(this);
    grade->addWidget(TLinhasValor::NovoRotulo("SALDO DE IMPOSTO A PAGAR", this), 0, 0, 1, 2);
    grade->addWidget(blSaldo, 1, 1);
    grade->addWidget(TLinhasValor::NovoRotulo("PARCELAMENTO", this), 2, 0, 1, 2);
    grade->addWidget(TLinhasValor::NovoRotulo("Número de Quotas (até 6)", this), 3, 0);
    grade->addWidget(eQuotasCompleta, 3, 1);
    grade->addWidget(TLinhasValor::NovoRotulo("Valor da Quota", this), 4, 0);
    grade->addWidget(blValorQuota, 4, 1);
    grade->setRowStretch(5, 1);

    // Routing Mudou through TTratadorExcecoes::Executar means a model exception is dealt with
    // there rather than escaping the Qt signal.
    connect(eQuotasCompleta, &QSpinBox::valueChanged, this,
            [this](int valor) { TTratadorExcecoes::Executar([&] { Mudou(valor); }); });
}

void TfrParcelamentoImposto::Carregar(const IdDeclaracaoPtr& id)
{
    id_ = id;
    Declaracao* declaracao = Fachada().RecuperarDeclaracao(id);
    const double saldo = declaracao->CalcularSaldoImposto();
    // A negative balance is shown as zero: a saldo of -150 displays 0,00.
    blSaldo->BLabel()->setText(Q(Formatador::FormatarValor(saldo < 0 ? 0 : saldo)));
    const int maximo = declaracao->CalcularNumeroMaximoQuotas();
    // The stored count is capped at the maximum, so a stored 6 with a maximum of 3 shows 3. If
    // this differs from the box's current value, valueChanged fires and Mudou runs.
    eQuotasCompleta->setValue(std::min(declaracao->GetNumeroQuotas(), maximo));
    blValorQuota->BLabel()->setText(Q(Formatador::FormatarValor(declaracao->CalcularValorQuota())));
}

void TfrParcelamentoImposto::Salvar()
{
    Fachada().SalvarDeclaracao(id_);
}

void TfrParcelamentoImposto::SetHabilitado(bool habilitado)
{
    TLinhasValor::Habilitar(*eQuotasCompleta, habilitado);
}

void TfrParcelamentoImposto::Mudou(int valor)
{
    // The notice step runs on every change, before the id check. The same aviso_ is handed to both
    // TQuotas calls.
    TQuotas::AvisarJuros(aviso_, 7004);
    // Until a declaration is set there is nothing to recompute.
    if (!GetIdDeclaracao())
        return;
    Declaracao* declaracao = Fachada().RecuperarDeclaracao(id_);
    // Only an enabled box is adjusted against the declaration; a disabled one keeps its value.
    if (eQuotasCompleta->isEnabled())
        TQuotas::Ajustar(*eQuotasCompleta, *declaracao, valor, aviso_);
    // The quota value is reread from the declaration after any adjustment.
    blValorQuota->BLabel()->setText(Q(Formatador::FormatarValor(declaracao->CalcularValorQuota())));
    SetModificado(true);
}
