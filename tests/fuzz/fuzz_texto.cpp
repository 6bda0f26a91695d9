// Text readers and shapers over arbitrary input: numbers, dates, names, e-mail, the
// declaration-file normalisation and message shaping. A number read is written and read
// again within half a cent, a date read is written and read again to the same day, and a
// message holds the text put into it; numbers of any size are rounded as the reference does.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "model/comum/Validador.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/texto/Numeros.h"
#include "model/texto/Utf8.h"
#include "model/util/Datas.h"
#include "model/util/Formatador.h"
#include "model/util/TClasseStr.h"
#include "tests/apoio/FormatacaoReferencia.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dados, size_t tamanho)
{
    const std::string texto(reinterpret_cast<const char*>(dados), tamanho);

    double valor = 0;
    if (Numeros::Ler(texto, valor)) {
        Numeros::Formatar(valor, 2, true, 13);
        TClasseStr::TruncarDuasCasas(valor);
        if (std::fabs(valor) < 1e11) {
            double lido = 0;
            if (!Numeros::Ler(Numeros::Formatar(valor, 2, false), lido) || std::fabs(lido - valor) > 0.00501)
                std::abort();
        }
    }
    long long inteiro = 0;
    Numeros::LerInteiro(texto, inteiro);
    TClasseStr::ConverterTextoEmValor(texto, ',');
    Formatador::DesformatarValor(texto);

    double data = 0;
    if (Datas::LerTexto(texto, data)) {
        double lida = 0;
        if (!Datas::LerTexto(Datas::ParaTexto(data), lida) || lida != data)
            std::abort();
    }
    try { TClasseStr::NormalizarData(texto); } catch (const EDataInvalida&) {}
    try { Validador::ValidarData(texto); } catch (const EInvalido&) {}
    try { Validador::ValidarNome(texto); } catch (const EInvalido&) {}
    try { Validador::ValidarEmail(texto); } catch (const EInvalido&) {}
    try { Validador::ValidarNI(texto); } catch (const EInvalido&) {}
    try { Validador::ValidarTituloEleitoral(texto); } catch (const EInvalido&) {}

    if (Utf8::Comprimento(Formatador::NormalizarTexto(texto)) != Utf8::Comprimento(texto))
        std::abort();
    Formatador::LimparCaracteresInvalidos(texto);
    Formatador::FormatarCpfCnpj(texto);
    TClasseStr::NormalizarEspacos(texto);

    TMsgErro::FmtMsgErr(texto, {1, 2.5, "x"});
    TMsgErro::FmtMsgErr(texto);
    // The message's last character follows the closing rule: a final "^" is dropped.
    const std::string argumento = !texto.empty() && texto.back() == '^' ? texto.substr(0, texto.size() - 1) : texto;
    if (TMsgErro::FmtMsgErr("Texto: %s", {texto}).find(argumento) == std::string::npos)
        std::abort();

    // The wide sweep of the general rounding: the input's first eight bytes as a double, and
    // the cents of its first six as a money value, each give the reference text.
    if (tamanho >= 8) {
        double bruto = 0;
        std::memcpy(&bruto, dados, sizeof bruto);
        uint64_t centavos = 0;
        std::memcpy(&centavos, dados, 6);
        for (double v : {bruto, static_cast<double>(static_cast<int64_t>(centavos)) / 100.0 * (dados[7] & 1 ? -1 : 1)}) {
            if (!std::isfinite(v))
                continue;
            for (int casas : {0, 1, 2, 4})
                for (int precisao : {13, 15}) {
                    const std::string esperado = FormatarReferencia(v, casas, true, precisao);
                    if (!esperado.empty() && Numeros::Formatar(v, casas, true, precisao) != esperado)
                        std::abort();
                }
        }
    }
    return 0;
}
