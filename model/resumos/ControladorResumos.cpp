/*
 * Fills the three summary objects from the declaration their id names. Each method fetches the
 * declaration, casts it to the expected model, and returns without a change when the cast gives
 * null. Otherwise it keeps a MemoriaCalculo over the declaration for the whole run and copies one
 * computed figure into each field. APagar and ARestituir split a single signed balance into two
 * fields that are never negative.
 */
#include "model/resumos/ControladorResumos.h"

#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/declaracao/DeclaracaoSimplificada.h"
#include "model/declaracao/MemoriaCalculo.h"

namespace {
// A positive balance is tax to pay, a negative one tax to be refunded.
double APagar(double saldo) { return saldo > 0 ? saldo : 0; }
// Examples: a balance of 250 gives 250 to pay and 0 to refund; -80 gives 0 to pay and 80 to
// refund; 0 gives 0 to both.
double ARestituir(double saldo) { return saldo < 0 ? -saldo : 0; }
}  // namespace

void ControladorResumos::CalcularResumoCompleta(CalculosResumoCompleta& r)
{
    // A simplified declaration casts to null and is skipped.
    auto* d = dynamic_cast<DeclaracaoCompleta*>(declaracoes_->Recuperar(r.IdDeclaracao));
    if (!d) return;
    // Declared before the first calculation so it spans all of them; it ends at the closing brace.
    MemoriaCalculo memoria(*d);
    r.SetBaseCalculo(d->CalcularBaseCalculo());
    // false and true are the titular's and the dependants' sides, added into one figure, as
    // LivroCaixa is below.
    r.SetCarneLeao(d->CalcularTotalCarneLeao(false) + d->CalcularTotalCarneLeao(true));
    r.SetDeducaoDependentes(d->CalcularDeducaoDependentes());
    r.SetDeducaoInstrucao(d->CalcularDeducaoInstrucao());
    r.SetDespesasMedicas(d->CalcularDeducaoDespesasMedicas());
    r.SetDeducaoIncentivo(d->CalcularDeducaoIncentivo());
    r.SetLivroCaixa(d->CalcularTotalLivroCaixa(false) + d->CalcularTotalLivroCaixa(true));
    r.SetPensaoAlimenticia(d->CalcularDeducaoPensaoAlimenticia());
    r.SetPrevidenciaOficial(d->CalcularTotalPrevidenciaOficial());
    r.SetPrevidenciaPrivada(d->CalcularDeducaoPrevidenciaPrivada());
    r.SetTotalDeducoes(d->CalcularDeducoes());
    r.SetImpostoPagoVariacaoCambialBens(d->ObterImpostoPagoVariacaoCambialBens());
    r.SetImpostoRetidoFonteTitular(d->CalcularImpostoRetidoFonteTitular());
    // The table tax is computed from a fresh call for the base rather than from the figure already
    // stored.
    r.SetImpostoTabela(d->CalcularImpostoTabela(d->CalcularBaseCalculo()));
    r.SetImpostoComplementar(d->GetImpostoComplementar());
    r.SetImpostoDevido(d->CalcularImpostoDevido());
    r.SetImpostoPagoVariacaoCambialEspecie(d->CalcularImpostoPagoVariacaoCambialEspecie());
    // CalcularSaldoImposto is called here and again for the refund; both calls must agree for at
    // most one of the two fields to be positive.
    r.SetImpostoAPagar(APagar(d->CalcularSaldoImposto()));
    r.SetTotalImpostoPago(d->CalcularImpostoPago());
    r.SetImpostoPagoExterior(d->CalcularImpostoPagoExteriorDedutivel());
    r.SetImpostoPagoGanhoCapital(d->CalcularImpostoPagoGanhoCapital());
    r.SetImpostoPagoRendaVariavel(d->CalcularImpostoPagoRendaVariavel());
    r.SetImpostoARestituir(ARestituir(d->CalcularSaldoImposto()));
    r.SetTotalConjuge(d->CalcularTotalConjuge());
    r.SetResultadoTributavelAR(d->CalcularResultadoTributavelAR());
    // The foreign and PF totals keep the two sides apart, unlike carnê-leão and livro caixa.
    r.SetRendExteriorTitular(d->CalcularTotalRendimentosExterior(false));
    r.SetRendExteriorDependentes(d->CalcularTotalRendimentosExterior(true));
    r.SetTotalIsentos(d->CalcularTotalIsentos());
    r.SetRendPFTitular(d->CalcularTotalRendimentosPF(false));
    r.SetRendPFDependentes(d->CalcularTotalRendimentosPF(true));
    r.SetTotalExclusivos(d->CalcularTotalExclusivos());
    r.SetTotalRendTributaveis(d->CalcularTotalRendTributaveis());
    r.SetBensAnoAnterior(d->CalcularTotalBensAnoAnterior());
    r.SetDividasAnoAnterior(d->CalcularTotalDividasAnoAnterior());
    r.SetBensAnoAtual(d->CalcularTotalBensAnoAtual());
    r.SetDividasAnoAtual(d->CalcularTotalDividasAnoAtual());
    r.SetRendPJDependentes(d->CalcularTotalRendPJDependentes());
    r.SetImpostoRetidoFonteDependentes(d->CalcularImpostoRetidoFonteDependentes());
    r.SetRendPJTitular(d->CalcularTotalRendPJTitular());
}

void ControladorResumos::CalcularResumoSimples(CalculosResumoSimples& r)
{
    auto* d = dynamic_cast<DeclaracaoSimplificada*>(declaracoes_->Recuperar(r.IdDeclaracao));
    if (!d) return;
    MemoriaCalculo memoria(*d);
    r.SetBaseCalculo(d->CalcularBaseCalculo());
    // The simplified model's carnê-leão total takes no side flag.
    r.SetCarneLeao(d->CalcularTotalCarneLeao());
    // The simplified discount is whatever CalcularDeducoes returns for this model.
    r.SetDesconto(d->CalcularDeducoes());
    r.SetImpostoDevido(d->CalcularImpostoDevido());
    r.SetImpostoAPagar(APagar(d->CalcularSaldoImposto()));
    r.SetImpostoPagoVariacaoCambialEspecie(d->CalcularImpostoPagoVariacaoCambialEspecie());
    r.SetImpostoRetidoFonteTitular(d->CalcularImpostoRetidoFonteTitular());
    r.SetTotalIsentos(d->CalcularTotalIsentos());
    r.SetTotalExclusivos(d->CalcularTotalExclusivos());
    r.SetTotalRendTributaveis(d->CalcularTotalRendTributaveis());
    r.SetImpostoARestituir(ARestituir(d->CalcularSaldoImposto()));
    r.SetImpostoRetidoFonteDependentes(d->CalcularImpostoRetidoFonteDependentes());
    r.SetRendPJDependentes(d->CalcularTotalRendPJDependentes());
    r.SetResultadoTributavelAR(d->CalcularResultadoTributavelAR());
    r.SetRendimentosPFExterior(d->CalcularTotalRendimentosPFExterior());
    r.SetRendPJTitular(d->CalcularTotalRendPJTitular());
}

void ControladorResumos::CalcularTransporte(CalculosTransporte& t)
{
    // Only a simplified declaration supplies transported totals; a full one leaves the object
    // unchanged.
    auto* d = dynamic_cast<DeclaracaoSimplificada*>(declaracoes_->Recuperar(t.IdDeclaracao));
    if (!d) return;
    MemoriaCalculo memoria(*d);
    t.SetGanhoLiquidoRendaVariavel(d->ObterGanhoLiquidoRendaVariavel());
    t.SetResultadoTributavelAR(d->CalcularResultadoTributavelAR());
    t.SetSubtotalExclusivos(d->CalcularSubtotalExclusivosTransportados());
    t.SetGanhoCapitalExclusivo(d->ObterGanhoCapitalExclusivo());
    t.SetGanhoCapitalIsento(d->ObterGanhoCapitalIsento());
    t.SetSubtotalIsentos(d->CalcularSubtotalIsentosTransportados());
    t.SetResultadoNaoTributavelAR(d->CalcularResultadoNaoTributavelAR());
    t.SetVariacaoCambialIsentoBens(d->ObterVariacaoCambialIsentoBens());
    t.SetVariacaoCambialExclusivoEspecie(d->ObterVariacaoCambialExclusivoEspecie());
    t.SetVariacaoCambialExclusivoBens(d->ObterVariacaoCambialExclusivoBens());
}
