/*
 * Checks and reports one month's values. Money checks are delegated to the market-lines class, and
 * every bad value is listed as a pending item under the month's item number.
 */
#include "model/rendavariavel/RendaVariavel.h"

void RendaVariavel::ValidarValor(double valor)
{
    GanhosLiquidosPerdas::ValidarValor(valor);
}

bool RendaVariavel::EstaPreenchido() const
{
    // The withholding and the tax paid count as filled in any month.
    if (GetIRFonteDayTradeMes() != 0 || GetImpostoPago() != 0) return true;
    if (Mes_ == 1 && (GetResultNegAteMesAnteriorOpComuns() != 0 || GetResultNegAteMesAnteriorOpDayTrade() != 0))
        return true;
    return GCComuns_.EstaPreenchido() || GCDayTrade_.EstaPreenchido();
}

void RendaVariavel::VerificarPendencias(ListaPendencias& lista, int32_t item) const
{
    // A label is paired with each value so that one loop checks all four with the same rule.
    const struct {
        const char* campo;
        double valor;
    } valores[] = {
        {"IR Fonte de Day-Trade no Mês", GetIRFonteDayTradeMes()},
        {"Imposto Pago", GetImpostoPago()},
        {"Operações Comuns - Resultado Negativo até Mês Anterior", GetResultNegAteMesAnteriorOpComuns()},
        {"Operações Day-Trade - Resultado Negativo até Mês Anterior", GetResultNegAteMesAnteriorOpDayTrade()},
    };
    for (const auto& v : valores)
        VerificarCampo(lista, Ficha, v.campo, item, [&] { ValidarValor(v.valor); });
    // These group names choose the label prefixes in GanhosLiquidosPerdas::VerificarPendencias.
    GCComuns_.VerificarPendencias(lista, item, "Operações Comuns");
    GCDayTrade_.VerificarPendencias(lista, item, "Operações Day-Trade");
}
