#pragma once
// Other income and tax paid of the simplified model: five totals of the titular and five of all
// dependants together, on the sheets "Demais Rendimentos e Imposto Pago" of each.

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class RendImpostoPago {
public:
    static constexpr const char* FichaTitular = "Demais Rendimentos e Imposto Pago do Titular";
    static constexpr const char* FichaDependentes = "Demais Rendimentos e Imposto Pago dos Dependentes";

    // Plain sums, not cut to cents.
    double CalcularTotalExclusivosTitular() const { return RendTribExclPFImpPago_ + RendTribExcl13Titular_; }
    double CalcularTotalExclusivosDependentes() const { return RendTribExclDependentes_ + RendTribExcl13Dependentes_; }
    double ObterExclusivosDependentes() const { return RendTribExclDependentes_; }
    double ObterIsentosDependentes() const { return RendTribIsenNTribDependentes_; }

    // Appends the money checks' pending items (item 0).
    void VerificarPendencias(ListaPendencias& lista) const;

    // Titular: lines 01, 02, 03, 05 and 04.
    KIRU_CAMPO(double, RendTribPFImpPago)
    KIRU_CAMPO(double, ImpComplementarPFImpPago)
    KIRU_CAMPO(double, RendTribIsenNTribPFImpPago)
    KIRU_CAMPO(double, RendTribExclPFImpPago)
    KIRU_CAMPO(double, RendTribExcl13Titular)
    // Dependants: lines 01, 02, 04, 05 and 03.
    KIRU_CAMPO(double, RendTribPFImpPagoDependentes)
    KIRU_CAMPO(double, ImpComplementarPFImpPagoDependentes)
    KIRU_CAMPO(double, RendTribExcl13Dependentes)
    KIRU_CAMPO(double, RendTribExclDependentes)
    KIRU_CAMPO(double, RendTribIsenNTribDependentes)
};
