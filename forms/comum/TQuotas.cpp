/*
 * Keeps the declaration's quota count in step with a spin box and shows the SELIC notice only
 * once. Ajustar moves `aviso` from 0 to 1, and AvisarJuros, called afterwards, shows the notice
 * and moves it to 2, so later calls show nothing.
 */
#include "forms/comum/TQuotas.h"

#include <QSignalBlocker>
#include <QSpinBox>

#include "model/declaracao/Declaracao.h"
#include "model/erros/TMsgErro.h"

void TQuotas::AvisarJuros(int& aviso, int contextoAjuda)
{
    if (aviso != 1)
        return;
    TMsgErro::ExibirDialogo("O pagamento da primeira quota ou quota única até a data de vencimento não sofre "
                            "qualquer acréscimo. Nas demais quotas, mesmo se recolhidas no prazo legal, serão "
                            "acrescidos juros SELIC calculados de 01/05/2005 até o mês anterior ao do pagamento "
                            "e 1% no mês do pagamento.",
                            "Informação", TipoDialogo::Informacao, {BotaoDialogo::Ok}, false, contextoAjuda);
    aviso = 2;
}

void TQuotas::Ajustar(QSpinBox& caixa, Declaracao& declaracao, int valor, int& aviso)
{
    const int maximo = declaracao.CalcularNumeroMaximoQuotas();
    // The blocker keeps the corrections below from emitting valueChanged while the box is being
    // set.
    const QSignalBlocker bloqueio(&caixa);
    // Zero or a negative count skips the cap and becomes 1 below. For example, 8 with a maximum of
    // 6 becomes 6, with the information box.
    if (valor > 0 && valor > maximo) {
        valor = maximo;
        caixa.setValue(valor);
        TMsgErro::MostrarInformacao("O imposto de valor igual ou superior a R$ 100,00 poderá ser pago em até 6 "
                                    "(seis) quotas, desde que cada uma não seja inferior a R$ 50,00.");
    }
    if (valor <= 0) {
        valor = 1;
        caixa.setValue(valor);
    }
    declaracao.SetNumeroQuotas(valor);
    if (aviso == 0)
        aviso = 1;
}
