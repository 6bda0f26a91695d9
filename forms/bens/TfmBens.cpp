/*
 * Asset sheet that shows the declaration's Bem records one at a time, on TFichaRegistros, while
 * lista_ sends inclusion, deletion, update and saving to the facade. Each field is bound with
 * VincularRegistro to a getter on Atual() and a setter that changes Atual() and then calls
 * AtualizarBem, so every stored edit reaches the facade at once. The asset code and the location
 * are coupled: codes 61 and 62 fix the location, and only location 1 opens the country box, whose
 * code and description are kept in step by ExibirPais and the row click. The totals come from the
 * facade after each value is stored and after Repetir.
 */
#include "forms/bens/TfmBens.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "forms/comum/TCampos.h"
#include "forms/comum/TControlesRegistro.h"
#include "forms/comum/TFonteTabelasFachada.h"
#include "widgets/TGrupoOpcoes.h"
#include "model/comum/Ordem.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/texto/Numeros.h"
#include "model/texto/Utf8.h"
#include "model/util/TClasseStr.h"
#include "model/util/TIni.h"
#include "widgets/TGUITools.h"
#include "forms/comum/TLinhasValor.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TLayoutFluido.h"

using namespace ControlesRegistro;

namespace {

const char* const kCodigoInvalido = "Código de bem/direito em branco ou inválido";
const char* const kPaisInvalido = "Código de pais inválido";

} // namespace

TConfigRegistros TfmBens::Config(TfmBens& ficha)
{
    TConfigRegistros config;
    config.Cabecalho = "Dados do Bem de n° ";
    config.Dicas = {"Primeiro bem", "Bem anterior", "Próximo bem", "Último bem", "Novo bem", "Excluir bem"};
    config.PerguntaExcluir = "Deseja excluir este bem?";
    config.RotuloOrdemCodigo = "Código do Bem";
    config.PesquisaItem = "  N° do Item:";
    config.PesquisaCodigo = "código do bem:";
    config.LerOrdemItem = [] { return TIni::Referencia()->GetOrdBemItem(); };
    config.GravarOrdemItem = [](bool porItem) { TIni::Referencia()->SetOrdBemItem(porItem); };
    // Captures the sheet by reference, so sorting uses the sheet's id_ at the moment it is called.
    config.Ordenar = [&ficha](int ordem) { ficha.Fachada().OrdenarBens(ficha.id_, ordem); };
    config.ValidarCodigo = &Bem::ValidarCodigo;
    return config;
}

TfmBens::TfmBens()
    : TFichaRegistros(Titulo, Config(*this)),
      lista_({
          .Criar = [] { return std::make_unique<Bem>(); },
          .Incluir = [this](std::unique_ptr<Bem> bem) { Fachada().IncluirBem(id_, std::move(bem)); },
          .Excluir = [this](Bem* bem) { Fachada().ExcluirBem(id_, bem); },
          .Salvar = [this] { Fachada().SalvarBens(id_); },
          .EmBranco =
              [](const Bem& b) {
                  // A record counts as blank only when every one of these fields is empty or zero.
                  return b.GetCodigo().empty() && b.GetDiscriminacao().empty() && b.GetLocalizacao() == 0 &&
                         b.GetCodigoPais() == 0 && b.GetValorAnoAnterior() == 0 && b.GetValorAnoAtual() == 0;
              },
          .Atualizar = [this](Bem* bem) { Fachada().AtualizarBem(id_, bem); },
          .NovoRetido = true,
          .NumerarRetido = true,
      })
{
    setProperty("contextoAjuda", ContextoAjuda);
    gbTipobem = Caixa(this, "gbTipobem", 2);
    bvlTipobem = Bevel(this, "bvlTipobem");
    rbLocalizacao = new TGrupoOpcoes("Localização", {"Brasil", "Exterior"}, 2, this);
    rbLocalizacao->setObjectName("rbLocalizacao");
    gbPaises = Caixa(this, "gbPaises", 3);
    bvPais = Bevel(this, "bvPais");
    meDiscriminacao = Memo(this, "meDiscriminacao", 512);
    ceValorAnoAnt = Moeda(this, "ceValorAnoAnt");
    ceValorAnoBase = Moeda(this, "ceValorAnoBase");
    bRepetir = new QPushButton("&Repetir", this);
    bRepetir->setObjectName("bRepetir");
    bvlTotalanoant = Bevel(this, "bvlTotalanoant", Qt::AlignRight);
    bvlTotalanobase = Bevel(this, "bvlTotalanobase", Qt::AlignRight);

    // Columns 0 and 1 hold the previous year, column 2 the current year, and column 3 Repetir,
    // with the stretch.
    auto* grade = new TGradeFluida;
    grade->addWidget(new QLabel("Código", this), 0, 0);
    grade->addLayout(LinhaCodigo(gbTipobem, bvlTipobem), 0, 1, 1, 3);
    auto* localizacao = new TLinhaFluida;
    localizacao->addWidget(rbLocalizacao);
    localizacao->addWidget(new QLabel("País", this));
    localizacao->addWidget(gbPaises);
    localizacao->addWidget(bvPais, 1);
    grade->addLayout(localizacao, 1, 0, 1, 4);
    grade->addWidget(new QLabel("Discriminação", this), 2, 0);
    grade->addWidget(meDiscriminacao, 3, 0, 1, 4);
    // Each year's captions, value and total in a column of its own as wide as its boxes, the spare
    // room on the right, so that a narrow view shows both years' figures whole.
    grade->addWidget(TLinhasValor::NovoRotulo("Situação em 31/12/2003 (R$)", this), 4, 0, 1, 2);
    grade->addWidget(TLinhasValor::NovoRotulo("Situação em 31/12/2004 (R$)", this), 4, 2);
    grade->addWidget(ceValorAnoAnt, 5, 0, 1, 2);
    grade->addWidget(ceValorAnoBase, 5, 2);
    grade->addWidget(bRepetir, 5, 3, Qt::AlignLeft);
    lRepetir = TLinhasValor::NovoRotulo(QString(), this);
    lRepetir->setObjectName("lRepetir");
    grade->addWidget(lRepetir, 6, 2, 1, 2);
    grade->addWidget(new QLabel("Totais", this), 7, 0, 1, 3);
    grade->addWidget(bvlTotalanoant, 8, 0, 1, 2);
    grade->addWidget(bvlTotalanobase, 8, 2);
    grade->setColumnStretch(3, 1);
    Corpo()->addLayout(grade);
    DefinirCampos({gbTipobem, rbLocalizacao, gbPaises, meDiscriminacao, ceValorAnoAnt, ceValorAnoBase, bRepetir});

    // Every exit: a code that is no row is told (the focus moves on), a row is stored.
    VincularRegistro(TCampos::Codigo(
        gbTipobem, bvlTipobem, [this] { return Atual().GetCodigo(); },
        [this](const std::string& codigo) {
            Atual().SetCodigo(codigo);
            // The location is adjusted before the push, so a forced location is stored with the
            // code.
            AjustarLocalizacao(codigo);
            AtualizarBem();
        },
        kCodigoInvalido, {.Rotulos = {"Tipo do Bem ou Direito"}, .AoErrar = TAoErrar::Seguir, .SempreGravar = true}));
    // Stored when an answer is clicked (Localizar).
    VincularRegistro(TCampos::Exibicao(
        rbLocalizacao,
        [this] {
            // Location 1 selects "Exterior" and any other value selects "Brasil"; the code's fixed
            // location is then applied again.
            rbLocalizacao->SetItemIndex(Atual().GetLocalizacao() == 1 ? 1 : 0);
            AjustarLocalizacao(Atual().GetCodigo());
        },
        {Bem::CampoLocalizacao}));
    // Stored, then checked, on every exit: a code outside the table is told and kept.
    VincularRegistro(TCampos::Codigo(
        gbPaises, bvPais, [this] { return TClasseStr::PreencherComZeros(std::to_string(Atual().GetCodigoPais()), 3, '0', '0'); },
        [this](const std::string& codigo) {
            long long pais = 0;  // a text that is no whole number stores 0
            Numeros::LerInteiro(codigo, pais);
            Atual().SetCodigoPais(static_cast<int>(pais));
            AtualizarBem();
        },
        kPaisInvalido,
        {.Rotulos = {Bem::CampoPais}, .AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true,
         .SempreGravar = true, .Digitos = 3},
        [this](const std::string& codigo) { return ExibirPais(codigo); }));
    // Stored, then checked, on every exit.
    VincularRegistro(TCampos::Memo(
        meDiscriminacao, [this] { return Atual().GetDiscriminacao(); },
        [this](const std::string& texto) {
            Atual().SetDiscriminacao(texto);
            AtualizarBem();
        },
        &Bem::ValidarDiscriminacao,
        {.Rotulos = {Bem::CampoDiscriminacao}, .AoErrar = TAoErrar::Seguir, .GravarAntesDeChecar = true,
         .SempreGravar = true}));
    // Run after either value is stored, so both totals follow each edit.
    const auto totais = [this] { ExibirTotais(); };
    VincularRegistro(TCampos::Valor(
        ceValorAnoAnt, [this] { return Atual().GetValorAnoAnterior(); },
        [this](double valor) {
            Atual().SetValorAnoAnterior(valor);
            AtualizarBem();
        },
        {.Rotulos = {"Valor do Bem ou Direito no ano anterior"}, .Depois = totais}));
    VincularRegistro(TCampos::Valor(
        ceValorAnoBase, [this] { return Atual().GetValorAnoAtual(); },
        [this](double valor) {
            Atual().SetValorAnoAtual(valor);
            AtualizarBem();
        },
        {.Rotulos = {"Valor do Bem ou Direito no ano atual"}, .Depois = totais}));

    // A typed or chosen code is taken at once rather than on exit.
    gbTipobem->OnChange = [this] { MudarCodigo(); };
    gbPaises->OnClickItem = [this](int linha, int, bool&) {
        if (!lista_.Atual())
            return;
        // Column 0 of the clicked row is the code, read with atoi, which gives 0 for text that is
        // not a number; column 1 is its description.
        Atual().SetCodigoPais(std::atoi(gbPaises->ObterTextoCelula(linha, 0).c_str()));
        bvPais->BLabel()->setText(Q(gbPaises->ObterTextoCelula(linha, 1)));
        AtualizarBem();
        SetModificado(true);
    };
    rbLocalizacao->OnMudar = [this](int indice) {
        // Clicking an answer stores the location, and choosing Exterior also focuses and opens the
        // country list.
        TTratadorExcecoes::Executar([&] { Localizar(indice, true); });
    };
    connect(bRepetir, &QPushButton::clicked, this, [this] { TTratadorExcecoes::Executar([this] { Repetir(); }); });
}

void TfmBens::CarregarRegistros(const IdDeclaracaoPtr& id)
{
    id_ = id;
    TFonteTabelasFachada fonte(Fachada());
    // The same asset-type table fills both the code box and the search box.
    TGUITools::CarregarTipoBens(*gbTipobem, {30, 400}, fonte);
    TGUITools::CarregarTipoBens(*gbPesquisa, {30, 400}, fonte);
    TGUITools::CarregarPaises(*gbPaises, {30, 400}, fonte);
    TRegraLayout::Descricao(bvlTipobem, *gbTipobem);
    TRegraLayout::Descricao(bvPais, *gbPaises);
    // The records load in the current order setting.
    lista_.Carregar(Fachada().RecuperarBens(id, Ordem::Atual));
    lRepetir->setText("Repete em 31/12/2004 o valor em reais de 31/12/2003");
}

// The way to a pending item has its own caption for "Repetir".
void TfmBens::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    TFichaRegistros::CarregarPendencia(id, pendencia);
    lRepetir->setText("Repete em 31/12/2004 o valor de 31/12/2003 (R$)");
}

void TfmBens::ExibirTotais()
{
    // Both totals are computed by the facade over all of the declaration's assets, not just the
    // one shown.
    Total(bvlTotalanoant, Fachada().CalcularTotalBensAnoAnterior(id_));
    Total(bvlTotalanobase, Fachada().CalcularTotalBensAnoAtual(id_));
}

QWidget* TfmBens::UltimoCampo() const
{
    return ceValorAnoBase;
}

void TfmBens::AtualizarBem()
{
    lista_.Atualizar();
}

// A typed or chosen two-character code is checked, shown and kept at once, so that moving the
// focus to the country (code 62) keeps it too.
void TfmBens::MudarCodigo()
{
    if (!lista_.Atual())
        return;
    Tentar([this] {
        // Nothing is stored unless CodigoCompleto returns a code.
        if (const auto codigo = CodigoCompleto(*gbTipobem, *bvlTipobem, kCodigoInvalido)) {
            Atual().SetCodigo(*codigo);
            AtualizarBem();
            SetModificado(true);
            AjustarLocalizacao(*codigo);
        }
    });
}

// Code 61 is always in Brazil and 62 always abroad; any other code lets the user choose.
void TfmBens::AjustarLocalizacao(const std::string& codigo)
{
    // "61" gives 0 and "62" gives 1, both with the radio disabled; "11" gives -1, which enables
    // the radio and leaves the location unchanged.
    const int fixa = codigo == "61" ? 0 : codigo == "62" ? 1 : -1;
    rbLocalizacao->setEnabled(fixa < 0);
    // Localizar runs only when the forced value differs, so an unchanged location neither marks
    // the sheet modified nor opens the country list.
    if (fixa >= 0 && fixa != Atual().GetLocalizacao()) {
        rbLocalizacao->SetItemIndex(fixa);
        Localizar(fixa, true);
    }
    // Taken from the record after any forced change, so the box follows the stored location.
    gbPaises->setEnabled(Atual().GetLocalizacao() == 1);
}

void TfmBens::Localizar(int localizacao, bool escolherPais)
{
    if (!lista_.Atual())
        return;
    Atual().SetLocalizacao(localizacao);
    AtualizarBem();
    SetModificado(true);
    gbPaises->setEnabled(localizacao == 1);
    if (localizacao == 0) {
        // Signals are held so clearing the box for a Brazilian asset fires none of its handlers.
        const QSignalBlocker bloqueio(gbPaises);
        gbPaises->SetItemIndex(-1);
        gbPaises->clear();
        bvPais->BLabel()->clear();
    } else if (escolherPais) {
        FocarControle(gbPaises);
        gbPaises->AbrirLista();
    }
}

// The country box is open only for an asset abroad.
bool TfmBens::ExibirPais(const std::string& codigo)
{
    const bool exterior = Atual().GetLocalizacao() == 1;
    gbPaises->setEnabled(exterior);
    // For a Brazilian asset an empty code is selected, which clears the box; abroad, the result is
    // true only when the code has a description: "999" with no table row returns false.
    const std::string descricao = SelecionarCodigo(*gbPaises, exterior ? codigo : "");
    bvPais->BLabel()->setText(Q(descricao));
    return !exterior || !descricao.empty();
}

void TfmBens::Repetir()
{
    if (!lista_.Atual())
        return;
    // The stored value is read back from the edit, so the record holds exactly what the box shows.
    ceValorAnoBase->SetValue(ceValorAnoAnt->Value());
    Atual().SetValorAnoAtual(ceValorAnoBase->Value());
    AtualizarBem();
    SetModificado(true);
    ExibirTotais();
    FocarControle(ceValorAnoBase);
}
