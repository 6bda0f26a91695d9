/*
 * Reads and totals the monthly sheet of income from individuals and abroad. Each declaration has
 * two collections, one for the titular and one for the dependants, chosen by the dependentes flag.
 * Every total walks months 1 to 12 through Mes, which raises EIndiceInvalido when a month record
 * is missing. SomarMeses sums one column, chosen by a member-function pointer. VerificarPendencias
 * runs each titular month's own checks, then the limit checks of both collections.
 */
#include "model/rendpf/CadastroRendimentosPFExterior.h"

#include <string>

#include "model/comum/PercursoLista.h"
#include "model/erros/Excecoes.h"

namespace {
// Months are numbered 1 to 12; the totals and PossuiRendimentosPF need all twelve to be present.
constexpr int32_t Meses = 12;
}  // namespace

std::shared_ptr<ColecaoRendimentosPF> CadastroRendimentosPFExterior::RecuperarRendimentosPF(const IdDeclaracaoPtr& id,
                                                                                            bool dependentes)
{
    return dependentes ? dependentes_->Recuperar(id) : titular_->Recuperar(id);
}

RendimentoPFExterior* CadastroRendimentosPFExterior::RecuperarRendimentoPFMes(const IdDeclaracaoPtr& id, int32_t mes,
                                                                              bool dependentes)
{
    return RecuperarRendimentosPF(id, dependentes)->RecuperarPorMes(mes);
}

void CadastroRendimentosPFExterior::SalvarRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    if (dependentes)
        dependentes_->Salvar(id);
    else
        titular_->Salvar(id);
}

// Turns a missing month into an exception so callers can hold a reference. With month 5 absent, a
// total stops there with "Falta o mês 5" and the sheet name, instead of returning a partial sum.
const RendimentoPFExterior& CadastroRendimentosPFExterior::Mes(const IdDeclaracaoPtr& id, int32_t mes, bool dependentes)
{
    const RendimentoPFExterior* registro = RecuperarRendimentoPFMes(id, mes, dependentes);
    if (!registro)
        throw EIndiceInvalido("Falta o mês " + std::to_string(mes) + " na ficha " + RendimentoPFExterior::Ficha);
    return *registro;
}

double CadastroRendimentosPFExterior::SomarMeses(const IdDeclaracaoPtr& id, bool dependentes, Coluna coluna)
{
    double total = 0;
    // Calls the chosen getter on each month's record; every month is looked up anew through the
    // collection.
    for (int32_t mes = 1; mes <= Meses; ++mes) total += (Mes(id, mes, dependentes).*coluna)();
    return total;
}

double CadastroRendimentosPFExterior::CalcularTotalRendPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    return SomarMeses(id, dependentes, &RendimentoPFExterior::GetRendPF);
}

double CadastroRendimentosPFExterior::CalcularTotalRendExterior(const IdDeclaracaoPtr& id, bool dependentes)
{
    return SomarMeses(id, dependentes, &RendimentoPFExterior::GetRendExterior);
}

double CadastroRendimentosPFExterior::CalcularTotalPrevidenciaOficialPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    return SomarMeses(id, dependentes, &RendimentoPFExterior::GetPrevidenciaOficial);
}

double CadastroRendimentosPFExterior::CalcularTotalDeducaoDependentesPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    return SomarMeses(id, dependentes, &RendimentoPFExterior::GetDeducaoDependentes);
}

double CadastroRendimentosPFExterior::CalcularTotalPensaoAlimenticiaPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    return SomarMeses(id, dependentes, &RendimentoPFExterior::GetPensaoAlimenticia);
}

double CadastroRendimentosPFExterior::CalcularTotalLivroCaixa(const IdDeclaracaoPtr& id, bool dependentes)
{
    return SomarMeses(id, dependentes, &RendimentoPFExterior::GetLivroCaixa);
}

double CadastroRendimentosPFExterior::CalcularTotalCarneLeao(const IdDeclaracaoPtr& id, bool dependentes)
{
    return SomarMeses(id, dependentes, &RendimentoPFExterior::GetCarneLeao);
}

bool CadastroRendimentosPFExterior::PossuiRendimentosPF(const IdDeclaracaoPtr& id, bool dependentes)
{
    for (int32_t mes = 1; mes <= Meses; ++mes) {
        const RendimentoPFExterior& r = Mes(id, mes, dependentes);
        // Returns at the first nonzero value in any of the seven columns. Twelve months of zeros
        // give false, but a missing month raises before that.
        if (r.GetRendPF() != 0 || r.GetRendExterior() != 0 || r.GetPrevidenciaOficial() != 0 ||
            r.GetDeducaoDependentes() != 0 || r.GetPensaoAlimenticia() != 0 || r.GetLivroCaixa() != 0 ||
            r.GetCarneLeao() != 0)
            return true;
    }
    return false;
}

void CadastroRendimentosPFExterior::VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
{
    // numero counts the visited month records from 1, in walking order, and serves as each item's
    // number. Dependants' months get no VerificarPendencias pass.
    int32_t numero = 0;
    PercorrerLista(*RecuperarRendimentosPF(id, false),
                   [&](RendimentoPFExterior* mes) { mes->VerificarPendencias(lista, ++numero); });
    for (bool dependentes : {false, true}) {
        // Reset for each collection so both number their items from 1. The flag tells
        // VerificarLimites which collection it is checking.
        numero = 0;
        PercorrerLista(*RecuperarRendimentosPF(id, dependentes),
                       [&](RendimentoPFExterior* mes) { mes->VerificarLimites(lista, ++numero, dependentes); });
    }
}
