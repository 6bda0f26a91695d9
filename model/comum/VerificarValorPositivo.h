#pragma once
// The money check of the pending-item sweeps: a negative amount ("Valor negativo"), one too
// long for its field or one with more than two decimals becomes an error item carrying the
// check's message.

#include <cstdint>
#include <string>
#include <string_view>

#include "model/comum/Validador.h"
#include "model/pendencias/Pendencia.h"

inline void VerificarValorPositivo(ListaPendencias& lista, std::string_view ficha, std::string_view campo, int32_t item,
                                   double valor)
{
    if (const char* erro = Validador::ErroValorMonetarioPositivo(valor))
        lista.push_back(Pendencia::CreateComMensagem(true, ficha, campo, erro, item));
}
