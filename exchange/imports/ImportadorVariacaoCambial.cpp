#include "exchange/imports/ImportadorVariacaoCambial.h"

#include <map>
#include <optional>
#include <vector>

#include "exchange/imports/DocumentoVCTXT.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/TransportesVariacaoCambial.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "model/variacaocambial/VariacaoCambialReais.h"

namespace {

enum Origem { Reais = 1, Estrangeira = 2, Mista = 3 };

class Leitor {
public:
    explicit Leitor(DocumentoVCTXT& documento)
    {
        for (const char* tipo : {"70", "71", "72", "73", "74", "75", "76", "77", "78"})
            registros_[tipo] = documento.ObterRegistros(tipo);
    }

    const ListaRegistros& Tipo(const char* tipo) { return registros_[tipo]; }

    static double Decimal(const TRegistroTXT& r, const char* c) { return r.ObterCampo(c).GetComoDecimal(); }
    static int Inteiro(const TRegistroTXT& r, const char* c) { return static_cast<int>(r.ObterCampo(c).GetComoInteiro()); }
    static double Data(const TRegistroTXT& r, const char* c) { return r.ObterCampo(c).GetComoData(); }
    static bool Flag(const TRegistroTXT& r, const char* c) { return r.ObterCampo(c).GetComoBooleano(); }
    static std::string Texto(const TRegistroTXT& r, const char* c) { return r.ObterCampo(c).GetConteudo(); }
    static bool De(const TRegistroTXT& r, int origem, int item)
    {
        return Inteiro(r, "CD_ORIGEM") == origem && Inteiro(r, "NR_ITEM") == item;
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
            i.SetNomeAdquirente(Texto(r, "NM_ADQUIR"));
            i.SetNumeroAdquirente(Texto(r, "NR_ADQUIR"));
            i.SetDescricaoBem(Texto(r, "NM_DESCRICAO"));
            i.SetDescricaoOperacao(Texto(r, "TX_OPER"));
            i.SetDataAquisicao(Data(r, "DT_AQUIS"));
            i.SetDataAlienacao(Data(r, "DT_ALIEN"));
            i.SetIndicadorPrestacao(Flag(r, "IN_PRESTACAO"));
            i.SetEnderecoBem(Texto(r, "NM_ENDERECO"));
        });
    }

    static void Prazo(const TRegistroTXT& r, PrazoVC& p, const char* sufixo)
    {
        auto campo = [&](const char* nome) { return std::string(nome) + sufixo; };
        p.SetDataRecebimentoParcela(Data(r, "DT_RECPARC"));
        p.SetNumeroOrdem(Inteiro(r, "NR_ORDEM"));
        p.SetRecebidoParcela(Decimal(r, campo("VR_RECPARC_").c_str()));
        p.SetCustoParcela(Decimal(r, campo("VR_CUSTPARC_").c_str()));
        p.SetReducaoParcela(Decimal(r, campo("VR_REDPARC_").c_str()));
        p.SetGanhoCapital2Parcela(Decimal(r, campo("VR_GC2PARC_").c_str()));
        p.SetImpostoDevidoParcela(Decimal(r, campo("VR_IMPDEVPARC_").c_str()));
        p.SetImpostoPagoParcela(Decimal(r, campo("VR_IMPPAGPARC_").c_str()));
    }

    // Record 71 of the operation with its instalments.
    void Reais(int origem, int item, ApuracaoVCReal& a)
    {
        ParaCada("71", origem, item, [&](const TRegistroTXT& r) {
            a.SetNumeroItem(item);
            a.SetIndUltimaParcela(Flag(r, "IN_PARCELA"));
            a.SetDataUltimaParcela(Data(r, "DT_ULTPARCELA"));
            a.SetAquisicao(Decimal(r, "VR_AQUIS_BR"));
            a.SetAlienacao(Decimal(r, "VR_ALIEN_BR"));
            a.SetTotalRecebidoParcelas(Decimal(r, "VR_RECTOTPARCEL_BR"));
            a.SetTotalCustoParcelas(Decimal(r, "VR_CUSTOTPARCEL_BR"));
            a.SetGanhoCapital1(Decimal(r, "VR_GANHO1_BR"));
            a.SetTotalReducao(Decimal(r, "VR_TOTREDUCAO_BR"));
            a.SetGanhoCapital2(Decimal(r, "VR_GANHO2_BR"));
            a.SetTotalImpostoDevido(Decimal(r, "VR_TOTIMPDEV_BR"));
            a.SetTotalImpostoPago(Decimal(r, "VR_TOTIMPPAGO_BR"));
            a.SetGanhoCapital3(Decimal(r, "VR_GANHO3AJ_BR"));
            a.SetReducaoAjuste(Decimal(r, "VR_REDUCAOAJ_BR"));
            a.SetGanhoCapital4(Decimal(r, "VR_GANHO4AJ_BR"));
            a.SetImpostoAjuste(Decimal(r, "VR_IMPTOTALAJ_BR"));
            a.SetSaldoImpostoAjuste(Decimal(r, "VR_SALDOIMPAJ_BR"));
            a.SetImpostoPagoAjuste(Decimal(r, "VR_TOTIMPPGAJ_BR"));
            a.SetIndFichaAjuste(Flag(r, "IN_AJUSTEHABILITADA"));
        });
        ColecaoPrazoVCReal prazos;
        ParaCada("72", origem, item, [&](const TRegistroTXT& r) {
            auto p = std::make_unique<PrazoVC>();
            Prazo(r, *p, "BR");
            p->SetGanhoCapital1Parcela(Decimal(r, "VR_GC1PARC_BR"));
            prazos.Incluir(std::move(p));
        });
        a.SetColecaoPrazoVCReal(std::move(prazos));
    }

    // Record 73 of the operation with its instalments.
    void Estrangeira(int origem, int item, ApuracaoVCEstrangeira& a)
    {
        ParaCada("73", origem, item, [&](const TRegistroTXT& r) {
            a.SetNumeroItem(item);
            a.SetAquisicao(Decimal(r, "VR_AQUIS_US"));
            a.SetAlienacao(Decimal(r, "VR_ALIEN_US"));
            a.SetTotalRecebidoParcelas(Decimal(r, "VR_RECTOTPARCEL_US"));
            a.SetTotalCustoParcelas(Decimal(r, "VR_CUSTOTPARCEL_US"));
            a.SetGanhoCapital1(Decimal(r, "VR_GANHO1_US"));
            a.SetCotacaoVista(Decimal(r, "VR_COTACAOVISTA_US"));
            a.SetGanhoCapital1Reais(Decimal(r, "VR_GANHO1REAL_US"));
            a.SetGanhoCapital2(Decimal(r, "VR_GANHO2_US"));
            a.SetTotalReducao(Decimal(r, "VR_TOTREDUCAO_US"));
            a.SetGanhoCapital3(Decimal(r, "APURACAO_FILLER"));
            a.SetTotalImpostoDevido(Decimal(r, "VR_TOTIMPDEV_US"));
            a.SetTotalImpostoPago(Decimal(r, "VR_TOTIMPPAGO_US"));
        });
        ColecaoPrazoVCEstrangeira prazos;
        ParaCada("74", origem, item, [&](const TRegistroTXT& r) {
            auto p = std::make_unique<PrazoVCEstrangeira>();
            Prazo(r, *p, "US");
            p->SetGanhoCapital1Parcela(Decimal(r, "VR_GC1USPARC_US"));
            p->SetCotacaoDolar(Decimal(r, "VR_COTACAO_US"));
            p->SetGanhoCapital1Real(Decimal(r, "VR_GC1BRPARC_US"));
            prazos.Incluir(std::move(p));
        });
        a.SetColecaoPrazoVCE(std::move(prazos));
    }

    // The operations of one origin received in one currency: each record 71 (or 73) of the
    // origin with its instalments and its identification.
    template <class Operacao, class Apurar>
    std::vector<std::unique_ptr<Operacao>> Operacoes(const char* tipo, int origem, Apurar apurar)
    {
        std::vector<std::unique_ptr<Operacao>> operacoes;
        for (const auto& r : Tipo(tipo))
            if (Inteiro(*r, "CD_ORIGEM") == origem) {
                const int item = Inteiro(*r, "NR_ITEM");
                auto o = std::make_unique<Operacao>();
                apurar(item, *o);
                Identificacao(origem, item, o->GetIdentificacaoVC());
                operacoes.push_back(std::move(o));
            }
        return operacoes;
    }

    std::unique_ptr<VariacaoCambialMista> Mista(int item)
    {
        auto o = std::make_unique<VariacaoCambialMista>();
        o->SetNumeroItem(item);
        Reais(Origem::Mista, item, o->GetApuracaoReal());
        Estrangeira(Origem::Mista, item, o->GetApuracaoEstrangeira());
        Identificacao(Origem::Mista, item, o->GetIdentificacaoVC());
        ColecaoImpostoConsolidadoMistoVC impostos;
        for (const auto& c : Tipo("75"))
            if (Inteiro(*c, "NR_ITEM") == item) {
                auto linha = std::make_unique<ImpostoConsolidadoMistoVC>();
                linha->SetData(Data(*c, "DT_DATA"));
                linha->SetImposto1(Decimal(*c, "VR_IMP_DEVIDO_1"));
                linha->SetImposto2(Decimal(*c, "VR_IMP_DEVIDO_2"));
                linha->SetImpostoConsolidado(Decimal(*c, "VR_IMP_CONSOLID"));
                impostos.Incluir(std::move(linha));
            }
        o->SetColecaoICM(std::move(impostos));
        return o;
    }

    // A currency held in cash with its sales: every record 76 of the currency's name.
    std::unique_ptr<Especie> DeEspecie(const TRegistroTXT& r)
    {
        auto e = std::make_unique<Especie>();
        e->SetNumeroItem(Inteiro(r, "NR_ITEM"));
        e->SetNomeMoeda(Texto(r, "NM_MOEDA"));
        e->SetGanhoCapital(Decimal(r, "VR_GANHOCAPITAL"));
        e->SetImposto(Decimal(r, "VR_IMPOSTO"));
        ColecaoCustoAlienacaoEspecie vendas;
        for (const auto& v : Tipo("76"))
            if (Texto(*v, "NM_MOEDA") == e->GetNomeMoeda()) {
                auto venda = std::make_unique<CustoAlienacaoEspecie>();
                venda->SetNumeroItem(Inteiro(*v, "NR_ITEM"));
                venda->SetNomeAdquirente(Texto(*v, "NM_ADQUIR"));
                venda->SetAdquirente(Texto(*v, "NR_ADQUIR"));
                venda->SetDataAlienacao(Data(*v, "DTA_ALIEN"));
                venda->SetAlienacao(Decimal(*v, "VR_ALIEN"));
                venda->SetQuantidadeAlienada(Decimal(*v, "NR_QUANTIDADE"));
                venda->SetCusto(Decimal(*v, "VR_CUSTO"));
                venda->SetCustoTotal(Decimal(*v, "VR_CUSTOTOTAQUIS"));
                venda->SetGanhoCapital(Decimal(*v, "VR_GANHOCAPITAL"));
                vendas.Incluir(std::move(venda));
                e->SetNomePais(Texto(*v, "PAIS"));
            }
        e->SetColecaoCAE(std::move(vendas));
        return e;
    }

    static TransportesVariacaoCambial Transportes(const TRegistroTXT& r)
    {
        TransportesVariacaoCambial t;
        t.SetIsentoBens(Decimal(r, "VR_BENSISENTO"));
        t.SetExclusivoBens(Decimal(r, "VR_BENSEXCLUSIVO"));
        t.SetImpostoBens(Decimal(r, "VR_BENSIMPOSTO"));
        t.SetImpostoEspecie(Decimal(r, "VR_ESPECIEIMPOSTO"));
        t.SetExclusivoEspecie(Decimal(r, "VR_ESPECIEEXCLUSIVO"));
        return t;
    }

private:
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

Extrato Ler(DocumentoVCTXT& documento)
{
    Leitor l(documento);
    Extrato e;
    if (!l.Tipo("78").empty())
        e.Totais = Leitor::Transportes(*l.Tipo("78").front());
    e.Reais = l.Operacoes<VariacaoCambialReais>("71", Origem::Reais,
                                                [&](int item, ApuracaoVCReal& a) { l.Reais(Origem::Reais, item, a); });
    e.Estrangeiras = l.Operacoes<VariacaoCambialMEstrangeira>(
        "73", Origem::Estrangeira, [&](int item, ApuracaoVCEstrangeira& a) { l.Estrangeira(Origem::Estrangeira, item, a); });
    for (const auto& r : l.Tipo("70"))
        if (Leitor::Inteiro(*r, "CD_ORIGEM") == Origem::Mista)
            e.Mistas.push_back(l.Mista(Leitor::Inteiro(*r, "NR_ITEM")));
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
    size_t primeira = 0;
    if (arquivo == Arquivo::Exportacao) {
        documento.VerificarCabecalho(*id);
        primeira = 1;
    } else if (!documento.GetLinhas().empty() && documento.GetLinhas().front().starts_with("KI")) {
        primeira = 1;
    }
    documento.VerificarLinhas(primeira);
    const Extrato e = Ler(documento);

    // One write of the statement's document: a failure or a kill on the way leaves the old one.
    f.AlterarAtomicamente(id, [&] {
        f.ExcluirVariacaoCambial(id);
        f.RecuperarTransportesVariacaoCambial(id);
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
