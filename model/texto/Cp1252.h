#pragma once
// The Windows-1252 codec of the single-byte files (reference tables, the declaration
// file and its backup, the receipt, imported files). Inside the program text is UTF-8.

#include <string>
#include <string_view>

class Cp1252 {
public:
    // Every byte maps to one character (the five unassigned bytes map to the C1 controls).
    static std::string ParaUtf8(std::string_view bytes);
    // A character Windows-1252 cannot hold becomes substituto.
    static std::string DeUtf8(std::string_view texto, char substituto = '?');
    // The Windows-1252 byte of a code point, or -1 when it has none.
    static int Byte(char32_t codigo);
    static char32_t Codigo(unsigned char byte);
};
