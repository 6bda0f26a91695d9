/*
 * The "Dívidas e Ônus Reais" sheet edits one debt at a time on top of TFichaRegistros. Config
 * supplies its captions, the saved ordering choice and the code check. lista_ gets callbacks that
 * create, include, delete, save and update debts through the facade, plus a test for a blank debt.
 * Each field is bound with a getter and a setter on the current debt. Every setter then calls
 * AtualizarDivida, and the two value fields also refresh the totals. CarregarRegistros sets id_
 * and loads the code tables before the debts, and the facade callbacks use that id_.
 */
#include "forms/dividas/TfmDividas.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "forms/comum/TCampos.h"
#include "forms/comum/TControlesRegistro.h"
#include "forms/comum/TFonteTabelasFachada.h"
#include "model/comum/Ordem.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TIni.h"
#include "widgets/TGUITools.h"
#include "forms/comum/TLinhasValor.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TLayoutFluido.h"

using namespace ControlesRegistro;

namespace {
// The same message serves both the bound code field and the box's OnChange handler.
const char* const kCodigoInvalido = "Código de dívida/obrigação em branco ou inválido";
}

TConfigRegistros TfmDividas::Config(TfmDividas& ficha)
{
    TConfigRegistros config;
    config.Cabecalho = "Dados da Dívida de n° ";
    config.LugarNavegador = TLugarNavegador::AposOrdem;
    config.Dicas = {"Primeira dívida", "Dívida anterior", "Próxima dívida", "Última dívida", "Nova dívida",
                    "Excluir dívida"};
    config.PerguntaExcluir = "Deseja excluir esta dívida?";
    config.RotuloOrdemCodigo = "Código da Dívida";
    config.PesquisaItem = "   N° do Item:";
    config.PesquisaCodigo = "Código da Divida:";
    // Whether the list is ordered by item or by code is read from and written to the TIni
    // settings.
    config.LerOrdemItem = [] { return TIni::Referencia()->GetOrdDividaItem(); };
    config.GravarOrdemItem = [](bool porItem) { TIni::Referencia()->SetOrdDividaItem(porItem); };
    // The lambda reads ficha.id_ when it runs, so it sorts the declaration loaded at that time.
    config.Ordenar = [&ficha](int ordem) { ficha.Fachada().OrdenarDividas(ficha.id_, ordem); };
    config.ValidarCodigo = &Divida::ValidarCodigo;
    return config;
}

TfmDividas::TfmDividas()
    : TFichaRegistros(Titulo, Config(*this)),
      lista_({
          .Criar = [] { return std::make_unique<Divida>(); },
          .Incluir = [this](std::unique_ptr<Divida> divida) { Fachada().IncluirDivida(id_, std::move(divida)); },
          .Excluir = [this](Divida* divida) { Fachada().ExcluirDivida(id_, divida); },
          .Salvar = [this] { Fachada().SalvarDividas(id_); },
          .EmBranco =
              [](const Divida& d) {
                  // A debt is blank only when code and description are empty and both values are
                  // exactly 0; one value of 0.01 keeps it.
                  return d.GetCodigo().empty() && d.GetDiscriminacao().empty() && d.GetValorAnoAnterior() == 0 &&
                         d.GetValorAnoAtual() == 0;
              },
          .Atualizar = [this](Divida* divida) { Fachada().AtualizarDivida(id_, divida); },
          .NovoRetido = true,
          .NumerarRetido = true,
      })
{
    setProperty("contextoAjuda", ContextoAjuda);
    gbTipoDivida = Caixa(this, "gbTipoDivida", 2);
    bvlTipoDivida = Bevel(this, "bvlTipoDivida");
    meDiscriminacao = Memo(this, "meDiscriminacao", 250);
    ceValorAnoAnt = Moeda(this, "ceValorAnoAnt");
    ceValorAnoBase = Moeda(this, "ceValorAnoBase");
    bvlTotalanoant = Bevel(this, "bvlTotalanoant", Qt::AlignRight);
    bvlTotalanobase = Bevel(this, "bvlTotalanobase", Qt::AlignRight);

    auto* grade = new TGradeFluida;
    grade->addWidget(new QLabel("Código", this), 0, 0);
    grade->addLayout(LinhaCodigo(gbTipoDivida, bvlTipoDivida), 0, 1, 1, 3);
    grade->addWidget(new QLabel("Discriminação", this), 1, 0);
    grade->addWidget(meDiscriminacao, 2, 0, 1, 4);
    // Each year's caption, value and total in a column of its own as wide as its boxes, the spare
    // room on the right, so that a narrow view shows both years' figures whole.
    grade->addWidget(TLinhasValor::NovoRotulo("Situação em 31/12/2003(R$)", this), 3, 0, 1, 2);
    grade->addWidget(TLinhasValor::NovoRotulo("Situação em 31/12/2004(R$)", this), 3, 2);
    grade->addWidget(ceValorAnoAnt, 4, 0, 1, 2);
    grade->addWidget(ceValorAnoBase, 4, 2);
    grade->addWidget(new QLabel("Totais", this), 5, 0, 1, 3);
    grade->addWidget(bvlTotalanoant, 6, 0, 1, 2);
    grade->addWidget(bvlTotalanobase, 6, 2);
    grade->setColumnStretch(3, 1);
    Corpo()->addLayout(grade);
    DefinirCampos({gbTipoDivida, meDiscriminacao, ceValorAnoAnt, ceValorAnoBase});

    // Accepting a code writes it to the current debt and then marks the debt changed.
    VincularRegistro(TCampos::Codigo(
        gbTipoDivida, bvlTipoDivida, [this] { return Atual().GetCodigo(); },
        [this](const std::string& codigo) {
            Atual().SetCodigo(codigo);
            AtualizarDivida();
        },
        kCodigoInvalido, {.Rotulos = {"Código do Dívida"}, .AoErrar = TAoErrar::Seguir}));
    VincularRegistro(TCampos::Memo(
        meDiscriminacao, [this] { return Atual().GetDiscriminacao(); },
        [this](const std::string& texto) {
            Atual().SetDiscriminacao(texto);
            AtualizarDivida();
        },
        &Divida::ValidarDiscriminacao, {.Rotulos = {Divida::CampoDiscriminacao}, .AoErrar = TAoErrar::Seguir}));
    // Both value fields share this callback, so each accepted value re-reads both totals from the
    // facade.
    const auto totais = [this] { ExibirTotais(); };
    VincularRegistro(TCampos::Valor(
        ceValorAnoAnt, [this] { return Atual().GetValorAnoAnterior(); },
        [this](double valor) {
            Atual().SetValorAnoAnterior(valor);
            AtualizarDivida();
        },
        {.Rotulos = {"Valor da Dívida no ano anterior"}, .Depois = totais}));
    VincularRegistro(TCampos::Valor(
        ceValorAnoBase, [this] { return Atual().GetValorAnoAtual(); },
        [this](double valor) {
            Atual().SetValorAnoAtual(valor);
            AtualizarDivida();
        },
        {.Rotulos = {"Valor da Dívida no ano atual"}, .Depois = totais}));

    // Changing the code box while a debt is shown writes the code at once, without waiting for the
    // field to be accepted. The check on lista_.Atual() keeps Atual() from dereferencing a missing
    // record.
    gbTipoDivida->OnChange = [this] {
        if (lista_.Atual())
            Tentar([this] {
                // Only a complete code (the optional holds a value) is written; otherwise the debt
                // is left as it was.
                if (const auto codigo = CodigoCompleto(*gbTipoDivida, *bvlTipoDivida, kCodigoInvalido)) {
                    Atual().SetCodigo(*codigo);
                    AtualizarDivida();
                    // The sheet is marked modified by hand because this path goes around the bound
                    // field.
                    SetModificado(true);
                }
            });
    };
}

void TfmDividas::CarregarRegistros(const IdDeclaracaoPtr& id)
{
    id_ = id;
    TFonteTabelasFachada fonte(Fachada());
    // The code box and the search box get the same debt-type table, with the same parameters, from
    // one table source.
    TGUITools::CarregarTipoDivida(*gbTipoDivida, {30, 400}, fonte);
    TGUITools::CarregarTipoDivida(*gbPesquisa, {30, 400}, fonte);
    // The description bevel is set up after the code box holds its table.
    TRegraLayout::Descricao(bvlTipoDivida, *gbTipoDivida);
    // Debts come last, in the current order, after both boxes hold the debt-type table.
    lista_.Carregar(Fachada().RecuperarDividas(id, Ordem::Atual));
}

void TfmDividas::ExibirTotais()
{
    // Totals are computed by the facade over every debt of id_, not summed on the sheet.
    Total(bvlTotalanoant, Fachada().CalcularTotalDividasAnoAnterior(id_));
    Total(bvlTotalanobase, Fachada().CalcularTotalDividasAnoAtual(id_));
}

void TfmDividas::AtualizarDivida()
{
    // The facade is told through lista_, which knows which debt is current.
    lista_.Atualizar();
}
