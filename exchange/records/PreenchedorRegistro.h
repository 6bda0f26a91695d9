#pragma once
// Sets the fields of one record from model values with the file's conversions. A value that its
// field does not take stops the recording with a message naming the record and the field, or,
// while a Coleta is open, is kept in it (the field left as it was) for the pending-item check,
// with the sheet line the builder said the record stands for and the box the field comes from.

#include <cstdint>
#include <exception>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "exchange/records/TRegistroTXT.h"

// Where a record's values are shown, as the builder walking the sheet's list knows it.
struct OrigemRegistro {
    std::string_view ficha;      // the sheet's title; "" when no one sheet shows the record
    int32_t item = 0;            // the line as the sheet numbers it (item, month); 0 for none
    std::string_view descricao;  // the words that name the record in the messages
    bool daFicha = false;        // stands for the sheet as a whole (its totals)
};

class PreenchedorRegistro {
public:
    using Origem = OrigemRegistro;
    // A field that refused its value.
    struct Recusa {
        std::string registro;  // the record's type
        std::string campo;     // its name, without trailing blanks
        char tipo;
        int tamanho;
        int decimais;
        std::optional<double> numero;  // the value given as a number
        std::string ficha;
        int32_t item;
        std::string descricao;
        bool daFicha;
        std::string rotulo;  // the sheet's box for the field; "" when it has none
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

    explicit PreenchedorRegistro(TRegistroTXT& registro, Origem origem = {}) : registro_(registro), origem_(origem) {}

    // The fields set from now on are shown there (a record that serves two sheets).
    PreenchedorRegistro& Na(Origem origem)
    {
        origem_ = origem;
        return *this;
    }

    // `rotulo` names the sheet's box the value is typed in, where the sheet has one.
    PreenchedorRegistro& Texto(const char* campo, const std::string& valor, const char* rotulo = nullptr);
    // Upper case, accents folded, characters the file does not take turned into blanks.
    PreenchedorRegistro& Normalizado(const char* campo, const std::string& valor);
    PreenchedorRegistro& Decimal(const char* campo, double valor, const char* rotulo = nullptr);
    PreenchedorRegistro& Decimais(std::initializer_list<std::pair<const char*, double>> valores);
    PreenchedorRegistro& Inteiro(const char* campo, int64_t valor, const char* rotulo = nullptr);
    PreenchedorRegistro& Flag(const char* campo, bool valor);
    PreenchedorRegistro& SimNao(const char* campo, uint8_t valor);
    PreenchedorRegistro& Data(const char* campo, double valor);

private:
    template <typename Atribuicao>
    PreenchedorRegistro& Atribuir(const char* campo, Atribuicao&& atribuir, std::optional<double> numero = {},
                                  const char* rotulo = nullptr);
    void Recusar(const TCampoTXT& campo, const std::exception& erro, std::optional<double> numero,
                 const char* rotulo) const;

    TRegistroTXT& registro_;
    Origem origem_;
};
