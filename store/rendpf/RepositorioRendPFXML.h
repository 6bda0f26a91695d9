#pragma once
// The titular's twelve months in the declaration document: element RendsPF (placed after
// RendsPJ), cache kind 17.

#include <memory>

#include "model/rendpf/IRepositorioRendPF.h"
#include "store/rendpf/MesesRendPFXML.h"

class RepositorioRendPFXML : public IRepositorioRendPF {
public:
    explicit RepositorioRendPFXML(std::shared_ptr<IRepositorioKIRUXML> raiz);

    bool GetIgnorarErros() const override { return false; }
    void SetIgnorarErros(bool) override {}
    std::shared_ptr<ColecaoRendimentosPF> Recuperar(const IdDeclaracaoPtr& id) override { return meses_.Recuperar(id); }
    void Salvar(const IdDeclaracaoPtr& id) override { meses_.Salvar(id); }

private:
    MesesRendPFXML meses_;
};
