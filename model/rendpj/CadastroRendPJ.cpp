/*
 * Maps the `dependente` flag to the repository's list type, then builds totals, the
 * principal-payer searches and the pending sweep over the iterators it retrieves. Each call
 * fetches the list again through Recuperar. Sums go through SomarLista with a getter, and the
 * previdência and thirteenth-salary totals give 0 unless the declaration is the full model.
 */
#include "model/rendpj/CadastroRendPJ.h"

#include <algorithm>
#include <vector>

#include "model/comum/PercursoLista.h"

namespace {
// false gives Titular (0), true gives Dependentes (1).
int Tipo(bool dependente)
{
    return dependente ? IRepositorioRendPJ::Dependentes : IRepositorioRendPJ::Titular;
}
}  // namespace

std::shared_ptr<IIteratorRendPJ> CadastroRendPJ::Recuperar(const IdDeclaracaoPtr& id, bool dependente)
{
    return repositorio_->Recuperar(id, Tipo(dependente));
}

void CadastroRendPJ::Incluir(const IdDeclaracaoPtr& id, std::unique_ptr<RendPJ> rend, bool dependente)
{
    repositorio_->Incluir(id, std::move(rend), Tipo(dependente));
}

void CadastroRendPJ::Excluir(const IdDeclaracaoPtr& id, RendPJ* rend, bool dependente)
{
    repositorio_->Excluir(id, rend, Tipo(dependente));
}

void CadastroRendPJ::Salvar(const IdDeclaracaoPtr& id, bool dependente)
{
    repositorio_->Salvar(id, Tipo(dependente));
}

double CadastroRendPJ::CalcularTotalRendimentos(const IdDeclaracaoPtr& id, bool dependente)
{
    return SomarLista(*Recuperar(id, dependente), &RendPJ::GetRendimentoPJ);
}

double CadastroRendPJ::CalcularTotalImpostoRetidoFonte(const IdDeclaracaoPtr& id, bool dependente)
{
    return SomarLista(*Recuperar(id, dependente), &RendPJ::GetImpostoRetidoFonte);
}

double CadastroRendPJ::CalcularTotalPrevidenciaOficial(const IdDeclaracaoPtr& id, bool dependente)
{
    // A simplified declaration returns 0 without fetching the list.
    if (!id->GetCompleta()) return 0;
    return SomarLista(*Recuperar(id, dependente), &RendPJ::GetPrevidenciaOficial);
}

double CadastroRendPJ::CalcularTotalDecimoTerceiro(const IdDeclaracaoPtr& id, bool dependente)
{
    if (!id->GetCompleta()) return 0;
    return SomarLista(*Recuperar(id, dependente), &RendPJ::GetDecimoTerceiro);
}

double CadastroRendPJ::CalcularTotalDecimoTerceiroTitular(const IdDeclaracaoPtr& id)
{
    return CalcularTotalDecimoTerceiro(id, false);
}

double CadastroRendPJ::CalcularTotalDecimoTerceiroDependentes(const IdDeclaracaoPtr& id)
{
    return CalcularTotalDecimoTerceiro(id, true);
}

std::string CadastroRendPJ::RecuperarPrincipalFontePagadora(const IdDeclaracaoPtr& id, bool dependente)
{
    auto iterador = Recuperar(id, dependente);
    // An empty list yields a single space, whereas the declaration-wide search yields an empty
    // string.
    if (iterador->Quantidade() == 0) return " ";
    RendPJ* principal = iterador->Primeiro();
    // Strict > keeps the earlier entry on ties, and comparing the first entry with itself changes
    // nothing. Example: incomes 50, 80, 80 pick the second entry.
    PercorrerLista(*iterador, [&](RendPJ* rend) {
        if (rend->GetRendimentoPJ() > principal->GetRendimentoPJ()) principal = rend;
    });
    return principal->GetCGCCPF();
}

std::string CadastroRendPJ::RecuperarPrincipalFontePagadoraDeclaracao(const IdDeclaracaoPtr& id)
{
    std::vector<TFonte> fontes;
    // Groups entries by payer number in first-seen order, so a number found in both lists adds
    // into one total. Example: A 100 (titular), then B 150 and A 70 (dependants), gives A 170 and
    // B 150.
    const auto acumular = [&](RendPJ* rend) {
        auto fonte = std::find_if(fontes.begin(), fontes.end(),
                                  [&](const TFonte& f) { return f.Numero == rend->GetCGCCPF(); });
        if (fonte != fontes.end())
            fonte->Total += rend->GetRendimentoPJ();
        else
            fontes.push_back({rend->GetCGCCPF(), rend->GetRendimentoPJ()});
    };
    PercorrerLista(*Recuperar(id, false), acumular);
    PercorrerLista(*Recuperar(id, true), acumular);

    std::string principal;
    // Starting at 0 means a payer is chosen only when its total is above zero.
    double maximo = 0;
    for (const TFonte& fonte : fontes) {
        if (fonte.Total > maximo) {
            maximo = fonte.Total;
            principal = fonte.Numero;
        }
    }
    return principal;
}

void CadastroRendPJ::VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
{
    for (bool dependente : {false, true}) {
        // The number is incremented before each call, so the first entry is 1. `completa` decides
        // which amounts count toward the missing-values check.
        int32_t numero = 0;
        PercorrerLista(*Recuperar(id, dependente),
                       [&](RendPJ* rend) { rend->VerificarPendencias(lista, ++numero, id->GetCompleta()); });
    }
}
