/*
 * Writes the foreign-exchange gain records 70 to 78 of a declaration read through the facade.
 * Escritor accumulates records, each stamped with the declarant's CPF and pointed at its sheet
 * line. The order of generation is a 78 totals record, then per operation a 70 identification with
 * its reais (71 plus 72 installments) and/or dollar (73 plus 74 installments) computations. Mixed
 * operations get both computations and their 75 consolidated taxes, and each foreign-cash currency
 * gets its 76 sales and a 77 summary. The list is then stable-sorted by CompararRegistros.
 */
#include "exchange/records/FabricaGravacaoVCambial.h"

#include <algorithm>

#include "exchange/records/PreenchedorRegistro.h"
#include "exchange/records/TRegistroVCTXT.h"
#include "model/comum/PercursoLista.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/IIteratorVariacaoCambial.h"
#include "model/variacaocambial/TransportesVariacaoCambial.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"

namespace {

// Written as CD_ORIGEM and used as the first sort key of types 70 to 74.
enum class Origem { Reais = 1, Estrangeira = 2, Mista = 3 };

// The sheet that lists the operations of the origin.
const char* FichaDe(Origem origem)
{
    // Mista breaks out of the switch to the final return, which also catches any value outside the
    // enumeration.
    switch (origem) {
    case Origem::Reais:
        return VariacaoCambialReais::Ficha;
    case Origem::Estrangeira:
        return VariacaoCambialMEstrangeira::Ficha;
    case Origem::Mista:
        break;
    }
    return VariacaoCambialMista::Ficha;
}

// Owns the records as they are built; every record made through Novo gets NR_CPF, so no caller
// sets it.
class Escritor {
public:
    explicit Escritor(const IdDeclaracaoPtr& id) : cpf_(id->GetCPF()) {}

    PreenchedorRegistro Novo(const char* tipo, PreenchedorRegistro::Origem linha = {})
    {
        lista_.push_back(std::make_unique<TRegistroVCTXT>(1, tipo));
        // The record lives on the heap, so later push_backs that move the unique_ptrs do not move
        // it and the returned filler keeps pointing at it.
        PreenchedorRegistro p(*lista_.back(), linha);
        p.Texto("NR_CPF", cpf_);
        return p;
    }

    // The item is passed separately because mixed operations take it from the operation, not from
    // the identification.
    void Identificacao(Origem origem, int item, const IdentificacaoVC& i)
    {
        Novo("70", {FichaDe(origem), item, "identificação da operação em moeda estrangeira"})
            .Inteiro("CD_ORIGEM", static_cast<int>(origem))
            .Inteiro("NR_ITEM", item)
            .Texto("NM_ADQUIR", i.GetNomeAdquirente())
            .Texto("NR_ADQUIR", i.GetNumeroAdquirente())
            .Texto("NM_DESCRICAO", i.GetDescricaoBem())
            .Texto("NM_ENDERECO", i.GetEnderecoBem())
            .Texto("TX_OPER", i.GetDescricaoOperacao())
            .Data("DT_AQUIS", i.GetDataAquisicao())
            .Data("DT_ALIEN", i.GetDataAlienacao())
            .Flag("IN_PRESTACAO", i.GetIndicadorPrestacao());
    }

    // Also used for the reais half of mixed operations; one 72 follows per installment in the
    // collection.
    void Reais(Origem origem, const ApuracaoVCReal& a)
    {
        Novo("71", {FichaDe(origem), a.GetNumeroItem(), "apuração da operação em reais"})
            .Inteiro("CD_ORIGEM", static_cast<int>(origem))
            .Inteiro("NR_ITEM", a.GetNumeroItem())
            .Flag("IN_PARCELA", a.GetIndUltimaParcela())
            .Data("DT_ULTPARCELA", a.GetDataUltimaParcela())
            .Decimais({
                {"VR_AQUIS_BR", a.GetAquisicao()},
                {"VR_ALIEN_BR", a.GetAlienacao()},
                {"VR_RECTOTPARCEL_BR", a.GetTotalRecebidoParcelas()},
                {"VR_CUSTOTPARCEL_BR", a.GetTotalCustoParcelas()},
                {"VR_GANHO1_BR", a.GetGanhoCapital1()},
                {"VR_TOTREDUCAO_BR", a.GetTotalReducao()},
                {"VR_GANHO2_BR", a.GetGanhoCapital2()},
                {"VR_TOTIMPDEV_BR", a.GetTotalImpostoDevido()},
                {"VR_TOTIMPPAGO_BR", a.GetTotalImpostoPago()},
                {"VR_GANHO3AJ_BR", a.GetGanhoCapital3()},
                {"VR_REDUCAOAJ_BR", a.GetReducaoAjuste()},
                {"VR_GANHO4AJ_BR", a.GetGanhoCapital4()},
                {"VR_IMPTOTALAJ_BR", a.GetImpostoAjuste()},
                {"VR_SALDOIMPAJ_BR", a.GetSaldoImpostoAjuste()},
                {"VR_TOTIMPPGAJ_BR", a.GetImpostoPagoAjuste()},
            })
            .Flag("IN_AJUSTEHABILITADA", a.GetIndFichaAjuste());
        // Parcela writes the key fields shared by 72 and 74; only the amounts differ per currency.
        PercorrerLista(a.GetColecaoPrazoVCReal(), [&](PrazoVC* prazo) {
            Parcela("72", origem, a.GetNumeroItem(), *prazo).Decimais({
                {"VR_RECPARC_BR", prazo->GetRecebidoParcela()},
                {"VR_CUSTPARC_BR", prazo->GetCustoParcela()},
                {"VR_GC1PARC_BR", prazo->GetGanhoCapital1Parcela()},
                {"VR_REDPARC_BR", prazo->GetReducaoParcela()},
                {"VR_GC2PARC_BR", prazo->GetGanhoCapital2Parcela()},
                {"VR_IMPDEVPARC_BR", prazo->GetImpostoDevidoParcela()},
                {"VR_IMPPAGPARC_BR", prazo->GetImpostoPagoParcela()},
            });
        });
    }

    // Also used for the dollar half of mixed operations; one 74 follows per installment.
    void Estrangeira(Origem origem, const ApuracaoVCEstrangeira& a)
    {
        Novo("73", {FichaDe(origem), a.GetNumeroItem(), "apuração da operação em dólares"})
            .Inteiro("CD_ORIGEM", static_cast<int>(origem))
            .Inteiro("NR_ITEM", a.GetNumeroItem())
            .Decimais({
                {"VR_AQUIS_US", a.GetAquisicao()},
                {"VR_ALIEN_US", a.GetAlienacao()},
                {"VR_RECTOTPARCEL_US", a.GetTotalRecebidoParcelas()},
                {"VR_CUSTOTPARCEL_US", a.GetTotalCustoParcelas()},
                {"VR_GANHO1_US", a.GetGanhoCapital1()},
                {"VR_COTACAOVISTA_US", a.GetCotacaoVista()},
                {"VR_GANHO1REAL_US", a.GetGanhoCapital1Reais()},
                {"VR_GANHO2_US", a.GetGanhoCapital2()},
                {"VR_TOTREDUCAO_US", a.GetTotalReducao()},
                {"APURACAO_FILLER", a.GetGanhoCapital3()},
                {"VR_TOTIMPDEV_US", a.GetTotalImpostoDevido()},
                {"VR_TOTIMPPAGO_US", a.GetTotalImpostoPago()},
            });
        PercorrerLista(a.GetColecaoPrazoVCE(), [&](PrazoVCEstrangeira* prazo) {
            Parcela("74", origem, a.GetNumeroItem(), *prazo).Decimais({
                {"VR_RECPARC_US", prazo->GetRecebidoParcela()},
                {"VR_CUSTPARC_US", prazo->GetCustoParcela()},
                {"VR_GC1USPARC_US", prazo->GetGanhoCapital1Parcela()},
                {"VR_COTACAO_US", prazo->GetCotacaoDolar()},
                {"VR_GC1BRPARC_US", prazo->GetGanhoCapital1Real()},
                {"VR_REDPARC_US", prazo->GetReducaoParcela()},
                {"VR_GC2PARC_US", prazo->GetGanhoCapital2Parcela()},
                {"VR_IMPDEVPARC_US", prazo->GetImpostoDevidoParcela()},
                {"VR_IMPPAGPARC_US", prazo->GetImpostoPagoParcela()},
            });
        });
    }

    // One 75 per consolidated-tax entry; these records carry no origin code because only mixed
    // operations have them.
    void Consolidado(const VariacaoCambialMista& m)
    {
        PercorrerLista(m.GetColecaoICM(), [&](ImpostoConsolidadoMistoVC* i) {
            Novo("75", {VariacaoCambialMista::Ficha, m.GetNumeroItem(), "imposto consolidado da operação"})
                .Inteiro("NR_ITEM", m.GetNumeroItem())
                .Data("DT_DATA", i->GetData())
                .Decimais({
                    {"VR_IMP_DEVIDO_1", i->GetImposto1()},
                    {"VR_IMP_DEVIDO_2", i->GetImposto2()},
                    {"VR_IMP_CONSOLID", i->GetImpostoConsolidado()},
                });
        });
    }

    // `linha`: the currency's row on its sheet, which numbers the currencies by position.
    void Moeda(const Especie& e, int linha)
    {
        // One 76 per sale. Its NR_ITEM is the sale's number, while the sheet line is the
        // currency's position; the 77 summary follows.
        PercorrerLista(e.GetColecaoCAE(), [&](CustoAlienacaoEspecie* venda) {
            Novo("76", {Especie::Ficha, linha, "alienação de moeda estrangeira em espécie"})
                .Texto("PAIS", e.GetNomePais())
                .Texto("NM_MOEDA", e.GetNomeMoeda())
                .Inteiro("NR_ITEM", venda->GetNumeroItem())
                .Texto("NM_ADQUIR", venda->GetNomeAdquirente())
                .Texto("NR_ADQUIR", venda->GetAdquirente())
                .Data("DTA_ALIEN", venda->GetDataAlienacao())
                .Decimais({
                    {"VR_ALIEN", venda->GetAlienacao()},
                    {"NR_QUANTIDADE", venda->GetQuantidadeAlienada()},
                    {"VR_CUSTO", venda->GetCusto()},
                    {"VR_CUSTOTOTAQUIS", venda->GetCustoTotal()},
                    {"VR_GANHOCAPITAL", venda->GetGanhoCapital()},
                });
        });
        Novo("77", {Especie::Ficha, linha, "moeda estrangeira em espécie"})
            .Inteiro("NR_ITEM", e.GetNumeroItem())
            .Texto("NM_MOEDA", e.GetNomeMoeda())
            .Decimal("VR_GANHOCAPITAL", e.GetGanhoCapital())
            .Decimal("VR_IMPOSTO", e.GetImposto());
    }

    // Moves the list out, so it is called once, after every record is written.
    ListaRegistros Lista() { return std::move(lista_); }

private:
    // Fills origin, item, receipt date and order number, which are the fields the sort compares
    // for types 72 and 74 (all except item).
    PreenchedorRegistro Parcela(const char* tipo, Origem origem, int item, const PrazoVC& prazo)
    {
        PreenchedorRegistro p = Novo(tipo, {FichaDe(origem), item, "parcela da operação em moeda estrangeira"});
        p.Inteiro("CD_ORIGEM", static_cast<int>(origem))
            .Inteiro("NR_ITEM", item)
            .Data("DT_RECPARC", prazo.GetDataRecebimentoParcela())
            .Inteiro("NR_ORDEM", prazo.GetNumeroOrdem());
        return p;
    }

    std::string cpf_;
    ListaRegistros lista_;
};

// Comparing rather than subtracting avoids overflow and returns only -1, 0 or 1.
int Comparar(int64_t x, int64_t y) { return x < y ? -1 : x > y ? 1 : 0; }

} // namespace

ListaRegistros FabricaGravacaoVCambial::GerarRegistros(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    const auto reais = fachada.RecuperarVariacoesCambiaisReais(id);
    const auto estrangeira = fachada.RecuperarVariacoesCambiaisMEstrangeira(id);
    const auto mistas = fachada.RecuperarVariacoesCambiaisMistas(id);
    const auto especies = fachada.RecuperarVariacoesCambiaisEspecie(id);
    // When all four collections are empty nothing is written, not even the totals.
    if (reais->Quantidade() + estrangeira->Quantidade() + mistas->Quantidade() + especies->Quantidade() == 0)
        return ListaRegistros();

    Escritor e(id);
    const TransportesVariacaoCambial t = fachada.RecuperarTransportesVariacaoCambial(id);
    // The operations' totals add up three sheets; those of foreign cash, its own sheet's.
    constexpr const char* totais = "totais da moeda estrangeira";
    // The first three totals point at no sheet; Na then points the two cash totals at the
    // foreign-cash sheet.
    e.Novo("78", {"", 0, totais})
        .Decimais({
            {"VR_BENSISENTO", t.GetIsentoBens()},
            {"VR_BENSIMPOSTO", t.GetImpostoBens()},
            {"VR_BENSEXCLUSIVO", t.GetExclusivoBens()},
        })
        .Na({Especie::Ficha, 0, totais, true})
        .Decimais({
            {"VR_ESPECIEIMPOSTO", t.GetImpostoEspecie()},
            {"VR_ESPECIEEXCLUSIVO", t.GetExclusivoEspecie()},
        });
    PercorrerLista(*reais, [&](VariacaoCambial* v) {
        const auto& o = static_cast<const VariacaoCambialReais&>(*v);
        e.Identificacao(Origem::Reais, o.GetNumeroItem(), o.GetIdentificacaoVC());
        e.Reais(Origem::Reais, o);
    });
    PercorrerLista(*estrangeira, [&](VariacaoCambial* v) {
        const auto& o = static_cast<const VariacaoCambialMEstrangeira&>(*v);
        e.Identificacao(Origem::Estrangeira, o.GetNumeroItem(), o.GetIdentificacaoVC());
        e.Estrangeira(Origem::Estrangeira, o);
    });
    PercorrerLista(*mistas, [&](VariacaoCambial* v) {
        const auto& o = static_cast<const VariacaoCambialMista&>(*v);
        e.Identificacao(Origem::Mista, o.GetNumeroItem(), o.GetIdentificacaoVC());
        e.Reais(Origem::Mista, o.GetApuracaoReal());
        e.Estrangeira(Origem::Mista, o.GetApuracaoEstrangeira());
    });
    // A second pass over the mixed operations; after sorting, its order only affects ties.
    PercorrerLista(*mistas, [&](VariacaoCambial* v) { e.Consolidado(static_cast<const VariacaoCambialMista&>(*v)); });
    int linha = 0;
    PercorrerLista(*especies, [&](VariacaoCambial* v) { e.Moeda(static_cast<const Especie&>(*v), ++linha); });

    ListaRegistros lista = e.Lista();
    // Types sort numerically, so the 78 totals end last; equal keys keep generation order.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const auto& a, const auto& b) { return CompararRegistros(*a, *b) < 0; });
    return lista;
}

// Types 72 and 74 sort by origin, date and order but not by item, so installments of different
// operations of one origin interleave by date. For example, two origin-1 installments on the same
// date with orders 1 and 2 put order 1 first.
int FabricaGravacaoVCambial::CompararRegistros(const TRegistroTXT& a, const TRegistroTXT& b)
{
    const int tipo = std::stoi(a.GetTipo());
    if (int c = Comparar(tipo, std::stoi(b.GetTipo())))
        return c;
    // std::string::compare may return any magnitude, which is why type 76 folds its results to -1
    // or 1.
    auto texto = [&](const char* campo) { return a.Texto(campo).compare(b.Texto(campo)); };
    auto numero = [&](const char* campo) { return Comparar(a.Inteiro(campo), b.Inteiro(campo)); };
    auto data = [&](const char* campo) {
        return Comparar(static_cast<int64_t>(a.Data(campo)),
                        static_cast<int64_t>(b.Data(campo)));
    };
    switch (tipo) {
    case 70:
    case 71:
    case 73:
        if (int c = numero("CD_ORIGEM"))
            return c;
        return numero("NR_ITEM");
    case 72:
    case 74:
        if (int c = numero("CD_ORIGEM"))
            return c;
        if (int c = data("DT_RECPARC"))
            return c;
        return numero("NR_ORDEM");
    // Only mixed operations produce 75 records, so origin is not compared.
    case 75:
        if (int c = numero("NR_ITEM"))
            return c;
        return data("DT_DATA");
    case 76:
        if (int c = texto("PAIS"))
            return c < 0 ? -1 : 1;
        if (int c = texto("NM_MOEDA"))
            return c < 0 ? -1 : 1;
        return numero("NR_ITEM");
    case 77:
        return numero("NR_ITEM");
    // Type 78 and unknown types tie, and the stable sort keeps their generation order.
    default:
        return 0;
    }
}
