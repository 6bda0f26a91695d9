#pragma once
// Sets the fields of one record from model values with the file's conversions. A value that its
// field does not take stops the recording with a message naming the record and the field.

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

#include "exchange/records/TRegistroTXT.h"

class PreenchedorRegistro {
public:
    explicit PreenchedorRegistro(TRegistroTXT& registro) : registro_(registro) {}

    PreenchedorRegistro& Texto(const char* campo, const std::string& valor);
    // Upper case, accents folded, characters the file does not take turned into blanks.
    PreenchedorRegistro& Normalizado(const char* campo, const std::string& valor);
    PreenchedorRegistro& Decimal(const char* campo, double valor);
    PreenchedorRegistro& Decimais(std::initializer_list<std::pair<const char*, double>> valores);
    PreenchedorRegistro& Inteiro(const char* campo, int64_t valor);
    PreenchedorRegistro& Flag(const char* campo, bool valor);
    PreenchedorRegistro& SimNao(const char* campo, uint8_t valor);
    PreenchedorRegistro& Data(const char* campo, double valor);

private:
    template <typename Atribuicao>
    PreenchedorRegistro& Atribuir(const char* campo, Atribuicao&& atribuir);
    [[noreturn]] void Recusar(const TCampoTXT& campo, const std::exception& erro) const;

    TRegistroTXT& registro_;
};
