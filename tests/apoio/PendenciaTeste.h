#pragma once
// Pending items in the tests: readable failure output and short builders of expected items.
//
//   EXPECT_EQ(lista, (ListaPendencias{Erro(ficha, "Campo", "Mensagem", 1)}));

#include <ostream>
#include <string>

#include "model/pendencias/Pendencia.h"

inline void PrintTo(const Pendencia& p, std::ostream* os)
{
    *os << (p.EhErro ? "Erro" : "Aviso") << " {" << p.Ficha << " | " << p.Campo << " | " << p.Mensagem << " | " << p.Item
        << "}";
}

inline Pendencia Erro(const std::string& ficha, const std::string& campo, const std::string& mensagem, int32_t item)
{
    return Pendencia::CreateComMensagem(true, ficha, campo, mensagem, item);
}

inline Pendencia Aviso(const std::string& ficha, const std::string& campo, const std::string& mensagem, int32_t item)
{
    return Pendencia::CreateComMensagem(false, ficha, campo, mensagem, item);
}
