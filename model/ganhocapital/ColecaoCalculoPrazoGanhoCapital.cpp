/*
 * Keeps an asset's instalment months in a fixed array of twelve, indexed by month minus one, so a
 * lookup never searches. The constructor fills the array from a loaded list. RecuperarPorMes
 * throws on a bad month, while AlterarPorMes silently ignores one.
 */
#include "model/ganhocapital/ColecaoCalculoPrazoGanhoCapital.h"

#include <string>

#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/util/TLog.h"

namespace {
bool MesValido(int mes) { return mes >= 1 && mes <= 12; }
}  // namespace

ColecaoCalculoPrazoGanhoCapital::ColecaoCalculoPrazoGanhoCapital(const std::vector<CalculoPrazoGanhoCapital>& lista)
{
    // Stamping the months first leaves every month that is not supplied empty but still numbered.
    for (int mes = 1; mes <= 12; ++mes) meses_[mes - 1].SetMesRecebimento(mes);

    if (lista.size() > 12) {
        descartadas_ = static_cast<int>(lista.size());
    } else {
        std::array<bool, 12> ocupado{};
        for (const CalculoPrazoGanhoCapital& entrada : lista) {
            const int mes = entrada.GetMesRecebimento();
            if (!MesValido(mes)) {
                ++descartadas_;
                continue;
            }
            // Example: months 2, 2 and 14 keep the second 2 and discard both the 14 and the first
            // 2, so Descartadas is 2 and the log reports 2 de 3.
            if (ocupado[mes - 1]) ++descartadas_;
            meses_[mes - 1] = entrada;
            ocupado[mes - 1] = true;
        }
    }
    if (descartadas_ > 0)
        TLog::Gravar(TMsgErro::FmtMsgErr(
            "Ganho de capital: %d de %d meses de recebimento descartados (lista com mais de 12 meses, mês fora de 1 a 12 ou repetido)",
            {descartadas_, static_cast<int>(lista.size())}));
}

int ColecaoCalculoPrazoGanhoCapital::Posicao(int mes)
{
    if (!MesValido(mes))
        throw EIndiceInvalido(TMsgErro::FmtMsgErr("Mês de recebimento fora de 1 a 12 (%d)", {mes}));
    return mes - 1;
}

CalculoPrazoGanhoCapital& ColecaoCalculoPrazoGanhoCapital::RecuperarPorMes(int mes)
{
    return meses_[Posicao(mes)];
}

const CalculoPrazoGanhoCapital& ColecaoCalculoPrazoGanhoCapital::RecuperarPorMes(int mes) const
{
    return meses_[Posicao(mes)];
}

void ColecaoCalculoPrazoGanhoCapital::AlterarPorMes(int mes, const CalculoPrazoGanhoCapital& entrada)
{
    if (MesValido(mes)) meses_[mes - 1] = entrada;
}
