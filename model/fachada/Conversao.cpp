/*
 * Converts a declaration between the full and simplified models and estimates whether the
 * simplified one gives a better balance. A conversion reads the values it needs before writing,
 * and each write first registers an undo step, so a failure replays them newest first and
 * rethrows. OferecerConversao chains the steps: compare both balances, confirm through the
 * installed IConfirmacaoConversao or a Yes/No box, check PodeConverter, then run Converter, which
 * clears the facade's caches on success and on failure. Reading the AR results of either side can
 * change which side the facade holds loaded, so such reads are followed by reloading the side
 * loaded before.
 */
#include "model/fachada/Conversao.h"

#include <functional>
#include <vector>

#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "model/rendimpostopago/RendImpostoPago.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/resumos/CalculosResumoCompleta.h"
#include "model/util/Formatador.h"
#include "model/util/TClasseStr.h"

namespace {

// The calendar year quoted in the loss messages.
const char* const kAnoCalendario = "2004";

void ExigirChave(const IdDeclaracaoPtr& id)
{
    // Each entry point that takes a key calls this first, so a null key raises before anything is
    // read.
    if (!id) throw EKiruExcecao("Parametro Invalido");
}

std::shared_ptr<IConfirmacaoConversao>& Confirmacao()
{
    // Function-local static: the hook starts empty, and while empty ConfirmarConversao shows its
    // built-in box.
    static std::shared_ptr<IConfirmacaoConversao> confirmacao;
    return confirmacao;
}

double Cortar(double valor)
{
    return TClasseStr::TruncarDuasCasas(valor);
}

// The key the store writes with the declaration (the caller's when the store has no object).
IdDeclaracaoPtr ChaveGravada(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    Declaracao* declaracao = fachada.RecuperarDeclaracao(id);
    // A stored declaration that has no key of its own also falls back to the caller's key.
    return declaracao && declaracao->GetIdDeclaracao() ? declaracao->GetIdDeclaracao() : id;
}

DeclaracaoCompleta* ExigirCompleta(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    auto* completa = dynamic_cast<DeclaracaoCompleta*>(fachada.RecuperarDeclaracao(id));
    // The stored object's class and the caller's key must both say full model; either one failing
    // raises ENaoCompletaKiru.
    if (!completa || !id->GetCompleta())
        throw ENaoCompletaKiru("Não é uma declaração no modelo completo: " + id->GetCPFFormatado());
    return completa;
}

// Loads again the rural-result side that was in use.
void RecarregarResultadoAR(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, bool exteriorCarregado)
{
    // Only the flag's side is fetched; the object returned is not used.
    fachada.RecuperarResultadoAR(id, exteriorCarregado);
}

// Writes done so far, undone in reverse order when a later one fails.
class Escritas {
public:
    // Undo steps are appended in write order; Reverter runs them newest first and then clears the
    // list, so a second call does nothing.
    void Desfazer(std::function<void()> desfazer) { desfazer_.push_back(std::move(desfazer)); }
    void Reverter()
    {
        for (auto it = desfazer_.rbegin(); it != desfazer_.rend(); ++it) {
            try {
                (*it)();
            } catch (...) {
                // The first failure is the one reported; the rest is best effort.
            }
        }
        desfazer_.clear();
    }

private:
    std::vector<std::function<void()>> desfazer_;
};

// Sets the key's model and clears its recorded flag, on the caller's key and on the stored one.
void MarcarModelo(const IdDeclaracaoPtr& id, const IdDeclaracaoPtr& gravada, bool completa, bool gerada)
{
    // The caller's key and the stored key may be different objects, so both get the same flags;
    // when they are the same object it is simply set twice.
    for (const IdDeclaracaoPtr& chave : {id, gravada}) {
        chave->SetCompleta(completa);
        chave->SetGerada(gerada);
    }
}

void ConverterParaSimplificada(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    // Everything is read first.
    auto* completa = dynamic_cast<DeclaracaoCompleta*>(fachada.RecuperarDeclaracao(id));
    // A declaration that is not of the full class adds no complementary tax.
    const double impostoComplementar = completa ? completa->GetImpostoComplementar() : 0;

    // The flag false feeds the holder's totals and true the dependants', here and in the
    // carnê-leão and 13th-salary totals below.
    const double rendTitular = fachada.CalcularTotalRendPF(id, false) + fachada.CalcularTotalRendExterior(id, false);
    const double rendDependentes = fachada.CalcularTotalRendPF(id, true) + fachada.CalcularTotalRendExterior(id, true);
    const double carneLeaoTitular = fachada.CalcularTotalCarneLeao(id, false) + impostoComplementar;
    const double carneLeaoDependentes = fachada.CalcularTotalCarneLeao(id, true);

    // Both sides' previous-year losses are read, which can switch the loaded side, so it is
    // restored right after.
    const bool exteriorCarregado = fachada.ResultadoARExteriorCarregado();
    const double prejuizoExterior = fachada.RecuperarResultadoAR(id, true)->GetPrejuizoExercicioAnterior();
    const double prejuizoBrasil = fachada.RecuperarResultadoAR(id, false)->GetPrejuizoExercicioAnterior();
    RecarregarResultadoAR(fachada, id, exteriorCarregado);

    const RendIsentosNaoTributaveis* isentos = fachada.RecuperarRendIsentosNaoTributaveis(id);
    const double isentoTitular = isentos->GetIsentoIndenizacao() + isentos->CalcularGCTotalInformado() + isentos->GetIsentoLucros()
        + isentos->GetIsentoAposentadoria() + isentos->GetIsentoPensao() + isentos->GetIsentoPeculio()
        + isentos->GetIsentoPoupanca() + isentos->GetIsentoPatrimonio() + isentos->GetIsentoOutros()
        + isentos->GetIsentoBolsa() + isentos->GetIsentoSocio();
    const double isentoDependentes = isentos->GetRendDependentes();

    const RendTribExclusiva* exclusiva = fachada.RecuperarRendTribExclusiva(id);
    const double exclusivoTitular = exclusiva->GetRendAplicacoesFinanceiras() + exclusiva->GetOutros();
    const double exclusivoDependentes = exclusiva->GetRendDependentes();
    const double decimoTerceiroTitular = fachada.CalcularTotalDecimoTerceiroPJ(id, false);
    const double decimoTerceiroDependentes = fachada.CalcularTotalDecimoTerceiroPJ(id, true);

    // Then everything is written.
    Escritas escritas;
    // Read before any write, so the undo step restores the recorded flag as it was.
    const IdDeclaracaoPtr gravada = ChaveGravada(fachada, id);
    const bool geradaAntes = gravada->GetGerada();
    try {
        RendImpostoPago* pago = fachada.RecuperarRendImpostoPago(id);
        // A whole copy of the sheet, so its undo restores every field, not only those set below.
        const RendImpostoPago antes = *pago;
        // Registered before the setters, so a failure in a setter or in the save still restores
        // the copy.
        escritas.Desfazer([&fachada, id, antes] {
            *fachada.RecuperarRendImpostoPago(id) = antes;
            fachada.SalvarRendImpostoPago(id);
        });
        pago->SetRendTribPFImpPago(rendTitular);
        pago->SetRendTribPFImpPagoDependentes(rendDependentes);
        pago->SetImpComplementarPFImpPago(carneLeaoTitular);
        pago->SetImpComplementarPFImpPagoDependentes(carneLeaoDependentes);
        pago->SetRendTribIsenNTribPFImpPago(isentoTitular);
        pago->SetRendTribIsenNTribDependentes(isentoDependentes);
        pago->SetRendTribExclPFImpPago(exclusivoTitular);
        pago->SetRendTribExcl13Titular(decimoTerceiroTitular);
        pago->SetRendTribExcl13Dependentes(decimoTerceiroDependentes);
        pago->SetRendTribExclDependentes(exclusivoDependentes);
        fachada.SalvarRendImpostoPago(id);

        // Both sides' previous-year losses are zeroed, each with its own undo holding the value
        // read earlier; the init-captures copy the bindings into the lambda.
        for (const auto& [exterior, prejuizo] : {std::pair{true, prejuizoExterior}, std::pair{false, prejuizoBrasil}}) {
            escritas.Desfazer([&fachada, id, exterior = exterior, prejuizo = prejuizo] {
                fachada.RecuperarResultadoAR(id, exterior)->SetPrejuizoExercicioAnterior(prejuizo);
                fachada.SalvarResultadoAR(id, exterior);
            });
            fachada.RecuperarResultadoAR(id, exterior)->SetPrejuizoExercicioAnterior(0);
            fachada.SalvarResultadoAR(id, exterior);
        }
        // Puts back the side that was loaded before the two saves above.
        RecarregarResultadoAR(fachada, id, exteriorCarregado);

        escritas.Desfazer([&fachada, id, gravada, geradaAntes] {
            MarcarModelo(id, gravada, true, geradaAntes);
            fachada.SalvarDeclaracao(id);
        });
        // Switches both keys to the simplified model; the undo puts back the full model with the
        // flag read before.
        MarcarModelo(id, gravada, false, false);
        fachada.SalvarDeclaracao(id);
    } catch (...) {
        escritas.Reverter();
        throw;
    }
    // Shown only after every write succeeded; on failure the exception leaves before it.
    TMsgErro::MostrarInformacao("Os dados da Declaração Completa foram transferidos para a Declaração Simplificada.");
}

void ConverterParaCompleta(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    // Only the dependants' values pass to the full model; the holder's values on the simplified
    // sheet are not carried back.
    const RendImpostoPago* pago = fachada.RecuperarRendImpostoPago(id);
    const double exclusivoDependentes = pago->GetRendTribExclDependentes();
    const double isentoDependentes = pago->GetRendTribIsenNTribDependentes();

    Escritas escritas;
    const IdDeclaracaoPtr gravada = ChaveGravada(fachada, id);
    const bool geradaAntes = gravada->GetGerada();
    try {
        RendTribExclusiva* exclusiva = fachada.RecuperarRendTribExclusiva(id);
        const double exclusivaAntes = exclusiva->GetRendDependentes();
        escritas.Desfazer([&fachada, id, exclusivaAntes] {
            fachada.RecuperarRendTribExclusiva(id)->SetRendDependentes(exclusivaAntes);
            fachada.SalvarRendTribExclusiva(id);
        });
        exclusiva->SetRendDependentes(exclusivoDependentes);

        RendIsentosNaoTributaveis* isentos = fachada.RecuperarRendIsentosNaoTributaveis(id);
        const double isentosAntes = isentos->GetRendDependentes();
        escritas.Desfazer([&fachada, id, isentosAntes] {
            fachada.RecuperarRendIsentosNaoTributaveis(id)->SetRendDependentes(isentosAntes);
            fachada.SalvarRendIsentosNaoTributaveis(id);
        });
        isentos->SetRendDependentes(isentoDependentes);

        // Both saves come after both setters, and both undo steps were registered first, so a
        // failure in either save restores both sheets.
        fachada.SalvarRendTribExclusiva(id);
        fachada.SalvarRendIsentosNaoTributaveis(id);

        escritas.Desfazer([&fachada, id, gravada, geradaAntes] {
            MarcarModelo(id, gravada, false, geradaAntes);
            fachada.SalvarDeclaracao(id);
        });
        MarcarModelo(id, gravada, true, false);
        // The declaration is fetched again after the flags change and before it is saved; its
        // result is not used.
        fachada.RecuperarDeclaracao(id);
        fachada.SalvarDeclaracao(id);
    } catch (...) {
        escritas.Reverter();
        throw;
    }
    TMsgErro::MostrarInformacao("Os dados da Declaração Simplificada foram transferidos para a Declaração Completa.");
}

}  // namespace

bool Conversao::PodeConverter(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    ExigirChave(id);
    const IdDeclaracaoPtr chave = ChaveGravada(fachada, id);
    // Retificadora equal to 1 needs a Yes to continue; any other answer, including mrNone when no
    // presenter is set, cancels.
    if (chave->GetRetificadora() == 1
        && TMsgErro::Confirmar("Não é permitida retificação de declaração que tenha por objeto a troca de modelo, após o "
                               "prazo previsto para sua entrega. Continua a conversão?") != mrYes) {
        TMsgErro::MostrarAtencao("Conversão cancelada");
        return false;
    }
    // Only a full declaration goes on to the loss check.
    if (!chave->GetCompleta()) return true;

    const bool exteriorCarregado = fachada.ResultadoARExteriorCarregado();
    // A loss still to compensate, or a previous-year loss, on either side asks the user; the reads
    // can switch the loaded side, which is restored just after.
    const bool prejuizo = fachada.CalcularPrejuizoACompensarAR(id, false) > 0 || fachada.CalcularPrejuizoACompensarAR(id, true) > 0
        || fachada.RecuperarResultadoAR(id, true)->GetPrejuizoExercicioAnterior() > 0
        || fachada.RecuperarResultadoAR(id, false)->GetPrejuizoExercicioAnterior() > 0;
    RecarregarResultadoAR(fachada, id, exteriorCarregado);
    if (!prejuizo) return true;

    // Answering Yes, to keep compensating the loss, blocks the conversion; No, or no answer at
    // all, lets it go on.
    if (TMsgErro::Confirmar("Não poderá optar pela Declaração Simplificada o contribuinte que obteve prejuízo em anos anteriores "
                            "ou no próprio ano-calendário de %s e deseja compensá-lo nesta declaração ou em anos "
                            "posteriores.%l Deseja compensar o prejuízo?",
                            {kAnoCalendario})
        == mrYes) {
        TMsgErro::MostrarAtencao("Não foi feita a conversão para a Simplificada porque se deseja compensar o prejuízo da "
                                 "atividade rural com o resultado positivo do ano-calendário de %s ou em anos posteriores.",
                                 {kAnoCalendario});
        return false;
    }
    return true;
}

bool Conversao::Converter(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    ExigirChave(id);
    // Any answer other than OK, including mrNone when no presenter is set, leaves the declaration
    // untouched.
    if (TMsgErro::ConfirmarOkCancelar("Na conversão da declaração, serão aproveitados os dados comuns aos dois modelos "
                                      "(Completo e Simplificado). Os demais serão desconsiderados.")
        != mrOk)
        return false;
    try {
        // The stored key's model flag picks the direction of the conversion.
        if (ChaveGravada(fachada, id)->GetCompleta())
            ConverterParaSimplificada(fachada, id);
        else
            ConverterParaCompleta(fachada, id);
    } catch (...) {
        // Caches are cleared on both paths, because a rolled-back conversion has still written to
        // the store.
        fachada.LimparCaches(0);
        throw;
    }
    fachada.LimparCaches(0);
    return true;
}

double Conversao::CalcularSaldoCompleta(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    ExigirChave(id);
    ExigirCompleta(fachada, id);
    CalculosResumoCompleta resumo(id);
    fachada.CalcularResumoCompleta(resumo);
    // Balance is paid minus due: positive means a refund, negative a payment.
    return Cortar(resumo.TotalImpostoPago - resumo.ImpostoDevido);
}

double Conversao::EstimarSaldoSimplificada(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    ExigirChave(id);
    ExigirCompleta(fachada, id);
    CalculosResumoCompleta resumo(id);
    fachada.CalcularResumoCompleta(resumo);
    const bool exteriorCarregado = fachada.ResultadoARExteriorCarregado();

    // Losses, arbitration options and results after compensation are summed over both sides; when
    // the summed option is below the summed result, the loss is left out of the estimate.
    double prejuizo = 0, opcao = 0, aposCompensacao = 0;
    for (bool exterior : {false, true}) {
        const ResultadoAR* resultado = fachada.RecuperarResultadoAR(id, exterior);
        prejuizo += resultado->GetPrejuizoExercicioAnterior();
        opcao += resultado->CalcularOpcaoArbitramento(id, exterior);
        aposCompensacao += resultado->CalcularResultadoAposCompensacao(id, exterior);
    }
    if (opcao < aposCompensacao) prejuizo = 0;

    const double rendimentos = resumo.TotalRendTributaveis + prejuizo;
    // Simplified base: a 20% discount capped at 9400.00. Example: income 40000 gives 8000, under
    // the cap, so the base is 32000; income 60000 gives 12000, over the cap, so the base is 50600.
    const double base = rendimentos * 0.2 > 9400.00 ? Cortar(rendimentos - 9400.00) : Cortar(rendimentos * 0.8);
    // Sets the full model's paid tax against the annual table on the simplified base.
    const double saldo = Cortar(resumo.TotalImpostoPago - Declaracao::CalcularImpostoTabelaAnual(base));
    RecarregarResultadoAR(fachada, id, exteriorCarregado);
    return saldo;
}

bool Conversao::OferecerConversao(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    ExigirChave(id);
    auto* completa = dynamic_cast<DeclaracaoCompleta*>(fachada.RecuperarDeclaracao(id));
    // Only a full declaration with no tax paid abroad is offered the conversion.
    if (!completa || !id->GetCompleta() || completa->GetImpostoPagoExterior() > 0) return false;

    const double simplificada = EstimarSaldoSimplificada(fachada, id);
    // The estimate is split into refund and payment so both models are compared in the same terms.
    const double restituirSimplificada = simplificada >= 0 ? simplificada : 0;
    const double pagarSimplificada = simplificada < 0 ? -simplificada : 0;
    const double saldoCompleta = CalcularSaldoCompleta(fachada, id);
    // Goes on only when the full balance is strictly worse. Example: full 100 against simplified
    // 250 is offered; equal balances are not.
    if (!(saldoCompleta < restituirSimplificada - pagarSimplificada)) return false;

    CalculosResumoCompleta resumo(id);
    fachada.CalcularResumoCompleta(resumo);
    // ConfirmarConversao compares again with the full model's own pay and refund figures before
    // asking; after that, PodeConverter may still refuse, and Converter asks once more.
    if (!ConfirmarConversao(pagarSimplificada, restituirSimplificada, resumo.ImpostoAPagar, resumo.ImpostoARestituir)) return false;
    if (!PodeConverter(fachada, id)) return false;
    return Converter(fachada, id);
}

bool Conversao::ConfirmarConversao(double pagarSimplificada, double restituirSimplificada, double pagarCompleta,
                                   double restituirCompleta)
{
    // Returns false without asking when the full model is as good or better.
    if (restituirCompleta - pagarCompleta >= restituirSimplificada - pagarSimplificada) return false;
    // An installed hook answers instead of the built-in box.
    if (Confirmacao())
        return Confirmacao()->Confirmar(pagarSimplificada, restituirSimplificada, pagarCompleta, restituirCompleta);
    const std::string texto = "De acordo com os dados digitados, a tributação simplificada lhe é mais favorável.\n\n"
                              "Resultado da Declaração\n"
                              "Imposto a restituir: Simplificada "
        + Formatador::FormatarValor(restituirSimplificada) + " - Completa " + Formatador::FormatarValor(restituirCompleta)
        + "\nImposto a pagar: Simplificada " + Formatador::FormatarValor(pagarSimplificada) + " - Completa "
        + Formatador::FormatarValor(pagarCompleta)
        + "\n\nDeseja que o programa transfira os dados da declaração completa para a declaração simplificada?";
    return TMsgErro::ExibirDialogo(texto, "Confirmação", TipoDialogo::Confirmacao, {BotaoDialogo::Sim, BotaoDialogo::Nao}, false, 0)
        == mrYes;
}

std::shared_ptr<IConfirmacaoConversao> Conversao::DefinirConfirmacao(std::shared_ptr<IConfirmacaoConversao> confirmacao)
{
    // The previous hook is moved out and returned, so the caller can restore it afterwards.
    std::shared_ptr<IConfirmacaoConversao> anterior = std::move(Confirmacao());
    Confirmacao() = std::move(confirmacao);
    return anterior;
}
