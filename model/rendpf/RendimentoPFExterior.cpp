/*
 * Validates and checks one month of the sheet. VerificarPendencias first runs the
 * dependant-deduction rule as a field check, then passes each of the seven amounts to
 * VerificarValorPositivo, always under the titular's sheet name. VerificarLimites instead picks
 * the sheet name by side and tests the month's base against the delivery-file limit.
 */
#include "model/rendpf/RendimentoPFExterior.h"

#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "model/comum/LimitesCampo.h"
#include "model/comum/VerificarValorPositivo.h"
#include "model/erros/Excecoes.h"
#include "model/texto/Numeros.h"

void RendimentoPFExterior::ValidarDeducaoDependentes(double valor)
{
    // The general format never writes a fraction or an exponent for a whole number below
    // 1e11 (after rounding to 11 digits), so only such a number reads back as an integer;
    // NaN and infinities do not read back either.
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.11g", valor);
    long long inteiro = 0;
    const bool ehInteiro = Numeros::LerInteiro(texto, inteiro) && inteiro >= std::numeric_limits<int32_t>::min() &&
                           inteiro <= std::numeric_limits<int32_t>::max();
    // For example 318 prints as "318", reads back as 318 and passes as 3 × 106; 100.5 prints with
    // a fraction and fails, and 200 reads back whole but leaves 94 and fails.
    if (!ehInteiro || inteiro % DeducaoPorDependente != 0)
        throw EErroKiru("O valor mensal para cada dependente é R$" + Numeros::Formatar(DeducaoPorDependente, 2, true) +
                        ". Corrija o valor informado.");
}

double RendimentoPFExterior::CalcularBaseCalculo() const
{
    // Example: RendPF 1000 plus RendExterior 500, less LivroCaixa 100, pension 50, dependants 106
    // and PrevidenciaOficial 44, gives 1200; CarneLeao plays no part in the base.
    return (RendPF_ + RendExterior_) - (LivroCaixa_ + PensaoAlimenticia_ + DeducaoDependentes_ + PrevidenciaOficial_);
}

void RendimentoPFExterior::VerificarLimites(ListaPendencias& lista, int32_t item, bool dependentes) const
{
    VerificarLimite(lista, dependentes ? FichaDependentes : Ficha, "RendPF", item,
                    "A base de cálculo do mês " + std::to_string(item), CalcularBaseCalculo());
}

void RendimentoPFExterior::VerificarPendencias(ListaPendencias& lista, int32_t item) const
{
    VerificarCampo(lista, Ficha, "Dependentes", item, [&] { ValidarDeducaoDependentes(DeducaoDependentes_); });

    const struct {
        double valor;
        const char* campo;
    } valores[] = {
        {RendPF_, "RendPF"},
        {RendExterior_, "RendExterior"},
        {PrevidenciaOficial_, "PrevOficial"},
        {DeducaoDependentes_, "Dependentes"},
        {PensaoAlimenticia_, "Pensao"},
        {LivroCaixa_, "LivroCaixa"},
        {CarneLeao_, "CarneLeao"},
    };
    for (const auto& v : valores) VerificarValorPositivo(lista, Ficha, v.campo, item, v.valor);
}
