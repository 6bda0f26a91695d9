/*
 * Checks, completes and formats receipt numbers with Validador's check-digit routines; Formatar
 * builds on AcrescentarDigitosVerificadores and EmPares.
 */
#include "model/comum/ClasseNumeroRecibo.h"

#include <algorithm>

#include "model/comum/Validador.h"
#include "model/erros/Excecoes.h"
#include "model/texto/Utf8.h"

namespace {

bool SoDigitos(const std::string& t)
{
    // An empty text passes this test, so both callers check emptiness first.
    return std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void ClasseNumeroRecibo::Validar(const std::string& texto)
{
    if (texto.empty())
        throw ENumeroReciboInvalido("Número de Recibo em branco");
    bool valido = false;
    // The 12-digit form must pass twice: the first 11 digits, then all 12, with the same
    // arguments.
    if (SoDigitos(texto) && texto.size() == 12)
        valido = Validador::DigitoConfere(texto.substr(0, 11), "", 2) && Validador::DigitoConfere(texto, "", 2);
    else if (SoDigitos(texto) && texto.size() == 9)
        valido = Validador::DigitoConfere(texto, "86423597", 3);
    if (!valido)
        throw ENumeroReciboInvalido("Número de Recibo Inválido");
}

std::string ClasseNumeroRecibo::AcrescentarDigitosVerificadores(const std::string& texto)
{
    // Length is taken from the trimmed text but digits from the original, so surrounding spaces
    // leave the text unchanged.
    if (texto.empty() || Utf8::Aparar(texto).size() > 10 || !SoDigitos(texto))
        return texto;
    const std::string comD1 = texto + std::to_string(Validador::CalcularDigitoModulo11(texto, "", 2));
    return comD1 + std::to_string(Validador::CalcularDigitoModulo11(comD1, "", 2));
}

std::string ClasseNumeroRecibo::EmPares(const std::string& digitos)
{
    std::string texto;
    for (size_t i = 0; i < digitos.size(); i += 2)
        texto += (i ? "." : "") + digitos.substr(i, 2);
    return texto;
}

std::string ClasseNumeroRecibo::Formatar(const std::string& texto)
{
    const std::string completo = AcrescentarDigitosVerificadores(texto);
    // E.g. 9 digits become 11 and are returned unformatted; 10 digits become 12 and show as five
    // pairs, "-", and the check digits.
    if (completo.size() != 12)
        return completo;
    return EmPares(completo.substr(0, 10)) + "-" + completo.substr(10);
}
