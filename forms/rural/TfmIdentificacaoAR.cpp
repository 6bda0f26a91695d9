#include "forms/rural/TfmIdentificacaoAR.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScopedValueRollback>

#include "forms/comum/TControlesRegistro.h"
#include "forms/comum/TEditMascara.h"
#include "forms/comum/TFonteTabelasFachada.h"
#include "forms/rural/TfrAvisoAberturaAR.h"
#include "model/comum/Ordem.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/util/TClasseStr.h"
#include "model/util/TIni.h"
#include "widgets/TGUITools.h"
#include "widgets/TRegraLayout.h"

using namespace ControlesRegistro;

namespace {

const char* const kCodigoInvalido = "Código da Atividade Rural inválido.";
const char* const kCondicaoInvalida = "Condição da Exploração inválida.";

// A check whose warning is ignored and whose error is told with the sheet's own text.
void Exigir(const std::function<void()>& verificar, const char* mensagem)
{
    try {
        verificar();
    } catch (const EAvisoKiru&) {
    } catch (const EErroKiru&) {
        throw EErroKiru(mensagem);
    }
}

std::string Aparado(const QLineEdit& edit)
{
    return TClasseStr::NormalizarEspacos(S(edit.text()));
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

    auto* grade = new QGridLayout;
    grade->addWidget(new QLabel("Código", this), 0, 0);
    grade->addLayout(LinhaCodigo(gbCodImovel, bvlCodImovel), 0, 1, 1, 4);
    grade->addWidget(new QLabel("Nome do Imóvel", this), 1, 0);
    grade->addWidget(eNomeImovel, 1, 1, 1, 4);
    grade->addWidget(new QLabel("Localização do Imóvel", this), 2, 0);
    grade->addWidget(eLocalizacao, 2, 1, 1, 4);
    grade->addWidget(lNumeroKLT, 3, 0);
    grade->addWidget(eNumeroKLT, 3, 1);
    grade->addWidget(new QLabel("Área (ha)", this), 3, 2);
    grade->addWidget(meArea, 3, 3);
    grade->addWidget(new QLabel("Participação (%)", this), 4, 2);
    grade->addWidget(meParticipacao, 4, 3);
    grade->addWidget(new QLabel("Condição Exploração", this), 5, 0);
    grade->addLayout(LinhaCodigo(gbCondExploracao, bvlCondExploracao), 5, 1, 1, 4);
    Corpo()->addLayout(grade);
    DefinirCampos({gbCodImovel, eNomeImovel, eLocalizacao, eNumeroKLT, meArea, meParticipacao, gbCondExploracao});

    VincularRegistro({gbCodImovel, {"Código da Atividade"},
                      [this] { ExibirCodigo(*gbCodImovel, *bvlCodImovel, Atual().GetCodigo(), kCodigoInvalido); },
                      [this] { GravarCodigo(); }, TAoErrar::Nada});
    VincularRegistro({eNomeImovel, {"Nome do Imóvel"},
                      [this] { eNomeImovel->setText(Q(Atual().GetNomeImovel())); },
                      [this] {
                          const std::string nome = Aparado(*eNomeImovel);
                          const std::string codigo = Atual().GetCodigo();
                          const bool mudou = nome != Atual().GetNomeImovel();
                          if (mudou) {
                              Atual().SetNomeImovel(nome);
                              AtualizarImovel();
                          }
                          if (mudou || codigo == "10" || codigo == "11" || codigo == "12") {
                              Exigir([&] { Atual().ValidarNomeImovel(nome); },
                                     "Para códigos 10,11 ou 12, é obrigatória a informação do nome do imóvel.");
                              SalvarLista();
                          }
                      },
                      TAoErrar::Nada});
    VincularRegistro({eLocalizacao, {"Localização do Imóvel"},
                      [this] { eLocalizacao->setText(Q(Atual().GetLocalizacaoImovel())); },
                      [this] {
                          const std::string localizacao = Aparado(*eLocalizacao);
                          if (localizacao == Atual().GetLocalizacaoImovel())
                              return;
                          Atual().SetLocalizacaoImovel(localizacao);
                          AtualizarImovel();
                          Exigir([&] { Atual().ValidarLocalizacaoImovel(localizacao); },
                                 "Para códigos 10,11 ou 12, é obrigatória a informação de localização do imóvel.");
                          SalvarLista();
                      },
                      TAoErrar::Nada});
    VincularRegistro({eNumeroKLT, {"Número do Imóvel na KLT"},
                      [this] { eNumeroKLT->SetValor(TClasseStr::NormalizarEspacos(Atual().GetNumeroKLT())); },
                      [this] {
                          const std::string numero = TClasseStr::NormalizarEspacos(eNumeroKLT->Valor());
                          if (numero == Atual().GetNumeroKLT())
                              return;
                          Atual().SetNumeroKLT(numero);
                          AtualizarImovel();
                          IdentificacaoAR::ValidarNumeroKLT(numero);
                          SalvarLista();
                      },
                      TAoErrar::Nada});
    VincularRegistro({meArea, {"Área do Imóvel"}, [this] { meArea->SetValue(Atual().GetArea()); },
                      [this] {
                          const double area = meArea->Value();
                          if (area == Atual().GetArea())
                              return;
                          Atual().SetArea(area);
                          AtualizarImovel();
                          Exigir([&] { Atual().ValidarArea(area); },
                                 "Para códigos 10,11 ou 12, é obrigatória a informação da área do imóvel.");
                          SalvarLista();
                      },
                      TAoErrar::Nada});
    VincularRegistro({meParticipacao, {"Percentual de Participação"},
                      [this] { meParticipacao->SetValue(Atual().GetParticipacao()); },
                      [this] {
                          const double participacao = meParticipacao->Value();
                          if (participacao == Atual().GetParticipacao())
                              return;
                          Atual().SetParticipacao(participacao);
                          AtualizarImovel();
                          IdentificacaoAR::ValidarParticipacao(participacao);
                          SalvarLista();
                      },
                      TAoErrar::Nada});
    VincularRegistro({gbCondExploracao, {"Condição de Exploração"},
                      [this] {
                          ExibirCodigo(*gbCondExploracao, *bvlCondExploracao, Atual().GetCondicaoExploracao(),
                                       kCondicaoInvalida);
                      },
                      [this] { GravarCondicao(); }, TAoErrar::Nada});

    gbCodImovel->OnChange = [this] { DigitarCodigo(); };
    gbCondExploracao->OnChange = [this] { DigitarCondicao(); };
}

void TfmIdentificacaoAR::PrepararLado()
{
    TFonteTabelasFachada fonte(Fachada());
    TGUITools::CarregarTipoAtividadesRurais(*gbCodImovel, {30, 400}, fonte);
    TGUITools::CarregarTipoAtividadesRurais(*gbPesquisa, {30, 400}, fonte);
    TGUITools::CarregarTabela(*gbCondExploracao, {30, 400}, *Fachada().RecuperarTabelaCondicoesExploracao());
    TRegraLayout::Descricao(bvlCodImovel, *gbCodImovel);
    TRegraLayout::Descricao(bvlCondExploracao, *gbCondExploracao);
    lNumeroKLT->setVisible(!Exterior());
    eNumeroKLT->setVisible(!Exterior());
    if (!naPendencia_)
        MostrarAviso();
}

// The notice is not shown on the way to a pending field.
void TfmIdentificacaoAR::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    const QScopedValueRollback naPendencia(naPendencia_, true);
    TFichaRegistrosAR::CarregarPendencia(id, pendencia);
}

void TfmIdentificacaoAR::CarregarLista()
{
    lista_.Carregar(Fachada().RecuperarIdentificacoesAR(Id(), Exterior(), Ordem::Documento));
}

void TfmIdentificacaoAR::AtualizarImovel()
{
    lista_.Atualizar();
    SetModificado(true);
}

void TfmIdentificacaoAR::SalvarLista()
{
    lista_.Salvar();
}

// A typed or chosen two-character code is shown and kept at once when it is a row.
void TfmIdentificacaoAR::DigitarCodigo()
{
    if (!lista_.Atual() || Carregando())
        return;
    const std::string codigo = CodigoDigitado(*gbCodImovel);
    if (Utf8::Comprimento(codigo) != 2)
        return;
    if (!ExibirCodigo(*gbCodImovel, *bvlCodImovel, codigo, kCodigoInvalido) || codigo == Atual().GetCodigo())
        return;
    Tentar([&] {
        Atual().SetCodigo(codigo);
        AtualizarImovel();
        Exigir([this] { Atual().ValidarCodigo(); }, kCodigoInvalido);
    });
}

void TfmIdentificacaoAR::GravarCodigo()
{
    const std::string codigo = CodigoDigitado(*gbCodImovel);
    if (!codigo.empty() && !ExibirCodigo(*gbCodImovel, *bvlCodImovel, codigo, kCodigoInvalido))
        throw EErroKiru(kCodigoInvalido);
    if (codigo != Atual().GetCodigo()) {
        Atual().SetCodigo(codigo);
        AtualizarImovel();
    }
    SalvarLista();
}

void TfmIdentificacaoAR::DigitarCondicao()
{
    if (!lista_.Atual() || Carregando())
        return;
    const std::string condicao = CodigoDigitado(*gbCondExploracao);
    if (Utf8::Comprimento(condicao) != 1)
        return;
    if (!ExibirCodigo(*gbCondExploracao, *bvlCondExploracao, condicao, kCondicaoInvalida) ||
        condicao == Atual().GetCondicaoExploracao())
        return;
    Atual().SetCondicaoExploracao(condicao);
    AtualizarImovel();
}

// The condition is kept whatever it is; the model's check then tells what is wrong with it.
void TfmIdentificacaoAR::GravarCondicao()
{
    const std::string condicao = CodigoDigitado(*gbCondExploracao);
    if (!ExibirCodigo(*gbCondExploracao, *bvlCondExploracao, condicao, kCondicaoInvalida))
        bvlCondExploracao->BLabel()->setText(kCondicaoInvalida);
    if (condicao != Atual().GetCondicaoExploracao()) {
        Atual().SetCondicaoExploracao(condicao);
        AtualizarImovel();
    }
    Atual().ValidarCondicaoExploracao(condicao);
    SalvarLista();
    SetControleFoco(gbCodImovel);
}

// Shown on the first load after the tree is built and on every second load after that.
void TfmIdentificacaoAR::MostrarAviso()
{
    if (!TIni::Referencia()->GetMostraTelasMensagens())
        return;
    avisos_ = avisos_ == 0 ? 2 : 0;
    if (avisos_ == 0)
        return;
    TfrAvisoAberturaAR aviso(Exterior(), window());
    aviso.exec();
}
