#pragma once
// Income from legal entities in the declaration document: RendsPJ (placed after Contribuinte)
// holds Titular and Dependente, one list each, under cache kind 19. Changes reach the document
// only through Salvar: an entry deleted and never saved stays in the file.

#include <memory>

#include "model/rendpj/ColecaoRendPJ.h"
#include "model/rendpj/IRepositorioRendPJ.h"
#include "store/comum/ListaXML.h"
#include "store/rendpj/FabricaRendPJ.h"

class RepositorioRendPJXML : public IRepositorioRendPJ {
public:
    explicit RepositorioRendPJXML(std::shared_ptr<IRepositorioKIRUXML> raiz);

    std::shared_ptr<IIteratorRendPJ> Recuperar(const IdDeclaracaoPtr& id, int tipo) override;
    void Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<RendPJ> rend, int tipo) override;
    void Excluir(const IdDeclaracaoPtr& id, RendPJ* rend, int tipo) override;
    void Salvar(const IdDeclaracaoPtr& id, int tipo) override;

private:
    using ListaRendPJ = ListaXML<ColecaoRendPJ, FabricaRendPJ>;
    ListaRendPJ& Lista(int tipo);

    ListaRendPJ titular_;
    ListaRendPJ dependentes_;
};
