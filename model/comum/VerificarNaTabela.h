#pragma once
// Membership of a code in one reference table, through the tables registry:
//
//   VerificarNaTabela(codigo, &CadastroTabelas::RecuperarPaises);
//
// raises ElementoTabelaInvalidoException when no row has exactly the code (ConverterErroTabela
// turns it into the entity's own message).

#include <memory>
#include <string>

#include "model/tabelas/CadastroTabelas.h"
#include "model/tabelas/ElementoTabela.h"

inline void VerificarNaTabela(const std::string& codigo, std::shared_ptr<IIteratorTabela> (CadastroTabelas::*tabela)())
{
    CadastroTabelas& tabelas = CadastroTabelas::ObterInstancia();
    tabelas.VerificarElemento(ElementoTabela(codigo, ""), *(tabelas.*tabela)());
}
