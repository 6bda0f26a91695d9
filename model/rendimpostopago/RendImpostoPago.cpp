/*
 * Checks six of the simplified model's ten amounts. Each is listed in a table of value, label and
 * sheet, truncated to two decimals, then passed to the money check as item 0.
 */
#include "model/rendimpostopago/RendImpostoPago.h"

#include "model/comum/VerificarValorPositivo.h"
#include "model/util/TClasseStr.h"

void RendImpostoPago::VerificarPendencias(ListaPendencias& lista) const
{
    // The labels are the sheets' own, the 13th-salary one on both sheets; the dependants'
    // lines 01, 02, 03 and 05 are not checked.
    const char* const total = "Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior";
    const char* const decimo = "13o. salário recebido por dependentes";
    // The table fixes the check order: the four titular totals under one shared label, then the
    // dependants' 13th salary, then the titular's.
    const struct {
        double valor;
        const char* campo;
        const char* ficha;
    } verificacoes[] = {
        {RendTribPFImpPago_, total, FichaTitular},
        {ImpComplementarPFImpPago_, total, FichaTitular},
        {RendTribIsenNTribPFImpPago_, total, FichaTitular},
        {RendTribExclPFImpPago_, total, FichaTitular},
        {RendTribExcl13Dependentes_, decimo, FichaDependentes},
        {RendTribExcl13Titular_, decimo, FichaTitular},
    };
    // Each value is truncated before checking, so for example 10.129 is checked as 10.12.
    for (const auto& v : verificacoes)
        VerificarValorPositivo(lista, v.ficha, v.campo, 0, TClasseStr::TruncarDuasCasas(v.valor));
}
