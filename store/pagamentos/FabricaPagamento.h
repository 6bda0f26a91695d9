#pragma once
// The element of one payment: Pagamento with Nome, ChaveDependente, Codigo, NIBeneficiario,
// ValorPago and ValorDedutivel, in this order. A payment is read for its declaration (it knows
// the declarant's CPF); an unreadable ChaveDependente fails the reading.

#include <memory>

#include "model/comum/IdDeclaracao.h"
#include "model/pagamentos/Pagamento.h"
#include "store/comum/FabricaXML.h"

class FabricaPagamento : public FabricaXML<FabricaPagamento, Pagamento> {
public:
    static constexpr const char* Elemento = "Pagamento";
    static const MapaXML<Pagamento>& Atributos();
    static std::unique_ptr<Pagamento> Ler(const pugi::xml_node& elemento, const IdDeclaracao& id);
    // Code, beneficiary number and name empty and both amounts 0.
    static bool EhVazio(const Pagamento& pagamento);
};
