/*
 * Facade over the currency-variation registry. It owns the CadastroVariacaoCambial it is given,
 * and each method forwards one call with the same id and object. Inclusions persist only after
 * SalvarArquivoVariacaoCambial or SalvarTransportesVariacaoCambial. ExcluirVariacaoCambial resets
 * without saving, so RecarregarVariacaoCambial can undo it.
 */
#pragma once
// The facade's operations on the currency-variation statement, each forwarded to the registry.

#include <memory>

#include "model/variacaocambial/CadastroVariacaoCambial.h"

class ControladorVariacaoCambial {
public:
    // Takes sole ownership; a null cadastro is not checked, and any call would then dereference
    // it.
    explicit ControladorVariacaoCambial(std::unique_ptr<CadastroVariacaoCambial> cadastro) : cadastro_(std::move(cadastro)) {}

    using Id = IdDeclaracaoPtr;
    using Iterador = std::shared_ptr<IIteratorVariacaoCambial>;

    void ExcluirVariacaoCambial(const Id& id) { cadastro_->ExcluirRepositorio(id); }
    void RecarregarVariacaoCambial(const Id& id) { cadastro_->Recarregar(id); }
    bool PossuiVariacoesCambiais(const Id& id) { return cadastro_->PossuiVariacoes(id); }
    // Persists every pending inclusion and reset made through this facade for the id.
    void SalvarArquivoVariacaoCambial(const Id& id) { cadastro_->Salvar(id); }
    Iterador RecuperarVariacoesCambiaisReais(const Id& id) { return cadastro_->RecuperarReais(id); }
    void IncluirVariacaoCambialReais(const Id& id, const VariacaoCambialReais& o) { cadastro_->IncluirReais(id, o); }
    Iterador RecuperarVariacoesCambiaisMEstrangeira(const Id& id) { return cadastro_->RecuperarMEstrangeira(id); }
    void IncluirVariacaoCambialMEstrangeira(const Id& id, const VariacaoCambialMEstrangeira& o) { cadastro_->IncluirMEstrangeira(id, o); }
    Iterador RecuperarVariacoesCambiaisMistas(const Id& id) { return cadastro_->RecuperarMistas(id); }
    void IncluirVariacaoCambialMista(const Id& id, const VariacaoCambialMista& o) { cadastro_->IncluirMista(id, o); }
    Iterador RecuperarVariacoesCambiaisEspecie(const Id& id) { return cadastro_->RecuperarEspecies(id); }
    void IncluirVariacaoCambialEspecie(const Id& id, const Especie& o) { cadastro_->IncluirEspecie(id, o); }
    TransportesVariacaoCambial RecuperarTransportesVariacaoCambial(const Id& id) { return cadastro_->RecuperarTransportes(id); }
    void SalvarTransportesVariacaoCambial(const Id& id, const TransportesVariacaoCambial& t) { cadastro_->SalvarTransportes(id, t); }

private:
    std::unique_ptr<CadastroVariacaoCambial> cadastro_;
};
