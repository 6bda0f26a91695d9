#pragma once
// Rules every sheet of the rural-activity statement shares: its two sides, the sheet titles
// named after them, and the money checks of its amounts.

#include <string>

class RegrasAR {
public:
    static constexpr const char* Brasil = "Brasil";
    static constexpr const char* Exterior = "Exterior";

    // The `Pais` text of a side (false Brazil, true abroad).
    static std::string Pais(bool exterior) { return exterior ? Exterior : Brasil; }
    // "<ficha> - Brasil" when pais is "Brasil", "<ficha> - Exterior" for any other text.
    static std::string Ficha(const std::string& ficha, const std::string& pais);

    // The value cut to cents must pass the positive money check (its failure is raised as
    // EErroKiru with the same message), and the value rounded to cents as the file writes it
    // must fit its field.
    static void ValidarValorEmCentavos(double valor);
    // A country number as its table code: decimal, padded with "0" on the left to three digits
    // (5 gives "005"); a longer number stays whole.
    static std::string TextoCodigoPais(int codigo);
};
