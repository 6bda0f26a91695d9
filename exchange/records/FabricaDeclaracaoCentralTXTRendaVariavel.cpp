// Writer of the variable-income records: one record 40 per filled month and the annual totals
// in record 41, which exists only when some month was written.

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"

#include "exchange/records/PreenchedorRegistro.h"
#include "model/declaracao/Declaracao.h"
#include "model/rendavariavel/ColecaoRendaVariavel.h"
#include "model/rendavariavel/RendaVariavel.h"

namespace {

// The market lines of one kind of operation, under the prefix "COM_" or "DTR_".
void PreencherMercados(PreenchedorRegistro& p, const std::string& prefixo, const GanhosLiquidosPerdas& g)
{
    // The suffix order matches Linhas in LerRegistros40, so an amount written here is read back by
    // the same setter. For example, prefix "DTR_" with suffix "MF_DOLAR" writes DTR_MF_DOLAR,
    // which is read into SetMercFuturoDolarEUA.
    const std::pair<const char*, double> linhas[] = {
        {"MV_ACOES", g.GetMercVistaAcoes()},        {"MV_OURO", g.GetMercVistaOuro()},
        {"MV_OUROFORA", g.GetMercVistaOuroFora()},  {"MO_ACOES", g.GetMercOpcoesAcoes()},
        {"MO_OURO", g.GetMercOpcoesOuro()},         {"MO_OUROFORA", g.GetMercOpcoesForaBolsa()},
        {"MO_OUTROS", g.GetMercOpcoesOutros()},     {"MF_DOLAR", g.GetMercFuturoDolarEUA()},
        {"MF_INDICES", g.GetMercFuturoIndices()},   {"MF_JUROS", g.GetMercFuturoJuros()},
        {"MF_OUTROS", g.GetMercFuturoOutros()},     {"MV_ACOESOURO", g.GetMercTermoAcoesOuro()},
        {"MV_OUTROS", g.GetMercTermoOutros()},
    };
    for (const auto& [sufixo, valor] : linhas)
        p.Decimal((prefixo + sufixo).c_str(), valor);
}

// A fixed rate written into every record 40 as RV_ALIQUOTA_IMPOSTO. It is not taken from the
// model.
constexpr int AliquotaImposto = 20;

} // namespace

ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistrosRendaVariavel(Declaracao& d)
{
    ListaRegistros lista;
    const auto meses = d.RecuperarRendasVariaveis();
    // Months are visited from 1 to 12 in order. Missing or unfilled months produce no record, so
    // with only March and July filled the list holds two records 40 followed by one record 41.
    for (int m = 1; m <= 12; ++m) {
        RendaVariavel* mes = meses->RecuperarPorMes(m);
        if (!mes || !mes->EstaPreenchido())
            continue;
        auto r = NovoRegistro(d.GetCPF(), "40", true);
        // The month number goes into the filler's context. The calculated fields below come from
        // Declaracao methods that take m, so their values can depend on other months that d holds,
        // not only on this month's object.
        PreenchedorRegistro p(*r, {RendaVariavel::Ficha, mes->GetMes(), "renda variável do mês"});
        p.Inteiro("RV_MES", mes->GetMes());
        PreencherMercados(p, "COM_", mes->GetGCComuns());
        PreencherMercados(p, "DTR_", mes->GetGCDayTrade());
        p.Decimais({
             {"RV_VR_FONTE_DAYTRADE", mes->GetIRFonteDayTradeMes()},
             {"RV_VR_IMPOSTOPAGO", mes->GetImpostoPago()},
             {"RV_VRRESULT_NEG_COMUM", d.CalcularResultadoNegativoMesAnteriorOpComuns(m)},
             {"RV_VRRESULT_NEG_DAYTR", d.CalcularResultadoNegativoMesAnteriorDayTrade(m)},
             {"RV_VR_FONTE_DAYTRADEANTERIORJANEIRO", mes->GetIRFonteDayTradeAnteriorJaneiro()},
             {"RV_VR_RESULTADO_MES_OPCOMUNS", mes->GetGCComuns().CalcularTotal()},
             {"RV_VR_RESULTADO_MES_DAYTRADE", mes->GetGCDayTrade().CalcularTotal()},
             {"RV_VR_BASECALCULOIMP_MES_OPCOMUNS", d.CalcularBaseCalculoMesOpComuns(m)},
             {"RV_VR_BASECALCULOIMP_MES_DAYTRADE", d.CalcularBaseCalculoMesDayTrade(m)},
             {"RV_VR_PREJACOMPENSAR_MES_OPCOMUNS", d.CalcularPrejuizoACompensarMesOpComuns(m)},
             {"RV_VR_PREJACOMPENSAR_MES_DAYTRADE", d.CalcularPrejuizoACompensarMesDayTrade(m)},
         })
            .Inteiro("RV_ALIQUOTA_IMPOSTO", AliquotaImposto)
            .Decimais({
                {"RV_IMPOSTODEVIDO_MES_OPCOMUNS", d.CalcularImpostoDevidoMesOpComuns(m)},
                {"RV_IMPOSTODEVIDO_MES_DAYTRADE", d.CalcularImpostoDevidoMesDayTrade(m)},
                {"RV_TOTAL_IMPOSTODEVIDO", d.CalcularTotalImpostoDevidoMes(m)},
                {"RV_IRFONTE_MESESANTERIORES_DAYTRADE", d.CalcularIRFonteMesesAnterioresDayTrade(m)},
                {"RV_IRFONTE_DAYTRADE_ACOMPENSAR", d.CalcularIRFonteDayTradeACompensar(m)},
                {"RV_IMPOSTOAPAGAR", d.CalcularImpostoAPagarMes(m)},
            });
        lista.push_back(std::move(r));
    }
    // With no filled month there is no record 41 either, and the list is returned empty.
    if (lista.empty())
        return lista;
    // Every annual total comes from Declaracao's own yearly calculation, not from adding up the
    // records 40 built above.
    auto r41 = NovoRegistro(d.GetCPF(), "41");
    // The year's totals, shown with December.
    PreenchedorRegistro(*r41, {RendaVariavel::Ficha, 12, "totais anuais da renda variável", true}).Decimais({
        {"RV_VR_TOTALANUALRESULTADOLIQUIDOSRENDAVARIAVEL_COMUNSDT", d.CalcularTotalAnualResultadoLiquidoRendaVariavel()},
        {"RV_VR_TOTALANUALRESULTADONEGATIVOMESANTERIOR_COMUNSDT", d.CalcularTotalAnualResultadoNegativoMesAnterior()},
        {"RV_VR_TOTALANUALBASECALCULOIMPOSTO_COMUNSDT", d.CalcularTotalAnualBaseCalculoRendaVariavel()},
        {"RV_VR_TOTALANUALPREJUIZOCOMPENSAR_COMUNSDT", d.CalcularTotalAnualPrejuizoCompensar()},
        {"RV_VR_TOTALANUALIMPOSTODEVIDO_CCOMUNSDT", d.CalcularTotalAnualImpostoDevidoRendaVariavel()},
        {"RV_VR_TOTALANUALIMPOSTODEVIDOCONSOLIDACAO", d.CalcularTotalAnualImpostoDevidoConsolidacao()},
        {"RV_VR_TOTALANUALFONTEDAYTRADEMESESANTERIOR", d.CalcularTotalAnualFonteDayTradeMesesAnteriores()},
        {"RV_VR_TOTALANUALFONTEDAYTRADECOMPENSAR", d.CalcularTotalAnualFonteDayTradeCompensar()},
        {"RV_VR_TOTALANUALIMPOSTOPAGAR", d.CalcularTotalAnualImpostoPagarRendaVariavel()},
    });
    lista.push_back(std::move(r41));
    return lista;
}
