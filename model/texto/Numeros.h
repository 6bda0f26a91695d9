#pragma once
// Number text of the program, independent of the process locale: "," is the decimal
// separator and "." the thousands separator ("1.234,56").

#include <string>
#include <string_view>

class Numeros {
public:
    // Fixed-point text with `casas` decimals. The value is first rounded to `precisao`
    // significant digits (at most 18), then to `casas` decimals, half away from zero.
    // A value with more integer digits than `precisao` is written in scientific form
    // ("1,5E20"). A result whose digits are all zero carries no sign.
    static std::string Formatar(long double valor, int casas, bool milhar, int precisao = 18);

    // Reads "1234,56", "-0,5", "1,5E20" (blanks at both ends allowed, no thousands
    // separators). False when the text is not such a number.
    static bool Ler(std::string_view texto, double& valor);
    static bool Ler(std::string_view texto, long double& valor);

    // Reads an optional sign followed by decimal digits and nothing else.
    static bool LerInteiro(std::string_view texto, long long& valor);
};
