#pragma once
// Character-aware helpers over UTF-8 text. Widths and length limits in the program
// count characters, never bytes. An invalid byte counts as one character.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class Utf8 {
public:
    // Decodes the code point at pos; sets len to the bytes it takes (1 for an invalid byte,
    // which decodes as U+FFFD).
    static char32_t Decodificar(std::string_view texto, size_t pos, size_t& len);
    static void Acrescentar(std::string& destino, char32_t codigo);
    static bool EhValido(std::string_view texto);
    // Every byte below 0x80 (one byte is one character).
    static bool EhAscii(std::string_view texto);

    static size_t Comprimento(std::string_view texto);
    // Without blanks and control characters at both ends.
    static std::string_view Aparar(std::string_view texto);
    // Without blanks at both ends; a control character is kept.
    static std::string_view SemBrancos(std::string_view texto);
    // Inserts before the 1-based character position, or at the end when past it.
    static void InserirAntes(std::u32string& texto, size_t posicao, char32_t c);
    // The text as code points and back (for work by character position).
    static std::u32string Codigos(std::string_view texto);
    static std::string DeCodigos(std::u32string_view codigos);
    // The first n characters.
    static std::string Cortar(std::string_view texto, size_t n);
    // Characters [inicio, inicio + n), 0-based.
    static std::string Trecho(std::string_view texto, size_t inicio, size_t n);
    // Cut or pad to exactly n characters.
    static std::string AjustarDireita(std::string_view texto, size_t n, char preenchimento = ' ');
    static std::string AjustarEsquerda(std::string_view texto, size_t n, char preenchimento = ' ');
};
