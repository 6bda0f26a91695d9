/*
 * Checks single values of a declaration: taxpayer numbers through modulo-11 check digits, names,
 * e-mail, dates, telephone codes, postcodes, money amounts and codes of the reference tables. Each
 * Validar method either returns or throws one exception carrying the user's message. ErroNome and
 * the two ErroValorMonetario methods return that message as a pointer, or null, and their Validar
 * counterparts throw from that pointer, so the sweep path and the throwing path stay in step.
 * CalcularDigitoModulo11 feeds DigitoConfere and DigitoEm, which the CPF, CNPJ and voter-title
 * checks combine. Table checks go through the CadastroTabelas singleton.
 */
#include "model/comum/Validador.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <vector>

#include "model/erros/Excecoes.h"
#include "model/tabelas/CadastroTabelas.h"
#include "model/tabelas/Cep.h"
#include "model/tabelas/ElementoTabela.h"
#include "model/tabelas/Representacao.h"
#include "model/texto/Numeros.h"
#include "model/texto/Utf8.h"
#include "model/util/Datas.h"
#include "model/util/Formatador.h"

namespace {

// Shared by ErroValorMonetarioPositivo and ValidarValorMonetarioPositivo so that both give the
// same text.
const char* const MensagemNegativo = "Valor negativo";
// ValidarNome recognises this message by pointer identity, not by text, so ErroNome must return
// this very constant.
const char* const MensagemEspolio =
    "Na declaração de espólio, deve ser informado o nome do contribuinte, sem a palavra ESPÓLIO";

// Takes code points; callers holding a char pass it through unsigned char, so the bytes of
// multibyte UTF-8 sequences (0x80 and up) are never digits.
bool EhDigito(char32_t c) { return c >= U'0' && c <= U'9'; }

bool SoDigitos(std::string_view t)
{
    // Works byte by byte, so any non-ASCII byte fails; an empty view passes.
    return std::all_of(t.begin(), t.end(), [](char c) { return EhDigito(static_cast<unsigned char>(c)); });
}

// Blank, "-", letters and the accented letters of names.
bool EhLetraDeNome(char32_t c)
{
    // Compared as Unicode code points: the Latin-1 ranges leave out × and ÷ and also Ð, Ø, Þ, ß,
    // ð, ø and þ; 0x178 is Ÿ.
    return c == U' ' || c == U'-' || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c <= 0xCF) || (c >= 0xD1 && c <= 0xD6) || (c >= 0xD9 && c <= 0xDD) ||
           (c >= 0xE0 && c <= 0xEF) || (c >= 0xF1 && c <= 0xF6) || (c >= 0xF9 && c <= 0xFD) || c == 0xFF ||
           c == 0x178;
}

// Splits on the blank character only, so tabs stay inside words; runs of blanks and blanks at
// either end give no empty words, e.g. "  ANA  MARIA " gives ANA and MARIA.
std::vector<std::string> Palavras(const std::string& texto)
{
    std::vector<std::string> r;
    size_t i = 0;
    while (i < texto.size()) {
        while (i < texto.size() && texto[i] == ' ')
            ++i;
        const size_t inicio = i;
        while (i < texto.size() && texto[i] != ' ')
            ++i;
        if (i > inicio)
            r.push_back(texto.substr(inicio, i - inicio));
    }
    return r;
}

// Runs over code points, so an accented letter counts once; "AAA" is true and "AABAA" is false.
bool TemTresIguaisSeguidos(const std::u32string& palavra)
{
    for (size_t i = 2; i < palavra.size(); ++i)
        if (palavra[i] == palavra[i - 1] && palavra[i] == palavra[i - 2])
            return true;
    return false;
}

// Precondition: posicao lies inside texto. A negative digit, the error value of
// CalcularDigitoModulo11, never matches; nor do 10 and 11, since a digit character gives only 0 to
// 9.
bool DigitoEm(std::string_view texto, size_t posicao, int digito)
{
    return digito >= 0 && texto[posicao] - '0' == digito;
}

} // namespace

// Example: digits "123" with no weights take weights 4, 3, 2, giving 4 + 6 + 6 = 16; 16 % 11 = 5,
// so the digit is 6. With pesos, only its first n weights are used.
int Validador::CalcularDigitoModulo11(std::string_view digitos, std::string_view pesos, int variante)
{
    const size_t n = digitos.size();
    // Too few weights is an error; extra weights are ignored.
    if (!pesos.empty() && pesos.size() < n)
        return -1;
    long soma = 0;
    for (size_t i = 0; i < n; ++i) {
        const char d = digitos[i];
        if (!EhDigito(static_cast<unsigned char>(d)))
            return -1;
        long peso = static_cast<long>(n + 1 - i);
        if (!pesos.empty()) {
            if (!EhDigito(static_cast<unsigned char>(pesos[i])))
                return -1;
            peso = pesos[i] - '0';
        }
        soma += (d - '0') * peso;
    }
    // Before mapping, the result runs from 1 to 11: a remainder of 0 gives 11 and a remainder of 1
    // gives 10, and only these two values need the variant's mapping.
    int digito = 11 - static_cast<int>(soma % 11);
    switch (variante) {
    case 1:
        if (digito == 10) digito = 0;
        else if (digito == 11) digito = 1;
        break;
    case 2:
        if (digito >= 10) digito = 0;
        break;
    case 3:
        if (digito == 10) digito = 0;
        else if (digito == 11) digito = 5;
        break;
    // Any other variant keeps 10 and 11, which DigitoEm can never match, so the check then fails.
    default:
        break;
    }
    return digito;
}

bool Validador::DigitoConfere(std::string_view texto, std::string_view pesos, int variante)
{
    // Empty text is false; a non-digit before the last character also gives false, through the -1
    // of CalcularDigitoModulo11.
    if (texto.empty())
        return false;
    const size_t ultimo = texto.size() - 1;
    if (!EhDigito(static_cast<unsigned char>(texto[ultimo])))
        return false;
    return DigitoEm(texto, ultimo, CalcularDigitoModulo11(texto.substr(0, ultimo), pesos, variante));
}

void Validador::ValidarCPF(const std::string& texto)
{
    // The checks below run on the text Utf8::SemBrancos gives, not on texto itself.
    const std::string_view cpf = Utf8::SemBrancos(texto);
    if (cpf.empty())
        throw ECpfInvalido("Número de inscrição no CPF em branco");
    // The first DigitoConfere checks the tenth digit against the first nine (weights 10 to 2), the
    // second checks the eleventh against the first ten (weights 11 to 2), both with variant 2. The
    // three listed numbers are refused even when their digits match.
    const bool valido = cpf.size() == 11 && SoDigitos(cpf) && cpf != "00000000000" && cpf != "00000000191" &&
                        cpf != "99999999999" && DigitoConfere(cpf.substr(0, 10), "", 2) &&
                        DigitoConfere(cpf, "", 2);
    if (!valido)
        throw ECpfInvalido("Número de inscrição no CPF inválido");
}

void Validador::ValidarCNPJ(const std::string& texto)
{
    // Unlike ValidarCPF, the text is taken as given: it must be exactly 14 digit bytes.
    const std::string_view cnpj = texto;
    // The thirteenth digit is checked against the first twelve with weights 5 4 3 2 9 8 7 6 5 4 3
    // 2, and the fourteenth against the first thirteen with a 6 put in front of those weights.
    const bool valido = cnpj.size() == 14 && SoDigitos(cnpj) && DigitoConfere(cnpj.substr(0, 13), "543298765432", 2) &&
                        DigitoConfere(cnpj, "6543298765432", 2);
    if (!valido)
        throw ECNPJInvalido("Número de inscrição no CNPJ inválido");
}

void Validador::ValidarNI(const std::string& texto)
{
    // The length in code points picks the check, so 11 characters go to the CPF check and 14 to
    // the CNPJ check whatever they contain; the chosen check then judges the content.
    const size_t n = Utf8::Comprimento(texto);
    if (n == 11)
        ValidarCPF(texto);
    else if (n == 14)
        ValidarCNPJ(texto);
    else
        throw ENIInvalido("Tamanho de CNPJ/CPF inválido");
}

void Validador::ValidarTituloEleitoral(const std::string& texto)
{
    // The blank test uses SemBrancos, but the length and digit tests below use the text as given.
    if (Utf8::SemBrancos(texto).empty())
        throw ETituloEleitorInvalido("Número do título eleitoral em branco. Informe-o, se houver");
    const std::string_view t = texto;
    if (t.size() != 13 || !SoDigitos(t))
        throw ETituloEleitorInvalido("Número do título eleitoral inválido");
    // Characters 10 and 11 choose the variant: with "01" or "02" a digit of 11 maps to 1, with any
    // other value to 0.
    const std::string_view uf = t.substr(9, 2);
    const int variante = uf == "01" || uf == "02" ? 1 : 2;
    // The twelfth character checks the first nine digits (weights 10 to 2); the thirteenth checks
    // characters 10 to 12 (weights 4, 3, 2), so the first check digit enters the second sum.
    const bool valido = DigitoEm(t, 11, CalcularDigitoModulo11(t.substr(0, 9), "", variante)) &&
                        DigitoEm(t, 12, CalcularDigitoModulo11(t.substr(9, 3), "", variante));
    if (!valido)
        throw ETituloEleitorInvalido("Número do título eleitoral inválido");
}

const char* Validador::ErroNome(const std::string& texto)
{
    // The checks run in a fixed order and the first failure wins: characters, total length in code
    // points, word count, then each word. A digit is reported before any other bad character.
    const std::string nome(Utf8::Aparar(texto));
    const std::u32string codigos = Utf8::Codigos(nome);
    for (char32_t c : codigos) {
        if (EhDigito(c))
            return "Nome não pode ter números";
        if (!EhLetraDeNome(c))
            return "Nome tem caracteres inválidos";
    }
    if (codigos.size() > 60)
        return "Nome tem mais que 60 caracteres";
    const std::vector<std::string> palavras = Palavras(nome);
    // The list is empty when the name holds no character other than blanks.
    if (palavras.empty())
        return "Nome em branco";
    if (palavras.size() < 2)
        return "Nome tem menos de 2 partes";
    if (palavras.size() > 15)
        return "Nome tem mais de 15 partes";
    for (size_t i = 0; i < palavras.size(); ++i) {
        const std::u32string palavra = Utf8::Codigos(palavras[i]);
        if (i == 0 && palavra.size() == 1)
            return "Primeira parte do nome tem somente um caracter";
        if (palavra.size() > 20)
            return "Parte do nome tem mais de 20 caracteres";
        // Only a final word of exactly "III" may have three equal letters in a row; "III"
        // elsewhere, or "iii", may not.
        const bool numeroRomano = i + 1 == palavras.size() && palavra == U"III";
        if (!numeroRomano && TemTresIguaisSeguidos(palavra))
            return "Nome com 3 caracteres iguais consecutivos";
        // Only the first word is compared, after Formatador::NormalizarTexto.
        if (i == 0 && Formatador::NormalizarTexto(palavras[i]) == "ESPOLIO")
            return MensagemEspolio;
    }
    return nullptr;
}

void Validador::ValidarNome(const std::string& texto)
{
    // The comparison is between pointers, which is why ErroNome returns the shared constant.
    if (const char* erro = ErroNome(texto)) {
        if (erro == MensagemEspolio)
            throw ENomeEspolioInvalido(erro);
        throw ENomeInvalido(erro);
    }
}

int Validador::ContarPalavras(const std::string& texto)
{
    return static_cast<int>(Palavras(texto).size());
}

std::string Validador::ObterPalavra(const std::string& texto, int n)
{
    const std::vector<std::string> palavras = Palavras(texto);
    // n of 0 or less, or past the last word, gives an empty string.
    if (n < 1 || static_cast<size_t>(n) > palavras.size())
        return {};
    return palavras[static_cast<size_t>(n) - 1];
}

void Validador::ValidarEmail(const std::string& texto)
{
    // Invalid when any of these holds: more than one blank-separated word, more than 50 code
    // points, "..", a count of "@" other than one, or no ".". An empty text fails on the "@"
    // count.
    const bool invalido = ContarPalavras(texto) > 1 || Utf8::Comprimento(texto) > 50 ||
                          texto.find("..") != std::string::npos ||
                          std::count(texto.begin(), texto.end(), '@') != 1 || texto.find('.') == std::string::npos;
    if (invalido)
        throw EEmail("Correio eletrônico inválido");
}

void Validador::ValidarData(const std::string& texto)
{
    double data = 0;
    if (!Datas::LerTexto(texto, data))
        throw EDataInvalida("Data inválida");
    int ano, mes, dia;
    Datas::Decodificar(data, ano, mes, dia);
    // A year from 100 to 999 gets its own message; a year below 100 goes on to the next test and
    // fails it.
    if (ano >= 100 && ano <= 999)
        throw EDataInvalida("O ano informado tem 3 dígitos. Corrija-o");
    // Exercicio - 130 is 1875; the upper bound is AnoBase, 2004.
    if (ano < Exercicio - 130)
        throw EDataInvalida("Data inválida.");
    if (ano > AnoBase)
        throw EDataInvalida("Data inválida");
}

bool Validador::EhDataPreenchida(double data)
{
    return data > DataVazia;
}

void Validador::ValidarDDD(const std::string& texto)
{
    long long numero = 0;
    // The text must read as an integer before its length of 2 code points is checked, so a
    // non-number gets the first message.
    if (!Numeros::LerInteiro(texto, numero))
        throw EDDDInvalido("DDD inválido");
    if (Utf8::Comprimento(texto) != 2)
        throw EDDDInvalido("O campo DDD deve ter 2 dígitos");
}

void Validador::ValidarDDI(const std::string& texto)
{
    long long numero = 0;
    if (!Numeros::LerInteiro(texto, numero))
        throw EDDDInvalido("DDI inválido.");
    // The declaration file gives the dialling code four characters.
    if (Utf8::Comprimento(texto) > 4)
        throw EDDDInvalido("O campo DDI deve ter no máximo 4 dígitos");
}

void Validador::ValidarCEP(const std::string& texto)
{
    // Only the count of code points is checked here.
    if (Utf8::Comprimento(texto) != 8)
        throw ECepInvalido("CEP inválido. Informe-o com oito dígitos numéricos");
}

const char* Validador::ErroValorMonetario(double valor)
{
    // NaN and infinities are refused; the 1e11 bound allows at most 11 integer digits, e.g.
    // 99999999999.99 passes and 100000000000 does not.
    if (!std::isfinite(valor) || std::trunc(std::fabs(valor)) >= 1e11)
        return "Valor informado excede o tamanho do campo";
    // The nearest value to a whole number of cents is written with at most two decimals.
    if (std::round(valor * 100) / 100 == valor)
        return nullptr;
    // Judged on the value's shortest decimal text, so rounding noise of the binary value
    // never decides: the digits after the cents, read as a fraction x of a cent, are at
    // least 0.01 cent away from the nearest cent (half up) exactly when 0.01 <= x <= 0.99.
    char texto[1100];
    // With no precision given, to_chars writes the shortest fixed text that reads back as valor,
    // e.g. "4.125" for 4.125.
    const auto fim = std::to_chars(texto, texto + sizeof texto, valor, std::chars_format::fixed).ptr;
    const std::string_view escrito(texto, static_cast<size_t>(fim - texto));
    const size_t ponto = escrito.find('.');
    if (ponto == std::string_view::npos || escrito.size() - ponto - 1 <= 2)
        return nullptr;
    // These are the digits from the third decimal on, padded to at least two; for 4.125 resto is
    // "50".
    std::string resto(escrito.substr(ponto + 3));
    resto.resize(std::max<size_t>(resto.size(), 2), '0');
    // Examples: 4.125 gives "50" and is refused; 4.12001 gives "001", below "01", and is accepted;
    // 4.1299 gives "99" with nothing after it and is refused; 4.12999 gives "999" and is accepted.
    const bool longeDoCentavoAbaixo = resto.compare(0, 2, "01") >= 0;
    const bool longeDoCentavoAcima =
        resto.compare(0, 2, "99") < 0 || (resto.compare(0, 2, "99") == 0 && resto.find_first_not_of('0', 2) == std::string::npos);
    if (longeDoCentavoAbaixo && longeDoCentavoAcima)
        return "Parte fracionária com mais de dois dígitos";
    return nullptr;
}

void Validador::ValidarValorMonetario(double valor)
{
    if (const char* erro = ErroValorMonetario(valor))
        throw EValorMonetarioInvalido(erro);
}

const char* Validador::ErroValorMonetarioPositivo(double valor)
{
    // The negative test comes first; -0.0 is not below zero and goes on to the general check.
    return valor < 0 ? MensagemNegativo : ErroValorMonetario(valor);
}

void Validador::ValidarValorMonetarioPositivo(double valor)
{
    // A negative value raises a different exception type from ValidarValorMonetario's, with the
    // same text that ErroValorMonetarioPositivo returns.
    if (valor < 0)
        throw EValorMonetarioNegativo(MensagemNegativo);
    ValidarValorMonetario(valor);
}

void Validador::ValidarCEPMunicipio(const std::string& cep, const std::string& codigoMunicipio)
{
    const char* const mensagem = "CEP não pertence ao município";
    long long numero;
    // Both sides are compared as integers, so leading zeros do not matter; an unreadable postcode
    // fails before the table is read.
    if (!Numeros::LerInteiro(cep, numero))
        throw ECepInvalido(mensagem);
    // Ranges are scanned in table order, and the first range that holds the number returns; a
    // municipality may have several ranges.
    auto ceps = CadastroTabelas::ObterInstancia().RecuperarCeps();
    while (ceps->TemProximo()) {
        const Cep* faixa = ceps->Proximo();
        // Only the table's code is trimmed; codigoMunicipio is compared exactly as given.
        if (Utf8::Aparar(faixa->GetCodigoMunicipio()) != codigoMunicipio)
            continue;
        // A range whose ends are not whole numbers holds no postcode.
        long long inicial, final;
        if (Numeros::LerInteiro(faixa->GetCepInicial(), inicial) && Numeros::LerInteiro(faixa->GetCepFinal(), final) &&
            inicial <= numero && numero <= final)
            return;
    }
    throw ECepInvalido(mensagem);
}

void Validador::ValidarNaturezaOcupacao(const std::string& codigo)
{
    CadastroTabelas& tabelas = CadastroTabelas::ObterInstancia();
    // Only the code of the probe element is set; its description stays empty.
    tabelas.VerificarElemento(ElementoTabela(codigo, ""), *tabelas.RecuperarNaturezaOcupacao());
}

void Validador::ValidarOcupacaoPrincipal(const std::string& codigo)
{
    // This goes through the registry's own occupation check rather than VerificarElemento.
    CadastroTabelas::ObterInstancia().VerificarOcupacaoPrincipal(ElementoTabela(codigo, ""));
}

void Validador::ValidarUF(const std::string& codigo)
{
    CadastroTabelas& tabelas = CadastroTabelas::ObterInstancia();
    tabelas.VerificarElemento(ElementoTabela(codigo, ""), *tabelas.RecuperarUFs());
}

void Validador::ValidarCodigoExterior(const std::string& codigo)
{
    CadastroTabelas& tabelas = CadastroTabelas::ObterInstancia();
    Representacao representacao;
    representacao.SetCodigo(codigo);
    // The representation is checked through a Representacao that carries just the code.
    tabelas.VerificarRepresentacao(representacao, *tabelas.RecuperarRepresentacoes());
}

void Validador::ValidarCondicaoExploracao(const std::string& codigo)
{
    CadastroTabelas& tabelas = CadastroTabelas::ObterInstancia();
    tabelas.VerificarElemento(ElementoTabela(codigo, ""), *tabelas.RecuperarCondicoesExploracao());
}

void Validador::ValidarTipoAtividadeRural(const std::string& codigo)
{
    CadastroTabelas& tabelas = CadastroTabelas::ObterInstancia();
    tabelas.VerificarElemento(ElementoTabela(codigo, ""), *tabelas.RecuperarTipoAtividadesRurais());
}
