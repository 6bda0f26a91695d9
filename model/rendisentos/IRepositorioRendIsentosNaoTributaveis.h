#pragma once
// The store's side of the exempt-income sheet. The store hands the three linked registries to
// every record it loads.

#include "model/comum/IRepositorioRegistro.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"

class IRepositorioRendIsentosNaoTributaveis : public IRepositorioRegistro<RendIsentosNaoTributaveis> {
public:
    // Without effect (the getter answers false).
    virtual void SetIgnorarErros(bool ignorar) = 0;
    virtual bool GetIgnorarErros() const = 0;
    virtual void SetCadastroResultadoAR(CadastroResultadoAR* cadastro) = 0;
    virtual void SetCadastroGanhosCapital(CadastroGanhosCapital* cadastro) = 0;
    virtual void SetCadastroVariacaoCambial(CadastroVariacaoCambial* cadastro) = 0;
};
