// Writers of the identification record, the summary records of both models and the receipt
// section.

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"

#include "exchange/records/EscritaRegistros.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/declaracao/DeclaracaoSimplificada.h"
#include "model/identificacao/Contribuinte.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "model/rendimpostopago/RendImpostoPago.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/util/TClasseStr.h"

namespace {

// Returns the declaration's bank details, or, when `GetInformacoesBancarias` gives null, a
// default-constructed object. Callers can then read every bank field without a null check. The
// fallback is a function-local static, so the returned reference stays valid after the call.
const InformacoesBancarias& Banco(const Declaracao& declaracao)
{
    static const InformacoesBancarias vazio;
    const InformacoesBancarias* banco = declaracao.GetInformacoesBancarias();
    return banco ? *banco : vazio;
}

// The balance split in two: the tax to pay (balance >= 0) and the refund (balance < 0).
double AReceber(double saldo) { return saldo >= 0 ? 0 : -saldo; }
// With a balance of 150, `APagar` gives 150 and `AReceber` 0. With -80, `AReceber` gives 80 and
// `APagar` 0. With 0, both give 0.
double APagar(double saldo) { return saldo >= 0 ? saldo : 0; }

} // namespace

// Writes the single identification record: name, address, birth and occupation data, the model and
// amendment flags, the bank account and the main paying source. Address type 1 counts as abroad
// here. For that type, street type, municipality code and UF are replaced by the foreign city,
// "EX" and the foreign and country codes.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistro16(Declaracao& declaracao)
{
    auto r = NovoRegistro(declaracao.GetCPF(), "16");
    Contribuinte& c = ContribuinteDe(declaracao);
    const Endereco& e = c.GetEndereco();
    const bool exterior = e.GetTipoEndereco() == 1;
    const InformacoesBancarias& banco = Banco(declaracao);
    // Sets the number of quotas to 0 when the balance is a refund.
    declaracao.CalcularValorQuota();
    PreenchedorRegistro p(*r, {Contribuinte::Ficha, 0, "identificação do contribuinte"});
    // For an address abroad, `TIP_LOGRA` is written empty instead of the street type.
    p.Texto("NM_NOME", declaracao.GetNome())
        .Texto("TIP_LOGRA", exterior ? std::string() : e.GetTipoLogradouro())
        .Texto("NM_LOGRA", e.GetLogradouro())
        .Texto("NR_NUMERO", e.GetNumero())
        .Texto("NM_COMPLEM", e.GetComplemento())
        .Texto("NM_BAIRRO", e.GetBairro())
        .Texto("NR_CEP", e.GetCEP());
    // `CD_MUNICIP` is omitted entirely for an address abroad. For a Brazilian address whose
    // municipality has no description, "0000" is written in place of the municipality code.
    if (!exterior)
        p.Texto("CD_MUNICIP", e.GetMunicipio().GetDescricao().empty() ? std::string("0000")
                                                                       : e.GetMunicipio().GetCodigo());
    // `CD_EX` and `CD_PAIS` are empty for Brazilian addresses. `IN_CONJUGE` is always written
    // empty. `NR_RECIBO_ORIG` carries the previous receipt number only when `GetRetificadora`
    // equals `TClasseStr::Sim`, and is empty otherwise.
    p.Texto("NM_MUNICIP", exterior ? e.GetCidade() : e.GetMunicipio().GetDescricao())
        .Texto("SG_UF", exterior ? std::string("EX") : e.GetUF().GetCodigo())
        .Texto("CD_EX", exterior ? e.GetCodigoExterior() : std::string())
        .Texto("CD_PAIS", exterior ? e.GetCodigoPais() : std::string())
        .Texto("NM_EMAIL", e.GetEmail())
        .Texto("NR_DDD_FAX", e.GetDDDFax())
        .Texto("NR_FAX", e.GetNumeroFax())
        .Texto("NR_DDD_TELEFONE", e.GetDDDFone())
        .Texto("NR_TELEFONE", e.GetNumeroFone())
        .Data("DT_NASCIM", c.GetDataNascimento())
        .Texto("NR_TITELEITOR", c.GetTituloEleitoral())
        .Texto("CD_OCUP", c.GetOcupacaoPrincipal().GetCodigo())
        .Texto("CD_NATUR", c.GetNaturezaOcupacao().GetCodigo())
        .Inteiro("NR_QUOTAS", declaracao.GetNumeroQuotas())
        .Flag("IN_COMPLETA", declaracao.GetCompleta())
        .SimNao("IN_RETIFICADORA", declaracao.GetRetificadora())
        .Texto("IN_CONJUGE", "")
        .Flag("IN_GERADO", declaracao.GetGerada())
        .SimNao("IN_ENDERECO", declaracao.GetMudancaEndereco())
        .Texto("NR_RECIBO_ORIG", declaracao.GetRetificadora() == TClasseStr::Sim
                                     ? declaracao.GetNumeroReciboDeclaracaoAnterior()
                                     : std::string())
        .Texto("NR_BANCO", banco.GetCodigoBanco())
        .Texto("NR_AGENCIA", banco.GetCodigoAgencia())
        .Texto("NR_DV_AGENCIA", banco.GetDVAgencia())
        .Texto("NR_CONTA", banco.GetContaCorrente())
        .Texto("NR_DV_CONTA", banco.GetDVContaCorrente())
        .Flag("IN_CONTACTARVIAEMAIL", e.GetContactarViaEmail())
        .Normalizado("NR_FONTE_PRINCIPAL", declaracao.RecuperarFontePagadoraPrincipal());
    return Um(std::move(r));
}

// First part of the complete model's summary. The titular/dependent pairs call the same totals
// with false for the holder and true for the dependents. The counts of dependents and alimentandos
// with education expenses close the record.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistro19(DeclaracaoCompleta& d)
{
    auto r = NovoRegistro(d.GetCPF(), "19");
    // Every field of this record is reported against the summary sheet for the income part.
    const std::string ficha = d.FichaResumo(Declaracao::ParteResumo::Rendimentos);
    PreenchedorRegistro(*r, {ficha, 0, "resumo da declaração completa"})
        .Normalizado("NR_FONTE", d.RecuperarFontePagadoraPrincipalTitular())
        .Decimais({
            {"VR_IMPEXT", d.GetImpostoPagoExterior()},
            {"VR_IMPCOMP", d.GetImpostoComplementar()},
            {"VR_RECEX_TIT", d.CalcularTotalRendimentosExterior(false)},
            {"VR_LIVCAIX_TIT", d.CalcularTotalLivroCaixa(false)},
            {"VR_CARNELEAO_TIT", d.CalcularTotalCarneLeao(false)},
            {"VR_RECEX_DEP", d.CalcularTotalRendimentosExterior(true)},
            {"VR_LIVCAIX_DEP", d.CalcularTotalLivroCaixa(true)},
            {"VR_CARNELEAO_DEP", d.CalcularTotalCarneLeao(true)},
            {"VR_PREVPRIV", d.CalcularTotalPrevidenciaPrivada()},
            {"VR_FAPI", d.CalcularTotalFAPI()},
            {"VR_PREVOFTITULAR", d.CalcularPrevidenciaOficialTitular()},
            {"VR_PREVOFDEPENDENTE", d.CalcularPrevidenciaOficialDependentes()},
            {"VR_TOTAL13SALARIOTITULAR", d.CalcularTotalDecimoTerceiroTitular()},
            {"VR_TOTAL13SALARIODEPENDENTE", d.CalcularTotalDecimoTerceiroDependentes()},
        })
        .Inteiro("NR_DEPENDENTE_DESP_INSTRUCAO", d.ContarDependentesDespesaInstrucao())
        .Inteiro("NR_ALIMENTANDO_DESP_INSTRUCAO", d.ContarAlimentandosDespesaInstrucao());
    return Um(std::move(r));
}

// Second part of the complete model's summary: taxable income, deductions, tax computation,
// payments, balance, quotas, assets and debts, and the exempt and exclusive totals split by
// person. Several fields add the holder's and the dependents' totals together. `VR_IMPOSTO`
// applies the tax table to a fresh `CalcularBaseCalculo` call.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistro20(DeclaracaoCompleta& d)
{
    auto r = NovoRegistro(d.GetCPF(), "20");
    // Computed once, so the refund and tax-due fields are split from the same value by `AReceber`
    // and `APagar`, and at most one of them is nonzero.
    const double saldo = d.CalcularSaldoImposto();
    // Both section pointers are dereferenced only in the last group of values, for the per-person
    // exempt and exclusive totals.
    RendIsentosNaoTributaveis* isentos = d.GetRendIsentosNaoTributaveis();
    RendTribExclusiva* exclusiva = d.GetRendTribExclusiva();
    const std::string ficha = d.FichaResumo(Declaracao::ParteResumo::Rendimentos);
    PreenchedorRegistro(*r, {ficha, 0, "resumo da declaração completa"})
        .Decimais({
            {"VR_RENDJUR", d.CalcularTotalRendPJTitular()},
            {"VR_RENDFISIC_TIT", d.CalcularTotalRendimentosPF(false)},
            {"VR_RENDFISIC_DEP", d.CalcularTotalRendimentosPF(true)},
            {"VR_RECEX", d.CalcularTotalRendimentosExterior(false) + d.CalcularTotalRendimentosExterior(true)},
            {"VR_RESAR", d.CalcularResultadoTributavelAR()},
            {"VR_TOTTRIB", d.CalcularTotalRendTributaveis()},
            {"VR_PREVOF", d.CalcularTotalPrevidenciaOficial()},
            {"VR_TOTPRIVADA", d.CalcularDeducaoPrevidenciaPrivada()},
            {"VR_DEPEN", d.CalcularDeducaoDependentes()},
            {"VR_DESPINST", d.CalcularDeducaoInstrucao()},
            {"VR_DESPMEDIC", d.CalcularDeducaoDespesasMedicas()},
            {"VR_PENSAO", d.CalcularDeducaoPensaoAlimenticia()},
            {"VR_LIVCAIX", d.CalcularTotalLivroCaixa(false) + d.CalcularTotalLivroCaixa(true)},
            {"VR_DEDUC", d.CalcularDeducoes()},
            {"VR_BASECALC", d.CalcularBaseCalculo()},
            {"VR_IMPOSTO", d.CalcularImpostoTabela(d.CalcularBaseCalculo())},
            {"VR_DEDIMPOSTO", d.CalcularDeducaoImposto()},
            {"VR_IMPDEV", d.ObterImpostoDevido()},
            {"VR_IMPFONTE", d.CalcularImpostoRetidoFonteTitular()},
            {"VR_CARNELEAO", d.CalcularTotalCarneLeao(false) + d.CalcularTotalCarneLeao(true)},
            {"VR_IMPCOMPL", d.GetImpostoComplementar()},
            {"VR_IMPEXT", d.CalcularImpostoPagoExteriorDedutivel()},
            {"VR_TOTIMPPAGO", d.ObterImpostoPago()},
            {"VR_IMPREST", AReceber(saldo)},
            {"VR_IMPPAGAR", APagar(saldo)},
        })
        .Inteiro("NR_QUOTAS", d.GetNumeroQuotas())
        .Decimais({
            {"VR_QUOTA", d.CalcularValorQuota()},
            {"VR_BENSANT", d.CalcularTotalBensAnoAnterior()},
            {"VR_BENSATUAL", d.CalcularTotalBensAnoAtual()},
            {"VR_DIVIDAANT", d.CalcularTotalDividasAnoAnterior()},
            {"VR_DIVIDAATUAL", d.CalcularTotalDividasAnoAtual()},
            {"VR_CONJUGE", d.CalcularTotalConjuge()},
            {"VR_TOTISENTOS", d.CalcularTotalIsentos()},
            {"VR_TOTEXCLUS", d.CalcularTotalExclusivos()},
            {"VR_IMPGC", d.CalcularImpostoPagoGanhoCapital()},
            {"VR_IMPRV", d.CalcularImpostoPagoRendaVariavel()},
            {"VR_RENDJURDEPENDENTE", d.CalcularTotalRendPJDependentes()},
            {"VR_IMPFONTEDEPENDENTE", d.CalcularImpostoRetidoFonteDependentes()},
            {"VR_IMPPAGOVCBENS", d.CalcularImpostoPagoVariacaoCambialBens()},
            {"VR_IMPPAGOVCESPECIE", d.CalcularImpostoPagoVariacaoCambialEspecie()},
            {"VR_ISENTOTITULAR", isentos->CalcularTotalIsentoTitular()},
            {"VR_ISENTODEPENDENTE", isentos->GetTotalIsentoDependentes()},
            {"VR_TOTRENDEXCLTITULAR", exclusiva->CalcularTotalTitular()},
            {"VR_TOTRENDEXCLDEPENDENTE",
             exclusiva->ObterRendDependentesExceto13() + exclusiva->ObterDecimoTerceiroDependentes()},
        });
    return Um(std::move(r));
}

// Single record of other income and tax paid for the simplified model. The first five values are
// reported against the holder's sheet. After `Na`, the five dependents' values are reported
// against the dependents' sheet, with the same description.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistro17(DeclaracaoSimplificada& d)
{
    auto r = NovoRegistro(d.GetCPF(), "17");
    const RendImpostoPago& s = *d.GetRendImpostoPago();
    constexpr const char* descricao = "demais rendimentos e imposto pago";
    PreenchedorRegistro(*r, {RendImpostoPago::FichaTitular, 0, descricao})
        .Decimais({
            {"VR_RENDPFEXT", s.GetRendTribPFImpPago()},
            {"VR_LEAO", s.GetImpComplementarPFImpPago()},
            {"VR_ISENTOS", s.GetRendTribIsenNTribPFImpPago()},
            {"VR_EXCLUSIVOS", s.GetRendTribExclPFImpPago()},
            {"VR_TOTAL13", s.GetRendTribExcl13Titular()},
        })
        .Na({RendImpostoPago::FichaDependentes, 0, descricao})
        .Decimais({
            {"VR_TOTAL13DEPEND", s.GetRendTribExcl13Dependentes()},
            {"VR_ISENTOSDEPEND", s.ObterIsentosDependentes()},
            {"VR_EXCLUSIVOSDEPEND", s.ObterExclusivosDependentes()},
            {"VR_RENDPFEXTDEPEND", s.GetRendTribPFImpPagoDependentes()},
            {"VR_LEAODEPEND", s.GetImpComplementarPFImpPagoDependentes()},
        });
    return Um(std::move(r));
}

// The simplified model's summary. The tax balance is split into refund (`VR_IMPRESTIT`) and tax
// due, followed by the quota count and value and the totals for exempt, exclusive, asset, debt,
// rural and transported items.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistro18(DeclaracaoSimplificada& d)
{
    auto r = NovoRegistro(d.GetCPF(), "18");
    // As in the complete summary, one balance feeds both split fields so they agree.
    const double saldo = d.CalcularSaldoImposto();
    const std::string ficha = d.FichaResumo(Declaracao::ParteResumo::Rendimentos);
    PreenchedorRegistro(*r, {ficha, 0, "resumo da declaração simplificada"})
        .Decimais({
            {"VR_RENDTRIB", d.CalcularTotalRendTributaveis()},
            {"VR_DESCSIMP", d.CalcularDeducoes()},
            {"VR_BASECALC", d.CalcularBaseCalculo()},
            {"VR_IMPDEVIDO", d.CalcularImpostoDevido()},
            {"VR_IMPOSTO", d.CalcularImpostoRetidoFonte()},
            {"VR_LEAO", d.CalcularTotalCarneLeao()},
            {"VR_IMPRESTIT", AReceber(saldo)},
            {"VR_IMPPAGAR", APagar(saldo)},
        })
        .Inteiro("NR_QUOTAS", d.GetNumeroQuotas())
        .Decimais({
            {"VR_QUOTA", d.CalcularValorQuota()},
            {"VR_TOTISENTO", d.CalcularTotalIsentos()},
            {"VR_TOTEXCLUSIVO", d.CalcularTotalExclusivos()},
            {"VR_CONJUGE", d.CalcularTotalConjuge()},
            {"VR_RENDTRIBDEPENDENTE", d.CalcularTotalRendPJDependentes()},
            {"VR_IMPOSTODEPENDENTE", d.CalcularImpostoRetidoFonteDependentes()},
            {"VR_IMPPAGOESPECIE", d.CalcularImpostoPagoVariacaoCambialEspecie()},
            {"VR_RENDPJTITULAR", d.CalcularTotalRendPJTitular()},
            {"VR_RENDTRIBAR", d.CalcularResultadoTributavelAR()},
            {"VR_IMPFONTETITILAR", d.CalcularImpostoRetidoFonteTitular()},
            {"VR_TOTBENSANOBASEANT", d.CalcularTotalBensAnoAnterior()},
            {"VR_TOTBENSANOBASE", d.CalcularTotalBensAnoAtual()},
            {"VR_RENDISENTITULAR", d.CalcularTotalIsentosTitular()},
            {"VR_RENDISENDEPEND", d.CalcularTotalIsentosDependentes()},
            {"VR_EXCLUSIVOSTITULAR", d.CalcularTotalExclusivosTitular()},
            {"VR_EXCLUSIVOSDEPENDENTES", d.CalcularTotalExclusivosDependentes()},
            {"VR_RESNAOTIBAR", d.CalcularResultadoNaoTributavelAR()},
            {"VR_TOTDIVIDAANOBASEANTERIOR", d.CalcularTotalDividasAnoAnterior()},
            {"VR_TOTDIVIDAANOBASE", d.CalcularTotalDividasAnoAtual()},
            {"VR_SUBTOTALISENTOTRANSPORTE", d.CalcularSubtotalIsentosTransportados()},
            {"VR_SUBTOTALEXCLUSIVOTRANSPORTE", d.CalcularSubtotalExclusivosTransportados()},
            {"VR_GANHOLIQUIDORVTRANSPORTE", d.ObterGanhoLiquidoRendaVariavel()},
            {"VR_RENDISENTOGCTRANSPORTE", d.ObterGanhoCapitalIsento()},
            {"VR_RENDPFEXT", d.CalcularTotalRendimentosPFExterior()},
        });
    return Um(std::move(r));
}

// Builds the receipt section as three records, always in the order HR, DR, R9. Only DR receives
// fields here. HR and R9 are returned as created by `NovoRegistro`.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistrosRecibo(Declaracao& declaracao)
{
    const std::string& cpf = declaracao.GetCPF();
    const Endereco& e = ContribuinteDe(declaracao).GetEndereco();
    // Here any address type other than 0 counts as abroad, which switches the city and writes "EX"
    // as UF.
    const bool exterior = e.GetTipoEndereco() != 0;
    const InformacoesBancarias& banco = Banco(declaracao);
    // A positive balance goes to `VR_IMPPAGAR`; otherwise its negation goes to `VR_IMPREST`. For
    // example, -80 gives `VR_IMPREST` 80 and `VR_IMPPAGAR` 0.
    const double saldo = declaracao.CalcularSaldoImposto();

    // The origin has an empty sheet, like the alimentando and education records.
    auto dr = NovoRegistro(cpf, "DR");
    PreenchedorRegistro(*dr, {"", 0, "recibo de entrega"})
        .Flag("IN_COMPLETA", declaracao.GetCompleta())
        .Texto("NM_NOME ", declaracao.GetNome())
        .Texto("NM_LOGRA", e.GetLogradouro())
        .Texto("NR_NUMERO", e.GetNumero())
        .Texto("NM_COMPLEM", e.GetComplemento())
        .Texto("NM_BAIRRO", e.GetBairro())
        .Texto("NR_CEP", e.GetCEP())
        .Texto("NM_MUNICIP", exterior ? e.GetCidade() : e.GetMunicipio().GetDescricao())
        .Texto("SG_UF", exterior ? std::string("EX") : e.GetUF().GetCodigo())
        .Texto("NM_EMAIL", e.GetEmail())
        .Texto("NR_DDD_FAX", e.GetDDDFax())
        .Texto("NR_FAX", e.GetNumeroFax())
        .Texto("NR_DDD_TELEFONE", e.GetDDDFone())
        .Texto("NR_TELEFONE", e.GetNumeroFone())
        .Texto("IN_RETIFICADORA", TClasseStr::ConverterSimNaoParaTexto(declaracao.GetRetificadora()))
        .Decimais({
            {"VR_TOTTRIB", declaracao.CalcularTotalRendTributaveis()},
            {"VR_IMPDEV", declaracao.CalcularImpostoDevido()},
            {"VR_IMPREST", saldo > 0 ? 0 : -saldo},
            {"VR_IMPPAGAR", saldo > 0 ? saldo : 0},
        })
        .Inteiro("NR_QUOTAS", declaracao.GetNumeroQuotas())
        .Decimal("VR_QUOTA", declaracao.CalcularValorQuota())
        .Texto("NR_BANCO", banco.GetCodigoBanco())
        .Texto("NR_AGENCIA ", banco.GetCodigoAgencia())
        .Texto("NR_DV_AGENCIA", banco.GetDVAgencia())
        .Decimal("VR_GCIMPOSTOPAGO", declaracao.CalcularImpostoPagoGanhoCapital())
        .Texto("NR_CONTA", banco.GetContaCorrente())
        .Texto("NR_DV_CONTA", banco.GetDVContaCorrente())
        .Decimal("VR_VCMOEDAEST", declaracao.CalcularImpostoPagoVariacaoCambialEspecie());

    // DR was built first but is inserted between HR and R9, so the section's order comes from
    // these three pushes.
    ListaRegistros lista;
    lista.push_back(NovoRegistro(cpf, "HR"));
    lista.push_back(std::move(dr));
    lista.push_back(NovoRegistro(cpf, "R9"));
    return lista;
}
