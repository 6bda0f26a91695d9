/*
 * Works out the variable-income statement's monthly and yearly figures from the stored months,
 * with nothing cached between calls. The public Calcular methods wrap private steps: monthly ones
 * go through NoMes, and yearly ones add months 1 to 12 through SomarMeses. The loss carried into a
 * month is the loss left after the month before, so the steps call back month by month to
 * January's stored value. Withholding left to offset is carried the same way. Entrada is the
 * single way in to a month's entry.
 */
#include "model/rendavariavel/CadastroRendaVariavel.h"

#include <algorithm>
#include <cmath>

#include "model/erros/TMsgErro.h"
#include "model/util/TClasseStr.h"

namespace {
// The rate applied to each group's base in ImpostoDevido: a base of 1000.00 gives 200.00.
constexpr double Aliquota = 0.20;

// Passed through TClasseStr::TruncarDuasCasas to two decimal places; the results of BaseCalculo,
// PrejuizoACompensar and ImpostoDevido all go through it.
double Centavos(double valor) { return TClasseStr::TruncarDuasCasas(valor); }
}  // namespace

void CadastroRendaVariavel::VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista)
{
    // Pre-incremented in the loop, so the first entry is item 1, whatever its month.
    int32_t item = 0;
    for (const RendaVariavel* mes : Recuperar(id)->GetLista()) mes->VerificarPendencias(lista, ++item);
}

const RendaVariavel& CadastroRendaVariavel::Entrada(const IdDeclaracaoPtr& id, int mes)
{
    // A null here means no entry has that month; raising it as EIndiceInvalido lets every step
    // below use a reference without checks.
    const RendaVariavel* entrada = Recuperar(id)->RecuperarPorMes(mes);
    if (!entrada)
        throw EIndiceInvalido(TMsgErro::FmtMsgErr("O Demonstrativo de Renda Variável não tem o mês %d", {mes}));
    return *entrada;
}

// Steps of one valid month --------------------------------------------------------------------

double CadastroRendaVariavel::ResultadoLiquido(const IdDeclaracaoPtr& id, int mes, Grupo grupo)
{
    const RendaVariavel& e = Entrada(id, mes);
    // The group's thirteen lines added without a cents cut; it may be negative for a month of
    // losses.
    return (grupo == Grupo::Comuns ? e.GetGCComuns() : e.GetGCDayTrade()).CalcularTotal();
}

// January's carried value as stored; later months carry the loss left after the month before.
double CadastroRendaVariavel::ResultadoNegativo(const IdDeclaracaoPtr& id, int mes, Grupo grupo)
{
    // Month m asks for the loss left after m-1, which asks for m-2, and so on down to January.
    // With January storing 500 and a result of 200, February carries 300.
    if (mes > 1) return PrejuizoACompensar(id, mes - 1, grupo);
    const RendaVariavel& janeiro = Entrada(id, 1);
    return grupo == Grupo::Comuns ? janeiro.GetResultNegAteMesAnteriorOpComuns()
                                  : janeiro.GetResultNegAteMesAnteriorOpDayTrade();
}

// The carried loss enters the base by its magnitude ...
double CadastroRendaVariavel::BaseCalculo(double resultado, double negativo)
{
    // Result 1000 with a carried 300 gives 700; result 200 with a carried 500 gives -300, floored
    // to 0.
    return std::max(0.0, Centavos(resultado - std::fabs(negativo)));
}

// ... and the loss left to offset as stored.
double CadastroRendaVariavel::PrejuizoACompensar(double resultado, double negativo)
{
    // Carried 500 against a result of 200 leaves 300 for next month; a result of 800 gives -300,
    // floored to 0 because the loss is used up.
    return std::max(0.0, Centavos(negativo - resultado));
}

double CadastroRendaVariavel::BaseCalculo(const IdDeclaracaoPtr& id, int mes, Grupo grupo)
{
    return BaseCalculo(ResultadoLiquido(id, mes, grupo), ResultadoNegativo(id, mes, grupo));
}

// This month's leftover is also the next month's carried value in ResultadoNegativo.
double CadastroRendaVariavel::PrejuizoACompensar(const IdDeclaracaoPtr& id, int mes, Grupo grupo)
{
    return PrejuizoACompensar(ResultadoLiquido(id, mes, grupo), ResultadoNegativo(id, mes, grupo));
}

double CadastroRendaVariavel::ImpostoDevido(const IdDeclaracaoPtr& id, int mes, Grupo grupo)
{
    // A base of 1234.57 gives 246.914, cut to 246.91.
    return Centavos(Aliquota * BaseCalculo(id, mes, grupo));
}

double CadastroRendaVariavel::TotalImpostoDevido(const IdDeclaracaoPtr& id, int mes)
{
    // The sum of two values already cut to cents, so it is not cut again.
    return ImpostoDevido(id, mes, Grupo::Comuns) + ImpostoDevido(id, mes, Grupo::DayTrade);
}

double CadastroRendaVariavel::IRFonteMesesAnteriores(const IdDeclaracaoPtr& id, int mes)
{
    if (mes > 1) return IRFonteACompensar(id, mes - 1);
    // January takes the withholding brought from before the year; later months take the leftover
    // of the month before.
    return Entrada(id, 1).GetIRFonteDayTradeAnteriorJaneiro();
}

double CadastroRendaVariavel::IRFonteACompensar(const IdDeclaracaoPtr& id, int mes)
{
    // Withheld this month plus withholding carried in, less the tax due. 50 + 30 - 60 leaves 20
    // for next month; against a tax of 100 it is -20, floored to 0.
    const double x = Entrada(id, mes).GetIRFonteDayTradeMes() + IRFonteMesesAnteriores(id, mes) - TotalImpostoDevido(id, mes);
    return x > 0 ? x : 0;
}

double CadastroRendaVariavel::ImpostoAPagar(const IdDeclaracaoPtr& id, int mes)
{
    // The same difference as IRFonteACompensar: 50 + 30 - 100 = -20 means 20 to pay. At most one
    // of the two is nonzero for a month.
    const double x = (Entrada(id, mes).GetIRFonteDayTradeMes() + IRFonteMesesAnteriores(id, mes)) - TotalImpostoDevido(id, mes);
    return x < 0 ? -x : 0;
}

// Monthly operations ------------------------------------------------------------------------

double CadastroRendaVariavel::CalcularResultadoLiquidoComuns(const IdDeclaracaoPtr& id, int mes)
{
    // Outside 1 to 12, NoMes answers 0 without reaching the repository or raising. The same holds
    // for every method in this group.
    return NoMes(mes, [&] { return ResultadoLiquido(id, mes, Grupo::Comuns); });
}

double CadastroRendaVariavel::CalcularResultadoLiquidoDayTrade(const IdDeclaracaoPtr& id, int mes)
{
    return NoMes(mes, [&] { return ResultadoLiquido(id, mes, Grupo::DayTrade); });
}

double CadastroRendaVariavel::CalcularResultadoNegativoAteMesAnteriorComuns(const IdDeclaracaoPtr& id, int mes)
{
    // For month 1 this reads January's stored field, so a statement without January raises here
    // too.
    return NoMes(mes, [&] { return ResultadoNegativo(id, mes, Grupo::Comuns); });
}

double CadastroRendaVariavel::CalcularResultadoNegativoAteMesAnteriorDayTrade(const IdDeclaracaoPtr& id, int mes)
{
    return NoMes(mes, [&] { return ResultadoNegativo(id, mes, Grupo::DayTrade); });
}

double CadastroRendaVariavel::CalcularBaseCalculoComuns(const IdDeclaracaoPtr& id, int mes)
{
    return NoMes(mes, [&] { return BaseCalculo(id, mes, Grupo::Comuns); });
}

double CadastroRendaVariavel::CalcularBaseCalculoDayTrade(const IdDeclaracaoPtr& id, int mes)
{
    return NoMes(mes, [&] { return BaseCalculo(id, mes, Grupo::DayTrade); });
}

double CadastroRendaVariavel::CalcularPrejuizoACompensarComuns(const IdDeclaracaoPtr& id, int mes)
{
    return NoMes(mes, [&] { return PrejuizoACompensar(id, mes, Grupo::Comuns); });
}

double CadastroRendaVariavel::CalcularPrejuizoACompensarDayTrade(const IdDeclaracaoPtr& id, int mes)
{
    return NoMes(mes, [&] { return PrejuizoACompensar(id, mes, Grupo::DayTrade); });
}

double CadastroRendaVariavel::CalcularImpostoDevidoComuns(const IdDeclaracaoPtr& id, int mes)
{
    return NoMes(mes, [&] { return ImpostoDevido(id, mes, Grupo::Comuns); });
}

double CadastroRendaVariavel::CalcularImpostoDevidoDayTrade(const IdDeclaracaoPtr& id, int mes)
{
    return NoMes(mes, [&] { return ImpostoDevido(id, mes, Grupo::DayTrade); });
}

double CadastroRendaVariavel::CalcularTotalImpostoDevido(const IdDeclaracaoPtr& id, int mes)
{
    return NoMes(mes, [&] { return TotalImpostoDevido(id, mes); });
}

double CadastroRendaVariavel::CalcularIRFonteDayTradeMesesAnteriores(const IdDeclaracaoPtr& id, int mes)
{
    // Month 12 walks the withholding chain back through every month to January.
    return NoMes(mes, [&] { return IRFonteMesesAnteriores(id, mes); });
}

double CadastroRendaVariavel::CalcularIRFonteDayTradeACompensar(const IdDeclaracaoPtr& id, int mes)
{
    return NoMes(mes, [&] { return IRFonteACompensar(id, mes); });
}

double CadastroRendaVariavel::CalcularImpostoAPagar(const IdDeclaracaoPtr& id, int mes)
{
    return NoMes(mes, [&] { return ImpostoAPagar(id, mes); });
}

// The year ----------------------------------------------------------------------------------

double CadastroRendaVariavel::CalcularTotalImpostoPago(const IdDeclaracaoPtr& id)
{
    // Each of the twelve months must exist, or Entrada raises EIndiceInvalido.
    return SomarMeses([&](int mes) { return Entrada(id, mes).GetImpostoPago(); });
}

double CadastroRendaVariavel::CalcularTotalIRFonteDayTradeMes(const IdDeclaracaoPtr& id)
{
    return SomarMeses([&](int mes) { return Entrada(id, mes).GetIRFonteDayTradeMes(); });
}

// The bases less the tax paid and the withholding (each at least 0), never below 0.
double CadastroRendaVariavel::CalcularGanhosLiquidos(const IdDeclaracaoPtr& id)
{
    const double bases = CalcularTotalAnualBaseCalculo(id);
    // Flooring at 0 keeps a negative stored total from raising the gain.
    const double pago = std::max(0.0, CalcularTotalImpostoPago(id));
    const double retido = std::max(0.0, CalcularTotalIRFonteDayTradeMes(id));
    const double ganhos = bases - pago - retido;
    // Bases 10000 with 1500 paid and 100 withheld gives 8400; if paid plus withheld passes the
    // bases, the answer is 0.
    return ganhos >= 0 ? ganhos : 0;
}

// The months in order, each carrying its loss left to the next, rather than each month working
// out the months before it again.
double CadastroRendaVariavel::CalcularTotalAnualBaseCalculo(const IdDeclaracaoPtr& id)
{
    const Grupo grupos[] = {Grupo::Comuns, Grupo::DayTrade};
    // Seeded with January's stored carried losses; index 0 is Comuns and index 1 is DayTrade,
    // matching grupos.
    double negativos[] = {ResultadoNegativo(id, 1, Grupo::Comuns), ResultadoNegativo(id, 1, Grupo::DayTrade)};
    return SomarMeses([&](int mes) {
        double bases[2];
        for (int g = 0; g < 2; ++g) {
            const double resultado = ResultadoLiquido(id, mes, grupos[g]);
            // The base must use the loss carried into the month, so it comes before negativos[g]
            // is overwritten with the loss left for the next month.
            bases[g] = BaseCalculo(resultado, negativos[g]);
            negativos[g] = PrejuizoACompensar(resultado, negativos[g]);
        }
        return bases[0] + bases[1];
    });
}

double CadastroRendaVariavel::CalcularTotalAnualResultadoLiquido(const IdDeclaracaoPtr& id)
{
    // The net results of both groups with no floor, so losses lower the total.
    return SomarMeses([&](int mes) { return ResultadoLiquido(id, mes, Grupo::Comuns) + ResultadoLiquido(id, mes, Grupo::DayTrade); });
}

double CadastroRendaVariavel::CalcularTotalAnualImpostoDevido(const IdDeclaracaoPtr& id)
{
    return SomarMeses([&](int mes) { return ImpostoDevido(id, mes, Grupo::Comuns) + ImpostoDevido(id, mes, Grupo::DayTrade); });
}

double CadastroRendaVariavel::CalcularTotalAnualImpostoDevidoConsolidacao(const IdDeclaracaoPtr& id)
{
    // Gives the same per-month sum as CalcularTotalAnualImpostoDevido, through TotalImpostoDevido.
    return SomarMeses([&](int mes) { return TotalImpostoDevido(id, mes); });
}

double CadastroRendaVariavel::CalcularTotalAnualImpostoAPagar(const IdDeclaracaoPtr& id)
{
    // Each month rebuilds its own withholding chain, so the work grows with the square of the
    // months.
    return SomarMeses([&](int mes) { return ImpostoAPagar(id, mes); });
}

double CadastroRendaVariavel::CalcularTotalAnualIRFonteDayTradeACompensar(const IdDeclaracaoPtr& id)
{
    // December's leftover, which is what remains at the end of the year; it is not a sum.
    return IRFonteACompensar(id, 12);
}

double CadastroRendaVariavel::CalcularTotalAnualIRFonteDayTradeMesesAnteriores(const IdDeclaracaoPtr& id)
{
    // The withholding carried into December, which is November's leftover.
    return IRFonteMesesAnteriores(id, 12);
}

double CadastroRendaVariavel::CalcularTotalAnualPrejuizoACompensar(const IdDeclaracaoPtr& id)
{
    // December's leftover loss for both groups together.
    return PrejuizoACompensar(id, 12, Grupo::Comuns) + PrejuizoACompensar(id, 12, Grupo::DayTrade);
}

double CadastroRendaVariavel::CalcularTotalAnualResultadoNegativoAteMesAnterior(const IdDeclaracaoPtr& id)
{
    // The loss carried into December for both groups, which equals November's leftover.
    return ResultadoNegativo(id, 12, Grupo::Comuns) + ResultadoNegativo(id, 12, Grupo::DayTrade);
}
