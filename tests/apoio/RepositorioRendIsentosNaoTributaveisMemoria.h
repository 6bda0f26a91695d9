/*
 * Builds on the single-record repository, whose Recuperar reloads only when the declaration
 * changes. On every retrieval the record is stamped with the declaration key and the three
 * registries held here.
 */
#pragma once
// In-memory exempt-income repository: the single-record repository that, like the store, hands
// every record it gives out the key and the three linked registries.

#include "model/rendisentos/IRepositorioRendIsentosNaoTributaveis.h"
#include "tests/apoio/RepositorioRegistroMemoria.h"

class RepositorioRendIsentosNaoTributaveisMemoria : public RepositorioRegistroMemoria<IRepositorioRendIsentosNaoTributaveis> {
public:
    // The name appears in the Salvar error message of the base.
    RepositorioRendIsentosNaoTributaveisMemoria() : RepositorioRegistroMemoria("RendIsentosNaoTributaveis") {}

    void SetIgnorarErros(bool) override {}
    bool GetIgnorarErros() const override { return false; }
    // Stores the pointer without owning it. The record receives it on its next Recuperar.
    void SetCadastroResultadoAR(CadastroResultadoAR* cadastro) override { resultadoAR_ = cadastro; }
    void SetCadastroGanhosCapital(CadastroGanhosCapital* cadastro) override { ganhosCapital_ = cadastro; }
    void SetCadastroVariacaoCambial(CadastroVariacaoCambial* cadastro) override { variacaoCambial_ = cadastro; }

    RendIsentosNaoTributaveis* Recuperar(const IdDeclaracaoPtr& id) override
    {
        // The key and registries are applied on every call, not only on reload, so a registry set
        // after the first retrieval still reaches the cached record.
        RendIsentosNaoTributaveis* registro = RepositorioRegistroMemoria::Recuperar(id);
        registro->SetIdDeclaracao(id);
        registro->SetCadastroResultadoAR(resultadoAR_);
        registro->SetCadastroGanhosCapital(ganhosCapital_);
        registro->SetCadastroVariacaoCambial(variacaoCambial_);
        return registro;
    }

private:
    // Stays null until set, and a record retrieved before then is given null.
    CadastroResultadoAR* resultadoAR_ = nullptr;
    CadastroGanhosCapital* ganhosCapital_ = nullptr;
    CadastroVariacaoCambial* variacaoCambial_ = nullptr;
};
