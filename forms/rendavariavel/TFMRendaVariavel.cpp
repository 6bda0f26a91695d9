/*
 * Builds the variable-income sheet, one month at a time, and binds its typed edits to the model
 * through field numbers. Editar gives each typed edit a number plus a reader and writer. Numbers 0
 * to 12 are the common market lines, 13 to 25 the same markets in day trade, and the Proprio
 * values follow. Ler and Gravar map a number to the month's RendaVariavel entry or to the facade,
 * while Calcular refreshes every computed edit from the facade. Changing month saves the entry
 * shown, loads the new month's entry and redisplays it; the carried-over fields take typing only
 * in January.
 */
#include "forms/rendavariavel/TFMRendaVariavel.h"

#include <functional>

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include "forms/comum/TLinhasValor.h"
#include "forms/rendavariavel/TfrAvisoRendaVariavel.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rendavariavel/ColecaoRendaVariavel.h"
#include "model/rendavariavel/RendaVariavel.h"
#include "model/util/TIni.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TLayoutFluido.h"

namespace {

using G = GanhosLiquidosPerdas;
using Definir = void (G::*)(const double&);

// One market line: its label, the object names of its common and day-trade edits, and the model
// setter that Gravar uses for either group.
struct Mercado {
    const char* Rotulo;
    const char* Comum;
    const char* DayTrade;
    Definir Gravar;
};

// In the order of GanhosLiquidosPerdas::Linhas().
const Mercado kMercados[13] = {
    {"Mercado à Vista - Ações", "meComunsMercVistaAcoes", "meDayTradeMercVistaAcoes", &G::SetMercVistaAcoes},
    {"Mercado à Vista - Ouro", "meComunsMercVistaOuro", "meDayTradeMercVistaOuro", &G::SetMercVistaOuro},
    {"Mercado à Vista - Ouro At. Fin. Fora Bolsa", "meComunsMercVistaOuroFora", "meDayTradeMercVistaOuroFora",
     &G::SetMercVistaOuroFora},
    {"Mercado de Opções - Ações", "meComunsOpcoesAcoes", "meDayTradeOpcoesAcoes", &G::SetMercOpcoesAcoes},
    {"Mercado de Opções - Ouro", "meComunsOpcoesOuro", "meDayTradeOpcoesOuro", &G::SetMercOpcoesOuro},
    {"Mercado de Opções - Fora de bolsa", "meComunsOpcoesForaBolsa", "meDayTradeOpcoesForaBolsa",
     &G::SetMercOpcoesForaBolsa},
    {"Mercado de Opções - Outros", "meComunsOpcoesOutros", "meDayTradeOpcoesOutros", &G::SetMercOpcoesOutros},
    {"Mercado Futuro - Dólar dos EUA", "meComunsFuturoDolarEUA", "meDayTradeFuturoDolarEUA", &G::SetMercFuturoDolarEUA},
    {"Mercado Futuro - Índices", "meComunsFuturoIndices", "meDayTradeFuturoIndices", &G::SetMercFuturoIndices},
    {"Mercado Futuro - Juros", "meComunsFuturoJuros", "meDayTradeFuturoJuros", &G::SetMercFuturoJuros},
    {"Mercado Futuro - Outros", "meComunsFuturoOutros", "meDayTradeFuturoOutros", &G::SetMercFuturoOutros},
    {"Mercado a Termo - Ações/Ouro", "meComunsTermoAcoesOuro", "meDayTradeTermoAcoesOuro", &G::SetMercTermoAcoesOuro},
    {"Mercado a Termo - Outros", "meComunsTermoOutros", "meDayTradeTermoOutros", &G::SetMercTermoOutros},
};

// Button texts, also used as the suffix of each button's object name, as in "ttbJAN".
const char* const kMeses[12] = {"JAN", "FEV", "MAR", "ABR", "MAI", "JUN", "JUL", "AGO", "SET", "OUT", "NOV", "DEZ"};
// Month names for the title, indexed by month minus one.
const char* const kNomesMeses[12] = {"JANEIRO", "FEVEREIRO", "MARÇO",    "ABRIL",   "MAIO",     "JUNHO",
                                     "JULHO",   "AGOSTO",    "SETEMBRO", "OUTUBRO", "NOVEMBRO", "DEZEMBRO"};

// Computed edits accept negative values and are switched off through TLinhasValor::Habilitar, so
// they show results but take no typing.
TCurrencyEdit* Calculada(QWidget* pai, const char* nome)
{
    TCurrencyEdit* edit = TLinhasValor::NovaEdicao(pai, nome, ",0.00;-,0.00", true);
    TLinhasValor::Habilitar(*edit, false);
    return edit;
}

QLabel* Negrito(const QString& texto, QWidget* pai)
{
    auto* rotulo = new QLabel(texto, pai);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

} // namespace

TFMRendaVariavel::TFMRendaVariavel() : TFicha(Titulo)
{
    setProperty("contextoAjuda", 11001);
    // The month buttons sit in one row, with a stretch after them.
    auto* barra = new TLinhaFluida;
    grupoMeses_ = new QButtonGroup(this);
    // Button ids are the month numbers 1 to 12, so idClicked hands MudarMes the month directly.
    // NoFocus keeps Tab moving among the edits rather than the buttons.
    for (int i = 0; i < 12; ++i) {
        Meses[i] = new QToolButton(this);
        Meses[i]->setText(kMeses[i]);
        Meses[i]->setObjectName(QString("ttb") + kMeses[i]);
        Meses[i]->setCheckable(true);
        Meses[i]->setFocusPolicy(Qt::NoFocus);
        grupoMeses_->addButton(Meses[i], i + 1);
        barra->addWidget(Meses[i]);
    }
    barra->addStretch();
    // A failure while changing month goes to the shared exception handler instead of escaping the
    // slot.
    connect(grupoMeses_, &QButtonGroup::idClicked, this,
            [this](int mes) { TTratadorExcecoes::Executar([&] { MudarMes(mes); }); });
    // Starts with January's title; CarregarMes rewrites it for each month.
    lbTitulo = Negrito("GANHOS LÍQUIDOS OU PERDAS - JANEIRO", this);

    auto* grade = new TGradeFluida;
    grade->Tabela();
    grade->addWidget(Negrito("Tipo de Mercado/Ativo", this), 0, 0);
    grade->addWidget(Negrito("Operações", this), 0, 1, 1, 2, Qt::AlignHCenter);
    grade->addWidget(Negrito("Comuns", this), 1, 1, Qt::AlignHCenter);
    grade->addWidget(Negrito("Day-Trade", this), 1, 2, Qt::AlignHCenter);
    const auto& linhas = G::Linhas();
    // Row i + 2 holds market i, below the two heading rows. Field number i is its common edit and
    // 13 + i its day-trade edit, and each pending-item label comes from the model line with the
    // same index.
    for (int i = 0; i < 13; ++i) {
        grade->addWidget(new QLabel(kMercados[i].Rotulo, this), i + 2, 0);
        Comuns[i] = Editar(i, kMercados[i].Comum, true, {std::string("Operações Comuns - ") + linhas[i].Rotulo});
        DayTrade[i] =
            Editar(13 + i, kMercados[i].DayTrade, true, {std::string("Operações Day-Trade - ") + linhas[i].Rotulo});
        grade->addWidget(Comuns[i], i + 2, 1);
        grade->addWidget(DayTrade[i], i + 2, 2);
    }
    meResultadoComum = Calculada(this, "meResultadoComum");
    meResultadoDayTrade = Calculada(this, "meResultadoDayTrade");
    // The previous negative results are typed with negativos false. Ler takes their value from the
    // facade's computation, and Gravar stores them only in January.
    meNegativoOpComuns =
        Editar(NegativoComuns, "meNegativoOpComuns", false, {"Operações Comuns - Resultado Negativo até Mês Anterior"});
    meNegativoOpDayTrade = Editar(NegativoDayTrade, "meNegativoOpDayTrade", false,
                                  {"Operações Day-Trade - Resultado Negativo até Mês Anterior"});
    meBaseCalculoComum = Calculada(this, "meBaseCalculoComum");
    meBaseCalculoDayTrade = Calculada(this, "meBaseCalculoDayTrade");
    mePrejuizoComum = Calculada(this, "mePrejuizoComum");
    mePrejuizoDayTrade = Calculada(this, "mePrejuizoDayTrade");
    meImpostoDevidoComum = Calculada(this, "meImpostoDevidoComum");
    meImpostoDevidoDayTrade = Calculada(this, "meImpostoDevidoDayTrade");
    const struct {
        const char* Rotulo;
        QWidget* Comum;
        QWidget* DayTrade;
    } resultados[] = {
        {"RESULTADO LÍQUIDO DO MÊS", meResultadoComum, meResultadoDayTrade},
        {"Resultado Negativo até Mês Anterior", meNegativoOpComuns, meNegativoOpDayTrade},
        {"BASE DE CÁLCULO DO IMPOSTO", meBaseCalculoComum, meBaseCalculoDayTrade},
        {"Prejuízo a Compensar", mePrejuizoComum, mePrejuizoDayTrade},
        {"Alíquota do Imposto", new QLabel("20%", this), new QLabel("20%", this)},
        {"IMPOSTO DEVIDO", meImpostoDevidoComum, meImpostoDevidoDayTrade},
    };
    // Rows 15 to 20, right after the thirteen market rows, which end at row 14.
    int linha = 15;
    for (const auto& r : resultados) {
        grade->addWidget(new QLabel(r.Rotulo, this), linha, 0);
        grade->addWidget(r.Comum, linha, 1, Qt::AlignRight);
        grade->addWidget(r.DayTrade, linha, 2, Qt::AlignRight);
        ++linha;
    }

    meRendaVarTotalDevido = Calculada(this, "meRendaVarTotalDevido");
    meIRFonteDayTradeMes = Editar(IRFonteMes, "meIRFonteDayTradeMes", false, {"IR Fonte de Day-Trade no Mês"});
    // Bound with an empty list of pending-item labels, unlike the other typed fields.
    meRendaVarFonteAnteriores = Editar(FonteAnterioresJaneiro, "meRendaVarFonteAnteriores", false, {});
    meRendaVarFonteCompensar = Calculada(this, "meRendaVarFonteCompensar");
    MEImpostoPagarRendaVariavel = Calculada(this, "MEImpostoPagarRendaVariavel");
    MEImpostoPagoRendaVariavel = Editar(ImpostoPago, "MEImpostoPagoRendaVariavel", false, {"Imposto Pago"});
    auto* consolidacao = new TGradeFluida;
    consolidacao->addWidget(Negrito("CONSOLIDAÇÃO DO MÊS", this), 0, 0, 1, 2);
    const std::pair<const char*, QWidget*> mes[] = {
        {"Total do Imposto Devido", meRendaVarTotalDevido},
        {"IR Fonte de Day-Trade no Mês", meIRFonteDayTradeMes},
        {"IR Fonte de Day-Trade Meses Anteriores", meRendaVarFonteAnteriores},
        {"IR Fonte de Day-Trade a Compensar", meRendaVarFonteCompensar},
        {"Imposto a Pagar", MEImpostoPagarRendaVariavel},
        {"Imposto Pago", MEImpostoPagoRendaVariavel},
    };
    // Row 0 holds the heading, so the values start at row 1.
    linha = 1;
    for (const auto& [rotulo, controle] : mes) {
        consolidacao->addWidget(new QLabel(rotulo, this), linha, 0);
        consolidacao->addWidget(controle, linha++, 1);
    }
    // Column 0 stretches, so the labels take the free width.
    consolidacao->setColumnStretch(0, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(barra);
    layout->addWidget(lbTitulo);
    layout->addLayout(grade);
    layout->addLayout(consolidacao);
    layout->addStretch();
}

TCurrencyEdit* TFMRendaVariavel::Editar(int campo, const char* nome, bool negativos,
                                        std::vector<std::string> pendencias)
{
    // negativos picks the format with a negative section and is also passed on; only the market
    // lines use it. The field number keys both campos_ and the reader and writer bound here.
    TCurrencyEdit* edit = TLinhasValor::NovaEdicao(this, nome, negativos ? ",0.00;-,0.00" : ",0.00;", negativos);
    campos_[campo] = edit;
    Vincular(TLinhasValor::CampoValor(
        edit, [this, campo] { return Ler(campo); }, [this, campo](double v) { Gravar(campo, v); },
        std::move(pendencias)));
    return edit;
}

double TFMRendaVariavel::Ler(int campo) const
{
    // entrada_ is the current month's entry, which CarregarMes sets before any field is shown.
    const RendaVariavel& e = *entrada_;
    if (campo < 13)
        return (e.GetGCComuns().*G::Linhas()[campo].Valor)();
    if (campo < 26)
        return (e.GetGCDayTrade().*G::Linhas()[campo - 13].Valor)();
    switch (campo) {
    case IRFonteMes: return e.GetIRFonteDayTradeMes();
    case ImpostoPago: return e.GetImpostoPago();
    // These three show the facade's computed carry for the month, not a stored value; the default
    // branch serves FonteAnterioresJaneiro.
    case NegativoComuns: return Fachada().CalcularResultadoNegativoAteMesAnteriorComuns(id_, mes_);
    case NegativoDayTrade: return Fachada().CalcularResultadoNegativoAteMesAnteriorDayTrade(id_, mes_);
    default: return Fachada().CalcularIRFonteDayTradeMesesAnteriores(id_, mes_);
    }
}

// A refused value raises before anything is stored.
void TFMRendaVariavel::Gravar(int campo, double valor)
{
    // Validation comes first, so a refused value raises before anything is stored or saved.
    RendaVariavel::ValidarValor(valor);
    RendaVariavel& e = *entrada_;
    // Uses the same numbering as Ler. The market setters come from kMercados, which follows the
    // order of G::Linhas().
    if (campo < 13)
        std::invoke(kMercados[campo].Gravar, e.GetGCComuns(), valor);
    else if (campo < 26)
        std::invoke(kMercados[campo - 13].Gravar, e.GetGCDayTrade(), valor);
    else if (campo == IRFonteMes)
        e.SetIRFonteDayTradeMes(valor);
    else if (campo == ImpostoPago)
        e.SetImpostoPago(valor);
    else if (mes_ != 1)
        return;
    else if (campo == NegativoComuns)
        e.SetResultNegAteMesAnteriorOpComuns(valor);
    else if (campo == NegativoDayTrade)
        e.SetResultNegAteMesAnteriorOpDayTrade(valor);
    else
        e.SetIRFonteDayTradeAnteriorJaneiro(valor);
    // Outside January the carried fields end at the early return above, with no save or recompute.
    // Every other stored value is saved here and the computed edits refreshed.
    Salvar();
    Calcular();
}

void TFMRendaVariavel::CarregarFicha(const IdDeclaracaoPtr& id)
{
    id_ = id;
    // A newly loaded declaration opens on January, with the focus on its first common line.
    CarregarMes(1);
    SetControleFoco(Comuns[0]);
    TIni::Referencia ini;
    // The notice shows on every load while the saved setting asks for it, and exec blocks until it
    // is closed.
    if (ini->GetMostraTelasMensagens()) {
        TfrAvisoRendaVariavel aviso(window());
        aviso.exec();
    }
}

// The month of a pending item is its kind code.
void TFMRendaVariavel::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    Carregar(id);
    // For example, a pending item of kind 3 opens March. Kinds outside 1 to 12 leave the month as
    // the load set it.
    const int mes = pendencia.GetTipo();
    if (mes >= 1 && mes <= 12)
        CarregarMes(mes);
    FocarPendencia(pendencia.GetCampo());
}

bool TFMRendaVariavel::MudarMes(int mes)
{
    // On refusal the group has already checked the clicked button, so the shown month's button is
    // checked again to match the page.
    if (!ConfirmarEdicao()) {
        Meses[mes_ - 1]->setChecked(true);
        return false;
    }
    // Saves the shown month before switching; entrada_ is null until a month has been loaded.
    if (entrada_)
        Salvar();
    CarregarMes(mes);
    return true;
}

void TFMRendaVariavel::CarregarMes(int mes)
{
    mes_ = mes;
    // The entry is taken from the facade's collection for the month. It must be set before
    // ExibirCampos, whose readers go through it.
    entrada_ = Fachada().RecuperarRendaVariavel(id_)->RecuperarPorMes(mes);
    // Checking the button here keeps the bar right when the month comes from a pending item rather
    // than a click.
    Meses[mes - 1]->setChecked(true);
    lbTitulo->setText(QString("GANHOS LÍQUIDOS OU PERDAS - ") + kNomesMeses[mes - 1]);
    LiberarJaneiro();
    ExibirCampos();
    Calcular();
}

// The values carried from before the year are typed in January only.
void TFMRendaVariavel::LiberarJaneiro()
{
    const bool janeiro = mes_ == 1;
    // In other months these three edits are read-only, unfocusable and switched off, and Gravar
    // ignores them as well.
    for (TCurrencyEdit* edit : {meNegativoOpComuns, meNegativoOpDayTrade, meRendaVarFonteAnteriores}) {
        edit->setReadOnly(!janeiro);
        edit->setFocusPolicy(janeiro ? Qt::StrongFocus : Qt::NoFocus);
        TLinhasValor::Habilitar(*edit, janeiro);
    }
}

void TFMRendaVariavel::Calcular()
{
    IFachadaKIRU& f = Fachada();
    const int m = mes_;
    // Every value is asked of the facade for the current month, including the three carried fields
    // that are typed in January.
    const std::pair<TCurrencyEdit*, double> valores[] = {
        {meResultadoComum, f.CalcularResultadoLiquidoComuns(id_, m)},
        {meResultadoDayTrade, f.CalcularResultadoLiquidoDayTrade(id_, m)},
        {meNegativoOpComuns, f.CalcularResultadoNegativoAteMesAnteriorComuns(id_, m)},
        {meNegativoOpDayTrade, f.CalcularResultadoNegativoAteMesAnteriorDayTrade(id_, m)},
        {meBaseCalculoComum, f.CalcularBaseCalculoComuns(id_, m)},
        {meBaseCalculoDayTrade, f.CalcularBaseCalculoDayTrade(id_, m)},
        {mePrejuizoComum, f.CalcularPrejuizoACompensarComuns(id_, m)},
        {mePrejuizoDayTrade, f.CalcularPrejuizoACompensarDayTrade(id_, m)},
        {meImpostoDevidoComum, f.CalcularImpostoDevidoComuns(id_, m)},
        {meImpostoDevidoDayTrade, f.CalcularImpostoDevidoDayTrade(id_, m)},
        {meRendaVarTotalDevido, f.CalcularTotalImpostoDevidoRendaVariavel(id_, m)},
        {meRendaVarFonteAnteriores, f.CalcularIRFonteDayTradeMesesAnteriores(id_, m)},
        {meRendaVarFonteCompensar, f.CalcularIRFonteDayTradeACompensar(id_, m)},
        {MEImpostoPagarRendaVariavel, f.CalcularImpostoAPagarRendaVariavel(id_, m)},
    };
    // Editando is tested edit by edit, so only the edit being typed in is skipped and all the
    // others take the new value.
    for (const auto& [edit, valor] : valores) {
        // The field being typed in January keeps its text.
        if (edit->Editando())
            continue;
        edit->SetValue(valor);
    }
}

void TFMRendaVariavel::Salvar()
{
    // Saves through the facade by declaration key. It is called after each stored field and before
    // a month change.
    Fachada().SalvarRendaVariavel(id_);
}
