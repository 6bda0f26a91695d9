/*
 * Edits the rural activity receipts and expenses abroad, one country per record. The record list's
 * callbacks create, include, delete, update and save rows through the facade under id_. Each bound
 * field writes the current record and calls AtualizarLinha, which pushes the row to the model and
 * marks the sheet modified; value fields then redraw the totals. A typed country code is checked
 * in DigitarPais once three characters are in. A load schedules an import offer when the
 * declaration has no rural receipts or expenses and semOferta_ is false; the Importar button runs
 * the import on demand.
 */
#include "forms/rural/TFMReceitasDespesasExteriorAR.h"

#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScopedValueRollback>

#include "forms/comum/IHospedeFicha.h"
#include "forms/comum/TCampos.h"
#include "forms/comum/TControlesRegistro.h"
#include "forms/comum/TFonteTabelasFachada.h"
#include "forms/comum/TLinhasValor.h"
#include "forms/importacao/OfertasImportacao.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rural/RegrasAR.h"
#include "model/texto/Utf8.h"
#include "model/util/TClasseStr.h"
#include "widgets/TGUITools.h"
#include "widgets/TRegraLayout.h"
#include "widgets/TTratadorExcecoes.h"
#include "widgets/TLayoutFluido.h"

using namespace ControlesRegistro;

namespace {

const char* const kPaisInvalido = "Código de pais inválido";

// Puts the navigator after the fields, with hints and a delete question worded per country.
TConfigRegistros Config()
{
    TConfigRegistros config;
    config.Cabecalho = "Dados de Receita e Despesa no Exterior n° ";
    config.LugarNavegador = TLugarNavegador::AposCampos;
    config.Dicas = {"Primeiro país", "País anterior", "Próximo país", "Último país", "Novo país", "Excluir país"};
    config.PerguntaExcluir = "Deseja excluir os dados deste país?";
    return config;
}

} // namespace

TFMReceitasDespesasExteriorAR::TFMReceitasDespesasExteriorAR()
    : TFichaRegistros(Titulo, Config()),
      lista_({
          .Criar = [] { return std::make_unique<ReceitaDespesaExteriorAR>(); },
          .Incluir =
              [this](std::unique_ptr<ReceitaDespesaExteriorAR> linha) {
                  // This and the other callbacks use id_, so CarregarRegistros must set it before
                  // any row operation.
                  Fachada().IncluirReceitaDespesaExteriorAR(id_, std::move(linha));
              },
          .Excluir = [this](ReceitaDespesaExteriorAR* linha) { Fachada().ExcluirReceitaDespesaExteriorAR(id_, linha); },
          .Salvar =
              [this] {
                  // Pending edits of the current row reach the model before the facade saves.
                  lista_.Atualizar();
                  Fachada().SalvarReceitasDespesasExteriorAR(id_);
              },
          .EmBranco =
              [](const ReceitaDespesaExteriorAR& r) {
                  // A row is blank only when the country code is zero or below and all three
                  // values are exactly zero. For example, country 0 with 10.00 of receipts is not
                  // blank.
                  return r.GetCodigoPais() <= 0 && r.GetReceitaBrutaTotal() == 0 &&
                         r.GetDespesaCusteioInvestimento() == 0 && r.GetResultadoDolar() == 0;
              },
          .Atualizar =
              [this](ReceitaDespesaExteriorAR* linha) { Fachada().AtualizarReceitaDespesaExteriorAR(id_, linha); },
          .NovoRetido = true,
          .NumerarRetido = true,
      })
{
    setProperty("contextoAjuda", ContextoAjuda);
    gbPaisesExt = Caixa(this, "gbPaisesExt", 3);
    bvPaisExt = Bevel(this, "bvPaisExt");
    eReceitaBruta = Moeda(this, "eReceitaBruta");
    eDespesasCusteio = Moeda(this, "eDespesasCusteio");
    eResultadoME = TLinhasValor::NovaEdicao(this, "eResultadoME", ",0.00;-,0.00", true);
    // The original-currency result is computed in ExibirTotais and never typed.
    eResultadoME->setEnabled(false);
    eResultadoDolar = TLinhasValor::NovaEdicao(this, "eResultadoDolar", ",0.00;-,0.00", true);
    bvlTotalResultadoDolar = Bevel(this, "bvlTotalResultadoDolar", Qt::AlignRight);
    Button1 = new QPushButton("&Importar", this);
    Button1->setObjectName("Button1");

    auto* grade = new TGradeFluida;
    grade->addWidget(new QLabel("País", this), 0, 0);
    grade->addLayout(LinhaCodigo(gbPaisesExt, bvPaisExt), 0, 1, 1, 2);
    grade->addWidget(new QLabel("Receita Bruta Anual - Moeda Original", this), 1, 0);
    grade->addWidget(eReceitaBruta, 1, 1);
    grade->addWidget(new QLabel("Despesas de Custeio/Investimento - Moeda Original", this), 2, 0);
    grade->addWidget(eDespesasCusteio, 2, 1);
    grade->addWidget(new QLabel("Resultado I - Moeda Original", this), 3, 0);
    grade->addWidget(eResultadoME, 3, 1);
    grade->addWidget(new QLabel("Resultado I - US$", this), 4, 0);
    grade->addWidget(eResultadoDolar, 4, 1);
    grade->addWidget(new QLabel("Total", this), 5, 0, Qt::AlignRight);
    grade->addWidget(bvlTotalResultadoDolar, 5, 1);
    grade->addWidget(Button1, 6, 0, Qt::AlignLeft);
    grade->setColumnStretch(2, 1);
    Corpo()->addLayout(grade);
    // The four editable fields of a record; the computed result and the total are left out.
    DefinirCampos({gbPaisesExt, eReceitaBruta, eDespesasCusteio, eResultadoDolar});

    VincularRegistro(TCampos::Codigo(
        gbPaisesExt, bvPaisExt, [this] { return RegrasAR::TextoCodigoPais(Atual().GetCodigoPais()); },
        [this](const std::string& codigo) {
            // atoi gives 0 for text with no leading digits, for example "ab", and that stores code
            // 0.
            Atual().SetCodigoPais(std::atoi(codigo.c_str()));
            AtualizarLinha();
        },
        kPaisInvalido, {.Rotulos = {"Pais"}, .AoErrar = TAoErrar::ManterTexto, .Digitos = 3}));
    using Linha = ReceitaDespesaExteriorAR;
    const TMembro<Linha, TCurrencyEdit, double> valores[] = {
            {eReceitaBruta, "Receita bruta anual - moeda estrangeira", &Linha::GetReceitaBrutaTotal,
             &Linha::SetReceitaBrutaTotal},
            {eDespesasCusteio, "Despesas custeio/investimento - moeda estrangeira",
             &Linha::GetDespesaCusteioInvestimento, &Linha::SetDespesaCusteioInvestimento},
            {eResultadoDolar, "Resultado I - US$", &Linha::GetResultadoDolar, &Linha::SetResultadoDolar},
        };
    // One binding per value field. Each writes the current row and pushes it, then ExibirTotais
    // redraws the result and the total.
    for (const auto& v : valores)
        VincularRegistro(TCampos::Valor(
            v.Edit, [this, v] { return (Atual().*v.Ler)(); },
            [this, v](double valor) {
                (Atual().*v.Gravar)(valor);
                AtualizarLinha();
            },
            {.Rotulos = {v.Rotulo}, .Depois = [this] { ExibirTotais(); }}));

    // Every change of the box goes to DigitarPais, which acts only at three characters.
    gbPaisesExt->OnChange = [this] { DigitarPais(); };
    connect(Button1, &QPushButton::clicked, this, [this] {
        TTratadorExcecoes::Executar([this] {
            // The pending edit must be accepted first. sempreRecarregar is true, so the button
            // reloads even when the import added nothing.
            if (ConfirmarEdicao())
                Importar(true);
        });
    });
}

// The import is offered on every load while the declaration holds no rural receipt or expense,
// once the load is over; not on the way to a pending field.
void TFMReceitasDespesasExteriorAR::CarregarRegistros(const IdDeclaracaoPtr& id)
{
    // Set first, because the list callbacks and ExibirTotais read it.
    id_ = id;
    TFonteTabelasFachada fonte(Fachada());
    TGUITools::CarregarPaises(*gbPaisesExt, {30, 400}, fonte);
    TRegraLayout::Descricao(bvPaisExt, *gbPaisesExt);
    lista_.Carregar(Fachada().RecuperarReceitasDespesasExteriorAR(id));
    // No offer while semOferta_ is set (a pending-field load or an import's reload), nor when
    // rural receipts or expenses already exist.
    if (semOferta_ || Fachada().PossuiReceitasDespesasAR(id))
        return;
    // QPointer becomes null if the sheet is destroyed before the deferred action runs. The action
    // also checks that the sheet is still shown and not being deactivated.
    QPointer<TFMReceitasDespesasExteriorAR> ficha(this);
    Hospede().PedirAcaoAdiada([ficha] {
        if (ficha && ficha->isVisible() && !ficha->GetDesativando())
            ficha->Importar(false);
    });
}

void TFMReceitasDespesasExteriorAR::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    // The rollback sets semOferta_ only for this call and restores the previous value on exit,
    // including on an exception.
    const QScopedValueRollback semOferta(semOferta_, true);
    TFichaRegistros::CarregarPendencia(id, pendencia);
}

void TFMReceitasDespesasExteriorAR::Importar(bool sempreRecarregar)
{
    // Kept in a local, because Carregar below reassigns id_.
    const IdDeclaracaoPtr id = id_;
    // Unsaved edits are saved first, so the import sees them and the reload does not lose them.
    if (GetModificado()) {
        lista_.Salvar();
        SetModificado(false);
    }
    const bool preenchida = Fachada().PossuiReceitasDespesasAR(id);
    ExibirImportacaoAtividadeRural(FachadaCompartilhada(), id, preenchida, true);
    // An automatic offer that leaves the declaration still without rural data needs no reload; the
    // button always reloads.
    if (!sempreRecarregar && !Fachada().PossuiReceitasDespesasAR(id))
        return;
    // The reload goes through CarregarRegistros, which would otherwise schedule the offer again.
    const QScopedValueRollback semOferta(semOferta_, true);
    Carregar(id);
    FocarControle();
}

void TFMReceitasDespesasExteriorAR::ExibirTotais()
{
    // With no current row, the original-currency result shows 0.
    eResultadoME->SetValue(lista_.Atual() ? Atual().CalcularResultadoOriginal() : 0);
    Total(bvlTotalResultadoDolar, Fachada().CalcularTotalResultadoDolarExteriorAR(id_));
}

void TFMReceitasDespesasExteriorAR::AtualizarLinha()
{
    lista_.Atualizar();
    SetModificado(true);
}

// At three characters the country is shown, and kept when it is a row of the table.
void TFMReceitasDespesasExteriorAR::DigitarPais()
{
    // Does nothing while loading or when there is no current row.
    if (!lista_.Atual() || Carregando())
        return;
    const std::string texto = CodigoDigitado(*gbPaisesExt);
    // Shorter or longer text waits: "10" does nothing, while "105" is checked.
    if (Utf8::Comprimento(texto) != 3)
        return;
    // For an unknown code the error is shown and the row is left unchanged.
    if (!ExibirCodigo(*gbPaisesExt, *bvPaisExt, texto, kPaisInvalido)) {
        TMsgErro::MostrarErro(kPaisInvalido);
        return;
    }
    const int codigo = std::atoi(texto.c_str());
    // Writes only when the code differs, so choosing the same country again does not mark the
    // sheet modified.
    if (codigo != Atual().GetCodigoPais()) {
        Atual().SetCodigoPais(codigo);
        AtualizarLinha();
    }
}
