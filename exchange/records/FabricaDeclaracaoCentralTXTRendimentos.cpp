// Writers of the records of income, payments and the persons the declaration names.

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"

#include "exchange/records/EscritaRegistros.h"
#include "model/alimentandos/Alimentando.h"
#include "model/alimentandos/IIteratorAlimentandos.h"
#include "model/comum/PercursoLista.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/dependentes/Dependente.h"
#include "model/dependentes/IIteratorDependentes.h"
#include "model/erros/Excecoes.h"
#include "model/pagamentos/IIteratorPagamento.h"
#include "model/pagamentos/Pagamento.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "model/rendpj/IIteratorRendPJ.h"
#include "model/rendpj/RendPJ.h"

#include <unordered_map>

namespace {

// The payment order by numeric code.
constexpr int OrdemPorCodigo = 2;

// Fills the payer, income and withheld-tax fields of one legal-entity income item into the record
// `p` is writing. `VR_CONTRIB` and `VR_DECTERC` are written only when `completo` is true.
// `GerarRegistros21` passes the declaration's model, so a simplified declaration leaves both out.
// `GerarRegistros32` always passes true.
void PreencherRendPJ(PreenchedorRegistro& p, const RendPJ& rend, bool completo)
{
    p.Texto("NR_PAGADOR", rend.GetCGCCPF()).Texto("NM_PAGADOR", rend.GetNomeFontePagadora(), RendPJ::CampoNomeFonte);
    p.Decimal("VR_RENDTO", rend.GetRendimentoPJ());
    // The two fields are skipped rather than written as zero, so the record carries no
    // contribution or 13th-salary field at all. `VR_IMPOSTO` is still written after them.
    if (completo)
        p.Decimal("VR_CONTRIB", rend.GetPrevidenciaOficial()).Decimal("VR_DECTERC", rend.GetDecimoTerceiro());
    p.Decimal("VR_IMPOSTO", rend.GetImpostoRetidoFonte());
}

// Shared by `GerarRegistros25` and `GerarRegistros25Simplificada`, so both models produce
// identical type "25" records: one per item of the dependents list, in the list's order. An empty
// list yields an empty `ListaRegistros`.
ListaRegistros Dependentes(Declaracao& declaracao)
{
    return UmPorItem(*declaracao.RecuperarDependentes(), declaracao.GetCPF(), "25", true,
                     {Dependente::Ficha, 0, "dependentes"}, [](PreenchedorRegistro& p, const Dependente& dependente) {
                         p.Inteiro("NR_CHAVE", dependente.GetChaveBeneficiario());
                         // The try covers only the code field. When `GetCodigo` throws
                         // `EKiruExcecao`, the key is already written and the name, birth date and
                         // CPF below are still filled. Any other exception type still propagates.
                         try {
                             p.Texto("CD_DEPEND", dependente.GetCodigo());
                         } catch (const EKiruExcecao&) {
                             // An unreadable code leaves the field empty.
                         }
                         p.Texto("NM_DEPEND", dependente.GetNome(), Dependente::CampoNome)
                             .Data("DT_NASCIM", dependente.GetDataNascimento())
                             .Texto("NI_DEPEND", dependente.GetCPF());
                     });
}

} // namespace

// One record per holder's legal-entity income item. The type is "21" for a complete declaration
// and "31" otherwise. The same filler is used for both types, with `completa` deciding whether the
// contribution and 13th-salary fields appear. The lambda captures `completa` by reference, which
// is sound only because `UmPorItem` runs it before this function returns.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros21(Declaracao& declaracao)
{
    const bool completa = declaracao.GetCompleta();
    return UmPorItem(*declaracao.RecuperarRendPJTitular(), declaracao.GetCPF(), completa ? "21" : "31", true,
                     {RendPJ::FichaTitular, 0, "rendimentos recebidos de pessoas jurídicas pelo titular"},
                     [&](PreenchedorRegistro& p, const RendPJ& rend) { PreencherRendPJ(p, rend, completa); });
}

// Writes month-by-month income from individuals and from abroad, for the holder (`dependentes`
// false) or for the dependents (true). When that side has no such income, the result is an empty
// list. Otherwise it is exactly twelve records, months 1 to 12, even for months whose values are
// all zero.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros22(DeclaracaoCompleta& d, bool dependentes)
{
    ListaRegistros lista;
    if (!d.PossuiRendimentosPFExterior(dependentes))
        return lista;
    const auto meses = d.RecuperarRendimentosPFExterior(dependentes);
    for (int mes = 1; mes <= 12; ++mes) {
        // Dereferenced without a check, so `RecuperarPorMes` must return an entry for every month
        // from 1 to 12.
        const RendimentoPFExterior& m = *meses->RecuperarPorMes(mes);
        auto r = NovoRegistro(d.GetCPF(), "22", true);
        PreenchedorRegistro(*r, {dependentes ? RendimentoPFExterior::FichaDependentes : RendimentoPFExterior::Ficha,
                                 m.GetMes(), "rendimentos recebidos de pessoas físicas e do exterior"})
            .Flag("E_DEPENDENTE", dependentes)
            .Inteiro("NR_MES", m.GetMes())
            .Decimais({
                {"VR_RENDTO", m.GetRendPF()},
                {"VR_EXTER", m.GetRendExterior()},
                {"VR_LIVCIAX", m.GetLivroCaixa()},
                {"VR_ALIMENT", m.GetPensaoAlimenticia()},
                {"VR_DEDUC", m.GetDeducaoDependentes()},
                {"VR_PREVID", m.GetPrevidenciaOficial()},
                {"VR_BASECALCULO", m.CalcularBaseCalculo()},
                {"VR_IMPOSTO", m.GetCarneLeao()},
            });
        // Records are appended in month order, January first.
        lista.push_back(std::move(r));
    }
    return lista;
}

// Exactly one record with all exempt and non-taxable amounts. Some values are read as stored and
// others (`CalcularGCIsento`, `CalcularResultadoNaoTributavelAR`, the transported totals) are
// computed by `RendIsentosNaoTributaveis` at write time. The free-text description sits between
// the two groups of values.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistro23(DeclaracaoCompleta& d)
{
    auto r = NovoRegistro(d.GetCPF(), "23", true);
    // The pointer from `GetRendIsentosNaoTributaveis` is dereferenced directly, so the complete
    // declaration must hold this section.
    RendIsentosNaoTributaveis& s = *d.GetRendIsentosNaoTributaveis();
    PreenchedorRegistro(*r, {RendIsentosNaoTributaveis::Ficha, 0, "rendimentos isentos e não-tributáveis"})
        .Decimais({
            {"VR_BOLSA", s.GetIsentoBolsa()},
            {"VR_PREVID", s.GetIsentoPeculio()},
            {"VR_FGTS", s.GetIsentoIndenizacao()},
            {"VR_GCISENTO", s.CalcularGCIsento()},
            {"VR_LUCROS", s.GetIsentoLucros()},
            {"VR_RURAL", s.CalcularResultadoNaoTributavelAR()},
            {"VR_65ANOS", s.GetIsentoAposentadoria()},
            {"VR_INVALIDEZ", s.GetIsentoPensao()},
            {"VR_POUPANCA", s.GetIsentoPoupanca()},
            {"VR_SOCIO", s.GetIsentoSocio()},
            {"VR_HERANCA", s.GetIsentoPatrimonio()},
            {"VR_OUTROS", s.GetIsentoOutros()},
        })
        .Texto("C60", s.GetIsentoDescricao())
        .Decimais({
            {"VR_ISENTOSDEPENDENTES ", s.GetRendDependentes()},
            {"VR_PEQUENO", s.GetAvisoPequeno()},
            {"VR_UNICO", s.GetAvisoUnico()},
            {"VR_REDUCAO", s.GetAvisoOutros()},
            {"VR_PEQTRANSP", s.GetAvisoPequenoTransportado()},
            {"VR_UNITRANSP", s.GetAvisoUnicoTransportado()},
            {"VR_REDTRANSP", s.CalcularAvisoOutrosTransportado()},
            {"VR_GCMOEDAEST", s.GetAvisoMoeda()},
            {"VR_GCMOEDAESTTRANSP", s.GetAvisoMoedaTransportado()},
            {"VR_GCTOTALINFORMADO", s.CalcularGCTotalInformado()},
            {"VR_GCTOTALTRANSPORTADO ", s.CalcularGCTotalTransportado()},
        });
    return Um(std::move(r));
}

// Exactly one record with the exclusive-taxation amounts. The holder's amounts come first, then
// the other-income description, then the foreign-currency gains and the dependents' amounts.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistro24(DeclaracaoCompleta& d)
{
    auto r = NovoRegistro(d.GetCPF(), "24", true);
    // As with the exempt section, the section pointer is dereferenced without a check.
    RendTribExclusiva& s = *d.GetRendTribExclusiva();
    PreenchedorRegistro(*r, {RendTribExclusiva::Ficha, 0, "rendimentos sujeitos à tributação exclusiva"})
        .Decimais({
            {"VR_13SAL", s.ObterDecimoTerceiroTitular()},
            {"VR_GC", s.ObterGanhoCapital()},
            {"VR_RENDAVAR", s.ObterGanhoLiquidoRendaVariavel()},
            {"VR_FINANCEIRAS", s.GetRendAplicacoesFinanceiras()},
            {"VR_OUTROS", s.GetOutros()},
        })
        .Texto("TX_OUTROS", s.GetDescricaoOutros())
        .Decimais({
            {"VR_GCBENSMOEDAEST", s.ObterGanhoCapitalBensMoedaEstrangeira()},
            {"VR_GCALIENMOEDAEST", s.ObterGanhoCapitalEspecieMoedaEstrangeira()},
            {"VR_13SALDEPENDENTES", s.ObterDecimoTerceiroDependentes()},
            {"VR_EXCLUSIVAEXCETO13SALDEP", s.GetRendDependentes()},
        });
    return Um(std::move(r));
}

// The complete model writes dependents through the same helper as the simplified one.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros25(Declaracao& declaracao)
{
    return Dependentes(declaracao);
}

// Identical output to `GerarRegistros25`; only the declared parameter differs.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros25Simplificada(Declaracao& declaracao)
{
    return Dependentes(declaracao);
}

ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros26(DeclaracaoCompleta& d)
{
    // Written in code order; the sheet numbers its payments in the order they were typed.
    std::unordered_map<const Pagamento*, int32_t> linhas;
    // The size is read before `emplace` inserts, so the first payment gets 1, the second 2, and so
    // on. If the same pointer appears twice, `emplace` keeps its first number.
    PercorrerLista(*d.RecuperarPagamentos(),
                   [&](const Pagamento* p) { linhas.emplace(p, static_cast<int32_t>(linhas.size()) + 1); });
    const PreenchedorRegistro::Origem origem{Pagamento::Ficha, 0, "pagamentos e doações"};
    return UmPorItem(*d.RecuperarPagamentosOrdenados(OrdemPorCodigo), d.GetCPF(), "26", true, origem,
                     [&](PreenchedorRegistro& p, const Pagamento& pagamento) {
                         // Switches the origin for every field written after this call.
                         // `operator[]` inserts and returns 0 for a payment that the first pass
                         // did not see, so both retrievals must yield the same objects.
                         p.Na({origem.ficha, linhas[&pagamento], origem.descricao});
                         // An empty item (no code, no text, no value) is dropped, not refused.
                         if (!pagamento.GetCodigo().empty())
                             p.Texto("CD_PAGTO", pagamento.GetCodigo());
                         // These fields are written whether or not the code was set above.
                         p.Inteiro("NR_CHAVEDEP", pagamento.GetChaveDependente())
                             .Texto("NR_BENEF", pagamento.GetNIBeneficiario())
                             .Texto("NM_BENEF", pagamento.GetNome(), Pagamento::CampoNome)
                             .Decimal("VR_PAGTO", pagamento.GetValorPago())
                             .Decimal("VR_REDUC", pagamento.GetValorDedutivel());
                     });
}

// One record per dependent's legal-entity income item. The dependent's CPF is written first, and
// the full set of fields always follows because `completo` is passed as true. This writer passes
// false to `UmPorItem` where the others pass true.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros32(Declaracao& declaracao)
{
    return UmPorItem(*declaracao.RecuperarRendPJDependentes(), declaracao.GetCPF(), "32", false,
                     {RendPJ::FichaDependentes, 0, "rendimentos recebidos de pessoas jurídicas pelos dependentes"},
                     [](PreenchedorRegistro& p, const RendPJ& rend) {
                         p.Texto("CPF_BENEF", rend.GetCpfBeneficiario());
                         PreencherRendPJ(p, rend, true);
                     });
}

// One record per alimentando with its key and name. The origin has an empty sheet, so messages
// name no sheet.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros35(DeclaracaoCompleta& d)
{
    return UmPorItem(*d.RecuperarAlimentandos(), d.GetCPF(), "35", true, {"", 0, "alimentandos"},
                     [](PreenchedorRegistro& p, const Alimentando& alimentando) {
                         p.Inteiro("ALIMENT_NR_CHAVE", alimentando.GetChave())
                             .Texto("ALIMENT_NM_NOME", alimentando.GetNome());
                     });
}

// One type "36" record per CPF that `GetCPFDependentes` returns from the dependents' income
// collection, in that order, holding only that CPF. Unlike `GerarRegistros22`, this writer does
// not check `PossuiRendimentosPFExterior` first. No CPFs gives an empty list.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros36(DeclaracaoCompleta& d)
{
    ListaRegistros lista;
    for (const std::string& cpf : d.RecuperarRendimentosPFExterior(true)->GetCPFDependentes()) {
        // Uses `NovoRegistro`'s two-argument form, unlike the type 22 records built from the same
        // collection.
        auto r = NovoRegistro(d.GetCPF(), "36");
        PreenchedorRegistro(*r, {"", 0, "dependentes com despesas de instrução"}).Texto("NR_CPF_DEPEND", cpf);
        lista.push_back(std::move(r));
    }
    return lista;
}
