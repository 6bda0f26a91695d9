#pragma once
// Dates are day numbers held in a double, day 0 being 30/12/1899 (a fraction is the time
// of day). Date text is "dd/mm/yyyy", independent of the process locale.

#include <string>
#include <string_view>

// The empty date, 31/12/1870: every date field starts at it and a date at or before it
// counts as not informed.
inline constexpr double DataVazia = -10591.0;

class Datas {
public:
    static bool EhValida(int ano, int mes, int dia);
    // False (and data untouched) when the parts are not a date of years 1 to 9999.
    static bool Codificar(int ano, int mes, int dia, double& data);
    // The date part (the whole days) of a day number.
    static void Decodificar(double data, int& ano, int& mes, int& dia);

    // "dd/mm/yyyy", the year always with at least four digits.
    static std::string ParaTexto(double data);
    // Reads "d/m/y": day and month of one or two digits, a year of one to four, nothing
    // around. A year of one or two digits up to 4 is of the 2000s (the base year is 2004),
    // from 5 to 99 of the 1900s, whatever the clock says.
    static bool LerTexto(std::string_view texto, double& data);

    static double Hoje();
    static int AnoAtual();
    // The current local moment as "dd/mm/yyyy hh:mm:ss".
    static std::string AgoraTexto();
};
