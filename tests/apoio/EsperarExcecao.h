#pragma once
// Checks that an operation raises the exception class with exactly the message.
//
//   EsperarExcecao<ERepositorioXMLError>([&] { controlador.SalvarBens(outra); },
//                                        "Repositório XML - Salvar Bens antes de Recuperar Bens");

#include <gtest/gtest.h>

#include <string>

template <typename Excecao, typename Operacao>
void EsperarExcecao(Operacao&& operacao, const std::string& mensagem)
{
    try {
        operacao();
        ADD_FAILURE() << "sem exceção; esperada: " << mensagem;
    } catch (const Excecao& e) {
        EXPECT_EQ(std::string(e.what()), mensagem);
    }
}
