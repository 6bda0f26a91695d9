#pragma once
// The money check of the pending-item sweeps: a negative amount ("Valor negativo"), one too
// long for its field or one with more than two decimals becomes an error item carrying the
// check's message. Other exceptions reach the caller.

#include <cstdint>
#include <string>

#include "model/erros/Excecoes.h"
#include "model/pendencias/Pendencia.h"
#include "model/util/Validador.h"

inline void VerificarValorPositivo(ListaPendencias& lista, const std::string& ficha, const std::string& campo,
                                   int32_t item, double valor)
{
    try {
        Validador::ValidarValorMonetarioPositivo(valor);
    } catch (const EValorMonetarioInvalido& e) {
        lista.push_back(Pendencia::CreateComMensagem(true, ficha, campo, e.what(), item));
    }
}
