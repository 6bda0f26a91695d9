/*
 * Builds a row that takes over the code and description strings passed in.
 */
#include "model/tabelas/ElementoTabela.h"

#include <utility>

ElementoTabela::ElementoTabela(std::string codigo, std::string descricao)
    : codigo_(std::move(codigo)), descricao_(std::move(descricao))
{
}
