#pragma once
// The registry of the variable-income statement: every monthly and annual figure, recomputed
// from the stored months on each call. Monthly operations take the month 1 to 12 and answer 0
// for any other month; a valid month that the statement lacks raises EIndiceInvalido.

#include <memory>

#include "model/pendencias/Pendencia.h"
#include "model/rendavariavel/IRepositorioRendaVariavel.h"

class CadastroRendaVariavel {
public:
    explicit CadastroRendaVariavel(std::shared_ptr<IRepositorioRendaVariavel> repositorio)
        : repositorio_(std::move(repositorio)) {}

    std::shared_ptr<ColecaoRendaVariavel> Recuperar(const IdDeclaracaoPtr& id) { return repositorio_->Recuperar(id); }
    void Salvar(const IdDeclaracaoPtr& id) { repositorio_->Salvar(id); }
    // The pending items of every month, numbered by its position in the list.
    void VerificarPendencias(const IdDeclaracaoPtr& id, ListaPendencias& lista);

    double CalcularResultadoLiquidoComuns(const IdDeclaracaoPtr& id, int mes);
    double CalcularResultadoLiquidoDayTrade(const IdDeclaracaoPtr& id, int mes);
    double CalcularResultadoNegativoAteMesAnteriorComuns(const IdDeclaracaoPtr& id, int mes);
    double CalcularResultadoNegativoAteMesAnteriorDayTrade(const IdDeclaracaoPtr& id, int mes);
    double CalcularBaseCalculoComuns(const IdDeclaracaoPtr& id, int mes);
    double CalcularBaseCalculoDayTrade(const IdDeclaracaoPtr& id, int mes);
    double CalcularPrejuizoACompensarComuns(const IdDeclaracaoPtr& id, int mes);
    double CalcularPrejuizoACompensarDayTrade(const IdDeclaracaoPtr& id, int mes);
    double CalcularImpostoDevidoComuns(const IdDeclaracaoPtr& id, int mes);
    double CalcularImpostoDevidoDayTrade(const IdDeclaracaoPtr& id, int mes);
    double CalcularTotalImpostoDevido(const IdDeclaracaoPtr& id, int mes);
    double CalcularIRFonteDayTradeMesesAnteriores(const IdDeclaracaoPtr& id, int mes);
    double CalcularIRFonteDayTradeACompensar(const IdDeclaracaoPtr& id, int mes);
    double CalcularImpostoAPagar(const IdDeclaracaoPtr& id, int mes);

    double CalcularTotalImpostoPago(const IdDeclaracaoPtr& id);
    double CalcularTotalIRFonteDayTradeMes(const IdDeclaracaoPtr& id);
    double CalcularGanhosLiquidos(const IdDeclaracaoPtr& id);
    double CalcularTotalAnualBaseCalculo(const IdDeclaracaoPtr& id);
    double CalcularTotalAnualResultadoLiquido(const IdDeclaracaoPtr& id);
    double CalcularTotalAnualImpostoDevido(const IdDeclaracaoPtr& id);
    double CalcularTotalAnualImpostoDevidoConsolidacao(const IdDeclaracaoPtr& id);
    double CalcularTotalAnualImpostoAPagar(const IdDeclaracaoPtr& id);
    double CalcularTotalAnualIRFonteDayTradeACompensar(const IdDeclaracaoPtr& id);
    double CalcularTotalAnualIRFonteDayTradeMesesAnteriores(const IdDeclaracaoPtr& id);
    double CalcularTotalAnualPrejuizoACompensar(const IdDeclaracaoPtr& id);
    double CalcularTotalAnualResultadoNegativoAteMesAnterior(const IdDeclaracaoPtr& id);

private:
    // Common operations and day trade go through the same steps, each with its own values.
    enum class Grupo { Comuns, DayTrade };

    static bool MesValido(int mes) { return mes >= 1 && mes <= 12; }
    const RendaVariavel& Entrada(const IdDeclaracaoPtr& id, int mes);

    // The steps of one valid month.
    double ResultadoLiquido(const IdDeclaracaoPtr& id, int mes, Grupo grupo);
    double ResultadoNegativo(const IdDeclaracaoPtr& id, int mes, Grupo grupo);
    double BaseCalculo(const IdDeclaracaoPtr& id, int mes, Grupo grupo);
    double PrejuizoACompensar(const IdDeclaracaoPtr& id, int mes, Grupo grupo);
    // The same steps from the month's result and the loss carried into it.
    static double BaseCalculo(double resultado, double negativo);
    static double PrejuizoACompensar(double resultado, double negativo);
    double ImpostoDevido(const IdDeclaracaoPtr& id, int mes, Grupo grupo);
    double TotalImpostoDevido(const IdDeclaracaoPtr& id, int mes);
    double IRFonteMesesAnteriores(const IdDeclaracaoPtr& id, int mes);
    double IRFonteACompensar(const IdDeclaracaoPtr& id, int mes);
    double ImpostoAPagar(const IdDeclaracaoPtr& id, int mes);

    // A monthly step for a valid month, 0 otherwise.
    template <typename Passo>
    static double NoMes(int mes, Passo&& passo) { return MesValido(mes) ? passo() : 0; }
    // A monthly figure summed over months 1 to 12, in order.
    template <typename Figura>
    static double SomarMeses(Figura&& figura)
    {
        double total = 0;
        for (int mes = 1; mes <= 12; ++mes) total += figura(mes);
        return total;
    }

    std::shared_ptr<IRepositorioRendaVariavel> repositorio_;
};
