/*
 * Serves both the titular's sheet and the dependants' sheet. The constructor flag picks one of two
 * five-row tables, and each row names the edit, the help context and the RendImpostoPago getter
 * and setter as member pointers. The captions are shared, so row i of either table goes with
 * caption i. Every write goes through GravarLinha, which stores the value and saves the record at
 * once. CarregarFicha fetches the record that the lambdas dereference, before the fields are
 * shown.
 */
#include "forms/rendimpostopago/TfmRendImpPago.h"

#include <cmath>

#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rendimpostopago/RendImpostoPago.h"
#include "widgets/TCurrencyEdit.h"

namespace {

using Ler = const double& (RendImpostoPago::*)() const;
using Gravar = void (RendImpostoPago::*)(const double&);

// One row: the edit's object name, its help context and the accessor pair called on registro_.
struct Linha {
    const char* Nome;
    int Ajuda;
    Ler Obter;
    Gravar Definir;
};

const QString kCaptions[5] = {
    "01. Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior",
    "02. Carnê-leão e Imposto Complementar (Mensalão)",
    "03. Rendimentos Isentos e Não-Tributáveis",
    "04. 13º Salário Recebido (Rendimento Sujeito à Tributação Exclusiva/Definitiva)",
    "05. Rendimentos Sujeitos à Tributação Exclusiva/Definitiva exceto 13º salário",
};

const Linha kTitular[5] = {
    {"ceTotRendTribPFImpPago", 8002, &RendImpostoPago::GetRendTribPFImpPago, &RendImpostoPago::SetRendTribPFImpPago},
    {"ceCarneLeaoPFImpPago", 4009, &RendImpostoPago::GetImpComplementarPFImpPago,
     &RendImpostoPago::SetImpComplementarPFImpPago},
    {"ceRendIsentoPFImpPagoTitular", 8007, &RendImpostoPago::GetRendTribIsenNTribPFImpPago,
     &RendImpostoPago::SetRendTribIsenNTribPFImpPago},
    {"ce13Titular", 8012, &RendImpostoPago::GetRendTribExcl13Titular, &RendImpostoPago::SetRendTribExcl13Titular},
    {"ceRendTribExclusPFImpPagoTitular", 8011, &RendImpostoPago::GetRendTribExclPFImpPago,
     &RendImpostoPago::SetRendTribExclPFImpPago},
};

const Linha kDependentes[5] = {
    {"ceTotRendTribPFImpPago", 8015, &RendImpostoPago::GetRendTribPFImpPagoDependentes,
     &RendImpostoPago::SetRendTribPFImpPagoDependentes},
    {"ceCarneLeaoPFImpPago", 8014, &RendImpostoPago::GetImpComplementarPFImpPagoDependentes,
     &RendImpostoPago::SetImpComplementarPFImpPagoDependentes},
    {"ceIsentoDependente", 8006, &RendImpostoPago::GetRendTribIsenNTribDependentes,
     &RendImpostoPago::SetRendTribIsenNTribDependentes},
    {"ce13Dependentes", 8009, &RendImpostoPago::GetRendTribExcl13Dependentes,
     &RendImpostoPago::SetRendTribExcl13Dependentes},
    {"ceRendExc", 8005, &RendImpostoPago::GetRendTribExclDependentes, &RendImpostoPago::SetRendTribExclDependentes},
};

// Returns the first of five rows. Indexes 0 to 4 are rows 01 to 05.
const Linha* TabelaDe(bool dependentes)
{
    return dependentes ? kDependentes : kTitular;
}

// The model's pending items of these sheets: the titular's lines share one label, the 13th
// salary has its own on both sheets.
const char* const kPendenciaTotal = "Total dos Rendimentos Tributáveis Recebidos de Pessoa Física/Exterior";
const char* const kPendencia13 = "13o. salário recebido por dependentes";

} // namespace

TfmRendImpPago::TfmRendImpPago() : TfmRendImpPago(false) {}

TfmRendImpPago::TfmRendImpPago(bool dependentes)
    : TFicha(dependentes ? TfmRendImpPagoDependente::Titulo : Titulo),
      linhas_(this, [this](TCampo c) { Vincular(std::move(c)); }),
      dependentes_(dependentes)
{
    const Linha* tabela = TabelaDe(dependentes);
    for (int i = 0; i < 5; ++i) {
        const Linha& l = tabela[i];
        QString rotulo = kCaptions[i];
        // Only the dependants' row 04 caption takes the lower-case "sujeito".
        if (dependentes && i == 3)
            rotulo.replace("Rendimento Sujeito", "Rendimento sujeito");
        // Rows 01 and 04 carry a pending-item label, and the other rows get an empty list. Index 3
        // uses the same label on both sheets.
        std::vector<std::string> pendencias;
        if (i == 0)
            pendencias = {kPendenciaTotal};
        if (i == 3)
            pendencias = {kPendencia13};
        // The lambdas capture only the index. The row is looked up again from dependentes_ each
        // time they run, and GravarLinha does the same.
        Linhas[i] = linhas_.Valor({"", rotulo, l.Nome, l.Ajuda}, [this, i] { return (registro_->*TabelaDe(dependentes_)[i].Obter)(); },
                                  [this, i](double v) { GravarLinha(i, v); }, pendencias);
    }
    // Rows 01 and 02 also get named members: row 01 takes the focus at load, and row 02 takes the
    // focus back when it is refused.
    ceTotRendTribPFImpPago = Linhas[0];
    ceCarneLeaoPFImpPago = Linhas[1];
    linhas_.Fechar();
}

void TfmRendImpPago::CarregarFicha(const IdDeclaracaoPtr& id)
{
    SetControleFoco(ceTotRendTribPFImpPago);
    id_ = id;
    SetModificado(false);
    registro_ = Fachada().RecuperarRendImpostoPago(id);
    ExibirCampos();
}

// A pending item without a field of its own loads the sheet at its first line.
void TfmRendImpPago::CarregarPendencia(const IdDeclaracaoPtr& id, const Pendencia& pendencia)
{
    Carregar(id);
    if (QWidget* controle = ControleDoRotulo(pendencia.GetCampo()))
        SetControleFoco(controle);
}

// Row 02 with the same amount as the tax withheld by legal entities is asked about; on No
// nothing is kept and the field takes the focus back.
void TfmRendImpPago::GravarLinha(int linha, double valor)
{
    // linha is zero-based, so 1 is row 02.
    const Linha& l = TabelaDe(dependentes_)[linha];
    // On a refusal the record is left unchanged and no save happens.
    if (linha == 1 && !ConfirmarCarneLeao(valor)) {
        DevolverFoco(ceCarneLeaoPFImpPago);
        return;
    }
    (registro_->*l.Definir)(valor);
    // Each accepted value saves the whole record immediately.
    Salvar();
}

bool TfmRendImpPago::ConfirmarCarneLeao(double valor)
{
    // The withheld total is computed for the same side as this sheet, the titular or the
    // dependants, as given by dependentes_.
    const double retido = Fachada().CalcularTotalImpostoRetidoFontePJ(id_, dependentes_);
    // Amounts count as equal when they differ by less than 0.009. For example, 150.00 typed
    // against 150.00 withheld asks, while 150.01 does not. When nothing is withheld, the question
    // is never asked.
    if (retido > 0 && std::fabs(valor - retido) < 0.009) {
        const int resposta = TMsgErro::ExibirDialogo(
            TMsgErro::FmtMsgErr("Carnê-leão informado é igual ao valor do imposto retido na fonte.%lVocê confirma?"),
            "Confirmação", TipoDialogo::Confirmacao, {BotaoDialogo::Sim, BotaoDialogo::Nao}, true, 0);
        // Only a yes answer accepts the value.
        return resposta == mrYes;
    }
    return true;
}

void TfmRendImpPago::Salvar()
{
    Fachada().SalvarRendImpostoPago(id_);
}
