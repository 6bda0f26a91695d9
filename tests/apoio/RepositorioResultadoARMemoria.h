#pragma once
// In-memory rural results with the store's one-side caching: the side last asked for is the
// one held (GetTipoCache); the other side's record stays, with its unsaved changes and at the
// same address, until another declaration is asked for, which drops both. A side without a
// saved copy starts as an empty record; every record read gets the two registries.

#include <array>
#include <map>
#include <memory>
#include <string>

#include "model/rural/resultado/IRepositorioResultadoAR.h"

class RepositorioResultadoARMemoria : public IRepositorioResultadoAR {
public:
    int GetTipoCache() const override { return exterior_ ? TipoCacheExterior : TipoCacheBrasil; }
    ResultadoAR* Recuperar(const IdDeclaracaoPtr& id, bool exterior) override;
    void Salvar(const IdDeclaracaoPtr& id, bool exterior) override;
    void SetCadastroReceitasDespesasAR(CadastroReceitasDespesasAR* cadastro) override { receitasDespesas_ = cadastro; }
    void SetCadastroReceitasDespesasExteriorAR(CadastroReceitasDespesasExteriorAR* cadastro) override
    {
        receitasDespesasExterior_ = cadastro;
    }

    const ResultadoAR& Salvo(const std::string& identificador, bool exterior) { return salvos_[identificador][exterior]; }
    // Puts a record in the saved copy, as a document read from disk would have it.
    void DefinirSalvo(const std::string& identificador, bool exterior, const ResultadoAR& resultado)
    {
        salvos_[identificador][exterior] = resultado;
    }
    // Reads of one side from the saved copies.
    int Carregamentos(bool exterior) const { return carregamentos_[exterior]; }

private:
    std::array<std::unique_ptr<ResultadoAR>, 2> cache_;
    std::string dono_;
    bool exterior_ = false;
    std::map<std::string, std::array<ResultadoAR, 2>> salvos_;
    std::array<int, 2> carregamentos_{};
    CadastroReceitasDespesasAR* receitasDespesas_ = nullptr;
    CadastroReceitasDespesasExteriorAR* receitasDespesasExterior_ = nullptr;
};
