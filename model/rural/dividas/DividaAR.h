#pragma once
// One debt tied to the rural activity, in Brazil or abroad.

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class DividaAR {
public:
    static constexpr const char* Ficha = "Dívidas Vinculadas à Atividade Rural";
    static constexpr const char* CampoDiscriminacao = "Descricao da Dívida";

    // An empty text fails; blanks count as a description.
    static void ValidarDiscriminacao(const std::string& discriminacao);

    void VerificarPendencias(ListaPendencias& lista, int32_t item) const;

    KIRU_CAMPO(std::string, Pais)  // "Brasil" or "Exterior"
    KIRU_CAMPO(std::string, Discriminacao)
    KIRU_CAMPO(double, ContraidaAnoAnterior)
    KIRU_CAMPO(double, ContraidaAnoAtual)
    KIRU_CAMPO(double, PagaAnoAtual)
};
