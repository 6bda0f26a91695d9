/*
 * Spouse rules: the CPF check that lets a blank CPF through, CPF display, and the spouse's total
 * and tax paid, computed from the stored fields.
 */
#include "model/conjuge/Conjuge.h"

#include <algorithm>

#include "model/comum/Conversao.h"
#include "model/comum/Validador.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"

void Conjuge::ValidarCPF(const std::string& cpf)
{
    if (Utf8::Aparar(cpf).empty()) return;
    ConverterErro<ECpfInvalido>([&] { Validador::ValidarCPF(cpf); });
}

std::string Conjuge::GetCPFFormatado() const
{
    return Formatador::FormatarCpf(GetCPF());
}

double Conjuge::CalcularTotal() const
{
    // Example: base 1000, monthly tax 100, withheld 50, exempt 20 and exclusive 30 give 900; any
    // negative result becomes 0.
    return std::max(0.0, GetBaseCalculo() - (GetCarneLeao() + GetImpostoRetidoFonte()) + GetRendIsentos() +
                             GetRendTribExclusiva());
}

double Conjuge::CalcularImpostoPago() const
{
    return GetCarneLeao() + GetImpostoRetidoFonte();
}
