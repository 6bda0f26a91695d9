#pragma once
// In-memory herds with the store's one-side caching: the side last asked for is the one held
// (GetTipoCache); the other side's rows stay with their unsaved changes until another
// declaration is asked for, which drops both. A declaration without a saved copy starts each
// side with the five kinds of animal (Codigo 1 to 5, empty Pais, quantities 0).

#include <array>
#include <string>
#include <vector>

#include "model/rural/rebanho/ColecaoRebanhoAR.h"
#include "model/rural/rebanho/IRepositorioRebanhoAR.h"
#include "tests/apoio/CacheListaMemoria.h"

class RepositorioRebanhoARMemoria : public IRepositorioRebanhoAR {
public:
    int GetTipoCache() const override { return exterior_ ? TipoCacheExterior : TipoCacheBrasil; }
    std::shared_ptr<IIteratorRebanhoAR> Recuperar(const IdDeclaracaoPtr& id, bool exterior) override;
    void Salvar(const IdDeclaracaoPtr& id, bool exterior) override;

    const std::vector<RebanhoAR>& Salvo(const std::string& identificador, bool exterior) { return lados_[exterior].Salvo(identificador); }
    // Loads of one side from the saved copies.
    int Carregamentos(bool exterior) const { return lados_[exterior].Carregamentos(); }

private:
    std::array<CacheListaMemoria<RebanhoAR, ColecaoRebanhoAR>, 2> lados_;
    std::string dono_;
    bool exterior_ = false;
};
