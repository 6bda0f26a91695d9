#pragma once
// Display patterns of the program's numeric controls, always in the Brazilian form
// ("," decimals, "." thousands) whatever the process locale; the digits come from the
// model's locale-free Numeros.

#include <string>

class TFormatoNumerico {
public:
    // Formats with a display pattern: up to three sections "positive;negative;zero";
    // "0" a digit, "#" an optional digit, "." the decimal point, "," grouping anywhere
    // before the point, text in quotes and other characters copied around the number.
    // An empty negative or zero section falls back to the positive one (with a "-" for a
    // negative value). Rounds half away from zero. An empty pattern gives FormatarGeral.
    static std::string Formatar(const std::string& padrao, long double valor);

    // Shortest general rendering with up to 15 significant digits: 1234,5; 0,1; 1E20.
    static std::string FormatarGeral(long double valor);

    // Reads a plain number text (Numeros::Ler): optional sign, digits, optional "," and
    // decimals, optional exponent ("1,5E3"). False when it is not such a number.
    static bool Converter(const std::string& texto, long double& valor);

    // Rounds at casas + 2 decimals, then cuts (toward zero) at casas decimals: the cents
    // rule for any number of decimals (1,234999 with 2 gives 1,23; 1,23999 gives 1,24).
    static long double Cortar(long double valor, int casas);
};
