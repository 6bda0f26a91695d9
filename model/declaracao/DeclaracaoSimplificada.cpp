/*
 * Computes the simplified declaration's totals. Taxable income adds the legal-entity income, the
 * rural taxable result and the annual sheet of income from individuals and abroad. The deduction
 * is only the discount. The tax due is the table tax over the base. The tax paid is the monthly
 * tax plus the withholding. The exempt and exclusive totals join the sheet's informed amounts to
 * amounts carried from the capital-gain, exchange-variation, variable-income and rural statements.
 * The registry pointers are used here without a null check, so the setters must run before any
 * computation.
 */
#include "model/declaracao/DeclaracaoSimplificada.h"

#include "model/ganhocapital/CadastroGanhosCapital.h"
#include "model/rendavariavel/CadastroRendaVariavel.h"
#include "model/rendimpostopago/CadastroRendImpostoPago.h"
#include "model/rural/resultado/CadastroResultadoAR.h"
#include "model/variacaocambial/CadastroVariacaoCambial.h"

// ---- Income and discount

RendImpostoPago* DeclaracaoSimplificada::GetRendImpostoPago()
{
    // Fetched afresh on each call; the sheet readers below all go through here.
    return rendImpostoPago_->Recuperar(GetIdDeclaracao());
}

double DeclaracaoSimplificada::CalcularTotalRendimentosPFExterior()
{
    const RendImpostoPago* r = GetRendImpostoPago();
    // The titular's and the dependants' amounts are both added, so the simplified model keeps no
    // per-side total of this income.
    return r->GetRendTribPFImpPago() + r->GetRendTribPFImpPagoDependentes();
}

double DeclaracaoSimplificada::CalcularTotalRendTributaveis()
{
    // The parts are added unrounded and cut to cents once at the end.
    double total = CalcularTotalRendPJDependentes();
    total += CalcularTotalRendPJTitular();
    total += CalcularResultadoTributavelAR();
    total += CalcularTotalRendimentosPFExterior();
    return Centavos(total);
}

double DeclaracaoSimplificada::CalcularDesconto(double rendTributaveis)
{
    // For example, 30,000.00 gives 6,000.00 through Centavos, and 50,000.00 gives 10,000.00, which
    // is returned as the cap of 9,400.00.
    const double desconto = rendTributaveis * 0.20;
    // The test is strict, so an income of exactly 47,000.00 takes the Centavos branch.
    return desconto > LimiteDesconto ? LimiteDesconto : Centavos(desconto);
}

double DeclaracaoSimplificada::CalcularDeducoes()
{
    // Recomputes the taxable total, so the discount always follows the current sheets.
    return CalcularDesconto(CalcularTotalRendTributaveis());
}

// ---- Tax

double DeclaracaoSimplificada::CalcularImpostoDevido()
{
    // Nothing is subtracted from the table tax: this model has no incentive or foreign-tax credit
    // here.
    return CalcularImpostoTabela(CalcularBaseCalculo());
}

double DeclaracaoSimplificada::CalcularTotalCarneLeao()
{
    // When the store cannot open the declaration, the monthly tax counts as zero instead of
    // reading the sheet.
    if (!rendImpostoPago_->Selecionar(GetIdDeclaracao())) return 0;
    const RendImpostoPago* r = GetRendImpostoPago();
    return r->GetImpComplementarPFImpPago() + r->GetImpComplementarPFImpPagoDependentes();
}

double DeclaracaoSimplificada::CalcularImpostoRetidoFonte()
{
    // Withholding only; CalcularImpostoPago adds the monthly tax to the same two parts.
    return CalcularImpostoRetidoFonteTitular() + CalcularImpostoRetidoFonteDependentes();
}

double DeclaracaoSimplificada::CalcularImpostoPago()
{
    return CalcularTotalCarneLeao() + CalcularImpostoRetidoFonteTitular() + CalcularImpostoRetidoFonteDependentes();
}

// ---- Amounts carried from the special statements

double DeclaracaoSimplificada::ObterGanhoCapitalExclusivo()
{
    return ganhosCapital_->RecuperarTransportes(GetIdDeclaracao()).GetTotalExclusivo();
}

double DeclaracaoSimplificada::ObterGanhoCapitalIsento()
{
    // One retrieval serves all three exempt parts: single property, reduction and small value.
    const TransportesGanhoCapital transportes = ganhosCapital_->RecuperarTransportes(GetIdDeclaracao());
    return transportes.GetTotalUnicoImovel() + transportes.GetTotalReducao() + transportes.GetTotalPequenoValor();
}

double DeclaracaoSimplificada::ObterVariacaoCambialExclusivoBens()
{
    // Exchange variation counts as exclusive for goods and for cash, but as exempt only for goods.
    return variacaoCambial_->RecuperarTransportes(GetIdDeclaracao()).GetExclusivoBens();
}

double DeclaracaoSimplificada::ObterVariacaoCambialExclusivoEspecie()
{
    return variacaoCambial_->RecuperarTransportes(GetIdDeclaracao()).GetExclusivoEspecie();
}

double DeclaracaoSimplificada::ObterVariacaoCambialIsentoBens()
{
    return variacaoCambial_->RecuperarTransportes(GetIdDeclaracao()).GetIsentoBens();
}

double DeclaracaoSimplificada::ObterGanhoLiquidoRendaVariavel()
{
    return rendaVariavel_->CalcularGanhosLiquidos(GetIdDeclaracao());
}

double DeclaracaoSimplificada::CalcularResultadoNaoTributavelAR()
{
    // The result is asked for with both flag values and the two are summed.
    return resultadoAR_->CalcularResultadoNaoTributavel(GetIdDeclaracao(), false) +
           resultadoAR_->CalcularResultadoNaoTributavel(GetIdDeclaracao(), true);
}

double DeclaracaoSimplificada::CalcularSubtotalExclusivosTransportados()
{
    // These carried amounts enter only the titular's exclusive total, never the dependants'.
    return ObterGanhoCapitalExclusivo() + ObterVariacaoCambialExclusivoBens() + ObterVariacaoCambialExclusivoEspecie() +
           ObterGanhoLiquidoRendaVariavel();
}

double DeclaracaoSimplificada::CalcularSubtotalIsentosTransportados()
{
    // These carried amounts enter only the titular's exempt total, never the dependants'.
    return CalcularResultadoNaoTributavelAR() + ObterGanhoCapitalIsento() + ObterVariacaoCambialIsentoBens();
}

// ---- Exempt and exclusive income

double DeclaracaoSimplificada::ObterIsentosTitularInformados()
{
    return GetRendImpostoPago()->GetRendTribIsenNTribPFImpPago();
}

double DeclaracaoSimplificada::CalcularTotalIsentosDependentes()
{
    return GetRendImpostoPago()->GetRendTribIsenNTribDependentes();
}

double DeclaracaoSimplificada::ObterExclusivosTitularInformados()
{
    return GetRendImpostoPago()->CalcularTotalExclusivosTitular();
}

double DeclaracaoSimplificada::CalcularTotalExclusivosDependentes()
{
    return GetRendImpostoPago()->CalcularTotalExclusivosDependentes();
}

double DeclaracaoSimplificada::CalcularTotalIsentosTitular()
{
    // Titular's exempt total is what the sheet informs plus everything carried from the
    // statements.
    return ObterIsentosTitularInformados() + CalcularSubtotalIsentosTransportados();
}

double DeclaracaoSimplificada::CalcularTotalExclusivosTitular()
{
    return ObterExclusivosTitularInformados() + CalcularSubtotalExclusivosTransportados();
}

double DeclaracaoSimplificada::CalcularTotalIsentos()
{
    // This equals CalcularTotalIsentosTitular plus CalcularTotalIsentosDependentes.
    return ObterIsentosTitularInformados() + CalcularTotalIsentosDependentes() + CalcularSubtotalIsentosTransportados();
}

double DeclaracaoSimplificada::CalcularTotalExclusivos()
{
    // This equals CalcularTotalExclusivosTitular plus CalcularTotalExclusivosDependentes.
    return CalcularTotalExclusivosDependentes() + ObterExclusivosTitularInformados() + CalcularSubtotalExclusivosTransportados();
}

// ---- Obligation, pending items and saving

bool DeclaracaoSimplificada::EhObrigatoriaEntrega()
{
    // Besides the common rules, rural revenue alone can make filing compulsory.
    return ObrigadoPelasRegrasComuns() || ObrigadoPelaReceitaRural();
}

void DeclaracaoSimplificada::VerificarPendencias(ListaPendencias& lista)
{
    // The base items come first; the sheet's items follow in the same list.
    Declaracao::VerificarPendencias(lista);
    rendImpostoPago_->VerificarPendencias(GetIdDeclaracao(), lista);
}

std::vector<Declaracao::ValorCalculado> DeclaracaoSimplificada::ValoresCalculados()
{
    // The base values come first, then the twelve entries of this model, all filed under the
    // "Outras" part of the summary and computed as they are inserted.
    std::vector<ValorCalculado> valores = Declaracao::ValoresCalculados();
    const std::string resumo = FichaResumo(ParteResumo::Outras);
    valores.insert(valores.end(), {
        {resumo, "Rendimentos recebidos de pessoas físicas e do exterior", CalcularTotalRendimentosPFExterior()},
        {resumo, "Imposto retido na fonte", CalcularImpostoRetidoFonte()},
        {resumo, "Carnê-leão", CalcularTotalCarneLeao()},
        {resumo, "Rendimentos isentos e não-tributáveis do titular", CalcularTotalIsentosTitular()},
        {resumo, "Rendimentos isentos e não-tributáveis dos dependentes", CalcularTotalIsentosDependentes()},
        {resumo, "Rendimentos sujeitos à tributação exclusiva do titular", CalcularTotalExclusivosTitular()},
        {resumo, "Rendimentos sujeitos à tributação exclusiva dos dependentes", CalcularTotalExclusivosDependentes()},
        {resumo, "Resultado não tributável da atividade rural", CalcularResultadoNaoTributavelAR()},
        {resumo, "Subtotal dos rendimentos isentos transportados", CalcularSubtotalIsentosTransportados()},
        {resumo, "Subtotal dos rendimentos exclusivos transportados", CalcularSubtotalExclusivosTransportados()},
        {resumo, "Ganho líquido em renda variável", ObterGanhoLiquidoRendaVariavel()},
        {resumo, "Ganho de capital isento", ObterGanhoCapitalIsento()},
    });
    return valores;
}

void DeclaracaoSimplificada::SalvarFichas()
{
    // The base sheets are saved first, then the annual sheet of this model.
    Declaracao::SalvarFichas();
    rendImpostoPago_->Salvar(GetIdDeclaracao());
}
