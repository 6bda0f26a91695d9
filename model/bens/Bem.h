#pragma once
// One asset or right of the sheet "Bens e Direitos".

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class Bem {
public:
    static constexpr const char* Ficha = "Bens e Direitos";
    static constexpr const char* CampoDiscriminacao = "Descricao do bem ou direito";
    static constexpr const char* CampoLocalizacao = "Localizacao do bem ou direito";
    static constexpr const char* CampoPais = "Código do país onde se localiza o bem";

    // The code must be a row of table TipoBens.
    static void ValidarCodigo(const std::string& codigo);
    static void ValidarDiscriminacao(const std::string& discriminacao);
    // The number, padded with zeros to three digits, must be a row of table Paises.
    static void ValidarCodigoPais(int codigoPais);

    // Appends the asset's pending items (at most six, always in the same order).
    void VerificarPendencias(ListaPendencias& lista, int32_t item) const;

    KIRU_CAMPO(std::string, Discriminacao)
    KIRU_CAMPO(std::string, Codigo)
    KIRU_CAMPO(int, Localizacao)  // 0 in Brazil, 1 abroad
    KIRU_CAMPO(int, CodigoPais)   // 0 when not given
    KIRU_CAMPO(double, ValorAnoAnterior)
    KIRU_CAMPO(double, ValorAnoAtual)
};
