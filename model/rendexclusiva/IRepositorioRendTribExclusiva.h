#pragma once
// The store's side of the exclusive-income sheet. The store hands the four linked registries to
// every record it loads.

#include "model/comum/IRepositorioRegistro.h"
#include "model/rendexclusiva/RendTribExclusiva.h"

class IRepositorioRendTribExclusiva : public IRepositorioRegistro<RendTribExclusiva> {
public:
    virtual void SetCadastroRendPJ(CadastroRendPJ* cadastro) = 0;
    virtual void SetCadastroRendaVariavel(CadastroRendaVariavel* cadastro) = 0;
    virtual void SetCadastroGanhosCapital(CadastroGanhosCapital* cadastro) = 0;
    virtual void SetCadastroVariacaoCambial(CadastroVariacaoCambial* cadastro) = 0;
};
