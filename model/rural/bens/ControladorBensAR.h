/*
 * Owns the asset registry alone and reaches it by declaration id and side, where `exterior` picks
 * the Brazil or abroad list on every call.
 */
#pragma once
// The facade's operations on the rural assets, each forwarded to the registry.

#include <memory>

#include "model/rural/bens/CadastroBensAR.h"

class ControladorBensAR {
public:
    explicit ControladorBensAR(std::unique_ptr<CadastroBensAR> cadastro) : cadastro_(std::move(cadastro)) {}

    // The registry takes ownership of the new asset and stamps it with the chosen side.
    void IncluirBemAR(const IdDeclaracaoPtr& id, std::unique_ptr<BemAR> bem, bool exterior) { cadastro_->Incluir(id, std::move(bem), exterior); }
    void AtualizarBemAR(const IdDeclaracaoPtr& id, BemAR* bem, bool exterior) { cadastro_->Atualizar(id, bem, exterior); }
    void ExcluirBemAR(const IdDeclaracaoPtr& id, BemAR* bem, bool exterior) { cadastro_->Excluir(id, bem, exterior); }
    // `ordem` is passed through unchanged to pick the order of the returned list.
    std::shared_ptr<IIteratorBensAR> RecuperarBensAR(const IdDeclaracaoPtr& id, bool exterior, int ordem)
    {
        return cadastro_->Recuperar(id, exterior, ordem);
    }
    void SalvarBensAR(const IdDeclaracaoPtr& id, bool exterior) { cadastro_->Salvar(id, exterior); }
    void OrdenarBensAR(const IdDeclaracaoPtr& id, bool exterior, int ordem) { cadastro_->Ordenar(id, exterior, ordem); }

private:
    std::unique_ptr<CadastroBensAR> cadastro_;
};
