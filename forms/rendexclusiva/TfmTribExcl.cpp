/*
 * Builds the sheet of income taxed exclusively at source as numbered lines over one
 * RendTribExclusiva. The linhas_ helper lays out each line and hands every field it creates to
 * Vincular. Computed lines read the model through getters. Typed lines validate and store, then
 * ask linhas_ to refresh the computed lines, the total among them. Three auxiliary buttons carry a
 * list's total into a line through TfmAuxiliarRendimentosTribExclusiva, and CarregarFicha must set
 * rend_ before the fields are shown, since every reader goes through it.
 */
#include "forms/rendexclusiva/TfmTribExcl.h"

#include <QLineEdit>
#include <QToolButton>

#include "widgets/TBotaoQuadroAuxiliar.h"
#include "forms/comum/TCampos.h"
#include "forms/comum/TfmAuxiliarRendimentosTribExclusiva.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rendespecificacao/RendEspecificacao.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TTratadorExcecoes.h"

// linhas_ is given Vincular, so each field it creates is bound to the sheet like one made here.
TfmTribExcl::TfmTribExcl() : TFicha(Titulo), linhas_(this, [this](TCampo c) { Vincular(std::move(c)); })
{
    setProperty("contextoAjuda", 6001);
    // Adds a computed line whose value comes from a RendTribExclusiva getter through a member
    // pointer, read from rend_ each time the line is refreshed.
    const auto carregado = [this](const char* n, const char* rotulo, const char* nome,
                                  double (RendTribExclusiva::*obter)() const) {
        linhas_.Calculado({n, rotulo, nome, 6001}, [this, obter] { return (rend_->*obter)(); });
    };
    carregado("01.", "13° Salário", "bl13Salario", &RendTribExclusiva::ObterDecimoTerceiroTitular);
    carregado("02.", "Ganhos de Capital na Alienação de Bens e/ou Direitos", "blGanhosCapital",
              &RendTribExclusiva::ObterGanhoCapital);
    carregado("03.",
              "Ganhos de Capital na Alienação de Bens, Direitos e Aplicações Financeiras Adquiridos em Moeda "
              "Estrangeira",
              "blMoedaEstrangeira", &RendTribExclusiva::ObterGanhoCapitalBensMoedaEstrangeira);
    carregado("04.", "Ganhos de Capital na Alienação de Moeda Estrangeira em Espécie", "blMoedaEspecie",
              &RendTribExclusiva::ObterGanhoCapitalEspecieMoedaEstrangeira);
    carregado("05.",
              "Ganhos Líquidos em Renda Variável (Bolsas de Valores, de Mercadorias, de Futuros e Assemelhadas)",
              "blRendaVariavel", &RendTribExclusiva::ObterGanhoLiquidoRendaVariavel);

    // A refused amount is not stored and the stored one comes back.
    eAplicacoesFinanc = linhas_.Valor(
        {"06.", "Rendimentos de Aplicações Financeiras", "eAplicacoesFinanc", 6001},
        [this] { return rend_->GetRendAplicacoesFinanceiras(); },
        [this](double v) {
            // Validation raises first; then the value is stored and the computed lines, the total
            // among them, are recomputed.
            RendTribExclusiva::ValidarRendAplicacoesFinanceiras(v);
            rend_->SetRendAplicacoesFinanceiras(v);
            linhas_.AtualizarCalculados();
        },
        {"Rendimentos de Aplicações Financeiras"});
    BtQuadroAuxiliarAplicacoes = new TBotaoQuadroAuxiliar(this, "BtQuadroAuxiliarAplicacoes");
    // Places the button beside the line just added.
    linhas_.AoLado(BtQuadroAuxiliarAplicacoes);

    eDescOutros = new QLineEdit(this);
    eDescOutros->setMaxLength(60);
    eDescOutros->setMinimumWidth(260);
    // The description is a plain text field of at most 60 characters, bound as text rather than as
    // a value line.
    linhas_.Controle({"07.", "Outros (Especifique)", "eDescOutros", 6001}, eDescOutros);
    Vincular(TCampos::Texto(
        eDescOutros, [this] { return rend_->GetDescricaoOutros(); },
        [this](const std::string& descricao) { rend_->SetDescricaoOutros(descricao); }));
    eValorOutros = linhas_.Valor({"", "", "eValorOutros", 6001}, [this] { return rend_->GetOutros(); },
                                 [this](double v) {
                                     RendTribExclusiva::ValidarOutros(v);
                                     rend_->SetOutros(v);
                                     linhas_.AtualizarCalculados();
                                 },
                                 {"Outros (Especifique):"});
    BtQuadroAuxiliarOutros = new TBotaoQuadroAuxiliar(this, "BtQuadroAuxiliarOutros");
    linhas_.AoLado(BtQuadroAuxiliarOutros);

    carregado("08.", "13° Salário Recebido pelos Dependentes", "bl13salarioDep",
              &RendTribExclusiva::ObterDecimoTerceiroDependentes);
    eRendDependentes = linhas_.Valor(
        {"09.", "Rendimentos Sujeitos à Tributação Exclusiva/Definitiva dos Dependentes, Exceto 13° Salário",
         "eRendDependentes", 6001},
        [this] { return rend_->ObterRendDependentesExceto13(); },
        [this](double v) {
            rend_->SetRendDependentes(v);
            linhas_.AtualizarCalculados();
        },
        {"Rendimento Tributação Exclusiva Recebido pelos Dependentes"}, ",0.00;-,0.00");
    BtQuadroAuxiliarRendTribExc = new TBotaoQuadroAuxiliar(this, "BtQuadroAuxiliarRendTribExc");
    linhas_.AoLado(BtQuadroAuxiliarRendTribExc);
    // TOTAL is refreshed by the same AtualizarCalculados calls as the other computed lines; Fechar
    // ends the layout.
    blTotal = linhas_.Calculado({"", "TOTAL :", "blTotal", 6001}, [this] { return rend_->CalcularTotal(); });
    linhas_.Fechar();

    // Each auxiliary button carries the named list into its edit; only the Outros button also
    // passes a description edit.
    const auto botao = [this](QToolButton* b, const char* lista, TCurrencyEdit* edit, QLineEdit* descricao) {
        connect(b, &QToolButton::clicked, this, [=, this] {
            TTratadorExcecoes::Executar([&] { Transportar(lista, edit, descricao); });
        });
    };
    botao(BtQuadroAuxiliarAplicacoes, RendEspecificacao::RendAplicFin, eAplicacoesFinanc, nullptr);
    botao(BtQuadroAuxiliarOutros, RendEspecificacao::RendOutros, eValorOutros, eDescOutros);
    botao(BtQuadroAuxiliarRendTribExc, RendEspecificacao::RendDependentes, eRendDependentes, nullptr);
}

void TfmTribExcl::CarregarFicha(const IdDeclaracaoPtr& id)
{
    // The sheet is marked modified on every load. rend_ is fetched before ExibirCampos, whose
    // readers dereference it, and the computed lines are refreshed last.
    SetModificado(true);
    id_ = id;
    SetControleFoco(eAplicacoesFinanc);
    rend_ = Fachada().RecuperarRendTribExclusiva(id);
    ExibirCampos();
    linhas_.AtualizarCalculados();
}

// Labels without a line of their own leave the focus on line 06.
void TfmTribExcl::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    Carregar(id);
    if (QWidget* controle = ControleDoRotulo(pendencia.GetCampo()))
        SetControleFoco(controle);
}

void TfmTribExcl::Transportar(const char* lista, TCurrencyEdit* edit, QLineEdit* descricao)
{
    // ConfirmarEdicao first settles the value being typed, and the transport runs only if it
    // succeeds. SairDoCampo is called back for the control that the transport hands it.
    if (ConfirmarEdicao())
        TfmAuxiliarRendimentosTribExclusiva::TransportarParaLinha(Fachada(), id_, lista, *edit, descricao,
                                                                  [this](QWidget* c) { SairDoCampo(c); }, window());
}

void TfmTribExcl::Salvar()
{
    // Saves through the facade by declaration key.
    Fachada().SalvarRendTribExclusiva(id_);
}
