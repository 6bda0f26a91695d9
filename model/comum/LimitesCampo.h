#pragma once
// What the number fields of the delivery file hold, for the values the program computes
// (totals, results, final stocks) rather than takes from a box whose width already limits
// them. A field of N positions with 2 decimals holds N digits, or a minus sign and N - 1
// digits.

#include <cstdint>
#include <functional>
#include <string_view>

#include "model/pendencias/Pendencia.h"

namespace LimitesCampo {

constexpr int Valor = 13;       // amounts
constexpr int Quantidade = 10;  // head counts of the herd

// 99.999.999.999,99 for 13 positions.
double Maior(int posicoes);
// -9.999.999.999,99 for 13 positions.
double Menor(int posicoes);
// The value, rounded to cents as the file writes it, fits the field.
bool Cabe(double valor, int posicoes);
// "<descricao> (<valor>) passa do maior valor que a declaração aceita (<limite>)." and the
// same with "menor" for a negative value.
std::string Mensagem(std::string_view descricao, double valor, int posicoes);
// For a sum of the year's months, the month whose part takes the sum so far past the field,
// where the user finds what to change; 12 when no running sum does.
int MesQuePassa(const std::function<double(int mes)>& parte, int posicoes = Valor);

} // namespace LimitesCampo

// Appends an error item when the computed value does not fit a field of `posicoes` positions;
// `conselho`, when given, follows the message and says what the user can do.
void VerificarLimite(ListaPendencias& lista, std::string_view ficha, std::string_view campo, int32_t item,
                     std::string_view descricao, double valor, int posicoes = LimitesCampo::Valor,
                     std::string_view conselho = {});
