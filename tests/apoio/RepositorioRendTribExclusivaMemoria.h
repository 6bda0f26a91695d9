/*
 * Extends the single-record repository so that each retrieved record gets the declaration key and
 * four registries. The base reloads the record only when the declaration changes.
 */
#pragma once
// In-memory exclusive-income repository: the single-record repository that, like the store,
// hands every record it gives out the key and the four linked registries.

#include "model/rendexclusiva/IRepositorioRendTribExclusiva.h"
#include "tests/apoio/RepositorioRegistroMemoria.h"

class RepositorioRendTribExclusivaMemoria : public RepositorioRegistroMemoria<IRepositorioRendTribExclusiva> {
public:
    // The name is used in the base's Salvar error message.
    RepositorioRendTribExclusivaMemoria() : RepositorioRegistroMemoria("RendTribExclusiva") {}

    // These setters keep non-owning pointers, which are passed on at the next Recuperar.
    void SetCadastroRendPJ(CadastroRendPJ* cadastro) override { rendPJ_ = cadastro; }
    void SetCadastroRendaVariavel(CadastroRendaVariavel* cadastro) override { rendaVariavel_ = cadastro; }
    void SetCadastroGanhosCapital(CadastroGanhosCapital* cadastro) override { ganhosCapital_ = cadastro; }
    void SetCadastroVariacaoCambial(CadastroVariacaoCambial* cadastro) override { variacaoCambial_ = cadastro; }

    RendTribExclusiva* Recuperar(const IdDeclaracaoPtr& id) override
    {
        // Reapplying on every call means a registry set later still reaches the record already
        // cached.
        RendTribExclusiva* registro = RepositorioRegistroMemoria::Recuperar(id);
        registro->SetIdDeclaracao(id);
        registro->SetCadastroRendPJ(rendPJ_);
        registro->SetCadastroRendaVariavel(rendaVariavel_);
        registro->SetCadastroGanhosCapital(ganhosCapital_);
        registro->SetCadastroVariacaoCambial(variacaoCambial_);
        return registro;
    }

private:
    // A null pointer is handed to the record until the setter runs.
    CadastroRendPJ* rendPJ_ = nullptr;
    CadastroRendaVariavel* rendaVariavel_ = nullptr;
    CadastroGanhosCapital* ganhosCapital_ = nullptr;
    CadastroVariacaoCambial* variacaoCambial_ = nullptr;
};
