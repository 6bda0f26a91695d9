/*
 * Checks and normalises the fields of a declaration key: the identifier must be eleven ASCII
 * digits, the CPF is stored without its mask and cut to 11 characters, and the name and CPF checks
 * turn the validator's specific failures into EErroKiru with the same message.
 */
#include "model/comum/IdDeclaracao.h"

#include "model/comum/Conversao.h"
#include "model/comum/Validador.h"
#include "model/texto/Utf8.h"
#include "model/util/Formatador.h"
#include "model/util/TClasseStr.h"

bool IdDeclaracao::EhIdentificadorValido(const std::string& identificador)
{
    if (identificador.size() != 11) return false;
    for (char c : identificador)
        if (c < '0' || c > '9') return false;
    return true;
}

void IdDeclaracao::ValidarIdentificador(const std::string& identificador)
{
    // The message quotes at most 40 characters of the rejected text.
    if (!EhIdentificadorValido(identificador))
        throw EErroKiru("Identificador de declaração inválido: \"" + Utf8::Cortar(identificador, 40) +
                        "\". O identificador deve ter onze dígitos.");
}

void IdDeclaracao::SetCPF(const std::string& cpf)
{
    CPF_ = Utf8::Cortar(TClasseStr::RemoverMascara(cpf), 11);
}

std::string IdDeclaracao::GetCPFFormatado() const
{
    return Utf8::Comprimento(CPF_) == 11 ? Formatador::FormatarCpf(CPF_) : CPF_;
}

void IdDeclaracao::ValidarNome(const std::string& nome)
{
    ConverterErro<ENomeInvalido>([&] { Validador::ValidarNome(nome); });
}

void IdDeclaracao::ValidarCPF(const std::string& cpf)
{
    ConverterErro<ECpfInvalido>([&] { Validador::ValidarCPF(cpf); });
}
