#pragma once
// A group of the two-level occupation table: its own code and description, and an iterator
// over the occupations hung under it. The child iterator is shared by every walk of the tree.

#include "model/tabelas/ElementoTabela.h"
#include "model/tabelas/IIteratorTabela.h"

#include <memory>

class ElementoTabelaComposite : public ElementoTabela {
public:
    ElementoTabelaComposite(std::string codigo, std::string descricao,
                            std::shared_ptr<IIteratorTabela> filhos);

    IIteratorTabela& GetFilhos() const { return *filhos_; }

private:
    std::shared_ptr<IIteratorTabela> filhos_;
};
