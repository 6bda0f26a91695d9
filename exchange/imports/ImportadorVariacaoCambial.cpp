/*
 * Imports the currency-variation records of a foreign-currency export file or a recorded
 * declaration file. Importar loads the document, checks its header (export files only) and the
 * control of each line from the first one checked, then Ler builds a whole Extrato from a Leitor
 * holding records 70 to 78 by type. Records are tied together by CD_ORIGEM (1 reais, 2 foreign, 3
 * mixed) and NR_ITEM. Record 71 or 73 starts an operation, 72 or 74 adds its instalments and 70
 * its identification; a record 70 of origin 3 starts a mixed one, 75 holds a mixed operation's
 * consolidated tax, 77 and 76 hold cash currencies and their sales, and 78 holds the totals. Only
 * after Ler returns does one atomic change clear the statement and save the new one.
 */
#include "exchange/imports/ImportadorVariacaoCambial.h"

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "exchange/imports/ArquivoExportacaoTXT.h"
#include "exchange/imports/DocumentoVCTXT.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/TransportesVariacaoCambial.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"

namespace {

// Values of CD_ORIGEM, naming the kind of operation a record belongs to.
enum Origem { Reais = 1, Estrangeira = 2, Mista = 3 };

class Leitor {
public:
    // Each of the nine types gets an entry here, possibly empty, so a type absent from the file
    // reads as an empty list.
    explicit Leitor(DocumentoVCTXT& documento)
    {
        for (const char* tipo : {"70", "71", "72", "73", "74", "75", "76", "77", "78"})
            registros_[tipo] = documento.ObterRegistros(tipo);
    }

    // Uses operator[], so a type outside the nine inserts and returns an empty list instead of
    // failing.
    const ListaRegistros& Tipo(const char* tipo) { return registros_[tipo]; }
    static bool De(const TRegistroTXT& r, int origem, int item)
    {
        // A record belongs to an operation only when both origin and item match, so the same item
        // number may recur under another origin.
        return r.Inteiro("CD_ORIGEM") == origem && r.Inteiro("NR_ITEM") == item;
    }

    // Each record of the type for the operation, in file order; true when there was one.
    template <class Acao>
    bool ParaCada(const char* tipo, int origem, int item, Acao acao)
    {
        bool achou = false;
        for (const auto& r : Tipo(tipo))
            if (De(*r, origem, item)) {
                achou = true;
                acao(*r);
            }
        return achou;
    }

    // The last record 70 of the operation wins; none leaves the identification empty.
    void Identificacao(int origem, int item, IdentificacaoVC& i)
    {
        ParaCada("70", origem, item, [&](const TRegistroTXT& r) {
            i.SetNomeAdquirente(r.Texto("NM_ADQUIR"));
            i.SetNumeroAdquirente(r.Texto("NR_ADQUIR"));
            i.SetDescricaoBem(r.Texto("NM_DESCRICAO"));
            i.SetDescricaoOperacao(r.Texto("TX_OPER"));
            i.SetDataAquisicao(r.Data("DT_AQUIS"));
            i.SetDataAlienacao(r.Data("DT_ALIEN"));
            i.SetIndicadorPrestacao(r.Flag("IN_PRESTACAO"));
            i.SetEnderecoBem(r.Texto("NM_ENDERECO"));
        });
    }

    // Fills the fields common to both kinds of instalment. The value fields take the currency
    // suffix (with sufixo "BR", VR_RECPARC_ is read as VR_RECPARC_BR), while the date and order
    // number take none.
    static void Prazo(const TRegistroTXT& r, PrazoVC& p, const char* sufixo)
    {
        auto campo = [&](const char* nome) { return std::string(nome) + sufixo; };
        p.SetDataRecebimentoParcela(r.Data("DT_RECPARC"));
        p.SetNumeroOrdem(r.Inteiro("NR_ORDEM"));
        p.SetRecebidoParcela(r.Decimal(campo("VR_RECPARC_")));
        p.SetCustoParcela(r.Decimal(campo("VR_CUSTPARC_")));
        p.SetReducaoParcela(r.Decimal(campo("VR_REDPARC_")));
        p.SetGanhoCapital2Parcela(r.Decimal(campo("VR_GC2PARC_")));
        p.SetImpostoDevidoParcela(r.Decimal(campo("VR_IMPDEVPARC_")));
        p.SetImpostoPagoParcela(r.Decimal(campo("VR_IMPPAGPARC_")));
    }

    // Record 71 of the operation with its instalments.
    void Reais(int origem, int item, ApuracaoVCReal& a)
    {
        ParaCada("71", origem, item, [&](const TRegistroTXT& r) {
            // The item is set only when a record 71 matches. Without one, the calculation stays as
            // constructed, but its records 72 are still read below.
            a.SetNumeroItem(item);
            a.SetIndUltimaParcela(r.Flag("IN_PARCELA"));
            a.SetDataUltimaParcela(r.Data("DT_ULTPARCELA"));
            a.SetAquisicao(r.Decimal("VR_AQUIS_BR"));
            a.SetAlienacao(r.Decimal("VR_ALIEN_BR"));
            a.SetTotalRecebidoParcelas(r.Decimal("VR_RECTOTPARCEL_BR"));
            a.SetTotalCustoParcelas(r.Decimal("VR_CUSTOTPARCEL_BR"));
            a.SetGanhoCapital1(r.Decimal("VR_GANHO1_BR"));
            a.SetTotalReducao(r.Decimal("VR_TOTREDUCAO_BR"));
            a.SetGanhoCapital2(r.Decimal("VR_GANHO2_BR"));
            a.SetTotalImpostoDevido(r.Decimal("VR_TOTIMPDEV_BR"));
            a.SetTotalImpostoPago(r.Decimal("VR_TOTIMPPAGO_BR"));
            a.SetGanhoCapital3(r.Decimal("VR_GANHO3AJ_BR"));
            a.SetReducaoAjuste(r.Decimal("VR_REDUCAOAJ_BR"));
            a.SetGanhoCapital4(r.Decimal("VR_GANHO4AJ_BR"));
            a.SetImpostoAjuste(r.Decimal("VR_IMPTOTALAJ_BR"));
            a.SetSaldoImpostoAjuste(r.Decimal("VR_SALDOIMPAJ_BR"));
            a.SetImpostoPagoAjuste(r.Decimal("VR_TOTIMPPGAJ_BR"));
            a.SetIndFichaAjuste(r.Flag("IN_AJUSTEHABILITADA"));
        });
        ColecaoPrazoVCReal prazos;
        ParaCada("72", origem, item, [&](const TRegistroTXT& r) {
            auto p = std::make_unique<PrazoVC>();
            Prazo(r, *p, "BR");
            // The reais instalment adds only its first gain to the common fields read by Prazo.
            p->SetGanhoCapital1Parcela(r.Decimal("VR_GC1PARC_BR"));
            prazos.Incluir(std::move(p));
        });
        a.SetColecaoPrazoVCReal(std::move(prazos));
    }

    // Record 73 of the operation with its instalments.
    void Estrangeira(int origem, int item, ApuracaoVCEstrangeira& a)
    {
        ParaCada("73", origem, item, [&](const TRegistroTXT& r) {
            a.SetNumeroItem(item);
            a.SetAquisicao(r.Decimal("VR_AQUIS_US"));
            a.SetAlienacao(r.Decimal("VR_ALIEN_US"));
            a.SetTotalRecebidoParcelas(r.Decimal("VR_RECTOTPARCEL_US"));
            a.SetTotalCustoParcelas(r.Decimal("VR_CUSTOTPARCEL_US"));
            a.SetGanhoCapital1(r.Decimal("VR_GANHO1_US"));
            a.SetCotacaoVista(r.Decimal("VR_COTACAOVISTA_US"));
            a.SetGanhoCapital1Reais(r.Decimal("VR_GANHO1REAL_US"));
            a.SetGanhoCapital2(r.Decimal("VR_GANHO2_US"));
            a.SetTotalReducao(r.Decimal("VR_TOTREDUCAO_US"));
            a.SetGanhoCapital3(r.Decimal("APURACAO_FILLER"));
            a.SetTotalImpostoDevido(r.Decimal("VR_TOTIMPDEV_US"));
            a.SetTotalImpostoPago(r.Decimal("VR_TOTIMPPAGO_US"));
        });
        ColecaoPrazoVCEstrangeira prazos;
        // Foreign instalments add the dollar gain, the quotation and the gain in reais to the
        // common fields read by Prazo with suffix US.
        ParaCada("74", origem, item, [&](const TRegistroTXT& r) {
            auto p = std::make_unique<PrazoVCEstrangeira>();
            Prazo(r, *p, "US");
            p->SetGanhoCapital1Parcela(r.Decimal("VR_GC1USPARC_US"));
            p->SetCotacaoDolar(r.Decimal("VR_COTACAO_US"));
            p->SetGanhoCapital1Real(r.Decimal("VR_GC1BRPARC_US"));
            prazos.Incluir(std::move(p));
        });
        a.SetColecaoPrazoVCE(std::move(prazos));
    }

    // The operations of one origin received in one currency: each record 71 (or 73) of the
    // origin with its instalments and its identification.
    template <class Operacao, class Apurar>
    std::vector<std::unique_ptr<Operacao>> Operacoes(const char* tipo, int origem, Apurar apurar)
    {
        // Each record of the origin yields one operation. Two records with the same item would
        // therefore give two operations, both filled from every record of that item.
        std::vector<std::unique_ptr<Operacao>> operacoes;
        for (const auto& r : Tipo(tipo))
            if (r->Inteiro("CD_ORIGEM") == origem) {
                const int item = r->Inteiro("NR_ITEM");
                auto o = std::make_unique<Operacao>();
                // apurar fills the calculation part (Reais or Estrangeira) before the
                // identification from record 70 is added.
                apurar(item, *o);
                Identificacao(origem, item, o->GetIdentificacaoVC());
                operacoes.push_back(std::move(o));
            }
        return operacoes;
    }

    // A mixed operation joins the reais calculation (71/72), the foreign one (73/74) and the
    // identification (70), all under origin 3 and the same item.
    std::unique_ptr<VariacaoCambialMista> Mista(int item)
    {
        auto o = std::make_unique<VariacaoCambialMista>();
        o->SetNumeroItem(item);
        Reais(Origem::Mista, item, o->GetApuracaoReal());
        Estrangeira(Origem::Mista, item, o->GetApuracaoEstrangeira());
        Identificacao(Origem::Mista, item, o->GetIdentificacaoVC());
        ColecaoImpostoConsolidadoMistoVC impostos;
        // Records 75 are matched by item alone, with no origin test, unlike the other operation
        // records.
        for (const auto& c : Tipo("75"))
            if (c->Inteiro("NR_ITEM") == item) {
                auto linha = std::make_unique<ImpostoConsolidadoMistoVC>();
                linha->SetData(c->Data("DT_DATA"));
                linha->SetImposto1(c->Decimal("VR_IMP_DEVIDO_1"));
                linha->SetImposto2(c->Decimal("VR_IMP_DEVIDO_2"));
                linha->SetImpostoConsolidado(c->Decimal("VR_IMP_CONSOLID"));
                impostos.Incluir(std::move(linha));
            }
        o->SetColecaoICM(std::move(impostos));
        return o;
    }

    // A currency held in cash with its sales: every record 76 of the currency's name.
    std::unique_ptr<Especie> DeEspecie(const TRegistroTXT& r)
    {
        // Sales are matched to the currency by name, not by item, so two records 77 with the same
        // currency name would each receive every sale of that name.
        auto e = std::make_unique<Especie>();
        e->SetNumeroItem(r.Inteiro("NR_ITEM"));
        e->SetNomeMoeda(r.Texto("NM_MOEDA"));
        e->SetGanhoCapital(r.Decimal("VR_GANHOCAPITAL"));
        e->SetImposto(r.Decimal("VR_IMPOSTO"));
        ColecaoCustoAlienacaoEspecie vendas;
        for (const auto& v : Tipo("76"))
            if (v->Texto("NM_MOEDA") == e->GetNomeMoeda()) {
                auto venda = std::make_unique<CustoAlienacaoEspecie>();
                venda->SetNumeroItem(v->Inteiro("NR_ITEM"));
                venda->SetNomeAdquirente(v->Texto("NM_ADQUIR"));
                venda->SetAdquirente(v->Texto("NR_ADQUIR"));
                venda->SetDataAlienacao(v->Data("DTA_ALIEN"));
                venda->SetAlienacao(v->Decimal("VR_ALIEN"));
                venda->SetQuantidadeAlienada(v->Decimal("NR_QUANTIDADE"));
                venda->SetCusto(v->Decimal("VR_CUSTO"));
                venda->SetCustoTotal(v->Decimal("VR_CUSTOTOTAQUIS"));
                venda->SetGanhoCapital(v->Decimal("VR_GANHOCAPITAL"));
                vendas.Incluir(std::move(venda));
                // The country is taken from each matching sale, so the last one wins. A currency
                // with no sale has no country set here.
                e->SetNomePais(v->Texto("PAIS"));
            }
        e->SetColecaoCAE(std::move(vendas));
        return e;
    }

    // Ler calls this only on the first record 78; any further ones are ignored.
    static TransportesVariacaoCambial Transportes(const TRegistroTXT& r)
    {
        TransportesVariacaoCambial t;
        t.SetIsentoBens(r.Decimal("VR_BENSISENTO"));
        t.SetExclusivoBens(r.Decimal("VR_BENSEXCLUSIVO"));
        t.SetImpostoBens(r.Decimal("VR_BENSIMPOSTO"));
        t.SetImpostoEspecie(r.Decimal("VR_ESPECIEIMPOSTO"));
        t.SetExclusivoEspecie(r.Decimal("VR_ESPECIEEXCLUSIVO"));
        return t;
    }

private:
    // Records per type, filled once by the constructor. The references Tipo returns stay valid
    // while the Leitor lives, since std::map does not move its elements on insertion.
    std::map<std::string, ListaRegistros> registros_;
};

// The statement as the file gives it, built whole before the declaration's is replaced.
struct Extrato {
    std::optional<TransportesVariacaoCambial> Totais;
    std::vector<std::unique_ptr<VariacaoCambialReais>> Reais;
    std::vector<std::unique_ptr<VariacaoCambialMEstrangeira>> Estrangeiras;
    std::vector<std::unique_ptr<VariacaoCambialMista>> Mistas;
    std::vector<std::unique_ptr<Especie>> Especies;
};

// An export file gives each operation once: the records that make one (71 in reais, 73 in
// foreign currency, 70 of a mixed one) never repeat an item.
Extrato Ler(DocumentoVCTXT& documento, ImportadorVariacaoCambial::Arquivo arquivo)
{
    Leitor l(documento);
    // The record type that starts each kind of operation, with its origin, for the repeated-item
    // check.
    const std::pair<const char*, int> operacoes[] = {{"71", Origem::Reais}, {"73", Origem::Estrangeira}, {"70", Origem::Mista}};
    // Only export files are checked for repeated items; a declaration file's records are taken as
    // they come.
    if (arquivo == ImportadorVariacaoCambial::Arquivo::Exportacao)
        for (const auto& [tipo, origem] : operacoes)
            VerificarItensUnicos(documento, l.Tipo(tipo), [origem = origem](const TRegistroTXT& r) {
                // The key is NR_ITEM for records of this origin, and nullopt for records of any
                // other.
                return r.Inteiro("CD_ORIGEM") == origem ? std::optional<int64_t>(r.Inteiro("NR_ITEM")) : std::nullopt;
            });
    Extrato e;
    // Without a record 78 the totals stay empty, and Importar then saves none.
    if (!l.Tipo("78").empty())
        e.Totais = Leitor::Transportes(*l.Tipo("78").front());
    e.Reais = l.Operacoes<VariacaoCambialReais>("71", Origem::Reais,
                                                [&](int item, ApuracaoVCReal& a) { l.Reais(Origem::Reais, item, a); });
    e.Estrangeiras = l.Operacoes<VariacaoCambialMEstrangeira>(
        "73", Origem::Estrangeira, [&](int item, ApuracaoVCEstrangeira& a) { l.Estrangeira(Origem::Estrangeira, item, a); });
    // Mixed operations have no calculation record of their own, so each record 70 of origin 3
    // starts one.
    for (const auto& r : l.Tipo("70"))
        if (r->Inteiro("CD_ORIGEM") == Origem::Mista)
            e.Mistas.push_back(l.Mista(r->Inteiro("NR_ITEM")));
    // Each record 77 gives one cash currency, whatever its item.
    for (const auto& r : l.Tipo("77"))
        e.Especies.push_back(l.DeEspecie(*r));
    return e;
}

} // namespace

void ImportadorVariacaoCambial::Importar(IFachadaKIRU& f, const IdDeclaracaoPtr& id, const std::string& caminho,
                                         Arquivo arquivo)
{
    DocumentoVCTXT documento(caminho);
    documento.Carregar();
    // Index of the first line whose control is checked.
    size_t primeira = 0;
    if (arquivo == Arquivo::Exportacao) {
        documento.VerificarCabecalho(*id);
        primeira = 1;
    } else if (!documento.GetLinhas().empty() && documento.GetLinhas().front().starts_with("KI")) {
        primeira = 1;
    }
    documento.VerificarLinhas(primeira);
    // Ler builds the full statement before the atomic change begins, so the declaration is
    // untouched while the file is parsed.
    const Extrato e = Ler(documento, arquivo);

    // One write of the statement's document: a failure or a kill on the way leaves the old one.
    f.AlterarAtomicamente(id, [&] {
        // The old statement is cleared first. Each part is then recovered before its new items are
        // added, and the single SalvarArquivoVariacaoCambial at the end saves them all.
        f.ExcluirVariacaoCambial(id);
        f.RecuperarTransportesVariacaoCambial(id);
        // With no record 78 nothing is saved here, so the transports stay as recovered after the
        // exclusion.
        if (e.Totais)
            f.SalvarTransportesVariacaoCambial(id, *e.Totais);
        f.RecuperarVariacoesCambiaisReais(id);
        for (const auto& o : e.Reais)
            f.IncluirVariacaoCambialReais(id, *o);
        f.RecuperarVariacoesCambiaisMEstrangeira(id);
        for (const auto& o : e.Estrangeiras)
            f.IncluirVariacaoCambialMEstrangeira(id, *o);
        f.RecuperarVariacoesCambiaisMistas(id);
        for (const auto& o : e.Mistas)
            f.IncluirVariacaoCambialMista(id, *o);
        f.RecuperarVariacoesCambiaisEspecie(id);
        for (const auto& o : e.Especies)
            f.IncluirVariacaoCambialEspecie(id, *o);
        f.SalvarArquivoVariacaoCambial(id);
    });
}
