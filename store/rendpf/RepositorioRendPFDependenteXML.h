#pragma once
// The dependants' twelve months in the declaration document: element RendsPFDependente
// (placed after RendsPF), cache kind 18; the dependants' CPFs follow the months as
// CPFDependente elements.

#include <memory>

#include "model/rendpf/IRepositorioRendPFDependente.h"
#include "store/rendpf/MesesRendPFXML.h"

class RepositorioRendPFDependenteXML : public IRepositorioRendPFDependente {
public:
    explicit RepositorioRendPFDependenteXML(std::shared_ptr<IRepositorioKIRUXML> raiz);

    bool GetIgnorarErros() const override { return false; }
    void SetIgnorarErros(bool) override {}
    std::shared_ptr<ColecaoRendimentosPF> Recuperar(const IdDeclaracaoPtr& id) override { return meses_.Recuperar(id); }
    void Salvar(const IdDeclaracaoPtr& id) override { meses_.Salvar(id); }

private:
    MesesRendPFXML meses_;
};
