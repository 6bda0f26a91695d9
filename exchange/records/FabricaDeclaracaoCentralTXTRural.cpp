// Writers of the rural-activity records; the kinds that exist on both sides are written for
// Brazil first, then abroad, with the side in IN_EXTERIOR ("0" Brazil, "1" abroad).

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"

#include "exchange/records/EscritaRegistros.h"
#include "model/comum/PercursoLista.h"
#include "model/declaracao/Declaracao.h"
#include "model/rural/RegrasAR.h"
#include "model/rural/bens/BemAR.h"
#include "model/rural/bens/IIteratorBensAR.h"
#include "model/rural/dividas/DividaAR.h"
#include "model/rural/dividas/IIteratorDividasAR.h"
#include "model/rural/imoveis/IIteratorIdentificacaoAR.h"
#include "model/rural/imoveis/IdentificacaoAR.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"
#include "model/rural/rebanho/RebanhoAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasExteriorAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "model/rural/resultado/ResultadoAR.h"

namespace {

// The side's sheet of a rural kind ("<ficha> - Brasil", "<ficha> - Exterior").
std::string FichaDoLado(const char* ficha, bool exterior)
{
    // Composes the sheet name through `RegrasAR`, passing the country side chosen by `exterior`.
    return RegrasAR::Ficha(ficha, RegrasAR::Pais(exterior));
}

// Runs `preencher` on a new optional record of the type for every item of each side's list;
// each side's sheet numbers its own items.
template <typename Recuperar, typename Preencher>
ListaRegistros PorLado(Declaracao& d, const char* tipo, const char* ficha, const char* descricao, Recuperar recuperar,
                       Preencher preencher)
{
    // Records accumulate in one list: every Brazilian item first, then every item abroad.
    ListaRegistros lista;
    for (bool exterior : {false, true}) {
        const std::string fichaDoLado = FichaDoLado(ficha, exterior);
        // When `recuperar` returns an empty or null iterator for a side, that side adds no
        // records, not even one with `IN_EXTERIOR`. This overload of `UmPorItem` appends into
        // `lista` instead of returning a new list.
        if (auto iterador = recuperar(exterior))
            UmPorItem(lista, *iterador, d.GetCPF(), tipo, true, {fichaDoLado, 0, descricao},
                      [&](PreenchedorRegistro& p, auto& item) {
                          // The side flag is written before any item field, so it leads every
                          // record of these kinds.
                          p.Texto("IN_EXTERIOR", exterior ? "1" : "0");
                          preencher(p, item);
                      });
    }
    return lista;
}

} // namespace

// Type "50" records, one per explored rural property on each side, with INCRA number, name,
// location, area, share, exploration condition and activity code.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros50(Declaracao& d)
{
    return PorLado(d, "50", IdentificacaoAR::Ficha, "imóvel rural explorado",
                   [&](bool e) { return d.RecuperarIdentificacaoAR(e); },
                   [](PreenchedorRegistro& p, const IdentificacaoAR& i) {
                       p.Texto("NR_INCRA", i.GetNumeroKLT())
                           .Texto("NM_IMOVEL", i.GetNomeImovel(), IdentificacaoAR::CampoNomeImovel)
                           .Texto("NM_LOCAL", i.GetLocalizacaoImovel(), IdentificacaoAR::CampoLocalizacaoImovel)
                           .Decimal("QT_AREA", i.GetArea())
                           .Decimal("PC_PARTIC", i.GetParticipacao())
                           .Texto("CD_EXPLOR", i.GetCondicaoExploracao())
                           .Texto("CD_ATIV", i.GetCodigo());
                   });
}

ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros51(Declaracao& d)
{
    const PreenchedorRegistro::Origem origem{ReceitaDespesaAR::Ficha, 0,
                                             "receitas e despesas da atividade rural no Brasil"};
    return UmPorItem(*d.RecuperarReceitasDespesasAR(), d.GetCPF(), "51", true, origem,
                     [&](PreenchedorRegistro& p, const ReceitaDespesaAR& mes) {
                         p.Na({origem.ficha, mes.GetMes(), origem.descricao})
                             .Inteiro("NR_MES", mes.GetMes())
                             .Decimal("VR_DESP", mes.GetDespesaCusteioInvestimento(), ReceitaDespesaAR::CampoDespesas)
                             .Decimal("VR_REC", mes.GetReceitaBrutaMensal(), ReceitaDespesaAR::CampoReceitas);
                     });
}

// Always exactly two type "52" records, Brazil then abroad. When `RecuperarResultadoAR` returns
// null for a side, that side's record carries only `IN_EXTERIOR`.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros52(Declaracao& d)
{
    ListaRegistros lista;
    const IdDeclaracaoPtr& id = d.GetIdDeclaracao();
    for (bool exterior : {false, true}) {
        auto r = NovoRegistro(d.GetCPF(), "52", true);
        const std::string ficha = FichaDoLado(ResultadoAR::Ficha, exterior);
        constexpr const char* descricao = "apuração do resultado da atividade rural";
        PreenchedorRegistro p(*r, {ficha, 0, descricao});
        p.Texto("IN_EXTERIOR", exterior ? "1" : "0");
        // For the abroad side, `VR_RECTOTAL` and `VR_DESPTOTAL` are written as 0 and reported
        // against the abroad result sheet. For Brazil, they are computed by `ResultadoAR` and
        // reported against the receipts-and-expenses sheet.
        if (const ResultadoAR* s = d.RecuperarResultadoAR(exterior)) {
            // The year's receipts and expenses add up the months typed on their own sheet.
            p.Na({exterior ? std::string_view(ficha) : ReceitaDespesaAR::Ficha, 0, descricao})
                .Decimal("VR_RECTOTAL", exterior ? 0 : s->CalcularReceitaTotal(id, exterior),
                         ReceitaDespesaAR::CampoReceitas)
                .Decimal("VR_DESPTOTAL", exterior ? 0 : s->CalcularDespesaTotal(id, exterior),
                         ReceitaDespesaAR::CampoDespesas);
            // Switches the origin back to the side's result sheet for the remaining values.
            // `VR_RES1DOLAR` is computed from `id` alone, without the side argument.
            p.Na({ficha, 0, descricao}).Decimais({
                {"VR_RES1REAL", s->CalcularResultadoIReais(id, exterior)},
                {"VR_PREJEXERCANT", s->GetPrejuizoExercicioAnterior()},
                {"VR_RESAPOS", s->CalcularResultadoAposCompensacao(id, exterior)},
                {"VR_OPCAO", s->CalcularOpcaoArbitramento(id, exterior)},
                {"VR_RESTRIB", s->CalcularResultadoTributavel(id, exterior)},
                {"VR_PREJUIZO", s->CalcularPrejuizoCompensar(id, exterior)},
                {"VR_RECVENDAFUTURA", s->GetReceitaRecebidaAnoAtualVendaEntregaFutura()},
                {"VR_ADIANT", s->GetValorAdiantamentoAteAnoAnterior()},
                {"VR_RESNAOTRIBAR", s->CalcularResultadoNaoTributavel(id, exterior)},
                {"VR_RES1DOLAR", s->CalcularResultadoIDolar(id)},
            });
        }
        lista.push_back(std::move(r));
    }
    return lista;
}

// Type "53" records, one per herd entry on each side: the species code as an integer, then the
// stock quantities, with the final stock computed by `RebanhoAR` rather than stored.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros53(Declaracao& d)
{
    return PorLado(d, "53", RebanhoAR::Ficha, "movimentação do rebanho",
                   [&](bool e) { return d.RecuperarRebanhoAR(e); },
                   [](PreenchedorRegistro& p, RebanhoAR& rebanho) {
                       p.Inteiro("CD_ESPEC", rebanho.GetCodigo())
                           .Decimais({
                               {"QT_INIC", rebanho.GetEstoqueInicial()},
                               {"QT_COMPRA", rebanho.GetAquisicoes()},
                               {"QT_NASCIM ", rebanho.GetNascidos()},
                               {"QT_PERDA", rebanho.GetConsumosPerdas()},
                               {"QT_VENDA", rebanho.GetVendas()},
                               {"QT_ESTFINAL", rebanho.CalcularEstoqueFinal()},
                           });
                   });
}

// Type "54" records, one per rural asset on each side, with country code, asset code, description
// and current-year value.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros54(Declaracao& d)
{
    return PorLado(d, "54", BemAR::Ficha, "bens da atividade rural",
                   [&](bool e) { return d.RecuperarBensAR(e); },
                   [](PreenchedorRegistro& p, const BemAR& bem) {
                       p.Inteiro("CD_PAIS", bem.GetPaisBem())
                           .Texto("CD_BEMAR", bem.GetCodigo())
                           .Texto("TX_BEM", bem.GetDiscriminacao(), BemAR::CampoDiscriminacao)
                           .Decimal("VR_BEM", bem.GetValorAnoAtual());
                   });
}

// Type "55" records, one per rural debt on each side, with description and the amounts owed at the
// previous and current year-ends and paid in the year.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros55(Declaracao& d)
{
    return PorLado(d, "55", DividaAR::Ficha, "dívidas vinculadas à atividade rural",
                   [&](bool e) { return d.RecuperarDividasAR(e); },
                   [](PreenchedorRegistro& p, const DividaAR& divida) {
                       p.Texto("TX_DIVIDA", divida.GetDiscriminacao(), DividaAR::CampoDiscriminacao)
                           .Decimais({
                               {"VR_DIVATE", divida.GetContraidaAnoAnterior()},
                               {"VR_DIVATU", divida.GetContraidaAnoAtual()},
                               {"VR_DIVPAG", divida.GetPagaAnoAtual()},
                           });
                   });
}

// Type "56" records, one per country in the abroad receipts-and-expenses list. This kind is not
// split by side and carries no `IN_EXTERIOR`. The original-currency result is computed at write
// time; the dollar result is read as stored.
ListaRegistros FabricaDeclaracaoCentralTXT::GerarRegistros56(Declaracao& d)
{
    return UmPorItem(*d.RecuperarReceitasDespesasExteriorAR(), d.GetCPF(), "56", true,
                     {ReceitaDespesaExteriorAR::Ficha, 0, "receitas e despesas da atividade rural no exterior"},
                     [](PreenchedorRegistro& p, ReceitaDespesaExteriorAR& pais) {
                         p.Inteiro("CD_PAIS", pais.GetCodigoPais())
                             .Decimais({
                                 {"RECEITABRUTA", pais.GetReceitaBrutaTotal()},
                                 {"DESPCUSTEIO", pais.GetDespesaCusteioInvestimento()},
                                 {"RESORIGINAL", pais.CalcularResultadoOriginal()},
                                 {"RESDOLAR", pais.GetResultadoDolar()},
                             });
                     });
}
