#pragma once
// The movement in the base year of one kind of animal of the rural activity, in Brazil or
// abroad. The animals that left the herd cannot exceed those it had and gained.

#include <cstdint>
#include <string>

#include "model/comum/Campos.h"
#include "model/pendencias/Pendencia.h"

class RebanhoAR {
public:
    static constexpr const char* Ficha = "Movimentação do Rebanho";

    // Head count at the end of the year.
    double CalcularEstoqueFinal() const;

    // Each check takes the value about to be stored in its field and raises EErroKiru when,
    // with the stored values of the other four, the final head count would be below 0, or when
    // that value or the final head count is larger than the delivery file holds.
    void ValidarEstoqueInicial(double valor) const;
    void ValidarAquisicoes(double valor) const;
    void ValidarNascidos(double valor) const;
    void ValidarConsumosPerdas(double valor) const;
    void ValidarVendas(double valor) const;

    void VerificarPendencias(ListaPendencias& lista, int32_t item) const;

    KIRU_CAMPO(std::string, Pais)  // "Brasil" or "Exterior"
    KIRU_CAMPO(int32_t, Codigo)    // kind of animal, 1 to 5
    KIRU_CAMPO(double, EstoqueInicial)
    KIRU_CAMPO(double, Aquisicoes)
    KIRU_CAMPO(double, Nascidos)
    KIRU_CAMPO(double, ConsumosPerdas)
    KIRU_CAMPO(double, Vendas)

private:
    static void ExigirEstoquePositivo(double estoqueFinal);
    static void ExigirEstoque(double estoqueInicial, double aquisicoes, double nascidos, double consumosPerdas, double vendas);
};
