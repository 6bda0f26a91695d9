/*
 * Checks declaration identifiers, which must be exactly eleven decimal digits.
 */
#include "model/declaracao/IdDeclaracao.h"

#include "model/erros/Excecoes.h"
#include "model/util/Utf8.h"

bool IdDeclaracao::EhIdentificadorValido(const std::string& identificador)
{
    // Size is counted in bytes, and any byte outside '0'–'9' fails, including bytes of multibyte
    // characters.
    if (identificador.size() != 11) return false;
    for (char c : identificador)
        if (c < '0' || c > '9') return false;
    return true;
}

void IdDeclaracao::ValidarIdentificador(const std::string& identificador)
{
    // The message quotes at most 40 characters of the bad identifier.
    if (!EhIdentificadorValido(identificador))
        throw EErroKiru("Identificador de declaração inválido: \"" + Utf8::Cortar(identificador, 40) +
                        "\". O identificador deve ter onze dígitos.");
}
