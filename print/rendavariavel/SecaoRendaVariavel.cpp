/*
 * Builds one month's block of the variable-income statement. Two lists kept in step, the getters
 * in Mercados and the captions in kRotulosMercados, give thirteen market rows. Each row pairs the
 * common-operations amount with the day-trade amount. The month's computed figures follow, then a
 * consolidation with values in the last column only. Everything goes into one kept section.
 */
#include "print/rendavariavel/SecaoRendaVariavel.h"

#include <string>

#include "model/rendavariavel/RendaVariavel.h"
#include "print/relatorio/Montagem.h"
#include "print/relatorio/TextosRelatorio.h"

using namespace Montagem;
using TextosRelatorio::Dinheiro;

namespace SecaoRendaVariavel {

namespace {

// A wrapping caption column from 0 to 110 mm, then two right-aligned value columns ending at 152
// and 196 mm, inside the 197 mm layout width.
const std::vector<Coluna> kColunas = {
    {0, 110, Alinhamento::Esquerda, Quebra::Palavra}, {112, 40, Alinhamento::Direita}, {156, 40, Alinhamento::Direita}};

// The market amounts of one column, in the order of the lines.
std::vector<double> Mercados(const GanhosLiquidosPerdas& g)
{
    // The order must match kRotulosMercados entry for entry, because Mes pairs the two by index.
    return {g.GetMercVistaAcoes(),    g.GetMercVistaOuro(),      g.GetMercVistaOuroFora(),  g.GetMercOpcoesAcoes(),
            g.GetMercOpcoesOuro(),    g.GetMercOpcoesForaBolsa(), g.GetMercOpcoesOutros(),  g.GetMercFuturoDolarEUA(),
            g.GetMercFuturoIndices(), g.GetMercFuturoJuros(),     g.GetMercFuturoOutros(),  g.GetMercTermoAcoesOuro(),
            g.GetMercTermoOutros()};
}

const char* const kRotulosMercados[] = {
    "Mercado à vista - Ações",          "Mercado à vista - Ouro",
    "Mercado à vista - Ouro ativo financeiro fora de bolsa", "Mercado de opções - Ações",
    "Mercado de opções - Ouro",         "Mercado de opções - Fora de bolsa",
    "Mercado de opções - Outros",       "Mercado futuro - Dolar dos EUA",
    "Mercado futuro - Índices",         "Mercado futuro - Juros",
    "Mercado futuro - Outros",          "Mercado a termo - Ações/Ouro",
    "Mercado a termo - Outros"};

}  // namespace

std::string NomeMes(int mes)
{
    // The year is fixed: month 3 gives "MARÇO/2004".
    return std::string(TextosRelatorio::NomeMes(mes)) + "/2004";
}

Secao Mes(int mes, const RendaVariavel& renda, const CalculosMes& c)
{
    std::vector<Bloco> blocos = {
        Titulo("GANHOS LÍQUIDOS OU PERDAS - " + NomeMes(mes)), Traco(),
        Cabecas(kColunas, {"TIPO DE MERCADO/ATIVO", "OPERAÇÕES COMUNS", "OPERAÇÕES DAY-TRADE"})};
    const std::vector<double> comuns = Mercados(renda.GetGCComuns());
    const std::vector<double> dayTrade = Mercados(renda.GetGCDayTrade());
    // Both vectors come from Mercados, so each has the same thirteen entries as the captions.
    for (size_t i = 0; i < comuns.size(); ++i)
        blocos.push_back(Colunas(kColunas, {kRotulosMercados[i], Dinheiro(comuns[i]), Dinheiro(dayTrade[i])}));
    // Takes one of CalculosMes's two-element arrays: index 0 goes to the common column, index 1 to
    // the day-trade column.
    auto dupla = [&](const char* rotulo, const double valores[2]) {
        blocos.push_back(Colunas(kColunas, {rotulo, Dinheiro(valores[0]), Dinheiro(valores[1])}));
    };
    dupla("RESULTADO LÍQUIDO DO MÊS", c.resultadoLiquido);
    dupla("Resultado negativo até o mês anterior", c.resultadoNegativo);
    dupla("BASE DE CÁLCULO DO IMPOSTO", c.baseCalculo);
    dupla("Prejuízo a compensar", c.prejuizo);
    // The rate is printed as fixed text, not read from the model.
    blocos.push_back(Colunas(kColunas, {"Alíquota do imposto", "20%", "20%"}));
    dupla("IMPOSTO DEVIDO", c.impostoDevido);
    blocos.push_back(Traco());
    blocos.push_back(Cabeca("CONSOLIDAÇÃO DO MÊS"));
    // Consolidation figures are single values, so the common column is left empty and each value
    // goes in the day-trade column.
    for (const auto& [rotulo, valor] : std::vector<std::pair<const char*, double>>{
             {"Total do imposto devido", c.totalImpostoDevido},
             {"IR fonte de day-trade do mês", renda.GetIRFonteDayTradeMes()},
             {"IR fonte de day-trade dos meses anteriores", c.irFonteAnterior},
             {"IR fonte de day-trade a compensar", c.irFonteCompensar},
             {"Imposto a pagar", c.impostoAPagar},
             {"Imposto pago", renda.GetImpostoPago()}})
        blocos.push_back(Colunas(kColunas, {rotulo, "", Dinheiro(valor)}));
    blocos.push_back(Traco());
    // Quadro keeps the section together by default, so a month is not split across pages.
    return Quadro(std::move(blocos));
}

}  // namespace SecaoRendaVariavel
