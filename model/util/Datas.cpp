/*
 * Converts between calendar dates, day numbers counted from 30/12/1899, and dd/mm/yyyy text, using
 * std::chrono's civil calendar. The text and clock functions go through Codificar and Decodificar,
 * and the clock ones read local time once per call through Agora.
 */
#include "model/util/Datas.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace {

// Days between 30/12/1899 and 01/01/1970.
constexpr long kDiasAte1970 = 25569;

bool EhDigito(char c) { return c >= '0' && c <= '9'; }

struct Agora {
    std::tm local{};
    Agora()
    {
        const std::time_t t = std::time(nullptr);
        localtime_r(&t, &local);
    }
};

} // namespace

bool Datas::EhValida(int ano, int mes, int dia)
{
    if (ano < 1 || ano > 9999 || mes < 1 || mes > 12 || dia < 1)
        return false;
    // year_month_day::ok rejects days past the month's end, such as 29/02/2023 or 31/04/2024.
    const std::chrono::year_month_day ymd{std::chrono::year{ano}, std::chrono::month{static_cast<unsigned>(mes)},
                                          std::chrono::day{static_cast<unsigned>(dia)}};
    return ymd.ok();
}

bool Datas::Codificar(int ano, int mes, int dia, double& data)
{
    if (!EhValida(ano, mes, dia))
        return false;
    const std::chrono::sys_days dias{std::chrono::year{ano} / std::chrono::month{static_cast<unsigned>(mes)} /
                                     std::chrono::day{static_cast<unsigned>(dia)}};
    // 01/01/1970 is zero days after the epoch and so gives 25569; 30/12/1899 gives 0.
    data = static_cast<double>(dias.time_since_epoch().count() + kDiasAte1970);
    return true;
}

void Datas::Decodificar(double data, int& ano, int& mes, int& dia)
{
    // A NaN or infinite value decodes as day 0, 30/12/1899; the fraction is dropped.
    double inteiro = std::isfinite(data) ? std::trunc(data) : 0.0;
    // Keep within years 1 to 9999.
    if (inteiro < -693593)
        inteiro = -693593;
    if (inteiro > 2958465)
        inteiro = 2958465;
    const std::chrono::sys_days dias{std::chrono::days{static_cast<long>(inteiro) - kDiasAte1970}};
    const std::chrono::year_month_day ymd{dias};
    ano = static_cast<int>(ymd.year());
    mes = static_cast<int>(static_cast<unsigned>(ymd.month()));
    dia = static_cast<int>(static_cast<unsigned>(ymd.day()));
}

std::string Datas::ParaTexto(double data)
{
    int ano, mes, dia;
    Decodificar(data, ano, mes, dia);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", dia, mes, ano);
    return buf;
}

bool Datas::LerTexto(std::string_view texto, double& data)
{
    int partes[3] = {0, 0, 0};
    const int maximo[3] = {2, 2, 4};  // dd/mm/yyyy
    int digitosAno = 0;
    size_t i = 0;
    for (int p = 0; p < 3; ++p) {
        if (p > 0) {
            if (i >= texto.size() || texto[i] != '/')
                return false;
            ++i;
        }
        int digitos = 0;
        for (; i < texto.size() && EhDigito(texto[i]); ++i) {
            if (++digitos > maximo[p])
                return false;
            partes[p] = partes[p] * 10 + (texto[i] - '0');
        }
        if (digitos == 0)
            return false;
        // Only the last assignment, the year's digit count, is used below.
        digitosAno = digitos;
    }
    if (i != texto.size())
        return false;
    int ano = partes[2];
    // "5/3/04" gives 2004 and "5/3/87" gives 1987, while "5/3/0087" stays year 87: three or four
    // digits are taken as written.
    if (digitosAno <= 2)
        ano += ano <= 4 ? 2000 : 1900;
    return Codificar(ano, partes[1], partes[0], data);
}

double Datas::Hoje()
{
    const Agora agora;
    double data = 0;
    // If Codificar refused the date, 0 (30/12/1899) would be returned.
    Codificar(agora.local.tm_year + 1900, agora.local.tm_mon + 1, agora.local.tm_mday, data);
    return data;
}

int Datas::AnoAtual()
{
    return Agora().local.tm_year + 1900;
}

std::string Datas::AgoraTexto()
{
    const Agora agora;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", agora.local.tm_mday, agora.local.tm_mon + 1,
                  agora.local.tm_year + 1900, agora.local.tm_hour, agora.local.tm_min, agora.local.tm_sec);
    return buf;
}
