#pragma once
// The element of one dependant: Dependente with Codigo, ChaveBeneficiario, CPF, Nome and
// DataNascimento (written only when filled in), in this order.

#include "model/dependentes/Dependente.h"
#include "store/comum/FabricaXML.h"

class FabricaDependente : public FabricaXML<FabricaDependente, Dependente> {
public:
    static constexpr const char* Elemento = "Dependente";
    static const MapaXML<Dependente>& Atributos();
    // Code, name and CPF empty and no birth date.
    static bool EhVazio(const Dependente& dependente);
};
