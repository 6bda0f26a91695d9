#pragma once
// The exclusive-taxation record in the declaration document: element RendTribExclusiva (placed
// after RendimentosIsento), cache kind 21. Every record handed out carries the four linked
// registries.

#include <memory>

#include "model/rendexclusiva/IRepositorioRendTribExclusiva.h"
#include "store/comum/RepositorioRegistroXML.h"
#include "store/rendexclusiva/FabricaRendTribExclusiva.h"

class RepositorioRendTribExclusivaXML : public RepositorioRegistroXML<IRepositorioRendTribExclusiva, FabricaRendTribExclusiva> {
public:
    explicit RepositorioRendTribExclusivaXML(std::shared_ptr<IRepositorioKIRUXML> raiz);

    void SetCadastroRendPJ(CadastroRendPJ* cadastro) override { rendPJ_ = cadastro; }
    void SetCadastroRendaVariavel(CadastroRendaVariavel* cadastro) override { rendaVariavel_ = cadastro; }
    void SetCadastroGanhosCapital(CadastroGanhosCapital* cadastro) override { ganhosCapital_ = cadastro; }
    void SetCadastroVariacaoCambial(CadastroVariacaoCambial* cadastro) override { variacaoCambial_ = cadastro; }

protected:
    void Preparar(RendTribExclusiva& rend) override;

private:
    CadastroRendPJ* rendPJ_ = nullptr;  // not owned
    CadastroRendaVariavel* rendaVariavel_ = nullptr;
    CadastroGanhosCapital* ganhosCapital_ = nullptr;
    CadastroVariacaoCambial* variacaoCambial_ = nullptr;
};
