#pragma once
// Repository of the currency-variation statement (its own document): declared by the model,
// implemented by the store. Operations are only appended, or all removed at once.

#include <memory>

#include "model/comum/IdDeclaracao.h"
#include "model/variacaocambial/IIteratorVariacaoCambial.h"
#include "model/variacaocambial/TransportesVariacaoCambial.h"

// The kinds of operation (`tipo`).
namespace TipoVariacaoCambial {
constexpr int Reais = 0;         // VariacaoCambialReais
constexpr int MEstrangeira = 1;  // VariacaoCambialMEstrangeira
constexpr int Mista = 2;         // VariacaoCambialMista
constexpr int Especie = 3;       // Especie
}  // namespace TipoVariacaoCambial

class IRepositorioVariacaoCambial {
public:
    virtual ~IRepositorioVariacaoCambial() = default;

    // A new iterator over new objects read for the kind (empty when there are none); the
    // caller's iterator owns them.
    virtual std::shared_ptr<IIteratorVariacaoCambial> Recuperar(const IdDeclaracaoPtr& id, int tipo) = 0;
    // Some kind holds an operation.
    virtual bool PossuiVariacoes(const IdDeclaracaoPtr& id) = 0;
    // Appends a copy of the operation to the kind (not yet saved); the caller keeps its object.
    virtual void Incluir(const IdDeclaracaoPtr& id, int tipo, const VariacaoCambial& operacao) = 0;
    // A new copy of the totals (all 0 when there are none).
    virtual TransportesVariacaoCambial RecuperarTransportes(const IdDeclaracaoPtr& id) = 0;
    // Writes the totals and saves the document.
    virtual void SalvarTransportes(const IdDeclaracaoPtr& id, const TransportesVariacaoCambial& transportes) = 0;
    virtual void Salvar(const IdDeclaracaoPtr& id) = 0;
    // Resets the statement to an empty one (not yet saved).
    virtual void ExcluirRepositorio(const IdDeclaracaoPtr& id) = 0;
    // Drops every change not yet saved: the statement becomes what was last saved (a failed
    // import undoes its reset this way).
    virtual void Recarregar(const IdDeclaracaoPtr& id) = 0;
};
