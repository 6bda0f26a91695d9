/*
 * Edits the rural activity's assets one record at a time, for Brazil or abroad as Exterior() says.
 * The record list (lista_) is wired through lambdas to the facade, which creates, includes,
 * deletes, updates and saves assets for the declaration Id() and the side. Each field binding
 * reads and writes the record that Atual() returns. PrepararLado fills the code, search and
 * country boxes from the injected table source or from the facade, and hides the country row in
 * Brazil. Typing in the code box goes through DigitarCodigo, which keeps a two-character code as
 * soon as the model accepts it.
 */
#include "forms/rural/TfmBensAR.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "forms/comum/TCampos.h"
#include "forms/comum/TControlesRegistro.h"
#include "forms/comum/TFonteTabelasFachada.h"
#include "model/comum/Ordem.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rural/RegrasAR.h"
#include "model/texto/Utf8.h"
#include "model/util/TClasseStr.h"
#include "widgets/TGUITools.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TLayoutFluido.h"

using namespace ControlesRegistro;

namespace {

const char* const kCodigoInvalido = "Código de bem inválido";
const char* const kPaisInvalido = "Código inválido de país";

} // namespace

// Ordenar captures the sheet by reference, so it sorts with the declaration and side the sheet
// holds when sorting is chosen, not the ones it held at construction.
TConfigRegistros TfmBensAR::Config(TfmBensAR& ficha)
{
    TConfigRegistros config;
    config.Cabecalho = "Dados do Bem de n° ";
    config.Dicas = {"Primeiro bem", "Bem anterior", "Próximo bem", "Último bem", "Incluir bem", "Excluir bem"};
    config.PerguntaExcluir = "Deseja excluir este bem?";
    config.RotuloOrdemCodigo = "Código do Bem";
    config.PesquisaItem = "  N° do Item:";
    config.PesquisaCodigo = "Código do bem:";
    config.Ordenar = [&ficha](int ordem) { ficha.Fachada().OrdenarBensAR(ficha.Id(), ficha.Exterior(), ordem); };
    return config;
}

TfmBensAR::TfmBensAR()
    : TFichaRegistrosAR(BemAR::Ficha, 9506, 14005, Config(*this), true),
      lista_({
          .Criar =
              [this] {
                  // A new asset takes the side's country and starts with country code 0, which
                  // EmBranco counts as blank.
                  auto bem = std::make_unique<BemAR>();
                  bem->SetPais(RegrasAR::Pais(Exterior()));
                  bem->SetPaisBem(0);
                  return bem;
              },
          .Incluir = [this](std::unique_ptr<BemAR> bem) { Fachada().IncluirBemAR(Id(), std::move(bem), Exterior()); },
          .Excluir = [this](BemAR* bem) { Fachada().ExcluirBemAR(Id(), bem, Exterior()); },
          .Salvar =
              [this] {
                  // The shown asset's edits are pushed into the cache first, so the save includes
                  // them; with no current record there is nothing to push.
                  if (lista_.Atual())
                      AtualizarBem();
                  Fachada().SalvarBensAR(Id(), Exterior());
              },
          .EmBranco =
              [](const BemAR& b) {
                  // An asset is blank only when all four parts are empty: no country code above 0,
                  // an empty code and description after normalizing spaces, and a value not above
                  // 0. A lone value of 0.01 makes it non-blank.
                  return b.GetPaisBem() <= 0 && TClasseStr::NormalizarEspacos(b.GetCodigo()).empty() &&
                         TClasseStr::NormalizarEspacos(b.GetDiscriminacao()).empty() && b.GetValorAnoAtual() <= 0;
              },
          .Atualizar = [this](BemAR* bem) { Fachada().AtualizarBemAR(Id(), bem, Exterior()); },
          .NovoRetido = true,
          .NumerarRetido = true,
      })
{
    gbTipobemAR = Caixa(this, "gbTipobemAR", 2);
    bvlTipobem = Bevel(this, "bvlTipobem");
    lPais = new QLabel("País", this);
    gbPaises = Caixa(this, "gbPaises", 3);
    bvPais = Bevel(this, "bvPais");
    meDiscriminacao = Memo(this, "meDiscriminacao", 512);
    ceValor = Moeda(this, "ceValor");

    auto* grade = new TGradeFluida;
    grade->addWidget(new QLabel("Código", this), 0, 0);
    grade->addLayout(LinhaCodigo(gbTipobemAR, bvlTipobem), 0, 1, 1, 2);
    grade->addWidget(lPais, 1, 0);
    grade->addLayout(LinhaCodigo(gbPaises, bvPais), 1, 1, 1, 2);
    grade->addWidget(new QLabel("Discriminação", this), 2, 0);
    grade->addWidget(meDiscriminacao, 3, 0, 1, 3);
    grade->addWidget(new QLabel("Valor (R$)", this), 4, 0);
    grade->addWidget(ceValor, 4, 1, 1, 2, Qt::AlignLeft);
    grade->setColumnStretch(2, 1);
    Corpo()->addLayout(grade);
    DefinirCampos({gbTipobemAR, gbPaises, meDiscriminacao, ceValor});

    VincularRegistro(TCampos::Codigo(
        gbTipobemAR, bvlTipobem, [this] { return Atual().GetCodigo(); },
        [this](const std::string& codigo) { Atual().SetCodigo(codigo); }, kCodigoInvalido,
        {.Rotulos = {"Tipo do Bem"}, .AoErrar = TAoErrar::ManterTexto}, [this](const std::string& codigo) { return ExibirTipo(codigo); }));
    VincularRegistro(TCampos::Codigo(
        gbPaises, bvPais, [this] { return RegrasAR::TextoCodigoPais(Atual().GetPaisBem()); },
        [this](const std::string& codigo) {
            // atoi turns text without leading digits into 0, the same country code a new asset
            // starts with.
            Atual().SetPaisBem(std::atoi(codigo.c_str()));
            AtualizarBem();
        },
        kPaisInvalido, {.Rotulos = {"Pais do Bem"}, .AoErrar = TAoErrar::ManterTexto, .Digitos = 3},
        [this](const std::string& codigo) { return ExibirPais(codigo); }));
    VincularRegistro(TCampos::Memo(
        meDiscriminacao, [this] { return Atual().GetDiscriminacao(); },
        [this](const std::string& texto) {
            Atual().SetDiscriminacao(texto);
            AtualizarBem();
        },
        &BemAR::ValidarDiscriminacao,
        {.Rotulos = {BemAR::CampoDiscriminacao}, .AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true}));
    VincularRegistro(TCampos::Valor(
        ceValor, [this] { return Atual().GetValorAnoAtual(); }, [this](double valor) { Atual().SetValorAnoAtual(valor); },
        {.Rotulos = {"Valor do Bem"}}));

    gbTipobemAR->OnChange = [this] { DigitarCodigo(); };
}

void TfmBensAR::PrepararLado()
{
    TFonteTabelasFachada daFachada(Fachada());
    // The injected source wins; otherwise the facade-backed source built here serves every load
    // below, and it lives only until this method returns.
    IFonteTabelasGUI& fonte = fonteTabelas_ ? *fonteTabelas_ : daFachada;
    TGUITools::CarregarTipoBensAR(*gbTipobemAR, {30, 400}, fonte);
    TGUITools::CarregarTipoBensAR(*gbPesquisa, {30, 400}, fonte);
    TRegraLayout::Descricao(bvlTipobem, *gbTipobemAR);
    if (Exterior()) {
        TGUITools::CarregarPaises(*gbPaises, {30, 400}, fonte);
        TRegraLayout::Descricao(bvPais, *gbPaises);
    }
    // The country caption, box and description follow the side, so in Brazil the whole row is
    // hidden.
    for (QWidget* controle : std::initializer_list<QWidget*>{lPais, gbPaises, bvPais})
        controle->setVisible(Exterior());
}

void TfmBensAR::CarregarLista()
{
    lista_.Carregar(Fachada().RecuperarBensAR(Id(), Exterior(), Ordem::Documento));
}

void TfmBensAR::AtualizarBem()
{
    lista_.Atualizar();
    SetModificado(true);
}

void TfmBensAR::DigitarCodigo()
{
    // With no current record there is nothing to write; while the sheet is loading, the box's
    // changes come from filling it and not from typing.
    if (!lista_.Atual() || Carregando())
        return;
    Tentar([this] {
        const std::string codigo = CodigoDigitado(*gbTipobemAR);
        // Characters are counted in UTF-8, so after one character nothing is checked until the
        // second arrives.
        if (Utf8::Comprimento(codigo) != 2)
            return;
        if (!ExibirTipo(codigo))
            throw EErroKiru(kCodigoInvalido);
        // Writing only a different code keeps a reselection of the same code from marking the
        // sheet modified.
        if (codigo != Atual().GetCodigo()) {
            Atual().SetCodigo(codigo);
            AtualizarBem();
        }
    });
}

bool TfmBensAR::ExibirTipo(const std::string& codigo)
{
    const std::string descricao = SelecionarCodigo(*gbTipobemAR, codigo);
    bool valido = true;
    try {
        BemAR::ValidarCodigo(codigo);
    } catch (const EErroKiru&) {
        valido = false;
    }
    // The label choice covers three cases: a valid code shows the table's description, which is
    // empty when the table lacks the row; a rejected non-empty code shows the invalid-code text; a
    // rejected empty code leaves the label blank.
    bvlTipobem->BLabel()->setText(valido ? Q(descricao) : codigo.empty() ? QString() : QString(kCodigoInvalido));
    return valido;
}

// Only abroad: in Brazil the box is hidden and shows nothing.
bool TfmBensAR::ExibirPais(const std::string& codigo)
{
    if (!Exterior()) {
        SelecionarCodigo(*gbPaises, "");
        bvPais->BLabel()->clear();
        return true;
    }
    const std::string descricao = SelecionarCodigo(*gbPaises, codigo);
    bvPais->BLabel()->setText(Q(descricao));
    // Abroad, the country counts as valid only when the countries table has a description for the
    // code.
    return !descricao.empty();
}
