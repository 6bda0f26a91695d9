#pragma once
// One asset used in the rural activity, in Brazil or abroad.

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class BemAR {
public:
    static constexpr const char* Ficha = "Bens da Atividade Rural";
    static constexpr const char* CampoDiscriminacao = "Descricao do Bem";

    // The code must be a row of table TipoBensAR. While that table has no rows (its codes are
    // not published), any two-digit code from 01 to 99 passes.
    static void ValidarCodigo(const std::string& codigo);
    static void ValidarDiscriminacao(const std::string& texto);
    // The code, as text of at most three characters, must be a row of table Paises.
    static void ValidarPaisBem(const std::string& codigo);

    void VerificarPendencias(ListaPendencias& lista, int32_t item) const;

    KIRU_CAMPO(std::string, Pais)  // "Brasil" or "Exterior"
    KIRU_CAMPO(int32_t, PaisBem)   // country of an asset abroad, table Paises as a number
    KIRU_CAMPO(std::string, Discriminacao)
    KIRU_CAMPO(std::string, Codigo)
    KIRU_CAMPO(double, ValorAnoAtual)
};
