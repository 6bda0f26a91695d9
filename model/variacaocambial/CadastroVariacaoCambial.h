/*
 * Sends each operation kind of the currency-variation statement to one shared repository. Each
 * typed method pairs its operation class with the matching TipoVariacaoCambial constant, so
 * callers never pass a kind number and cannot file, say, an Especie under Reais. Changes from the
 * Incluir methods and ExcluirRepositorio stay unsaved until Salvar or SalvarTransportes, and
 * Recarregar discards them.
 */
#pragma once
// The registry of the currency-variation statement: every operation is the repository's, with
// the kind fixed by the operation's name.

#include <memory>

#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/IRepositorioVariacaoCambial.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"

class CadastroVariacaoCambial {
public:
    // The repository is shared, so other holders of the same pointer see the same unsaved changes.
    explicit CadastroVariacaoCambial(std::shared_ptr<IRepositorioVariacaoCambial> repositorio)
        : repositorio_(std::move(repositorio)) {}

    using Id = IdDeclaracaoPtr;
    using Iterador = std::shared_ptr<IIteratorVariacaoCambial>;

    // Each call returns a new iterator that owns its objects; the empty case is an empty iterator,
    // not null.
    Iterador RecuperarReais(const Id& id) { return repositorio_->Recuperar(id, TipoVariacaoCambial::Reais); }
    Iterador RecuperarMEstrangeira(const Id& id) { return repositorio_->Recuperar(id, TipoVariacaoCambial::MEstrangeira); }
    Iterador RecuperarMistas(const Id& id) { return repositorio_->Recuperar(id, TipoVariacaoCambial::Mista); }
    Iterador RecuperarEspecies(const Id& id) { return repositorio_->Recuperar(id, TipoVariacaoCambial::Especie); }
    // The repository keeps a copy; later edits to `o` are not included unless it is passed again.
    void IncluirReais(const Id& id, const VariacaoCambialReais& o) { repositorio_->Incluir(id, TipoVariacaoCambial::Reais, o); }
    void IncluirMEstrangeira(const Id& id, const VariacaoCambialMEstrangeira& o) { repositorio_->Incluir(id, TipoVariacaoCambial::MEstrangeira, o); }
    void IncluirMista(const Id& id, const VariacaoCambialMista& o) { repositorio_->Incluir(id, TipoVariacaoCambial::Mista, o); }
    void IncluirEspecie(const Id& id, const Especie& o) { repositorio_->Incluir(id, TipoVariacaoCambial::Especie, o); }
    bool PossuiVariacoes(const Id& id) { return repositorio_->PossuiVariacoes(id); }
    TransportesVariacaoCambial RecuperarTransportes(const Id& id) { return repositorio_->RecuperarTransportes(id); }
    void SalvarTransportes(const Id& id, const TransportesVariacaoCambial& t) { repositorio_->SalvarTransportes(id, t); }
    void Salvar(const Id& id) { repositorio_->Salvar(id); }
    // The reset is not saved, so a following Recarregar brings back the last saved statement.
    void ExcluirRepositorio(const Id& id) { repositorio_->ExcluirRepositorio(id); }
    void Recarregar(const Id& id) { repositorio_->Recarregar(id); }

private:
    std::shared_ptr<IRepositorioVariacaoCambial> repositorio_;
};
