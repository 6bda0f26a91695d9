#pragma once
// The payment slip of one quota of the tax to pay: one A4 page with two copies. The number of
// quotas and the value are those of the summary (Declaracao::CalcularQuotas), read when it prints.

#include "model/comum/IdDeclaracao.h"
#include "print/darf/SecoesDarf.h"
#include "print/relatorio/TRelatorioKIRU.h"

class IFachadaKIRU;

class TfrImpressaoDarfRB : public TRelatorioKIRU {
public:
    using TRelatorioKIRU::TRelatorioKIRU;

    // Prints the page of quota 1 to 6; `unica` prints it as the single quota.
    void Imprimir(int quota, bool unica, const IdDeclaracaoPtr& id);

    // The slip's values: name, phone and quota value read through the facade.
    static SecoesDarf::DadosDarf Dados(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, int quota, bool unica);
    // The phone as printed: area code, two blanks, number.
    static std::string Telefone(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id);
};
