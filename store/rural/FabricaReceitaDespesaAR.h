#pragma once
// The element of one month of the rural activity in Brazil: RDAR with the attributes Mes,
// ReceitaBrutaMensal and DespesaCusteioInvestimento, in this order. The Brazil container
// RDsAR always holds the twelve months: every row is written, and a list read is completed
// with the months it lacks.

#include <cstdint>

#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "store/comum/FabricaColecaoXML.h"
#include "store/comum/FabricaXML.h"

class FabricaReceitaDespesaAR : public FabricaXML<FabricaReceitaDespesaAR, ReceitaDespesaAR> {
public:
    static constexpr const char* Elemento = "RDAR";
    static constexpr int32_t Meses = 12;

    static const MapaXML<ReceitaDespesaAR>& Atributos();
    static void Completar(std::vector<std::unique_ptr<ReceitaDespesaAR>>& lista);
};

using FabricaColecaoReceitasDespesasAR = FabricaColecaoXML<FabricaReceitaDespesaAR>;
