/*
 * Sets all twenty-one part flags of SrVisible to one value in a single loop over their addresses.
 */
#include "print/declaracao/SrVisible.h"

#include <initializer_list>

void SrVisible::Todas(bool visivel)
{
    // The list has to name each flag declared in the header. A flag missing from it keeps its old
    // value.
    for (bool* parte : {&Identificacao_, &RendJuridica_, &RendJuridicaDep_, &RendFisica_, &RendFisicaDep_, &Isentos_,
                        &Exclusiva_, &ImpostoPago_, &Dependentes_, &Pagamentos_, &Bens_, &Dividas_, &Conjuge_,
                        &Inventariante_, &Resumo_, &RendJuridicaSimpl_, &RendJuridicaDepSimpl_, &RendImpPagoSimplTit_,
                        &RendImpPagoSimplDep_, &TransportesSimpl_, &ResumoSimpl_})
        *parte = visivel;
}
