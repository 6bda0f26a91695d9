/*
 * One table of labels and getters drives the thirteen market lines of an operations group, so the
 * total, the filled check and the pending items all walk the same lines in the same order. Checks
 * record a bad money value, or one too long for its field, as a pending item instead of raising.
 */
#include "model/rendavariavel/GanhosLiquidosPerdas.h"

#include "model/comum/Conversao.h"
#include "model/comum/LimitesCampo.h"
#include "model/comum/Validador.h"
#include "model/rendavariavel/RendaVariavel.h"

const std::array<GanhosLiquidosPerdas::Linha, 13>& GanhosLiquidosPerdas::Linhas()
{
    using G = GanhosLiquidosPerdas;
    // A function-local static built on the first call. Its rows follow the field order, and a new
    // field needs a row here plus a new size in both array types.
    static const std::array<Linha, 13> linhas = {{
        {"Mercado à Vista - Ações", &G::GetMercVistaAcoes},
        {"Mercado à Vista - Ouro", &G::GetMercVistaOuro},
        {"Mercado à vista - Ouro At. Fin. Fora Bolsa", &G::GetMercVistaOuroFora},
        {"Mercado de Opções - Ações", &G::GetMercOpcoesAcoes},
        {"Mercado de Opções - Ouro", &G::GetMercOpcoesOuro},
        {"Mercado de Opções - Fora de bolsa", &G::GetMercOpcoesForaBolsa},
        {"Mercado de Opções - Outros", &G::GetMercOpcoesOutros},
        {"Mercado Futuro - Dólar dos EUA", &G::GetMercFuturoDolarEUA},
        {"Mercado Futuro - Índices", &G::GetMercFuturoIndices},
        {"Mercado Futuro - Juros", &G::GetMercFuturoJuros},
        {"Mercado Futuro - Outros", &G::GetMercFuturoOutros},
        {"Mercado a Termo - Ações/Ouro", &G::GetMercTermoAcoesOuro},
        {"Mercado a Termo - Outros", &G::GetMercTermoOutros},
    }};
    return linhas;
}

void GanhosLiquidosPerdas::ValidarValor(double valor)
{
    // Validador's failure is rethrown by ConverterErro as EValorMonetarioInvalido.
    ConverterErro<EValorMonetarioInvalido>([&] { Validador::ValidarValorMonetario(valor); });
}

double GanhosLiquidosPerdas::CalcularTotal() const
{
    double total = 0;
    // Each row's getter is called on this object through its member pointer.
    for (const Linha& linha : Linhas()) total += (this->*linha.Valor)();
    return total;
}

bool GanhosLiquidosPerdas::EstaPreenchido() const
{
    for (const Linha& linha : Linhas())
        if ((this->*linha.Valor)() != 0) return true;
    return false;
}

void GanhosLiquidosPerdas::VerificarPendencias(ListaPendencias& lista, int32_t item, std::string_view grupo) const
{
    const std::string_view prefixo = grupo == "Operações Comuns" ? "Operações Comuns - " : "Operações Day-Trade - ";
    for (const Linha& linha : Linhas()) {
        // Only a value that passes the money check is tested against the field length.
        const double valor = (this->*linha.Valor)();
        // ValidarValor's error, reported without raising; only a failing line builds its label.
        if (const char* erro = Validador::ErroValorMonetario(valor))
            lista.push_back(Pendencia::CreateComMensagem(true, RendaVariavel::Ficha, std::string(prefixo) + linha.Rotulo, erro, item));
        else if (!LimitesCampo::Cabe(valor, LimitesCampo::Valor)) {
            // A loss of 11 digits: the minus sign leaves the field one position short.
            const std::string rotulo = std::string(prefixo) + linha.Rotulo;
            VerificarLimite(lista, RendaVariavel::Ficha, rotulo, item, rotulo, valor);
        }
    }
}
