/*
 * Stores one capital-gains statement per declaration identifier, created on first use by Do, and
 * logs each writing call in chamadas_ as the operation name, a space and the identifier. Reads are
 * not logged. The Salvar calls only log, since the lists live only in memory.
 */
#include "tests/apoio/RepositorioGanhosCapitalMemoria.h"

RepositorioGanhosCapitalMemoria::Demonstrativo& RepositorioGanhosCapitalMemoria::Do(const IdDeclaracaoPtr& id)
{
    // operator[] inserts a null entry for an unknown identifier and the next line fills it. So
    // even read-only calls such as PossuiBens leave an empty statement behind.
    auto& d = demonstrativos_[id->IDDeclaracao()];
    if (!d) d = std::make_unique<Demonstrativo>();
    return *d;
}

void RepositorioGanhosCapitalMemoria::Registrar(const std::string& operacao, const IdDeclaracaoPtr& id)
{
    // Registrar("Salvar", id) for identifier 11144477735 appends "Salvar 11144477735".
    chamadas_.push_back(operacao + " " + id->IDDeclaracao());
}

void RepositorioGanhosCapitalMemoria::ExcluirRepositorio(const IdDeclaracaoPtr& id)
{
    Demonstrativo& d = Do(id);
    // Empties the lists and resets the totals, but keeps the map entry; later reads see that empty
    // statement.
    d.imoveis.Limpar();
    d.moveis.Limpar();
    d.participacoes.Limpar();
    d.transportes = TransportesGanhoCapital();
    Registrar("ExcluirRepositorio", id);
}

bool RepositorioGanhosCapitalMemoria::PossuiBens(const IdDeclaracaoPtr& id)
{
    const Demonstrativo& d = Do(id);
    // Only the three lists count: a statement with totals set and no assets gives false.
    return !d.imoveis.Mestre().empty() || !d.moveis.Mestre().empty() || !d.participacoes.Mestre().empty();
}

TransportesGanhoCapital RepositorioGanhosCapitalMemoria::RecuperarTransportes(const IdDeclaracaoPtr& id)
{
    // Returns a copy; changing it does nothing until SalvarTransportes.
    return Do(id).transportes;
}

void RepositorioGanhosCapitalMemoria::SalvarTransportes(const IdDeclaracaoPtr& id, const TransportesGanhoCapital& transportes)
{
    Do(id).transportes = transportes;
    Registrar("SalvarTransportes", id);
}

// Nothing to write: the lists already hold every inclusion, so the call is only logged.
void RepositorioGanhosCapitalMemoria::Salvar(const IdDeclaracaoPtr& id) { Registrar("Salvar", id); }

std::shared_ptr<IIteratorGanhoCapital> RepositorioGanhosCapitalMemoria::RecuperarBensImoveis(const IdDeclaracaoPtr& id)
{
    // Each call takes the iterator from the same per-declaration list, so what IncluirBemImovel
    // adds is seen without a reload.
    return Do(id).imoveis.Iterador();
}

void RepositorioGanhosCapitalMemoria::IncluirBemImovel(const IdDeclaracaoPtr& id, std::unique_ptr<BemImovelGanhoCapital> bem)
{
    Do(id).imoveis.Incluir(std::move(bem));
    Registrar("IncluirBemImovel", id);
}

void RepositorioGanhosCapitalMemoria::SalvarBensImoveis(const IdDeclaracaoPtr& id) { Registrar("SalvarBensImoveis", id); }

std::shared_ptr<IIteratorGanhoCapital> RepositorioGanhosCapitalMemoria::RecuperarBensMoveis(const IdDeclaracaoPtr& id)
{
    return Do(id).moveis.Iterador();
}

void RepositorioGanhosCapitalMemoria::SalvarBensMoveis(const IdDeclaracaoPtr& id) { Registrar("SalvarBensMoveis", id); }

void RepositorioGanhosCapitalMemoria::IncluirBemMovel(const IdDeclaracaoPtr& id, std::unique_ptr<BemMovelGanhoCapital> bem)
{
    Do(id).moveis.Incluir(std::move(bem));
    Registrar("IncluirBemMovel", id);
}

std::shared_ptr<IIteratorGanhoCapital> RepositorioGanhosCapitalMemoria::RecuperarBensParticipacao(const IdDeclaracaoPtr& id)
{
    return Do(id).participacoes.Iterador();
}

void RepositorioGanhosCapitalMemoria::IncluirBemParticipacao(const IdDeclaracaoPtr& id,
                                                             std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> bem)
{
    Do(id).participacoes.Incluir(std::move(bem));
    Registrar("IncluirBemParticipacao", id);
}

// Like the other list saves, only logged; the data is already in the participations list.
void RepositorioGanhosCapitalMemoria::SalvarBensParticipacao(const IdDeclaracaoPtr& id)
{
    Registrar("SalvarBensParticipacao", id);
}
