/*
 * Edits the rural properties one record at a time, for Brazil or abroad as Exterior() says. The
 * record list is wired to the facade for declaration Id() and the side. Each field binding writes
 * into the record that Atual() returns, then calls AtualizarImovel to push it into the cache and
 * mark the sheet modified. The messages say codes 10, 11 and 12 need a name, location and area;
 * the model's checks decide this, and Exigir swaps in the sheet's texts. PrepararLado fills the
 * code, search and condition boxes, hides the KLT number abroad and may show an opening notice.
 */
#include "forms/rural/TfmIdentificacaoAR.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "forms/comum/TCampos.h"
#include "forms/comum/TControlesRegistro.h"
#include "widgets/TEditMascara.h"
#include "forms/comum/TFonteTabelasFachada.h"
#include "forms/rural/TfrAvisoAberturaAR.h"
#include "model/comum/Ordem.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TClasseStr.h"
#include "model/util/TIni.h"
#include "widgets/TGUITools.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TLayoutFluido.h"

using namespace ControlesRegistro;

namespace {

const char* const kCodigoInvalido = "Código da Atividade Rural inválido.";
const char* const kCondicaoInvalida = "Condição da Exploração inválida.";

// A check whose warning is ignored and whose error is told with the sheet's own text.
void Exigir(const std::function<void()>& verificar, const char* mensagem)
{
    // Only EAvisoKiru and EErroKiru are caught here; any other exception from verificar passes
    // through unchanged, and the model's own error text is dropped.
    try {
        verificar();
    } catch (const EAvisoKiru&) {
    } catch (const EErroKiru&) {
        throw EErroKiru(mensagem);
    }
}

} // namespace

TConfigRegistros TfmIdentificacaoAR::Config(TfmIdentificacaoAR& ficha)
{
    TConfigRegistros config;
    config.Cabecalho = "Dados do Imóvel de n° ";
    config.Dicas = {"Primeiro imóvel", "Imóvel anterior", "Próximo imóvel", "Último imóvel", "Novo imóvel",
                    "Excluir imóvel"};
    config.PerguntaExcluir = "Deseja excluir este Imovel?";
    config.RotuloOrdem = "Pesquisar por";
    config.RotuloOrdemCodigo = "Código do Imóvel";
    config.PesquisaItem = "  N° do Item:";
    config.PesquisaCodigo = "código do imóvel:";
    // The lambda captures the sheet by reference, so Id() and Exterior() are read when sorting is
    // chosen.
    config.Ordenar = [&ficha](int ordem) {
        ficha.Fachada().OrdenarIdentificacoesAR(ficha.Id(), ficha.Exterior(), ordem);
    };
    return config;
}

TfmIdentificacaoAR::TfmIdentificacaoAR()
    : TFichaRegistrosAR(IdentificacaoAR::Ficha, 17501, 14001, Config(*this)),
      lista_({
          .Criar =
              [this] {
                  auto imovel = std::make_unique<IdentificacaoAR>();
                  // The country is stored as the text "Exterior" or "Brasil" rather than through
                  // RegrasAR::Pais, as the asset and debt sheets do.
                  imovel->SetPais(Exterior() ? "Exterior" : "Brasil");
                  return imovel;
              },
          .Incluir =
              [this](std::unique_ptr<IdentificacaoAR> imovel) {
                  Fachada().IncluirIdentificacaoAR(Id(), std::move(imovel), Exterior());
              },
          .Excluir = [this](IdentificacaoAR* imovel) { Fachada().ExcluirIdentificacaoAR(Id(), imovel, Exterior()); },
          .Salvar = [this] { Fachada().SalvarIdentificacoesAR(Id(), Exterior()); },
          .EmBranco =
              [](const IdentificacaoAR& i) {
                  // A property is blank only when all five texts are empty after normalizing
                  // spaces and neither the area nor the share is above 0.
                  const auto vazio = [](const std::string& t) { return TClasseStr::NormalizarEspacos(t).empty(); };
                  return vazio(i.GetNomeImovel()) && vazio(i.GetCodigo()) && vazio(i.GetLocalizacaoImovel()) &&
                         vazio(i.GetCondicaoExploracao()) && vazio(i.GetNumeroKLT()) && i.GetArea() <= 0 &&
                         i.GetParticipacao() <= 0;
              },
          .Atualizar = [this](IdentificacaoAR* imovel) {
              Fachada().AtualizarIdentificacaoAR(Id(), imovel, Exterior());
          },
          .NovoRetido = true,
          .NumerarRetido = true,
      })
{
    gbCodImovel = Caixa(this, "gbCodImovel", 2);
    bvlCodImovel = Bevel(this, "bvlCodImovel");
    eNomeImovel = new QLineEdit(this);
    eNomeImovel->setObjectName("eNomeImovel");
    // The edits themselves cut the name at 60 characters and the location at 55.
    eNomeImovel->setMaxLength(60);
    eLocalizacao = new QLineEdit(this);
    eLocalizacao->setObjectName("eLocalizacao");
    eLocalizacao->setMaxLength(55);
    lNumeroKLT = new QLabel("N° do Imóvel na KLT", this);
    eNumeroKLT = new TEditMascara("99999999;1; ", this);
    eNumeroKLT->setObjectName("eNumeroKLT");
    meArea = Moeda(this, "meArea");
    meArea->SetDisplayFormat(",0.0;");
    meArea->SetMaxLength(11);
    meParticipacao = Moeda(this, "meParticipacao");
    meParticipacao->SetMaxLength(6);
    gbCondExploracao = Caixa(this, "gbCondExploracao", 1);
    bvlCondExploracao = Bevel(this, "bvlCondExploracao");

    auto* grade = new TGradeFluida;
    grade->addWidget(new QLabel("Código", this), 0, 0);
    grade->addLayout(LinhaCodigo(gbCodImovel, bvlCodImovel), 0, 1, 1, 4);
    grade->addWidget(new QLabel(IdentificacaoAR::CampoNomeImovel, this), 1, 0);
    grade->addWidget(eNomeImovel, 1, 1, 1, 4);
    grade->addWidget(new QLabel(IdentificacaoAR::CampoLocalizacaoImovel, this), 2, 0);
    grade->addWidget(eLocalizacao, 2, 1, 1, 4);
    grade->addWidget(lNumeroKLT, 3, 0);
    grade->addWidget(eNumeroKLT, 3, 1);
    // The area and the share below the number, in one column: beside it they were wider than a
    // narrow view, which then cut a box.
    grade->addWidget(new QLabel("Área (ha)", this), 4, 0);
    grade->addWidget(meArea, 4, 1);
    grade->addWidget(new QLabel("Participação (%)", this), 5, 0);
    grade->addWidget(meParticipacao, 5, 1);
    grade->addWidget(new QLabel("Condição Exploração", this), 6, 0);
    grade->addLayout(LinhaCodigo(gbCondExploracao, bvlCondExploracao), 6, 1, 1, 4);
    Corpo()->addLayout(grade);
    DefinirCampos({gbCodImovel, eNomeImovel, eLocalizacao, eNumeroKLT, meArea, meParticipacao, gbCondExploracao});

    // Each change marks the property changed in the store's cache; a failed check is told,
    // skips the save and leaves the value stored. A code typed is kept while typing (DigitarCodigo):
    // leaving the box saves it while the sheet is modified.
    VincularRegistro(TCampos::Codigo(
        gbCodImovel, bvlCodImovel, [this] { return Atual().GetCodigo(); },
        [this](const std::string& codigo) {
            // The code is written straight into the model; the validity check and its message come
            // from the binding, with kCodigoInvalido.
            Atual().SetCodigo(codigo);
            AtualizarImovel();
        },
        kCodigoInvalido,
        {.Rotulos = {"Código da Atividade"}, .AoErrar = TAoErrar::ManterTexto, .SempreQue = [this] { return GetModificado(); },
         .CodigoVazio = true}));
    // Codes 10, 11 and 12 require the name: it is checked on every exit while the code is one of
    // them (or the sheet is modified).
    VincularRegistro(TCampos::Texto(
        eNomeImovel, [this] { return Atual().GetNomeImovel(); },
        [this](const std::string& nome) {
            Atual().SetNomeImovel(nome);
            AtualizarImovel();
        },
        [this](const std::string& nome) {
            // Exigir keeps a model warning from blocking the exit and turns a model error into
            // this code-specific message.
            Exigir([&] { Atual().ValidarNomeImovel(nome); },
                   "Para códigos 10,11 ou 12, é obrigatória a informação do nome do imóvel.");
        },
        {.Rotulos = {IdentificacaoAR::CampoNomeImovel}, .AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true,
         .SempreQue = [this] { return ExigeDados() || GetModificado(); }}));
    VincularRegistro(TCampos::Texto(
        eLocalizacao, [this] { return Atual().GetLocalizacaoImovel(); },
        [this](const std::string& localizacao) {
            Atual().SetLocalizacaoImovel(localizacao);
            AtualizarImovel();
        },
        [this](const std::string& localizacao) {
            // Unlike the name, the location has no SempreQue condition, so the binding's default
            // decides when it is checked.
            Exigir([&] { Atual().ValidarLocalizacaoImovel(localizacao); },
                   "Para códigos 10,11 ou 12, é obrigatória a informação de localização do imóvel.");
        },
        {.Rotulos = {IdentificacaoAR::CampoLocalizacaoImovel}, .AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true}));
    // The stored number is shown with its spaces normalized.
    VincularRegistro(TCampos::Texto(
        eNumeroKLT, [this] { return TClasseStr::NormalizarEspacos(Atual().GetNumeroKLT()); },
        [this](const std::string& numero) {
            Atual().SetNumeroKLT(numero);
            AtualizarImovel();
        },
        &IdentificacaoAR::ValidarNumeroKLT,
        {.Rotulos = {"Número do Imóvel na KLT"}, .AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true,
         .AvisoNaoSalva = true}));
    VincularRegistro(TCampos::Valor(
        meArea, [this] { return Atual().GetArea(); },
        [this](double area) {
            Atual().SetArea(area);
            AtualizarImovel();
        },
        {.Rotulos = {"Área do Imóvel"}, .AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true},
        [this](const double& area) {
            Exigir([&] { Atual().ValidarArea(area); },
                   "Para códigos 10,11 ou 12, é obrigatória a informação da área do imóvel.");
        }));
    VincularRegistro(TCampos::Valor(
        meParticipacao, [this] { return Atual().GetParticipacao(); },
        [this](double participacao) {
            Atual().SetParticipacao(participacao);
            AtualizarImovel();
        },
        {.Rotulos = {"Percentual de Participação"}, .AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true},
        [](const double& participacao) { IdentificacaoAR::ValidarParticipacao(participacao); }));
    // The condition is stored whatever it is and checked by the model on every exit; then the
    // code box is the field to focus.
    VincularRegistro(TCampos::Escolha(
        gbCondExploracao, [this] { return CodigoDigitado(*gbCondExploracao); },
        [this](const std::string& condicao) {
            // Shows the chosen condition's description, or kCondicaoInvalida when ExibirCodigo
            // finds no row for it.
            ExibirCodigo(*gbCondExploracao, *bvlCondExploracao, condicao, kCondicaoInvalida);
        },
        [this] { return Atual().GetCondicaoExploracao(); },
        [this](const std::string& condicao) {
            Atual().SetCondicaoExploracao(condicao);
            AtualizarImovel();
        },
        [this](const std::string& condicao) {
            // A condition missing from the table puts the invalid text beside the box before the
            // model's check runs, so the label is set even when that check throws.
            if (SelecionarCodigo(*gbCondExploracao, condicao).empty())
                bvlCondExploracao->BLabel()->setText(kCondicaoInvalida);
            Atual().ValidarCondicaoExploracao(condicao);
        },
        {.Rotulos = {"Condição de Exploração"}, .AoErrar = TAoErrar::ManterTexto,
         .Depois = [this] { SetControleFoco(gbCodImovel); }, .GravarAntesDeChecar = true, .SempreGravar = true}));

    gbCodImovel->OnChange = [this] { DigitarCodigo(); };
    gbCondExploracao->OnChange = [this] { DigitarCondicao(); };
}

void TfmIdentificacaoAR::PrepararLado()
{
    // Unlike the asset sheet, the table source here is always the facade, and the conditions come
    // from a table the facade returns directly.
    TFonteTabelasFachada fonte(Fachada());
    TGUITools::CarregarTipoAtividadesRurais(*gbCodImovel, {30, 400}, fonte);
    TGUITools::CarregarTipoAtividadesRurais(*gbPesquisa, {30, 400}, fonte);
    TGUITools::CarregarTabela(*gbCondExploracao, {30, 400}, *Fachada().RecuperarTabelaCondicoesExploracao());
    TRegraLayout::Descricao(bvlCodImovel, *gbCodImovel);
    TRegraLayout::Descricao(bvlCondExploracao, *gbCondExploracao);
    // The KLT number belongs only to properties in Brazil, so its caption and edit are hidden
    // abroad.
    lNumeroKLT->setVisible(!Exterior());
    eNumeroKLT->setVisible(!Exterior());
    if (!naPendencia_)
        MostrarAviso();
}

// The notice is not shown on the way to a pending field.
void TfmIdentificacaoAR::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    // QScopedValueRollback restores the previous flag when this method returns or throws, so later
    // loads show the notice again.
    const QScopedValueRollback naPendencia(naPendencia_, true);
    TFichaRegistrosAR::CarregarPendencia(id, pendencia);
}

void TfmIdentificacaoAR::CarregarLista()
{
    lista_.Carregar(Fachada().RecuperarIdentificacoesAR(Id(), Exterior(), Ordem::Documento));
}

bool TfmIdentificacaoAR::ExigeDados() const
{
    const std::string& codigo = Atual().GetCodigo();
    // The match is exact: " 10" or "010" does not count as one of these codes.
    return codigo == "10" || codigo == "11" || codigo == "12";
}

void TfmIdentificacaoAR::AtualizarImovel()
{
    lista_.Atualizar();
    SetModificado(true);
}

// A typed or chosen two-character code is shown and kept at once when it is a row.
void TfmIdentificacaoAR::DigitarCodigo()
{
    // With no current record there is nothing to write; while loading, the box's changes come from
    // filling it and not from typing.
    if (!lista_.Atual() || Carregando())
        return;
    const std::string codigo = CodigoDigitado(*gbCodImovel);
    // Only a full two-character code, counted in UTF-8, is acted on; after the first character
    // nothing changes.
    if (Utf8::Comprimento(codigo) != 2)
        return;
    // When ExibirCodigo returns false, or the code equals the stored one, nothing is stored, so
    // the sheet is not marked modified.
    if (!ExibirCodigo(*gbCodImovel, *bvlCodImovel, codigo, kCodigoInvalido) || codigo == Atual().GetCodigo())
        return;
    Tentar([&] {
        // The code is stored and cached before the model checks it, so a rejected code stays
        // stored while Tentar handles the error.
        Atual().SetCodigo(codigo);
        AtualizarImovel();
        Exigir([this] { Atual().ValidarCodigo(); }, kCodigoInvalido);
    });
}

void TfmIdentificacaoAR::DigitarCondicao()
{
    if (!lista_.Atual() || Carregando())
        return;
    const std::string condicao = CodigoDigitado(*gbCondExploracao);
    // Conditions are one character long, so each typed character is acted on at once.
    if (Utf8::Comprimento(condicao) != 1)
        return;
    if (!ExibirCodigo(*gbCondExploracao, *bvlCondExploracao, condicao, kCondicaoInvalida) ||
        condicao == Atual().GetCondicaoExploracao())
        return;
    // Unlike the code, the condition is stored here with no model check; the binding checks it
    // when the box is left.
    Atual().SetCondicaoExploracao(condicao);
    AtualizarImovel();
}

// Shown on the first load after the tree is built and on every second load after that.
void TfmIdentificacaoAR::MostrarAviso()
{
    if (!TIni::Referencia()->GetMostraTelasMensagens())
        return;
    // avisos_ alternates between 0 and 2: from 0 it becomes 2 and the notice shows, and from 2 it
    // becomes 0 and the notice is skipped. The count advances only while messages are enabled.
    avisos_ = avisos_ == 0 ? 2 : 0;
    if (avisos_ == 0)
        return;
    // exec runs the notice modally over the sheet's window, so PrepararLado waits until the notice
    // is closed.
    TfrAvisoAberturaAR aviso(Exterior(), window());
    aviso.exec();
}
