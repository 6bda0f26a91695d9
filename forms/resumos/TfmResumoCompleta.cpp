/*
 * Builds the three complete-model summary sheets as columns of read-only calculated lines. Each
 * line calls one getter of the shared figures object through a member-function pointer. Calcular
 * has the facade fill a fresh CalculosResumoCompleta and only then replaces calculos_. The
 * tax-calculation sheet also hosts the bank block, whose fields are bound for editing. It also
 * hosts an instalments frame, taken from a shared instance on load and released on finish or on
 * destruction. Its load order is: figures, calculated lines, bank rule, then instalments.
 */
#include "forms/resumos/TfmResumoCompleta.h"

#include <QVBoxLayout>

#include "forms/comum/TInstanciaFicha.h"
#include "forms/parcelamento/TfrParcelamentoImposto.h"
#include "forms/resumos/TBlocoBanco.h"
#include "model/fachada/IFachadaKIRU.h"

using C = CalculosResumoCompleta;

void TFichaResumoCompleta::Calcular(const IdDeclaracaoPtr& id)
{
    // Filled in a local first. If the facade throws, calculos_ keeps the figures of the last good
    // load.
    auto calculos = std::make_unique<CalculosResumoCompleta>(id);
    Fachada().CalcularResumoCompleta(*calculos);
    calculos_ = std::move(calculos);
}

void TFichaResumoCompleta::Linha(const char* rotulo, const char* nome, Figura figura)
{
    // The figure is read each time the line refreshes, not now. calculos_ is null until the first
    // Calcular, so a refresh must follow a load.
    linhas_.Calculado({"", rotulo, nome}, [this, figura] { return (calculos_.get()->*figura)(); });
}

TfmResumoCompleta::TfmResumoCompleta() : TFichaResumoCompleta(Titulo)
{
    setProperty("contextoAjuda", 7002);
    linhas_.Grupo("RENDIMENTOS TRIBUTÁVEIS");
    Linha("Recebidos de Pessoas Jurídicas pelo Titular", "blRendPJTitular", &C::GetRendPJTitular);
    Linha("Recebidos de Pessoas Jurídicas pelos Dependentes", "blRendPJDependentes", &C::GetRendPJDependentes);
    Linha("Recebidos de Pessoas Físicas pelo Titular", "blRendPFTitular", &C::GetRendPFTitular);
    Linha("Recebidos de Pessoas Físicas pelos Dependentes", "blRendPFDependentes", &C::GetRendPFDependentes);
    // Income from abroad is one line for the titular and the dependants together. For example,
    // 1,000.00 and 250.00 show as 1,250.00.
    linhas_.Calculado({"", "Recebidos do Exterior", "blRendExterior"},
                      [this] { return calculos_->GetRendExteriorTitular() + calculos_->GetRendExteriorDependentes(); });
    Linha("Resultado Tributável da Atividade Rural", "blResultadoAR", &C::GetResultadoAR);
    // The total comes from its own model getter; the lines above are not summed here.
    Linha("TOTAL", "blTotalRendimentos", &C::GetTotalRendTributaveis);
    linhas_.Grupo("DEDUÇÕES");
    Linha("Contribuição à Previdência Oficial", "blPrevidenciaOficial", &C::GetPrevidenciaOficial);
    Linha("Contribuição à Previdência Privada e FAPI", "blPrevidenciaPrivada", &C::GetPrevidenciaPrivada);
    Linha("Dependentes", "blDependentes", &C::GetDeducaoDependentes);
    Linha("Despesas com Instrução", "blInstrucao", &C::GetDeducaoInstrucao);
    Linha("Despesas Médicas", "blMedicas", &C::GetDeducaoMedicas);
    Linha("Pensão Alimentícia Judicial", "blPensao", &C::GetDeducaoPensao);
    Linha("Livro Caixa", "blLivroCaixa", &C::GetLivroCaixa);
    Linha("TOTAL", "blTotalDeducoes", &C::GetTotalDeducoes);
    linhas_.Fechar();
}

TfmResumoOutras::TfmResumoOutras() : TFichaResumoCompleta(Titulo)
{
    setProperty("contextoAjuda", 7005);
    linhas_.Grupo("EVOLUÇÃO PATRIMONIAL");
    Linha("Bens e Direitos em 31/12/2003", "blBensAnterior", &C::GetBensAnoAnterior);
    Linha("Bens e Direitos em 31/12/2004", "blBensAtual", &C::GetBensAnoAtual);
    Linha("Dívidas e Ônus Reais em 31/12/2003", "blDividasAnterior", &C::GetDividasAnoAnterior);
    Linha("Dívidas e Ônus Reais em 31/12/2004", "blDividasAtual", &C::GetDividasAnoAtual);
    linhas_.Grupo("OUTRAS INFORMAÇÕES");
    Linha("Informações do Cônjuge", "blConjuge", &C::GetTotalConjuge);
    Linha("Rendimentos Isentos e Não-Tributáveis", "blIsentos", &C::GetTotalIsentos);
    Linha("Rendimentos Sujeitos à Tributação Exclusiva/Definitiva", "blExclusivos", &C::GetTotalExclusivos);
    Linha("Imposto Pago sobre Ganhos de Capital", "blImpostoGanhoCapital", &C::GetImpostoPagoGanhoCapital);
    Linha("Imposto Pago  Moeda Estrangeira - Bens, Dir. e Aplic. Fin. ", "blImpostoMoedaEstrangeira",
          &C::GetImpostoPagoMoedaEstrangeira);
    Linha("Imposto Pago sobre Renda Variável", "blImpostoRendaVariavel", &C::GetImpostoPagoRendaVariavel);
    linhas_.Fechar();
}

TfmResumoCalculo::TfmResumoCalculo() : TFichaResumoCompleta(Titulo)
{
    setProperty("contextoAjuda", 7004);
    linhas_.Grupo("IMPOSTO DEVIDO");
    Linha("Base de Cálculo", "blBaseCalculo", &C::GetBaseCalculo);
    Linha("Imposto", "blImpostoTabela", &C::GetImpostoTabela);
    Linha("Dedução de Incentivo", "blDeducaoIncentivo", &C::GetDeducaoIncentivo);
    Linha("Imposto Devido", "blImpostoDevido", &C::GetImpostoDevido);
    linhas_.Grupo("IMPOSTO PAGO");
    Linha("Imposto Retido na Fonte do Titular", "blRetidoTitular", &C::GetImpostoRetidoTitular);
    Linha("Imposto Retido na Fonte dos Dependentes", "blRetidoDependentes", &C::GetImpostoRetidoDependentes);
    Linha("Carnê-Leão", "blCarneLeao", &C::GetCarneLeao);
    Linha("Imposto Complementar", "blImpostoComplementar", &C::GetImpostoComplementar);
    Linha("Imposto Pago no Exterior", "blImpostoExterior", &C::GetImpostoPagoExterior);
    Linha("TOTAL", "blTotalImpostoPago", &C::GetTotalImpostoPago);
    linhas_.Grupo("IMPOSTO A PAGAR");
    Linha("Ganho de Capital - Moeda em Espécie", "blMoedaEspecie", &C::GetImpostoMoedaEspecie);
    // The balance to pay and its quotas belong to the tax to pay.
    pnPagamento = new QWidget(this);
    pnPagamento->setObjectName("pnPagamento");
    linhas_.Largo(pnPagamento);
    linhas_.Grupo("IMPOSTO A RESTITUIR");
    Linha("", "blImpostoRestituir", &C::GetImpostoRestituir);
    linhas_.Grupo("INFORMAÇÕES BANCÁRIAS");
    Banco = new TBlocoBanco(this);
    linhas_.Largo(Banco);
    linhas_.Fechar();
    // The bank fields are bound once, here. Their bindings reach the record through the block, so
    // they stay valid across loads.
    for (TCampo& campo : Banco->Campos())
        Vincular(std::move(campo));
}

TfmResumoCalculo::~TfmResumoCalculo()
{
    // Releasing here as well covers a sheet destroyed without Finalizar. LiberarParcelamento does
    // nothing once the frame is already released.
    LiberarParcelamento();
}

void TfmResumoCalculo::CarregarFicha(const IdDeclaracaoPtr& id)
{
    // Marked as modified on every load, before anything is typed.
    SetModificado(true);
    id_ = id;
    Calcular(id);
    // The shared frame is taken only when none is held, so a second load reuses the same one.
    if (!parcelamento_)
        parcelamento_ = TInstanciaFicha<TfrParcelamentoImposto>::Criar();
    linhas_.AtualizarCalculados();
    // The refund rule reads the figure computed by Calcular above, so this call must come after
    // it.
    Banco->Carregar(Fachada(), id, calculos_->GetImpostoRestituir());
    parcelamento_->SetFachada(FachadaCompartilhada());
    parcelamento_->Ativar(pnPagamento, id);
    // Instalments are enabled only when the balance to pay is above zero. For example, a balance
    // of 0.00 leaves them disabled.
    parcelamento_->SetHabilitado(calculos_->GetSaldoPagar() > 0);
}

void TfmResumoCalculo::Finalizar()
{
    // Deactivated first, while parcelamento_ still points at the frame.
    if (parcelamento_)
        parcelamento_->Desativar();
    LiberarParcelamento();
}

void TfmResumoCalculo::LiberarParcelamento()
{
    if (!parcelamento_)
        return;
    // The pointer is cleared before the shared instance is released, so Parcelamento() returns
    // null from then on.
    parcelamento_ = nullptr;
    TInstanciaFicha<TfrParcelamentoImposto>::Liberar();
}

void TfmResumoCalculo::HabilitarBanco(bool habilitado)
{
    Banco->Habilitar(habilitado);
}

void TfmResumoCalculo::Salvar()
{
    // Saves the whole declaration under the id of the last load.
    Fachada().SalvarDeclaracao(id_);
}
