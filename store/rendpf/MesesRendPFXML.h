#pragma once
// The twelve months of one side of the monthly-income sheet over the declaration document,
// shared by the titular's and the dependants' repositories. The cache is read when it is empty
// or holds another declaration (a missing element is created with twelve months of zeros right
// after its `ancora` sibling) and reaches the document only through Salvar. The dependants'
// side also keeps its CPF list after the months.

#include <memory>

#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/comum/ListaCache.h"
#include "store/comum/IRepositorioKIRUXML.h"

struct DescricaoMesesRendPFXML {
    const char* elemento;  // "RendsPF"
    const char* ancora;    // "RendsPJ"
    int tipoCache;
    bool comCPFs;          // the dependants' side
};

class MesesRendPFXML {
public:
    MesesRendPFXML(std::shared_ptr<IRepositorioKIRUXML> raiz, const DescricaoMesesRendPFXML& descricao);

    std::shared_ptr<ColecaoRendimentosPF> Recuperar(const IdDeclaracaoPtr& id);
    void Salvar(const IdDeclaracaoPtr& id);

private:
    bool DetemCache(const IdDeclaracaoPtr& id) const;
    void CarregarCache();
    pugi::xml_node Raiz() const;
    ColecaoRendimentosPF& Colecao() const;

    std::shared_ptr<IRepositorioKIRUXML> raiz_;
    DescricaoMesesRendPFXML d_;
    ListaCache<RendimentoPFExterior, ColecaoRendimentosPF> cache_;
};
