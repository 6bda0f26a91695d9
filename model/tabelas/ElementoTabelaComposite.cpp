/*
 * Builds a group row: the code and description go to the ElementoTabela base, and the group shares
 * ownership of its children's cursor.
 */
#include "model/tabelas/ElementoTabelaComposite.h"

#include <utility>

ElementoTabelaComposite::ElementoTabelaComposite(std::string codigo, std::string descricao,
                                                 std::shared_ptr<IIteratorTabela> filhos)
    : ElementoTabela(std::move(codigo), std::move(descricao)), filhos_(std::move(filhos))
{
}
