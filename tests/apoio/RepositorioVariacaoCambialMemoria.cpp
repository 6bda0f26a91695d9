/*
 * Stores exchange-variation operations per declaration in four typed lists plus the transports,
 * keeping its own copies. Recuperar hands out a fresh collection of copies each time, so only
 * Incluir changes the stored lists. SalvarTransportes and Salvar append entries to chamadas_,
 * which records call order.
 */
#include "tests/apoio/RepositorioVariacaoCambialMemoria.h"

#include "model/erros/Excecoes.h"
#include "model/variacaocambial/ColecaoVariacaoCambial.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"

namespace {

// The dynamic_cast on a reference throws std::bad_cast when the operation is not of class
// Operacao. The copy is made through that class's copy constructor.
template <typename Operacao>
std::unique_ptr<VariacaoCambial> CopiaComo(const VariacaoCambial& operacao)
{
    return std::make_unique<Operacao>(dynamic_cast<const Operacao&>(operacao));
}

// A copy of the operation as the class of its kind (std::bad_cast for an operation of another class).
std::unique_ptr<VariacaoCambial> Copiar(int tipo, const VariacaoCambial& operacao)
{
    switch (tipo) {
    case TipoVariacaoCambial::Reais: return CopiaComo<VariacaoCambialReais>(operacao);
    case TipoVariacaoCambial::MEstrangeira: return CopiaComo<VariacaoCambialMEstrangeira>(operacao);
    case TipoVariacaoCambial::Mista: return CopiaComo<VariacaoCambialMista>(operacao);
    case TipoVariacaoCambial::Especie: return CopiaComo<Especie>(operacao);
    }
    // This is reached only for a tipo matching none of the four cases.
    throw EIndiceInvalido("Tipo de variação cambial inválido: " + std::to_string(tipo));
}

void ExigirTipo(int tipo)
{
    // Only 0 to 3 are accepted, checked before tipos[tipo] is indexed.
    if (tipo < 0 || tipo > 3) throw EIndiceInvalido("Tipo de variação cambial inválido: " + std::to_string(tipo));
}

}  // namespace

std::shared_ptr<IIteratorVariacaoCambial> RepositorioVariacaoCambialMemoria::Recuperar(const IdDeclaracaoPtr& id, int tipo)
{
    ExigirTipo(tipo);
    // Each call builds a new collection, so edits to the returned items do not reach the stored
    // operations.
    auto colecao = std::make_shared<ColecaoVariacaoCambial>();
    for (const auto& operacao : demonstrativos_[id->IDDeclaracao()].tipos[tipo]) colecao->Incluir(Copiar(tipo, *operacao));
    return colecao;
}

bool RepositorioVariacaoCambialMemoria::PossuiVariacoes(const IdDeclaracaoPtr& id)
{
    // Map operator[] creates an empty entry for an unknown declaration, which then reports false.
    for (const auto& tipo : demonstrativos_[id->IDDeclaracao()].tipos)
        if (!tipo.empty()) return true;
    return false;
}

void RepositorioVariacaoCambialMemoria::Incluir(const IdDeclaracaoPtr& id, int tipo, const VariacaoCambial& operacao)
{
    ExigirTipo(tipo);
    // A copy is stored, and the caller keeps its own object.
    demonstrativos_[id->IDDeclaracao()].tipos[tipo].push_back(Copiar(tipo, operacao));
}

TransportesVariacaoCambial RepositorioVariacaoCambialMemoria::RecuperarTransportes(const IdDeclaracaoPtr& id)
{
    // The transports are returned by value, so changes apply only through SalvarTransportes.
    return demonstrativos_[id->IDDeclaracao()].transportes;
}

void RepositorioVariacaoCambialMemoria::SalvarTransportes(const IdDeclaracaoPtr& id, const TransportesVariacaoCambial& transportes)
{
    demonstrativos_[id->IDDeclaracao()].transportes = transportes;
    // A save of declaration D1 followed by Salvar of D1 leaves "SalvarTransportes D1" and then
    // "Salvar D1" in chamadas_.
    chamadas_.push_back("SalvarTransportes " + id->IDDeclaracao());
}

void RepositorioVariacaoCambialMemoria::Salvar(const IdDeclaracaoPtr& id)
{
    // This only logs, since stored lists already change as Incluir runs.
    chamadas_.push_back("Salvar " + id->IDDeclaracao());
}

void RepositorioVariacaoCambialMemoria::ExcluirRepositorio(const IdDeclaracaoPtr& id)
{
    // The declaration's entry is replaced with a default-constructed Demonstrativo.
    demonstrativos_[id->IDDeclaracao()] = Demonstrativo();
}
