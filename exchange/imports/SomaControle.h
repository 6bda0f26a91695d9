#pragma once
// The line checksum of the capital-gains program's export file: a weighted sum of the line's
// bytes, written as the line's last five digits.

#include <cstdint>
#include <string>
#include <string_view>

// Each byte (unsigned, as in the file) mod 11 times its weight; weights run 1 to 29, then
// start again at 1.
int64_t CalcularSomaControle(std::string_view bytes);
// The sum as five digits: only the last five of a longer number, zeros in front of a shorter.
std::string CompletarDigitos(int64_t soma);
// The five digits a line (UTF-8 in memory, Windows-1252 in the file) must end with, computed
// over everything before them.
std::string ControleLinhaVolo(const std::string& corpo);
// The line ends with the control of everything before its last five characters.
bool LinhaVoloConfere(const std::string& linha);
