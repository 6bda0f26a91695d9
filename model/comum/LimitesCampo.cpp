/*
 * Computes the limits of a delivery-file number field from its width and checks computed values
 * against them, building the user's message and the error item when one does not fit.
 */
#include "model/comum/LimitesCampo.h"

#include <cmath>
#include <string>

#include "model/texto/Numeros.h"

namespace {

std::string Texto(double valor)
{
    return Numeros::Formatar(valor, 2, true, 15);
}

} // namespace

double LimitesCampo::Maior(int posicoes)
{
    // With 13 positions, 10^11 - 0.01 gives 99999999999.99; Menor keeps one position for the sign
    // and gives -9999999999.99.
    return std::pow(10.0, posicoes - 2) - 0.01;
}

double LimitesCampo::Menor(int posicoes)
{
    return -(std::pow(10.0, posicoes - 3) - 0.01);
}

bool LimitesCampo::Cabe(double valor, int posicoes)
{
    // Well inside the field no rounding reaches its edge: no text to make.
    if (valor > Menor(posicoes) + 0.01 && valor < Maior(posicoes) - 0.01)
        return true;
    // NaN fails both comparisons above and lands here, as do the infinities, and none of them
    // fits.
    if (!std::isfinite(valor))
        return false;
    // Rounded and counted as the file's writer does: 15 significant digits, then cents.
    const std::string texto = Numeros::Formatar(valor, 2, false, 15);
    // Text with an exponent is not the field's plain digits, so the value does not fit.
    if (texto.find_first_of("Ee") != std::string::npos)
        return false;
    // The decimal comma takes no position but a minus sign does: -10000000000 gives
    // "-10000000000,00", 14 positions, which a 13-position field rejects.
    const size_t posicoesUsadas = texto.size() - (texto.find(',') == std::string::npos ? 0 : 1);
    return posicoesUsadas <= static_cast<size_t>(posicoes);
}

std::string LimitesCampo::Mensagem(std::string_view descricao, double valor, int posicoes)
{
    const bool negativo = valor < 0;
    return std::string(descricao) + " (" + Texto(valor) + ") passa do " + (negativo ? "menor" : "maior") +
           " valor que a declaração aceita (" + Texto(negativo ? Menor(posicoes) : Maior(posicoes)) + ").";
}

int LimitesCampo::MesQuePassa(const std::function<double(int)>& parte, int posicoes)
{
    double soma = 0;
    for (int mes = 1; mes <= 12; ++mes) {
        // Stops at the first month whose running sum fails, even when later months would bring the
        // sum back in range.
        soma += parte(mes);
        if (!Cabe(soma, posicoes))
            return mes;
    }
    return 12;
}

void VerificarLimite(ListaPendencias& lista, std::string_view ficha, std::string_view campo, int32_t item,
                     std::string_view descricao, double valor, int posicoes, std::string_view conselho)
{
    if (LimitesCampo::Cabe(valor, posicoes))
        return;
    std::string mensagem = LimitesCampo::Mensagem(descricao, valor, posicoes);
    if (!conselho.empty())
        mensagem.append(" ").append(conselho);
    lista.push_back(Pendencia::CreateComMensagem(true, ficha, campo, mensagem, item));
}
