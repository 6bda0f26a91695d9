#pragma once
// The exempt-income record in the declaration document: element RendimentosIsento (placed
// after RendsPF), cache kind 16. Every record handed out carries the three linked registries.

#include <memory>

#include "model/rendisentos/IRepositorioRendIsentosNaoTributaveis.h"
#include "store/comum/RepositorioRegistroXML.h"
#include "store/rendisentos/FabricaRendIsentosNaoTributaveis.h"

class RepositorioRendIsentosNaoTributaveisXML
    : public RepositorioRegistroXML<IRepositorioRendIsentosNaoTributaveis, FabricaRendIsentosNaoTributaveis> {
public:
    explicit RepositorioRendIsentosNaoTributaveisXML(std::shared_ptr<IRepositorioKIRUXML> raiz);

    void SetIgnorarErros(bool) override {}
    bool GetIgnorarErros() const override { return false; }
    void SetCadastroResultadoAR(CadastroResultadoAR* cadastro) override { resultadoAR_ = cadastro; }
    void SetCadastroGanhosCapital(CadastroGanhosCapital* cadastro) override { ganhosCapital_ = cadastro; }
    void SetCadastroVariacaoCambial(CadastroVariacaoCambial* cadastro) override { variacaoCambial_ = cadastro; }

protected:
    void Preparar(RendIsentosNaoTributaveis& rend) override;

private:
    CadastroResultadoAR* resultadoAR_ = nullptr;  // not owned
    CadastroGanhosCapital* ganhosCapital_ = nullptr;
    CadastroVariacaoCambial* variacaoCambial_ = nullptr;
};
