#pragma once
// One debt or real encumbrance of the sheet "Dívidas e Ônus Reais".

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class Divida {
public:
    static constexpr const char* Ficha = "Dívidas e Ônus Reais";
    static constexpr const char* CampoDiscriminacao = "Descrição da dívida";

    // The code must be a row of table TipoDivida.
    static void ValidarCodigo(const std::string& codigo);
    static void ValidarDiscriminacao(const std::string& discriminacao);

    // Appends the debt's pending items (at most five, always in the same order).
    void VerificarPendencias(ListaPendencias& lista, int32_t item) const;

    KIRU_CAMPO(std::string, Discriminacao)
    KIRU_CAMPO(std::string, Codigo)
    KIRU_CAMPO(double, ValorAnoAnterior)
    KIRU_CAMPO(double, ValorAnoAtual)
};
