#pragma once
// Sets the fields of one record from model values with the file's conversions. A value that its
// field does not take stops the recording with a message naming the record and the field, or,
// while a Coleta is open, is kept in it (the field left as it was) for the pending-item check.

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "exchange/records/TRegistroTXT.h"

class PreenchedorRegistro {
public:
    // A field that refused its value.
    struct Recusa {
        const TRegistroTXT* registro;
        std::string campo;  // its name, without trailing blanks
        char tipo;
        int tamanho;
        int decimais;
        std::optional<double> numero;  // the value given as a number
    };
    // Keeps the fields refused on this thread while it is open, instead of raising.
    class Coleta {
    public:
        explicit Coleta(std::vector<Recusa>& recusas);
        ~Coleta();
        Coleta(const Coleta&) = delete;
        Coleta& operator=(const Coleta&) = delete;

    private:
        std::vector<Recusa>* anterior_;
    };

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
    PreenchedorRegistro& Atribuir(const char* campo, Atribuicao&& atribuir, std::optional<double> numero = {});
    void Recusar(const TCampoTXT& campo, const std::exception& erro, std::optional<double> numero) const;

    TRegistroTXT& registro_;
};
