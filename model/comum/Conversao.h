#pragma once
// The conversion rule of the entities' checks: a Validador check runs in a guard; its specific
// exception becomes EErroKiru (or EAvisoKiru where the check is a warning) with the same
// message, and a code not found in a reference table becomes the entity's own message. Every
// other exception passes through unchanged.
//
//   ConverterErro<ECpfInvalido>([&] { Validador::ValidarCPF(cpf); });
//   ConverterErro<ETituloEleitorInvalido, EAvisoKiru>([&] { Validador::ValidarTituloEleitoral(t); });
//   ConverterErroTabela("UF em branco ou sigla inválida", [&] { Validador::ValidarUF(uf); });
//   ValidarCodigoTabela(codigo, &CadastroTabelas::RecuperarTipoDivida, "Código de dívida ... inválido");
//   SubstituirErro<ENIInvalido, EAvisoKiru>(mensagem, [&] { Validador::ValidarNI(ni); });

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "model/erros/Excecoes.h"
#include "model/tabelas/CadastroTabelas.h"
#include "model/tabelas/ElementoTabela.h"

template <typename Origem, typename Destino = EErroKiru, typename Verificacao>
void ConverterErro(Verificacao&& verificacao)
{
    try {
        verificacao();
    } catch (const Origem& e) {
        throw Destino(e.what());
    }
}

// A failure of class Origem (or a descendant) becomes Destino with the entity's own message.
template <typename Origem, typename Destino = EErroKiru, typename Verificacao>
void SubstituirErro(std::string_view mensagem, Verificacao&& verificacao)
{
    try {
        verificacao();
    } catch (const Origem&) {
        throw Destino(std::string(mensagem));
    }
}

template <typename Destino = EErroKiru, typename Verificacao>
void ConverterErroTabela(std::string_view mensagem, Verificacao&& verificacao)
{
    SubstituirErro<ElementoTabelaInvalidoException, Destino>(mensagem, std::forward<Verificacao>(verificacao));
}

// The code must be the code of a row of the table that `tabela` retrieves (membership check of
// CadastroTabelas: exact text, so an empty code fails too); otherwise EErroKiru(mensagem).
inline void ValidarCodigoTabela(const std::string& codigo, std::shared_ptr<IIteratorTabela> (CadastroTabelas::*tabela)(),
                                std::string_view mensagem)
{
    ConverterErroTabela(mensagem, [&] {
        CadastroTabelas& tabelas = CadastroTabelas::ObterInstancia();
        tabelas.VerificarElemento(ElementoTabela(codigo, ""), *(tabelas.*tabela)());
    });
}
