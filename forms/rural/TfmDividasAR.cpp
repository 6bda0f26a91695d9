/*
 * Edits the debts of the rural activity one record at a time, for Brazil or abroad as Exterior()
 * says. The record list is wired through lambdas to the facade for the declaration Id() and the
 * side. Every field binding writes into the record that Atual() returns, then calls
 * AtualizarDivida to push it into the cache and mark the sheet modified. CarregarLista loads the
 * debts in document order.
 */
#include "forms/rural/TfmDividasAR.h"

#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>

#include "forms/comum/TCampos.h"
#include "forms/comum/TControlesRegistro.h"
#include "model/comum/Ordem.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rural/RegrasAR.h"
#include "model/util/TClasseStr.h"
#include "widgets/TLayoutFluido.h"

using namespace ControlesRegistro;

namespace {

// Unlike the asset and property sheets here, this sheet places the record navigator after the
// fields and sets no sort callback or search captions.
TConfigRegistros Config()
{
    TConfigRegistros config;
    config.Cabecalho = "Dados da Dívida de n° ";
    config.LugarNavegador = TLugarNavegador::AposCampos;
    config.Dicas = {"Primeira dívida", "Dívida anterior",  "Dívida posterior",
                    "Último dívida ",  "Incluir dívida ", "Excluir dívida "};
    config.PerguntaExcluir = "Deseja excluir esta dívida?";
    return config;
}

// These texts serve both as the field captions and, through Rotulos, as the field names in the
// bindings.
const char* const kContraidasAnoAnt = "Contraídas até 2003 R$:";
const char* const kContraidasAnoBase = "Contraídas em 2004 R$:";
const char* const kPagasAnoBase = "Efetivamente Pagas em  2004 R$:";

} // namespace

TfmDividasAR::TfmDividasAR()
    : TFichaRegistrosAR(DividaAR::Ficha, 9507, 14007, Config()),
      lista_({
          .Criar =
              [this] {
                  // A new debt gets only the side's country here.
                  auto divida = std::make_unique<DividaAR>();
                  divida->SetPais(RegrasAR::Pais(Exterior()));
                  return divida;
              },
          .Incluir =
              [this](std::unique_ptr<DividaAR> divida) {
                  Fachada().IncluirDividaAR(Id(), std::move(divida), Exterior());
              },
          .Excluir = [this](DividaAR* divida) { Fachada().ExcluirDividaAR(Id(), divida, Exterior()); },
          .Salvar =
              [this] {
                  // The shown debt's edits are pushed into the cache before the facade saves, when
                  // there is a current record.
                  if (lista_.Atual())
                      AtualizarDivida();
                  Fachada().SalvarDividasAR(Id(), Exterior());
              },
          .EmBranco =
              [](const DividaAR& d) {
                  // A debt is blank when its description is empty after normalizing spaces and
                  // none of the three amounts is above 0; a negative amount also counts as blank.
                  return TClasseStr::NormalizarEspacos(d.GetDiscriminacao()).empty() &&
                         d.GetContraidaAnoAnterior() <= 0 && d.GetContraidaAnoAtual() <= 0 && d.GetPagaAnoAtual() <= 0;
              },
          .Atualizar = [this](DividaAR* divida) { Fachada().AtualizarDividaAR(Id(), divida, Exterior()); },
          .NovoRetido = true,
          .NumerarRetido = true,
          .SalvarTiraEmBranco = true,
      })
{
    meDiscriminacao = Memo(this, "meDiscriminacao", 250);
    ceContraidasAnoAnt = Moeda(this, "ceContraidasAnoAnt");
    ceContraidasAnoBase = Moeda(this, "ceContraidasAnoBase");
    CEPagasAnoBase = Moeda(this, "CEPagasAnoBase");

    auto* grade = new TGradeFluida;
    grade->addWidget(new QLabel("Discriminação", this), 0, 0);
    grade->addWidget(meDiscriminacao, 1, 0, 1, 3);
    grade->addWidget(new QLabel(kContraidasAnoAnt, this), 2, 0);
    grade->addWidget(ceContraidasAnoAnt, 2, 1);
    grade->addWidget(new QLabel(kContraidasAnoBase, this), 3, 0);
    grade->addWidget(ceContraidasAnoBase, 3, 1);
    grade->addWidget(new QLabel(kPagasAnoBase, this), 4, 0);
    grade->addWidget(CEPagasAnoBase, 4, 1);
    // Column 2 takes the spare width, which keeps the captions and edits packed on the left.
    grade->setColumnStretch(2, 1);
    Corpo()->addLayout(grade);
    DefinirCampos({meDiscriminacao, ceContraidasAnoAnt, ceContraidasAnoBase, CEPagasAnoBase});

    VincularRegistro(TCampos::Memo(
        meDiscriminacao, [this] { return Atual().GetDiscriminacao(); },
        [this](const std::string& texto) {
            Atual().SetDiscriminacao(texto);
            AtualizarDivida();
        },
        &DividaAR::ValidarDiscriminacao,
        {.Rotulos = {DividaAR::CampoDiscriminacao}, .AoErrar = TAoErrar::ManterTexto, .GravarAntesDeChecar = true}));
    // Each row names an edit, its caption, and the getter and setter to bind, so the three amounts
    // share one binding loop.
    const TMembro<DividaAR, TCurrencyEdit, double> valores[] = {
            {ceContraidasAnoAnt, kContraidasAnoAnt, &DividaAR::GetContraidaAnoAnterior, &DividaAR::SetContraidaAnoAnterior},
            {ceContraidasAnoBase, kContraidasAnoBase, &DividaAR::GetContraidaAnoAtual, &DividaAR::SetContraidaAnoAtual},
            {CEPagasAnoBase, kPagasAnoBase, &DividaAR::GetPagaAnoAtual, &DividaAR::SetPagaAnoAtual},
        };
    // Each lambda captures its row by value: the array is local to the constructor and is gone by
    // the time the edits are read or written.
    for (const auto& v : valores)
        VincularRegistro(TCampos::Valor(
            v.Edit, [this, v] { return (Atual().*v.Ler)(); },
            [this, v](double valor) {
                (Atual().*v.Gravar)(valor);
                AtualizarDivida();
            },
            {.Rotulos = {v.Rotulo}}));
}

void TfmDividasAR::CarregarLista()
{
    lista_.Carregar(Fachada().RecuperarDividasAR(Id(), Exterior(), Ordem::Documento));
}

void TfmDividasAR::AtualizarDivida()
{
    lista_.Atualizar();
    SetModificado(true);
}
