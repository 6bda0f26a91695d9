/*
 * Computes and shows the rural result of the side chosen by the host, line by line, from the
 * side's ResultadoAR. The kLinhas table drives everything. The constructor builds one box per
 * entry in table order, with group headings before entries 0, 8 and 10. AplicarLado relabels the
 * boxes and decides which ones take input for the side. AtualizarLinhas redraws every box and
 * saves when something changed. CarregarFicha must set id_, the side and resultado_ before
 * AplicarLado and AtualizarLinhas run, because both read them.
 */
#include "forms/rural/TfmResultadoAR.h"

#include <QLabel>

#include "forms/comum/IHospedeFicha.h"
#include "forms/rural/TfrConversaoAR.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rural/resultado/ResultadoAR.h"
#include "widgets/TCurrencyEdit.h"

namespace {

// Calculada lines are only shown. Digitada lines take input on both sides. OpcaoArbitramento lines
// take input only abroad and are computed in Brazil.
enum TipoLinha { Calculada, Digitada, OpcaoArbitramento };

} // namespace

// One line of the sheet: its box, its number and caption on each side, what it shows and its
// help contexts. A typed line reads and writes the side's ResultadoAR.
struct TfmResultadoAR::Linha {
    // This points at the form's named box member, so the constructor can fill that member for each
    // entry.
    TCurrencyEdit* TfmResultadoAR::*Caixa;
    const char* Nome;
    const char* NumeroBrasil;
    const char* RotuloBrasil;
    const char* NumeroExterior;
    const char* RotuloExterior;
    TipoLinha Tipo;
    // Reads the line's figure for a declaration and a side. A line with no meaning on one side
    // ignores the side flag.
    double (*Valor)(const ResultadoAR& r, const IdDeclaracaoPtr& id, bool exterior);
    // This is null for every computed line. The constructor uses a non-null value to build an
    // editable box.
    void (ResultadoAR::*Gravar)(const double&);
    // This is the field name of pending items that focus this line, or null when the line has
    // none.
    const char* Pendencia;
    int AjudaBrasil;
    int AjudaExterior;
};

// Builds a captureless lambda so it converts to the Valor function pointer. The casts keep unused
// parameters from causing warnings.
#define KIRU_LER(expressao) [](const ResultadoAR& r, const IdDeclaracaoPtr& id, bool ext) -> double { \
    (void)id;                                                                                          \
    (void)ext;                                                                                         \
    return expressao;                                                                                  \
}

// The order is fixed: the constructor starts groups at entries 0, 8 and 10, and caixas_ is indexed
// the same way.
const TfmResultadoAR::Linha TfmResultadoAR::kLinhas[] = {
    {&TfmResultadoAR::ceReceitaBrutaTotal, "ceReceitaBrutaTotal", "01.", "Receita Bruta Total", "01.",
     "Resultado I - US$", Calculada,
     KIRU_LER(ext ? r.CalcularResultadoIDolar(id) : r.CalcularReceitaTotal(id, false)), nullptr, nullptr, 9002, 18007},
    {&TfmResultadoAR::ceDespesasCusteioInvestimento, "ceDespesasCusteioInvestimento", "02.",
     "Despesas de Custeio e Investimento", "02.", "Resultado I - R$ (Linha 01 Multiplicada por 2,6536)", Calculada,
     KIRU_LER(ext ? r.CalcularResultadoIReais(id, true) : r.CalcularDespesaTotal(id, false)), nullptr,
     "Resultado I - R$ (Linha 01 Multiplicada por 2,6536)", 9003, 18002},
    {&TfmResultadoAR::ceResultadoI, "ceResultadoI", "03.", "Resultado I", "", "", Calculada,
     KIRU_LER(r.CalcularResultadoIReais(id, ext)), nullptr, nullptr, 9004, 18002},
    {&TfmResultadoAR::cePrejuizoExercicioAnterior, "cePrejuizoExercicioAnterior", "04",
     "Prejuízo de Exercício Anterior", "03", "Prejuízo de Exercício Anterior - R$", Digitada,
     KIRU_LER(r.GetPrejuizoExercicioAnterior()), &ResultadoAR::SetPrejuizoExercicioAnterior,
     "Prejuízo de Exercício Anterior", 9015, 18010},
    {&TfmResultadoAR::ceResultadoAposCompensacaoPrejuizo, "ceResultadoAposCompensacaoPrejuizo", "05",
     "Resultado Após Compensação do Prejuízo", "04", "Resultado Após Compensação do Prejuízo - R$", Calculada,
     KIRU_LER(r.CalcularResultadoAposCompensacao(id, ext)), nullptr, nullptr, 9016, 18003},
    {&TfmResultadoAR::ceOpcaoPeloArbitramentoReceitaBruta, "ceOpcaoPeloArbitramentoReceitaBruta", "06",
     "Opção pelo Arbitramento Sobre a Receita Bruta", "05", "Opção pelo Arbitramento Sobre a Receita Bruta - R$",
     OpcaoArbitramento, KIRU_LER(r.CalcularOpcaoArbitramento(id, ext)), &ResultadoAR::SetOpcaoArbitramento, nullptr,
     9007, 18008},
    {&TfmResultadoAR::ceResultadoTributavel, "ceResultadoTributavel", "07", "Resultado Tributável", "06",
     "Resultado Tributável - R$", Calculada, KIRU_LER(r.CalcularResultadoTributavel(id, ext)), nullptr, nullptr, 9014,
     18004},
    {&TfmResultadoAR::cePrejuizoCompensar, "cePrejuizoCompensar", "08", "Prejuízo a Compensar", "07",
     "Prejuízo a Compensar - R$", Calculada, KIRU_LER(r.CalcularPrejuizoCompensar(id, ext)), nullptr, nullptr, 9017,
     18009},
    {&TfmResultadoAR::ceReceitaRecebidaAnoExercicioVenda, "ceReceitaRecebidaAnoExercicioVenda", "09",
     "Receita Recebida em 2004 por Conta de Venda para Entrega Futura", "08",
     "Receita Recebida em 2004 por Conta de Venda para Entrega Futura - R$", Digitada,
     KIRU_LER(r.GetReceitaRecebidaAnoAtualVendaEntregaFutura()),
     &ResultadoAR::SetReceitaRecebidaAnoAtualVendaEntregaFutura,
     "Receita Recebida em 2004 por Conta de Venda para Entrega Futura", 9010, 18005},
    {&TfmResultadoAR::ceAdiantamentoAnoBase, "ceAdiantamentoAnoBase", "10",
     "Valor do Adiantamento até 2003 Referente a Produtos Entregues em 2004 (Linha 9 do Demonstrativo de Atividade "
     "Rural do Exercício de 2004)",
     "09",
     "Valor do Adiantamento até 2003 Referente a Produtos Entregues em 2004 (Linha 8 do Demonstrativo de Atividade "
     "Rural do Exercício de 2004) - R$",
     Digitada, KIRU_LER(r.GetValorAdiantamentoAteAnoAnterior()), &ResultadoAR::SetValorAdiantamentoAteAnoAnterior,
     "Valor do Adiantamento até 2003 Referente a Produtos Entregues em 2004", 9011, 18006},
    {&TfmResultadoAR::ceResultadoNaoTributavel, "ceResultadoNaoTributavel", "11", "Resultado Não-Tributável", "10",
     "Resultado Não-Tributável - R$", Calculada, KIRU_LER(r.CalcularResultadoNaoTributavel(id, ext)), nullptr, nullptr,
     9018, 18001},
};

#undef KIRU_LER

TfmResultadoAR::TfmResultadoAR()
    : TFicha(TLadoRural(ResultadoAR::Ficha, 9504, 14103).Titulo(false)), lado_(ResultadoAR::Ficha, 9504, 14103),
      linhas_(this, [this](TCampo c) { Vincular(std::move(c)); })
{
    for (int i = 0; i < kQuantidade; ++i) {
        const Linha& l = kLinhas[i];
        if (i == 0)
            linhas_.Grupo("APURAÇÃO DO RESULTADO TRIBUTÁVEL");
        else if (i == 8)
            linhas_.Grupo("INFORMAÇÕES PARA O EXERCÍCIO SEGUINTE");
        else if (i == 10)
            linhas_.Grupo("APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL");
        const TRotuloLinha rotulo{l.NumeroBrasil, l.RotuloBrasil, l.Nome, l.AjudaBrasil};
        // The reader captures the index and looks up resultado_ and the side at call time, so it
        // follows each later load.
        const auto ler = [this, i] { return kLinhas[i].Valor(*resultado_, id_, Exterior()); };
        TCurrencyEdit* caixa = nullptr;
        if (l.Gravar) {
            // A typed line refuses "-".
            const char* formato =
                l.Caixa == &TfmResultadoAR::ceReceitaRecebidaAnoExercicioVenda ? ",0.00;" : ",0.00;-,0.00";
            const auto gravar = l.Gravar;
            caixa = linhas_.Valor(
                rotulo, [this, ler] { return resultado_ ? ler() : 0.0; },
                [this, gravar](double valor) { Gravar(gravar, valor); },
                l.Pendencia ? std::vector<std::string>{l.Pendencia} : std::vector<std::string>{}, formato);
        } else {
            caixa = linhas_.CaixaCalculada(rotulo, ler);
            if (l.Pendencia)
                RotuloPendencia(l.Pendencia, [caixa] { return caixa; });
        }
        // The box is stored both in the named member and by index. AplicarLado walks caixas_ in
        // step with kLinhas.
        this->*l.Caixa = caixa;
        caixas_[i] = caixa;
    }
    linhas_.Fechar();
}

void TfmResultadoAR::CarregarFicha(const IdDeclaracaoPtr& id)
{
    id_ = id;
    // The model is dropped before the side changes, so typed boxes read zero and Gravar does
    // nothing until the new side is retrieved.
    resultado_ = nullptr;
    lado_.Ler(id, Hospede().LadoExterior());
    lado_.Aplicar(*this);
    SetControleFoco(cePrejuizoExercicioAnterior);
    resultado_ = Fachada().RecuperarResultadoAR(id, Exterior());
    // The model is stamped with the country of the side just retrieved.
    resultado_->SetPais(Exterior() ? "Exterior" : "Brasil");
    AplicarLado();
    AtualizarLinhas();
    // Only a simplified declaration is checked for a loss to carry.
    if (!id->GetCompleta())
        VerificarPrejuizo();
}

// Captions, numbers, help and which boxes take input follow the side; the previous loss is
// typed only in a full declaration, the presumed-result option only abroad.
void TfmResultadoAR::AplicarLado()
{
    for (int i = 0; i < kQuantidade; ++i) {
        const Linha& l = kLinhas[i];
        const TLinhasValor::Rotulos rotulos = linhas_.RotulosDe(caixas_[i]);
        rotulos.Numero->setText(Exterior() ? l.NumeroExterior : l.NumeroBrasil);
        rotulos.Rotulo->setText(Exterior() ? l.RotuloExterior : l.RotuloBrasil);
        caixas_[i]->setProperty("contextoAjuda", Exterior() ? l.AjudaExterior : l.AjudaBrasil);
        if (!l.Gravar)
            continue;
        // For example, the arbitration option in Brazil is not typed and shows its computed value,
        // while abroad it takes input.
        bool digitada = l.Tipo == Digitada || (l.Tipo == OpcaoArbitramento && Exterior());
        if (l.Caixa == &TfmResultadoAR::cePrejuizoExercicioAnterior)
            digitada = digitada && id_->GetCompleta();
        TLinhasValor::Digitavel(*caixas_[i], digitada);
    }
    // In a simplified declaration the previous loss box is also disabled, not just made read-only.
    cePrejuizoExercicioAnterior->setEnabled(id_->GetCompleta());
    const bool brasil = !Exterior();
    const TLinhasValor::Rotulos resultadoI = linhas_.RotulosDe(ceResultadoI);
    resultadoI.Numero->setVisible(brasil);
    resultadoI.Rotulo->setVisible(brasil);
    ceResultadoI->setVisible(brasil);
}

// The typed lines (and the option, computed in Brazil) from their fields, the others computed.
void TfmResultadoAR::AtualizarLinhas()
{
    if (!resultado_)
        return;
    ExibirCampos();
    linhas_.AtualizarCalculados();
    // A save is triggered only by a stored value. A plain redraw leaves the declaration untouched.
    if (GetModificado())
        Salvar();
}

void TfmResultadoAR::Gravar(void (ResultadoAR::*gravar)(const double&), double valor)
{
    if (!resultado_)
        return;
    (resultado_->*gravar)(valor);
    SetModificado(true);
    // While the form is being deactivated, the redraw and its save are skipped. The value stays
    // marked modified for the next Salvar.
    if (!GetDesativando())
        AtualizarLinhas();
}

void TfmResultadoAR::Salvar()
{
    if (GetModificado() && resultado_)
        Fachada().SalvarResultadoAR(id_, Exterior());
    // The flag is cleared even when no side is loaded and nothing was saved.
    SetModificado(false);
}

void TfmResultadoAR::Atualizar()
{
    if (!resultado_ || !isVisible())
        return;
    // The pointer is taken again because the facade may hand back another object after changes
    // elsewhere.
    resultado_ = Fachada().RecuperarResultadoAR(id_, Exterior());
    AtualizarLinhas();
}

// A loss on either side of a simplified declaration: the full model carries it forward. The
// conversion closes and reopens the declaration, so it is asked of the host and runs after
// this load; staying simplified zeroes the loss to carry.
void TfmResultadoAR::VerificarPrejuizo()
{
    const bool exteriorCarregado = Fachada().ResultadoARExteriorCarregado();
    // Both sides are retrieved to test for a loss. A negative taxable result on either side
    // counts.
    const bool prejuizo = Fachada().RecuperarResultadoAR(id_, false)->CalcularResultadoTributavel(id_, false) < 0 ||
                          Fachada().RecuperarResultadoAR(id_, true)->CalcularResultadoTributavel(id_, true) < 0;
    // The side that was loaded before the test is retrieved again, so the facade is left on the
    // same side as before.
    Fachada().RecuperarResultadoAR(id_, exteriorCarregado);
    if (!prejuizo)
        return;
    TfrConversaoAR conversao(window());
    if (conversao.exec() == QDialog::Accepted) {
        // The conversion is deferred to the host because it closes the declaration this form is
        // still loading. The host is captured by reference.
        Hospede().PedirAcaoAdiada([&hospede = Hospede()] { hospede.ConverterDeclaracao(); });
        return;
    }
    // The line named in each message matches the "Prejuízo a Compensar" number on that side: 07
    // abroad and 08 in Brazil.
    TMsgErro::MostrarInformacao(Exterior() ? "%lO valor da linha 7, \"Prejuízo a compensar\", foi \"zerado\" em "
                                             "virtude da opção pela tributação simplificada."
                                           : "%lO valor da linha 8, \"Prejuízo a compensar\", foi \"zerado\" em "
                                             "virtude da opção pela tributação simplificada.");
    // Only the shown box is set to zero here.
    cePrejuizoCompensar->SetValue(0);
}
