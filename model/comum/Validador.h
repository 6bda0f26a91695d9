#pragma once
// Checks of single values. Each check returns normally or raises one exception of the
// EInvalido family with the message the user sees; entities turn it into EErroKiru or
// EAvisoKiru.

#include <string>
#include <string_view>

class Validador {
public:
    static constexpr int Exercicio = 2005;
    static constexpr int AnoBase = 2004;

    // Modulo-11 check digit of the digits, 0 to 11 before the variant's mapping. With
    // weights, the i-th digit is multiplied by the i-th digit of pesos; with empty pesos the
    // weights fall from n + 1 to 2. Variant 2: 10 and 11 become 0; variant 1: 10 becomes 0
    // and 11 becomes 1; variant 3: 10 becomes 0 and 11 becomes 5. -1 when a character is
    // not a digit.
    static int CalcularDigitoModulo11(std::string_view digitos, std::string_view pesos, int variante);
    // The last character is the check digit of the ones before it.
    static bool DigitoConfere(std::string_view texto, std::string_view pesos, int variante);

    static void ValidarCPF(const std::string& texto);
    static void ValidarCNPJ(const std::string& texto);
    // 11 characters: CPF; 14: CNPJ; otherwise ENIInvalido.
    static void ValidarNI(const std::string& texto);
    static void ValidarTituloEleitoral(const std::string& texto);

    static void ValidarNome(const std::string& texto);
    // The message ValidarNome raises, or none; for sweeps that must not pay for an exception.
    static const char* ErroNome(const std::string& texto);
    // Blank-separated words; ObterPalavra is 1-based and "" past the last word.
    static int ContarPalavras(const std::string& texto);
    static std::string ObterPalavra(const std::string& texto, int n);
    static void ValidarEmail(const std::string& texto);

    // A "dd/mm/yyyy" date from 1875 to the base year.
    static void ValidarData(const std::string& texto);
    // Later than DataVazia.
    static bool EhDataPreenchida(double data);

    static void ValidarDDD(const std::string& texto);
    static void ValidarDDI(const std::string& texto);
    static void ValidarCEP(const std::string& texto);
    // Some postcode range of the municipality (table Ceps, its municipality code without
    // blanks at its ends) holds the postcode, all compared as whole numbers. ECepInvalido
    // when none does, and when the postcode is not a whole number.
    static void ValidarCEPMunicipio(const std::string& cep, const std::string& codigoMunicipio);

    // Membership of a code in a reference table, compared as exact text;
    // ElementoTabelaInvalidoException when it is not there.
    static void ValidarNaturezaOcupacao(const std::string& codigo);
    // An occupation of any group of the occupation table.
    static void ValidarOcupacaoPrincipal(const std::string& codigo);
    static void ValidarUF(const std::string& codigo);
    // The code of a representation abroad.
    static void ValidarCodigoExterior(const std::string& codigo);
    static void ValidarCondicaoExploracao(const std::string& codigo);
    static void ValidarTipoAtividadeRural(const std::string& codigo);

    // At most 11 integer digits and 2 decimals.
    static void ValidarValorMonetario(double valor);
    // Not negative, then as ValidarValorMonetario.
    static void ValidarValorMonetarioPositivo(double valor);
    // The messages the two checks above raise, or none.
    static const char* ErroValorMonetario(double valor);
    static const char* ErroValorMonetarioPositivo(double valor);
};
