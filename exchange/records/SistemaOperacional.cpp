/*
 * Reports the operating system's name and version for the file header, taken either from values
 * fixed by Fixar or from the kernel release that uname gives. The fixed pair lives in a
 * function-local static and counts only while its version is non-empty. The version is parsed from
 * the release text by VersaoDoLancamento, and a failed uname or an unparsable release yields "00".
 */
#include "exchange/records/SistemaOperacional.h"

#include <cctype>
#include <sys/utsname.h>

namespace {

struct Fixado {
    std::string nome;
    std::string versao;
};

Fixado& Fixo()
{
    static Fixado fixo;
    return fixo;
}

bool Release(std::string& lancamento)
{
    utsname info{};
    if (::uname(&info) != 0)
        return false;
    lancamento = info.release;
    return true;
}

} // namespace

void SistemaOperacional::Fixar(const std::string& nome, const std::string& versao)
{
    Fixo() = {nome, versao};
}

std::string SistemaOperacional::Nome()
{
    if (!Fixo().versao.empty())
        return Fixo().nome;
    std::string lancamento;
    // With nothing fixed, a successful uname gives an empty name and a failed one gives the
    // placeholder text.
    return Release(lancamento) ? std::string() : std::string("SO não identificado");
}

std::string SistemaOperacional::Versao()
{
    if (!Fixo().versao.empty())
        return Fixo().versao;
    std::string lancamento;
    std::string versao = Release(lancamento) ? VersaoDoLancamento(lancamento) : std::string();
    return versao.empty() ? std::string("00") : versao;
}

std::string SistemaOperacional::VersaoDoLancamento(const std::string& lancamento)
{
    std::string maior, menor;
    size_t i = 0;
    while (i < lancamento.size() && std::isdigit(static_cast<unsigned char>(lancamento[i])))
        maior += lancamento[i++];
    // A release with no leading digits, or with no dot right after them, gives "": for example
    // "abc" or "6".
    if (maior.empty() || i >= lancamento.size() || lancamento[i] != '.')
        return std::string();
    ++i;
    while (i < lancamento.size() && std::isdigit(static_cast<unsigned char>(lancamento[i])))
        menor += lancamento[i++];
    if (menor.empty())
        return std::string();
    // Leading zeros dropped, as a number written in decimal.
    auto decimal = [](std::string n) {
        // At least one character stays, so "007" gives "7" and "000" gives "0". The joined result
        // is cut to ten characters.
        n.erase(0, std::min(n.find_first_not_of('0'), n.size() - 1));
        return n;
    };
    return (decimal(maior) + decimal(menor)).substr(0, 10);
}
