#pragma once
// "Demonstrativo de Renda Variável": one month at a time, the net gains or losses of thirteen
// markets in common and day-trade operations, the month's withholding and tax paid, and the
// monthly computation the model derives from them. Every typed field is stored and saved when
// left; a value the model refuses is not stored and the stored one comes back.

#include <array>

#include "forms/comum/TFicha.h"

class QButtonGroup;
class QLabel;
class QToolButton;
class RendaVariavel;
class TCurrencyEdit;

class TFMRendaVariavel : public TFicha {
    Q_OBJECT
public:
    static constexpr const char* Titulo = "Demonstrativo de Renda Variável";

    TFMRendaVariavel();

    void CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia) override;
    void Salvar() override;

    // Shows month 1 to 12 (writing the current field first); false when it was refused.
    bool MudarMes(int mes);
    int Mes() const { return mes_; }

    std::array<QToolButton*, 12> Meses{};
    QLabel* lbTitulo;
    // The thirteen market lines of common operations and of day trade.
    std::array<TCurrencyEdit*, 13> Comuns{};
    std::array<TCurrencyEdit*, 13> DayTrade{};
    TCurrencyEdit* meResultadoComum;
    TCurrencyEdit* meResultadoDayTrade;
    TCurrencyEdit* meNegativoOpComuns;
    TCurrencyEdit* meNegativoOpDayTrade;
    TCurrencyEdit* meBaseCalculoComum;
    TCurrencyEdit* meBaseCalculoDayTrade;
    TCurrencyEdit* mePrejuizoComum;
    TCurrencyEdit* mePrejuizoDayTrade;
    TCurrencyEdit* meImpostoDevidoComum;
    TCurrencyEdit* meImpostoDevidoDayTrade;
    TCurrencyEdit* meRendaVarTotalDevido;
    TCurrencyEdit* meIRFonteDayTradeMes;
    TCurrencyEdit* meRendaVarFonteAnteriores;
    TCurrencyEdit* meRendaVarFonteCompensar;
    TCurrencyEdit* MEImpostoPagarRendaVariavel;
    TCurrencyEdit* MEImpostoPagoRendaVariavel;

protected:
    void CarregarFicha(const IdDeclaracaoPtr& id) override;

private:
    // The typed fields: a market line of a group (0..25), then the month's own values.
    enum Proprio { IRFonteMes = 26, ImpostoPago, NegativoComuns, NegativoDayTrade, FonteAnterioresJaneiro, Total };
    TCurrencyEdit* Editar(int campo, const char* nome, bool negativos, std::vector<std::string> pendencias);
    double Ler(int campo) const;
    void Gravar(int campo, double valor);
    void CarregarMes(int mes);
    // The computed edits of the current month.
    void Calcular();
    void LiberarJaneiro();

    QButtonGroup* grupoMeses_;
    IdDeclaracaoPtr id_;
    int mes_ = 1;
    RendaVariavel* entrada_ = nullptr;
    std::array<TCurrencyEdit*, Total> campos_{};
};
