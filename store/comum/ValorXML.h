#pragma once
// The texts of values in the store's documents, independent of the process locale:
//  - numbers: the shortest text of at most 15 significant digits, "," as decimal separator, no
//    thousands separator, no decimals when whole ("1500", "1500,5", "-0,01"), scientific form
//    "1E-6" / "1,5E20" when the decimal exponent is below -5 or at least 15; read back with ","
//    or "." as decimal separator;
//  - dates: "dd/mm/yyyy";
//  - Booleans: "true" / "false", and only the exact text "true" reads as true;
//  - yes/no answers: "S", "N" or one blank (1, 0, 255).
// Readers answer false and leave the value alone when the text does not convert.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "model/texto/Numeros.h"

class ValorXML {
public:
    static std::string Numero(double valor);
    static bool LerNumero(std::string_view texto, double& valor);
    // The same for a text ending at its NUL (the document's own), read without measuring it.
    static bool LerNumero(const char* texto, double& valor);

    static std::string Inteiro(long long valor) { return std::to_string(valor); }
    // A decimal integer that fits the type.
    template <typename Inteiro>
    static bool LerInteiro(std::string_view texto, Inteiro& valor)
    {
        long long lido = 0;
        if (!Numeros::LerInteiro(Aparar(texto), lido)) return false;
        if (lido < static_cast<long long>(std::numeric_limits<Inteiro>::min()) ||
            lido > static_cast<long long>(std::numeric_limits<Inteiro>::max()))
            return false;
        valor = static_cast<Inteiro>(lido);
        return true;
    }

    static std::string Data(double data);
    // An empty text is no date.
    static bool LerData(std::string_view texto, double& data);

    static std::string Booleano(bool valor) { return valor ? "true" : "false"; }
    static bool LerBooleano(std::string_view texto) { return texto == "true"; }
    // "true" or "false" in any letter case.
    static bool LerBooleanoSemCaixa(std::string_view texto, bool& valor);

    static std::string SimNao(uint8_t valor);
    static uint8_t LerSimNao(std::string_view texto);

private:
    static std::string_view Aparar(std::string_view texto);
    // Any text Numeros reads, with "," or "." as decimal separator.
    static bool LerNumeroCompleto(std::string_view texto, double& valor);
};
