#pragma once
// The result record of each side in the declaration document: element ResultadoAR of each
// rural section, cache kinds 29 (Brazil) and 36 (abroad). The side last asked for is the one
// held (GetTipoCache); the other side's record stays cached, at the same address and with its
// unsaved changes, so asking for it again gives it back and its Salvar still works. Every
// record read gets the two receipts-and-expenses registries. Changes reach the document only
// through Salvar.

#include <array>
#include <memory>

#include "model/rural/resultado/IRepositorioResultadoAR.h"
#include "store/comum/IRepositorioKIRUXML.h"

class RepositorioResultadoARXML : public IRepositorioResultadoAR {
public:
    explicit RepositorioResultadoARXML(std::shared_ptr<IRepositorioKIRUXML> raiz);

    int GetTipoCache() const override { return exterior_ ? TipoCacheExterior : TipoCacheBrasil; }
    ResultadoAR* Recuperar(const IdDeclaracaoPtr& id, bool exterior) override;
    void Salvar(const IdDeclaracaoPtr& id, bool exterior) override;
    void SetCadastroReceitasDespesasAR(CadastroReceitasDespesasAR* cadastro) override { receitasDespesas_ = cadastro; }
    void SetCadastroReceitasDespesasExteriorAR(CadastroReceitasDespesasExteriorAR* cadastro) override
    {
        receitasDespesasExterior_ = cadastro;
    }

private:
    static int TipoCache(bool exterior) { return exterior ? TipoCacheExterior : TipoCacheBrasil; }
    // The side's record was read for the key's declaration, which is open and the owner of the
    // side's cache kind.
    bool DetemCache(const IdDeclaracaoPtr& id, bool exterior) const;
    void CarregarCache(bool exterior);
    std::unique_ptr<ResultadoAR> NovoResultado(std::unique_ptr<ResultadoAR> resultado) const;

    std::shared_ptr<IRepositorioKIRUXML> raiz_;
    std::array<std::unique_ptr<ResultadoAR>, 2> cache_;
    std::array<IdDeclaracaoPtr, 2> dono_;
    bool exterior_ = false;
    CadastroReceitasDespesasAR* receitasDespesas_ = nullptr;
    CadastroReceitasDespesasExteriorAR* receitasDespesasExterior_ = nullptr;
};
