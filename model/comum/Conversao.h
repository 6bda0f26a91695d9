#pragma once
// The conversion rule of the entities' checks: a Validador check runs in a guard; its specific
// exception becomes EErroKiru (or EAvisoKiru where the check is a warning) with the same
// message, and a code not found in a reference table becomes the entity's own message. Every
// other exception passes through unchanged.
//
//   ConverterErro<ECpfInvalido>([&] { Validador::ValidarCPF(cpf); });
//   ConverterErro<ETituloEleitorInvalido, EAvisoKiru>([&] { Validador::ValidarTituloEleitoral(t); });
//   ConverterErroTabela("UF em branco ou sigla inválida", [&] { Validador::ValidarUF(uf); });

#include <string>

#include "model/erros/Excecoes.h"

template <typename Origem, typename Destino = EErroKiru, typename Verificacao>
void ConverterErro(Verificacao&& verificacao)
{
    try {
        verificacao();
    } catch (const Origem& e) {
        throw Destino(e.what());
    }
}

template <typename Destino = EErroKiru, typename Verificacao>
void ConverterErroTabela(const std::string& mensagem, Verificacao&& verificacao)
{
    try {
        verificacao();
    } catch (const ElementoTabelaInvalidoException&) {
        throw Destino(mensagem);
    }
}
