/*
 * Turns a declaration's capital-gain assets into records 60 to 67 and turns such records back into
 * assets, through the facade in both directions. When writing, one totals record 67 comes first.
 * Each property, movable or share asset then gets its identification record (60, 61 or 62) and an
 * alienation record 63. Properties add reductions (64) and shares add share species (65). Twelve
 * monthly records 66 follow when the asset is paid in installments. The list is then stable-sorted
 * by CompararRegistros. Reading first deletes the existing statement, then rebuilds each kind in
 * the order recover list, include assets, save list.
 */
#include "exchange/records/FabricaGanhoCapital.h"

#include <algorithm>

#include "exchange/records/EscritaRegistros.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "model/ganhocapital/BemMovelGanhoCapital.h"
#include "model/ganhocapital/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/ganhocapital/IIteratorGanhoCapital.h"
#include "model/ganhocapital/ImpostoDevidoGanhosCapital.h"
#include "model/ganhocapital/TransportesGanhoCapital.h"

namespace {

// The value is written as CD_NATUR and, less one, indexes FichasGanhoCapital, so the enumerators
// must stay in that table's order; Participacao = 3 reads entry 2.
enum class Natureza { Imovel = 1, Movel = 2, Participacao = 3 };

// Each record carries the declarant's CPF; the caller owns the returned record until it moves it
// into the list.
std::unique_ptr<TRegistroTXT> Novo(const IdDeclaracaoPtr& id, const char* tipo)
{
    return FabricaDeclaracaoCentralTXT::NovoRegistro(id->GetCPF(), tipo);
}

// The asset's line on the sheet of its kind.
PreenchedorRegistro::Origem Item(Natureza natureza, const BemGanhoCapital& b, const char* descricao)
{
    // Subtracting one turns the one-based nature code into an array index: Imovel reads entry 0,
    // Movel entry 1.
    return {FichasGanhoCapital[static_cast<int>(natureza) - 1], b.GetNumeroItem(), descricao};
}

// All three kinds share the same type-63 layout; CD_NATUR plus NR_ITEM identify the asset, and
// LerComuns matches on exactly that pair when reading back, since one item number can occur under
// different natures.
void Alienacao(ListaRegistros& lista, const IdDeclaracaoPtr& id, Natureza natureza, const BemGanhoCapital& b)
{
    auto r = Novo(id, "63");
    PreenchedorRegistro(*r, Item(natureza, b, "alienação do demonstrativo de ganhos de capital"))
        .Inteiro("CD_NATUR", static_cast<int>(natureza))
        .Inteiro("NR_ITEM", b.GetNumeroItem())
        .Texto("NM_ADQUIR", b.GetNomeAdquirente())
        .Texto("NR_ADQUIR", b.GetCGCCPFAdquirente())
        .Data("DT_ALIEN", b.GetDataAlienacao())
        .Flag("IN_PRAZO", b.GetIndAlienacaoPrazo())
        .Decimais({
            {"VR_ALIEN", b.GetAlienacao()},
            {"VR_CUSTO", b.GetCusto()},
            {"VR_RESULTADO1", b.GetResultado1()},
            {"VR_GANHODECAPITAL", b.GetGanhoCapital()},
            {"VR_IMPOSTODEVIDO", b.GetImpostoDevido()},
            {"VR_IMPOSTOPAGO", b.GetImpostoPago()},
            {"VR_ISENTO", b.GetIsento()},
            {"VR_EXCLUSIVO", b.GetExclusivo()},
            {"VR_TOTRECPRAZO", b.GetTotalRecebidoPrazo()},
        })
        .Flag("IN_FICHAIDENT", b.GetIndFichaIdentif())
        .Flag("IN_FICHACALCULO", b.GetIndFichaCalculo())
        .Flag("IN_FICHAPRAZO", b.GetIndFichaPrazo())
        .Flag("IN_FICHAAPURACAO", b.GetIndFichaApuracao())
        .Flag("IN_CONJBENSBAIXOVALOR", b.GetIndConjuntoBensBaixoVlr())
        .Flag("IN_BEMISENTOPEQVLR", b.GetIndBemIsentoPeqValor());
    // The record is filled before the move; after it, r is empty.
    lista.push_back(std::move(r));
}

// Always writes twelve records, one per month 1 to 12, even for months with nothing received.
// NR_MES comes from the stored entry's own month rather than the loop counter, and it is the third
// sort key of type 66.
void Parcelas(ListaRegistros& lista, const IdDeclaracaoPtr& id, Natureza natureza, const BemGanhoCapital& b)
{
    for (int mes = 1; mes <= 12; ++mes) {
        const CalculoPrazoGanhoCapital& c = b.GetColecaoCPGC().RecuperarPorMes(mes);
        auto r = Novo(id, "66");
        PreenchedorRegistro(*r, Item(natureza, b, "parcelas recebidas a prazo do demonstrativo de ganhos de capital"))
            .Inteiro("CD_NATUR", static_cast<int>(natureza))
            .Inteiro("NR_ITEM", b.GetNumeroItem())
            .Inteiro("NR_MES", c.GetMesRecebimento())
            .Decimais({
                {"VR_RECEB", c.GetRecebido()},
                {"PC_DIFER", c.GetPercentDiferimento()},
                {"VR_GANHO", c.GetGanhoCapital()},
                {"VR_IMPDEV", c.GetImpostoDevido()},
                {"VR_IMPPAGO", c.GetImpostoPago()},
            });
        lista.push_back(std::move(r));
    }
}

// Fills the four identification fields that properties and movables share; LerIdentificacao reads
// the same four back. Shares write their own NR_ITEM instead.
void BemComum(PreenchedorRegistro& p, const BemComumImovelMovelGanhoCapital& b)
{
    p.Inteiro("NR_ITEM", b.GetNumeroItem())
        .Texto("TX_BEM", b.GetDescricaoBem())
        .Data("DT_AQUIS", b.GetDataAquisicao())
        .Texto("TX_OPER", b.GetDescricaoOperacao());
}

void GerarImovel(ListaRegistros& lista, const IdDeclaracaoPtr& id, const BemImovelGanhoCapital& b)
{
    const auto& reducoes = b.GetColecaoReducao();
    // With a deferred reduction the stored deferred total is used. With a single reduction the
    // first reduction's amount is used, or 0 when the collection is empty. For example, single
    // reduction with a first entry of 1500 gives 1500. On reading, TOTAL_REDUCAO is restored only
    // in the deferred case.
    const double totalReducao = !b.GetIndReducaoUnica()       ? b.GetTotalReducaoDiferida()
                                : reducoes.Quantidade() > 0 ? reducoes.Obter(0)->GetReducao()
                                                            : 0;
    auto r = Novo(id, "60");
    PreenchedorRegistro p(*r, Item(Natureza::Imovel, b, "bem imóvel do demonstrativo de ganhos de capital"));
    BemComum(p, b);
    p.Texto("NM_LOGRA", b.GetEnderecoLogradouro())
        .Texto("NR_NUMERO", b.GetEnderecoNumero())
        .Texto("NM_COMPLEM", b.GetEnderecoComplemento())
        .Texto("NM_BAIRRO", b.GetEnderecoBairro())
        .Texto("NR_CEP", b.GetEnderecoCEP())
        .Texto("NM_MUNICIP", b.GetEnderecoMunicipio())
        .Texto("SG_UF", b.GetEnderecoUF())
        .Decimais({
            {"VR_CUSTPERMUTA", b.GetCustoPermuta()},
            {"VR_RESULTADO2", b.GetResultado2()},
            {"VR_RESULTADO3", b.GetResultado3()},
            {"TOTAL_REDUCAO", totalReducao},
        })
        .Flag("IN_PERCENTUNICO", b.GetIndReducaoUnica())
        .Flag("IN_AMPLREFORMA", b.GetIndRedAmpliacaoReforma())
        .Flag("IN_AQUISPARC", b.GetIndRedAquisParcelada())
        .Flag("IN_PROPOUTROIMOV", b.GetIndPropriedadeOutroImov())
        .Flag("IN_OUTRAALIEN", b.GetIndOutraAlienacao())
        .Flag("IN_UNICO", b.GetIndUnicoImovel())
        .Flag("IN_FICHAREDUCAO", b.GetIndFichaReducao());
    lista.push_back(std::move(r));
    // Records are appended in the order 60, 63, 64s, 66s, but the final sort regroups them by
    // type, so this order only decides ties.
    Alienacao(lista, id, Natureza::Imovel, b);
    const auto reducao = Item(Natureza::Imovel, b, "reduções do ganho de capital de um imóvel");
    // Type-64 records carry no nature code, so LerRegistros ties them back to their property by
    // NR_ITEM alone.
    UmPorItem(lista, reducoes, id->GetCPF(), "64", false, reducao,
              [&](PreenchedorRegistro& q, const ReducaoImovelGanhoCapital& red) {
                  // With a single reduction, VR_PASRED takes the asset's Resultado1 instead of the
                  // reduction's own amount; reading back stores whatever was written into
                  // SetPassivelReducao.
                  q.Na(reducao)
                      .Inteiro("NR_ITEM", b.GetNumeroItem())
                      .Decimal("PC_REDUCAO", red.GetPercentualReducao())
                      .Decimal("VR_REDUCAO", red.GetReducao())
                      .Texto("NR_ANO", red.GetAno())
                      .Decimal("VR_PARCELA", red.GetParcela())
                      .Decimal("PC_COEF", red.GetCoeficienteCusto())
                      .Decimal("VR_PASRED", b.GetIndReducaoUnica() ? b.GetResultado1() : red.GetPassivelReducao());
              });
    // Properties gate the monthly records on the installment sheet indicator, while movables and
    // shares gate them on the installment-sale indicator.
    if (b.GetIndFichaPrazo())
        Parcelas(lista, id, Natureza::Imovel, b);
}

// Movables have no fields beyond the shared identification: 61, then 63, then the monthly 66s when
// sold in installments.
void GerarMovel(ListaRegistros& lista, const IdDeclaracaoPtr& id, const BemMovelGanhoCapital& b)
{
    auto r = Novo(id, "61");
    PreenchedorRegistro p(*r, Item(Natureza::Movel, b, "bem móvel do demonstrativo de ganhos de capital"));
    BemComum(p, b);
    lista.push_back(std::move(r));
    Alienacao(lista, id, Natureza::Movel, b);
    if (b.GetIndAlienacaoPrazo())
        Parcelas(lista, id, Natureza::Movel, b);
}

// Shares write company data in place of the shared identification, then 63, then one 65 per share
// species, then 66s when sold in installments.
void GerarParticipacao(ListaRegistros& lista, const IdDeclaracaoPtr& id, const BemParticipacaoSocietariaGanhoCapital& b)
{
    auto r = Novo(id, "62");
    PreenchedorRegistro(*r,
                        Item(Natureza::Participacao, b, "participação societária do demonstrativo de ganhos de capital"))
        .Inteiro("NR_ITEM", b.GetNumeroItem())
        .Texto("NM_SOC", b.GetNomeSociedade())
        .Texto("NR_SOC", b.GetCNPJSociedade())
        .Texto("NM_CIDADE", b.GetCidadeSociedade())
        .Texto("SG_UF", b.GetSiglaUF())
        .Flag("IN_CUSTO", b.GetIndFichaCusto());
    lista.push_back(std::move(r));
    Alienacao(lista, id, Natureza::Participacao, b);
    const auto especie = Item(Natureza::Participacao, b, "espécies de ações alienadas");
    UmPorItem(lista, b.GetColecaoCAGC(), id->GetCPF(), "65", false, especie,
              [&](PreenchedorRegistro& q, const CustoAquisicaoParticipacaoSocietaria& c) {
                  q.Na(especie)
                      .Inteiro("NR_ITEM", b.GetNumeroItem())
                      .Inteiro("CD_ESPECIE", c.GetCodigoEspecie())
                      .Texto("TX_ESPECIE", c.GetDescricaoEspecie())
                      .Inteiro("QT_ALIEN", c.GetQuantidadeAlienada())
                      .Decimal("VR_PONDER", static_cast<double>(c.GetValorPonderado()))
                      .Decimal("VR_CUSTO", c.GetValorCusto());
              });
    if (b.GetIndAlienacaoPrazo())
        Parcelas(lista, id, Natureza::Participacao, b);
}

} // namespace

// The three lists are held in locals while their raw pointers are summed, so they stay alive for
// the whole call. The result is recomputed from the assets rather than taken from the stored
// totals.
double FabricaGanhoCapital::CalcularImpostoDevido(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    const auto imoveis = fachada.RecuperarBensImoveisGanhoCapital(id);
    const auto moveis = fachada.RecuperarBensMoveisGanhoCapital(id);
    const auto participacoes = fachada.RecuperarBensParticipacaoSocietariaGanhoCapital(id);
    ListasGanhoCapital listas = {imoveis.get(), moveis.get(), participacoes.get()};
    return SomarImpostoDevidoGanhosCapital(listas);
}

ListaRegistros FabricaGanhoCapital::GerarRegistros(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    ListaRegistros lista;
    // With no assets nothing is written, not even the totals record.
    if (!fachada.PossuiBensGanhoCapital(id))
        return lista;
    const TransportesGanhoCapital t = fachada.RecuperarTransportesGanhoCapital(id);
    auto r67 = Novo(id, "67");
    // The totals record belongs to no sheet line (empty sheet, item 0). VR_IMPOSTODEVIDO is
    // recomputed here. VR_ISENTRIB is computed on a temporary copy of t, and LerRegistros does not
    // read it back.
    PreenchedorRegistro(*r67, {"", 0, "totais do demonstrativo de ganhos de capital"}).Decimais({
        {"VR_EXCLUSIVO", t.GetTotalExclusivo()},
        {"VR_PEQUENO", t.GetTotalPequenoValor()},
        {"VR_UNICOIMOVEL", t.GetTotalUnicoImovel()},
        {"VR_REDUCAO", t.GetTotalReducao()},
        {"VR_IMPOSTOPAGO", t.GetTotalImpostoPago()},
        {"VR_IMPOSTODEVIDO", CalcularImpostoDevido(fachada, id)},
        {"VR_ISENTRIB", TransportesGanhoCapital(t).CalcularTotalIsento()},
    });
    lista.push_back(std::move(r67));
    // Each list is fetched from the facade again, and each element is cast to the kind its list
    // holds.
    PercorrerLista(*fachada.RecuperarBensImoveisGanhoCapital(id),
                   [&](BemGanhoCapital* b) { GerarImovel(lista, id, static_cast<const BemImovelGanhoCapital&>(*b)); });
    PercorrerLista(*fachada.RecuperarBensMoveisGanhoCapital(id),
                   [&](BemGanhoCapital* b) { GerarMovel(lista, id, static_cast<const BemMovelGanhoCapital&>(*b)); });
    PercorrerLista(*fachada.RecuperarBensParticipacaoSocietariaGanhoCapital(id), [&](BemGanhoCapital* b) {
        GerarParticipacao(lista, id, static_cast<const BemParticipacaoSocietariaGanhoCapital&>(*b));
    });
    // Types are compared as numbers, so every 60 precedes every 61 and the 67 totals end last. The
    // stable sort keeps generation order among equal keys; for example, the 64s of one property
    // stay in collection order.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const auto& a, const auto& b) { return CompararRegistros(*a, *b) < 0; });
    return lista;
}

// Types compare first. Type 63 then compares nature and item, 66 adds month, 67 has no further
// keys, and every other type compares NR_ITEM alone. For example, 66 records (1, 3, month 2) and
// (1, 3, month 5) order month 2 first. std::stoi throws when a type is not numeric.
int FabricaGanhoCapital::CompararRegistros(const TRegistroTXT& a, const TRegistroTXT& b)
{
    // Comparing rather than subtracting avoids overflow on 64-bit values and yields only -1, 0 or
    // 1.
    auto comparar = [](int64_t x, int64_t y) { return x < y ? -1 : x > y ? 1 : 0; };
    const int tipoA = std::stoi(a.GetTipo()), tipoB = std::stoi(b.GetTipo());
    if (int c = comparar(tipoA, tipoB))
        return c;
    std::vector<const char*> chaves;
    if (tipoA == 63)
        chaves = {"CD_NATUR", "NR_ITEM"};
    else if (tipoA == 66)
        chaves = {"CD_NATUR", "NR_ITEM", "NR_MES"};
    else if (tipoA != 67)
        chaves = {"NR_ITEM"};
    for (const char* chave : chaves)
        if (int c = comparar(a.Inteiro(chave), b.Inteiro(chave)))
            return c;
    return 0;
}

namespace {

// "S", "s" or "1" true; anything else false.
bool FlagOuFalso(const TRegistroTXT& r, const char* campo)
{
    const std::string& c = r.Texto(campo);
    return c == "S" || c == "s" || c == "1";
}

// The inverse of Alienacao; CD_NATUR and NR_ITEM are not read because the caller has already
// matched them.
void LerAlienacao(const TRegistroTXT& r, BemGanhoCapital& b)
{
    b.SetNomeAdquirente(r.Texto("NM_ADQUIR"));
    b.SetCGCCPFAdquirente(r.Texto("NR_ADQUIR"));
    b.SetDataAlienacao(r.Data("DT_ALIEN"));
    b.SetIndAlienacaoPrazo(FlagOuFalso(r, "IN_PRAZO"));
    b.SetAlienacao(r.Decimal("VR_ALIEN"));
    b.SetCusto(r.Decimal("VR_CUSTO"));
    b.SetResultado1(r.Decimal("VR_RESULTADO1"));
    b.SetGanhoCapital(r.Decimal("VR_GANHODECAPITAL"));
    b.SetImpostoDevido(r.Decimal("VR_IMPOSTODEVIDO"));
    b.SetImpostoPago(r.Decimal("VR_IMPOSTOPAGO"));
    b.SetIsento(r.Decimal("VR_ISENTO"));
    b.SetExclusivo(r.Decimal("VR_EXCLUSIVO"));
    b.SetTotalRecebidoPrazo(r.Decimal("VR_TOTRECPRAZO"));
    b.SetIndFichaIdentif(FlagOuFalso(r, "IN_FICHAIDENT"));
    b.SetIndFichaCalculo(FlagOuFalso(r, "IN_FICHACALCULO"));
    b.SetIndFichaPrazo(FlagOuFalso(r, "IN_FICHAPRAZO"));
    b.SetIndFichaApuracao(FlagOuFalso(r, "IN_FICHAAPURACAO"));
    b.SetIndConjuntoBensBaixoVlr(FlagOuFalso(r, "IN_CONJBENSBAIXOVALOR"));
    b.SetIndBemIsentoPeqValor(FlagOuFalso(r, "IN_BEMISENTOPEQVLR"));
}

// The records 63 and 66 of the item of that nature.
void LerComuns(std::map<std::string, ListaRegistros>& registros, Natureza natureza, BemGanhoCapital& b)
{
    // A record belongs to this asset only when both nature and item match.
    auto doItem = [&](const TRegistroTXT& r) {
        return r.Inteiro("CD_NATUR") == static_cast<int>(natureza) &&
               r.Inteiro("NR_ITEM") == b.GetNumeroItem();
    };
    // operator[] inserts an empty list for a missing type, so absent records read as none. When
    // several 63 records match, each overwrites the previous one and the last wins.
    for (const auto& r : registros["63"])
        if (doItem(*r))
            LerAlienacao(*r, b);
    // A fresh collection is filled by month and then replaces the asset's own, so months without a
    // record keep the collection's defaults.
    ColecaoCalculoPrazoGanhoCapital prazos;
    for (const auto& r : registros["66"])
        if (doItem(*r)) {
            CalculoPrazoGanhoCapital c;
            const int mes = static_cast<int>(r->Inteiro("NR_MES"));
            c.SetMesRecebimento(mes);
            c.SetRecebido(r->Decimal("VR_RECEB"));
            c.SetPercentDiferimento(r->Decimal("PC_DIFER"));
            c.SetGanhoCapital(r->Decimal("VR_GANHO"));
            c.SetImpostoDevido(r->Decimal("VR_IMPDEV"));
            c.SetImpostoPago(r->Decimal("VR_IMPPAGO"));
            prazos.AlterarPorMes(mes, c);
        }
    b.SetColecaoCPGC(std::move(prazos));
}

// Works for both properties and movables, which share these four setters.
template <typename Bem>
void LerIdentificacao(const TRegistroTXT& r, Bem& b)
{
    b.SetNumeroItem(static_cast<int32_t>(r.Inteiro("NR_ITEM")));
    b.SetDescricaoBem(r.Texto("TX_BEM"));
    b.SetDataAquisicao(r.Data("DT_AQUIS"));
    b.SetDescricaoOperacao(r.Texto("TX_OPER"));
}

} // namespace

// The existing statement is deleted first, so the records replace it rather than merge. The map is
// taken by non-const reference because operator[] may add empty entries for types that are
// missing.
void FabricaGanhoCapital::LerRegistros(IFachadaKIRU& f, const IdDeclaracaoPtr& id,
                                       std::map<std::string, ListaRegistros>& registros)
{
    f.ExcluirGanhosCapital(id);
    // Only the first 67 is read. Without one, no totals are saved and SalvarArquivoGanhosCapital
    // is not called.
    if (!registros["67"].empty()) {
        const TRegistroTXT& r = *registros["67"].front();
        TransportesGanhoCapital t;
        t.SetTotalExclusivo(r.Decimal("VR_EXCLUSIVO"));
        t.SetTotalPequenoValor(r.Decimal("VR_PEQUENO"));
        t.SetTotalUnicoImovel(r.Decimal("VR_UNICOIMOVEL"));
        t.SetTotalReducao(r.Decimal("VR_REDUCAO"));
        t.SetTotalImpostoPago(r.Decimal("VR_IMPOSTOPAGO"));
        t.SetImpostoDevido(r.Decimal("VR_IMPOSTODEVIDO"));
        f.SalvarTransportesGanhoCapital(id, t);
        f.SalvarArquivoGanhosCapital(id);
    }
    // The returned list is not used; each kind keeps the sequence recover, include each asset,
    // save.
    f.RecuperarBensImoveisGanhoCapital(id);
    for (const auto& r : registros["60"]) {
        auto b = std::make_unique<BemImovelGanhoCapital>();
        LerIdentificacao(*r, *b);
        b->SetEnderecoLogradouro(r->Texto("NM_LOGRA"));
        b->SetEnderecoNumero(r->Texto("NR_NUMERO"));
        b->SetEnderecoComplemento(r->Texto("NM_COMPLEM"));
        b->SetEnderecoBairro(r->Texto("NM_BAIRRO"));
        b->SetEnderecoCEP(r->Texto("NR_CEP"));
        b->SetEnderecoMunicipio(r->Texto("NM_MUNICIP"));
        b->SetEnderecoUF(r->Texto("SG_UF"));
        b->SetCustoPermuta(r->Decimal("VR_CUSTPERMUTA"));
        b->SetResultado2(r->Decimal("VR_RESULTADO2"));
        b->SetResultado3(r->Decimal("VR_RESULTADO3"));
        b->SetIndReducaoUnica(r->Flag("IN_PERCENTUNICO"));
        // Mirrors the writer: with a single reduction the total is derived from the 64 records and
        // not stored.
        if (!b->GetIndReducaoUnica())
            b->SetTotalReducaoDiferida(r->Decimal("TOTAL_REDUCAO"));
        b->SetIndRedAmpliacaoReforma(r->Flag("IN_AMPLREFORMA"));
        b->SetIndRedAquisParcelada(r->Flag("IN_AQUISPARC"));
        b->SetIndPropriedadeOutroImov(r->Flag("IN_PROPOUTROIMOV"));
        b->SetIndOutraAlienacao(r->Flag("IN_OUTRAALIEN"));
        b->SetIndUnicoImovel(r->Flag("IN_UNICO"));
        b->SetIndFichaReducao(r->Flag("IN_FICHAREDUCAO"));
        // Every 64 record is scanned for each property and matched by NR_ITEM only.
        for (const auto& red : registros["64"])
            if (red->Inteiro("NR_ITEM") == b->GetNumeroItem()) {
                auto reducao = std::make_unique<ReducaoImovelGanhoCapital>();
                reducao->SetPercentualReducao(red->Decimal("PC_REDUCAO"));
                reducao->SetReducao(red->Decimal("VR_REDUCAO"));
                reducao->SetAno(red->Texto("NR_ANO"));
                reducao->SetParcela(red->Decimal("VR_PARCELA"));
                reducao->SetCoeficienteCusto(red->Decimal("PC_COEF"));
                reducao->SetPassivelReducao(red->Decimal("VR_PASRED"));
                b->GetColecaoReducao().Incluir(std::move(reducao));
            }
        // Runs after the reductions are attached; its monthly collection replaces the asset's.
        LerComuns(registros, Natureza::Imovel, *b);
        f.IncluirBemImovelGanhoCapital(id, std::move(b));
    }
    f.SalvarBensImoveisGanhoCapital(id);

    f.RecuperarBensMoveisGanhoCapital(id);
    for (const auto& r : registros["61"]) {
        auto b = std::make_unique<BemMovelGanhoCapital>();
        LerIdentificacao(*r, *b);
        LerComuns(registros, Natureza::Movel, *b);
        f.IncluirBemMovelGanhoCapital(id, std::move(b));
    }
    f.SalvarBensMoveisGanhoCapital(id);

    f.RecuperarBensParticipacaoSocietariaGanhoCapital(id);
    for (const auto& r : registros["62"]) {
        auto b = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
        // Shares have no description or dates, so only the item number is shared with the other
        // kinds.
        b->SetNumeroItem(static_cast<int32_t>(r->Inteiro("NR_ITEM")));
        b->SetNomeSociedade(r->Texto("NM_SOC"));
        b->SetCNPJSociedade(r->Texto("NR_SOC"));
        b->SetCidadeSociedade(r->Texto("NM_CIDADE"));
        b->SetSiglaUF(r->Texto("SG_UF"));
        b->SetIndFichaCusto(r->Flag("IN_CUSTO"));
        // Species records are matched to their share by NR_ITEM alone, like the 64s.
        for (const auto& c : registros["65"])
            if (c->Inteiro("NR_ITEM") == b->GetNumeroItem()) {
                auto custo = std::make_unique<CustoAquisicaoParticipacaoSocietaria>();
                custo->SetCodigoEspecie(static_cast<int32_t>(c->Inteiro("CD_ESPECIE")));
                custo->SetDescricaoEspecie(c->Texto("TX_ESPECIE"));
                custo->SetQuantidadeAlienada(static_cast<int32_t>(c->Inteiro("QT_ALIEN")));
                custo->SetValorPonderado(c->Decimal("VR_PONDER"));
                custo->SetValorCusto(c->Decimal("VR_CUSTO"));
                b->GetColecaoCAGC().Incluir(std::move(custo));
            }
        LerComuns(registros, Natureza::Participacao, *b);
        f.IncluirBemParticipacaoSocietariaGanhoCapital(id, std::move(b));
    }
    f.SalvarBensParticipacaoSocietariaGanhoCapital(id);
}
