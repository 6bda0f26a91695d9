#pragma once
// Text, number and date helpers used everywhere, the cents rule for money, the Sim/Não
// encodings and the moves through the editable cells of a grid. Texts are UTF-8; positions
// and widths count characters.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// One grid cell (0-based column and row).
struct CelulaGrade {
    int Coluna;
    int Linha;
    bool operator==(const CelulaGrade&) const = default;
};

class TClasseStr {
public:
    // Tri-state answers held in one byte.
    static constexpr uint8_t Sim = 1;
    static constexpr uint8_t Nao = 0;
    static constexpr uint8_t SemResposta = 255;

    // The cents rule: the value written with 4 decimals (first rounded to 17 significant
    // digits, then half away from zero), and everything after the second decimal dropped.
    // 1.23999 gives 1.24, 10.005 gives 10.00, -1.239 gives -1.23; never -0.0.
    static double TruncarDuasCasas(double valor);

    // Keeps digits, "-" and the decimal character (read as the decimal separator) and reads
    // the rest as a number; 0 when that fails.
    static double ConverterTextoEmValor(const std::string& texto, char caractereDecimal);
    // The text read as a number ("1234,56"; EConvertError when it is not one) has at most
    // 11 characters in its signed integer part and fewer than 3 after its first ",".
    static bool EhValorMonetarioValido(const std::string& texto);

    static std::string RemoverEspacos(const std::string& texto);
    // Trims blanks and control characters at both ends; inner runs of blanks become one.
    static std::string NormalizarEspacos(const std::string& texto);
    static std::string RemoverCaractere(const std::string& texto, char caractere);
    // Removes every "/", ".", "-" and "_".
    static std::string RemoverMascara(const std::string& texto);
    // 11 characters: 999.999.999-99; 14: 99.999.999/9999-99; otherwise unchanged.
    static std::string PontuarCpfCnpj(const std::string& texto);

    // Every character a digit, "-", c1 or c2 (true for an empty text).
    static bool SomenteCaracteresValidos(const std::string& texto, char c1, char c2);
    static std::string ManterCaracteresValidos(const std::string& texto, char c1, char c2);
    // Keeps what ManterCaracteresValidos keeps, cuts or left-pads with "0" to the width,
    // then moves a "-" to the front: "-5" to width 4 gives "-005".
    static std::string PreencherComZeros(const std::string& texto, int largura, char c1, char c2);

    // Fields of a separated text, the text taken with a separator in front:
    // "UFs,2,20" has 3 fields; field 1 is "UFs", field 3 is "20".
    static int ContarCampos(const std::string& texto, char separador);
    static std::string ObterCampo(const std::string& texto, char separador, int n);

    // Adds every byte (0 to 255) to the sum; EKiruExcecao when the 32-bit sum overflows.
    static int32_t SomarBytes(std::string_view bytes, int32_t soma);
    static void CopiarBytes(void* destino, const void* origem, size_t quantidade);

    // Trimmed and left-padded with "0" to 13 characters; thirteen zeros become "".
    static std::string FormatarTituloEleitoral(const std::string& texto);
    // A date typed in the "__/__/____" mask, completed to dd/mm/yyyy: a two-digit year up
    // to 04 is 20xx, from 05 to 99 is 19xx. The empty mask is returned unchanged; a text
    // that is not a date raises EDataInvalida "Data inválida".
    static std::string NormalizarData(const std::string& texto);

    static std::string ConverterSimNaoParaTexto(uint8_t valor);     // "S", "N" or " "
    static uint8_t ConverterTextoParaSimNao(const std::string& texto); // S/V 1, N/F 0, else 255
    static uint8_t ConverterIndiceParaSimNao(int indice);           // 0 Sim, 1 Não
    static int ConverterSimNaoParaIndice(uint8_t valor);            // -1 when not answered

    // Moves inside the editable area [primeiraColuna..ultimaColuna] x
    // [primeiraLinha..ultimaLinha], wrapping at its ends.
    static CelulaGrade ProximaCelulaLinha(int coluna, int linha, int ultimaColuna, int ultimaLinha,
                                          int primeiraColuna, int primeiraLinha);
    static CelulaGrade CelulaAnteriorLinha(int coluna, int linha, int ultimaColuna, int ultimaLinha,
                                           int primeiraColuna, int primeiraLinha);
    static CelulaGrade ProximaCelulaColuna(int coluna, int linha, int ultimaColuna, int ultimaLinha,
                                           int primeiraColuna, int primeiraLinha);
    static CelulaGrade CelulaAnteriorColuna(int coluna, int linha, int ultimaColuna, int ultimaLinha,
                                            int primeiraColuna, int primeiraLinha);
};
