/*
 * Builds the simplified-model summary and the transport sheet as calculated lines over figures
 * from the facade. The summary's Calcular fills a fresh CalculosResumoSimples and also caches the
 * asset and debt totals in bens_ and dividas_, which their lines read by index. Its load then
 * refreshes the lines, applies the refund rule to the bank block, enables quotas only with a
 * balance to pay, and shows the stored quota count capped at the maximum. Spin-box changes go
 * through the exception handler into MudouQuotas, which adjusts the declaration and shows the
 * quota value again. The transport sheet only shows figures.
 */
#include "forms/resumos/TfmResumoSimples.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>

#include "forms/comum/TQuotas.h"
#include "forms/resumos/TBlocoBanco.h"
#include "model/declaracao/Declaracao.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TTratadorExcecoes.h"

using S = CalculosResumoSimples;
using T = CalculosTransporte;

TfmResumoSimples::TfmResumoSimples() : TFichaResumo(Titulo)
{
    setProperty("contextoAjuda", 9501);
    // A local helper. It captures the member pointer and calls it on calculos_ when the line
    // refreshes, so calculos_ must be set by a load first.
    const auto linha = [this](const char* rotulo, const char* nome, double (S::*figura)() const) {
        linhas_.Calculado({"", rotulo, nome}, [this, figura] { return (calculos_.get()->*figura)(); });
    };
    linhas_.Grupo("RENDIMENTOS TRIBUTÁVEIS E DESCONTO SIMPLIFICADO");
    linha("Rendimentos Tributáveis Recebidos de P.J. pelo Titular", "blRendPJTitular", &S::GetRendPJTitular);
    linha("Rend. Tributáveis Recebidos de P.J. pelos Dependentes", "blRendPJDependentes", &S::GetRendPJDependentes);
    linha("Rend. Tributáveis Recebidos de Pessoa Física/Exterior", "blRendPFExterior", &S::GetRendPFExterior);
    linha("Resultado Tributável da Atividade Rural", "blResultadoAR", &S::GetResultadoAR);
    linha("Total de Rendimentos Tributáveis", "blTotalRendimentos", &S::GetTotalRendTributaveis);
    linha("Desconto Simplificado", "blDesconto", &S::GetDescontoSimplificado);
    linhas_.Grupo("CÁLCULO DO IMPOSTO");
    linha("Base de Cálculo do Imposto", "blBaseCalculo", &S::GetBaseCalculo);
    linha("Imposto Devido", "blImpostoDevido", &S::GetImpostoDevido);
    linha("Imposto Retido na Fonte do Titular", "blRetidoTitular", &S::GetImpostoRetidoTitular);
    linha("Imposto Retido na Fonte dos Dependentes", "blRetidoDependentes", &S::GetImpostoRetidoDependentes);
    linha("Carnê-leão e Imposto Complementar (Mensalão)", "blCarneLeao", &S::GetCarneLeao);
    linha("Imposto a Restituir", "blImpostoRestituir", &S::GetImpostoRestituir);
    linha("Saldo do Imposto a Pagar", "blSaldoPagar", &S::GetSaldoPagar);
    linha("Imposto a Pagar Ganhos de Capital - Moeda em Espécie", "blMoedaEspecie", &S::GetImpostoMoedaEspecie);

    linhas_.Texto("Parcelamento");
    seQuotasSimples = new QSpinBox(this);
    // Only the arrows change it; the handler keeps the value within 1 and the maximum.
    seQuotasSimples->setRange(-1, 99);
    seQuotasSimples->findChild<QLineEdit*>()->setReadOnly(true);
    linhas_.Controle({"", "Número de Quotas (até 6)", "seQuotasSimples"}, seQuotasSimples);
    blValorQuota = TLinhasValor::NovoRotuloValor(this, "");
    linhas_.Controle({"", "Valor da Quota", "blValorQuota"}, blValorQuota);
    linhas_.Texto("Informações Bancárias");
    Banco = new TBlocoBanco(this);
    linhas_.Largo(Banco);
    // Bound once; the bindings reach the bank record through the block on every load.
    for (TCampo& campo : Banco->Campos())
        Vincular(std::move(campo));

    linhas_.Grupo("OUTRAS INFORMAÇÕES");
    linha("Rendimentos Isentos e Não-Tributáveis", "blIsentos", &S::GetTotalIsentos);
    linha("Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", "blExclusivos", &S::GetTotalExclusivos);
    // Reads the cached totals: index 0 is the earlier year and index 1 the later one, in the order
    // Calcular stores them.
    linhas_.Calculado({"", "Bens e Direitos em 31/12/2003", "blBensAnterior"}, [this] { return bens_[0]; });
    linhas_.Calculado({"", "Bens e Direitos em 31/12/2004", "blBensAtual"}, [this] { return bens_[1]; });
    linhas_.Calculado({"", "Dívidas e Ônus Reais em 31/12/2003", "blDividasAnterior"}, [this] { return dividas_[0]; });
    linhas_.Calculado({"", "Dívidas e Ônus Reais em 31/12/2004", "blDividasAtual"}, [this] { return dividas_[1]; });
    linhas_.Fechar();

    // Exceptions from MudouQuotas are caught by the handler, so they do not leave the Qt signal.
    connect(seQuotasSimples, &QSpinBox::valueChanged, this,
            [this](int valor) { TTratadorExcecoes::Executar([&] { MudouQuotas(valor); }); });
}

void TfmResumoSimples::Calcular(const IdDeclaracaoPtr& id)
{
    // Filled in a local first. If the facade throws, calculos_ keeps the previous figures.
    auto calculos = std::make_unique<CalculosResumoSimples>(id);
    Fachada().CalcularResumoSimples(*calculos);
    calculos_ = std::move(calculos);
    // The asset and debt totals are asked of the facade separately, outside the calculations
    // object.
    bens_[0] = Fachada().CalcularTotalBensAnoAnterior(id);
    bens_[1] = Fachada().CalcularTotalBensAnoAtual(id);
    dividas_[0] = Fachada().CalcularTotalDividasAnoAnterior(id);
    dividas_[1] = Fachada().CalcularTotalDividasAnoAtual(id);
}

void TfmResumoSimples::CarregarFicha(const IdDeclaracaoPtr& id)
{
    // Marked as modified on every load, before anything is typed.
    SetModificado(true);
    id_ = id;
    Calcular(id);
    // The lines refresh after Calcular, so they read the new figures.
    linhas_.AtualizarCalculados();
    Banco->Carregar(Fachada(), id, calculos_->GetImpostoRestituir());
    // Quotas follow the balance. For example, a balance to pay of 0.00 disables the spin box.
    HabilitarQuotas(calculos_->GetSaldoPagar() > 0);
    Declaracao* declaracao = Fachada().RecuperarDeclaracao(id);
    // The stored count is capped at the current maximum: 6 stored with a maximum of 3 shows 3.
    // setValue is not blocked, so a changed value runs MudouQuotas during this load. That handler
    // needs id_, which is set above.
    seQuotasSimples->setValue(std::min(declaracao->GetNumeroQuotas(), declaracao->CalcularNumeroMaximoQuotas()));
    // Shown again here, because an unchanged value emits no signal and MudouQuotas would not run.
    TLinhasValor::ExibirValor(*blValorQuota, declaracao->CalcularValorQuota());
}

void TfmResumoSimples::MudouQuotas(int valor)
{
    // When the base holds no declaration id, nothing is adjusted.
    if (!GetIdDeclaracao())
        return;
    Declaracao* declaracao = Fachada().RecuperarDeclaracao(id_);
    // Only a declaration with tax to pay goes through the interest notice, with aviso_ holding its
    // progress between calls.
    if (declaracao->TemImpostoPagar())
        TQuotas::AvisarJuros(aviso_, 0);
    // The count is adjusted only while the box is enabled, meaning there is a balance to pay. The
    // quota value below is refreshed either way.
    if (seQuotasSimples->isEnabled())
        TQuotas::Ajustar(*seQuotasSimples, *declaracao, valor, aviso_);
    TLinhasValor::ExibirValor(*blValorQuota, declaracao->CalcularValorQuota());
}

void TfmResumoSimples::HabilitarBanco(bool habilitado)
{
    Banco->Habilitar(habilitado);
}

void TfmResumoSimples::HabilitarQuotas(bool habilitado)
{
    TLinhasValor::Habilitar(*seQuotasSimples, habilitado);
}

void TfmResumoSimples::Salvar()
{
    // Saves the whole declaration under the id of the last load.
    Fachada().SalvarDeclaracao(id_);
}

TfmTransportes::TfmTransportes() : TFichaResumo(Titulo)
{
    setProperty("contextoAjuda", 13501);
    // Same helper as the summary, over CalculosTransporte.
    const auto linha = [this](const char* rotulo, const char* nome, double (T::*figura)() const) {
        linhas_.Calculado({"", rotulo, nome}, [this, figura] { return (calculos_.get()->*figura)(); });
    };
    linhas_.Texto("Os dados desta ficha são apenas informativos e são provenientes dos Demonstrativos de Atividade "
                  "Rural, Ganhos de Capital e Renda Variável. \nNão podem ser digitados pelo declarante.",
                  true);
    linhas_.Grupo("RENDIMENTO TRIBUTÁVEL");
    linha("01. Resultado Tributável da Atividade Rural", "blResultadoTributavelAR", &T::GetResultadoTributavelAR);
    linhas_.Grupo("RENDIMENTOS ISENTOS E NÃO-TRIBUTÁVEIS");
    linha("02. Parcela Isenta Correspondente à Atividade Rural", "blResultadoNaoTributavelAR",
          &T::GetResultadoNaoTributavelAR);
    linha("03. Parcela Isenta Proveniente de Ganhos de Capital", "blGanhoCapitalIsento", &T::GetGanhoCapitalIsento);
    linha("04. Parcela Isenta Proveniente de Ganhos de Capital Moeda Estrangeira", "blVariacaoCambialIsentoBens",
          &T::GetVariacaoCambialIsentoBens);
    // The subtotal comes from its own model getter; the lines above are not summed here.
    linha("Subtotal", "blSubtotalIsentos", &T::GetSubtotalIsentos);
    linhas_.Grupo("RENDIMENTOS SUJEITOS À TRIBUTAÇÃO EXCLUSIVA/DEFINITIVA");
    linha("05. Ganhos de Capital na Alienação de Bens e/ou Direitos", "blGanhoCapitalExclusivo",
          &T::GetGanhoCapitalExclusivo);
    linha("06. Ganhos de Capital na Alienação de Bens, Direitos e Aplicações Financeiras Adquiridos em Moeda "
          "Estrangeira",
          "blVariacaoCambialExclusivoBens", &T::GetVariacaoCambialExclusivoBens);
    linha("07. Ganhos de Capital na Alienação de Moeda Estrangeira em Espécie", "blVariacaoCambialExclusivoEspecie",
          &T::GetVariacaoCambialExclusivoEspecie);
    linha("08. Ganhos Líquidos em Renda Variável", "blGanhoLiquidoRendaVariavel", &T::GetGanhoLiquidoRendaVariavel);
    linha("Subtotal", "blSubtotalExclusivos", &T::GetSubtotalExclusivos);
    linhas_.Fechar();
}

void TfmTransportes::Calcular(const IdDeclaracaoPtr& id)
{
    // Filled in a local first. If the facade throws, calculos_ keeps the previous figures.
    auto calculos = std::make_unique<CalculosTransporte>(id);
    Fachada().CalcularTransporte(*calculos);
    calculos_ = std::move(calculos);
}
