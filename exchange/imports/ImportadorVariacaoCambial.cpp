#include "exchange/imports/ImportadorVariacaoCambial.h"

#include <map>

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

    // The last record 70 of the operation wins; none leaves the identification empty.
    void Identificacao(int origem, int item, IdentificacaoVC& i)
    {
        for (const auto& r : Tipo("70"))
            if (De(*r, origem, item)) {
                i.SetNomeAdquirente(Texto(*r, "NM_ADQUIR"));
                i.SetNumeroAdquirente(Texto(*r, "NR_ADQUIR"));
                i.SetDescricaoBem(Texto(*r, "NM_DESCRICAO"));
                i.SetDescricaoOperacao(Texto(*r, "TX_OPER"));
                i.SetDataAquisicao(Data(*r, "DT_AQUIS"));
                i.SetDataAlienacao(Data(*r, "DT_ALIEN"));
                i.SetIndicadorPrestacao(Flag(*r, "IN_PRESTACAO"));
                i.SetEnderecoBem(Texto(*r, "NM_ENDERECO"));
            }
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
    bool Reais(int origem, int item, ApuracaoVCReal& a)
    {
        bool achou = false;
        for (const auto& r : Tipo("71"))
            if (De(*r, origem, item)) {
                achou = true;
                a.SetNumeroItem(item);
                a.SetIndUltimaParcela(Flag(*r, "IN_PARCELA"));
                a.SetDataUltimaParcela(Data(*r, "DT_ULTPARCELA"));
                a.SetAquisicao(Decimal(*r, "VR_AQUIS_BR"));
                a.SetAlienacao(Decimal(*r, "VR_ALIEN_BR"));
                a.SetTotalRecebidoParcelas(Decimal(*r, "VR_RECTOTPARCEL_BR"));
                a.SetTotalCustoParcelas(Decimal(*r, "VR_CUSTOTPARCEL_BR"));
                a.SetGanhoCapital1(Decimal(*r, "VR_GANHO1_BR"));
                a.SetTotalReducao(Decimal(*r, "VR_TOTREDUCAO_BR"));
                a.SetGanhoCapital2(Decimal(*r, "VR_GANHO2_BR"));
                a.SetTotalImpostoDevido(Decimal(*r, "VR_TOTIMPDEV_BR"));
                a.SetTotalImpostoPago(Decimal(*r, "VR_TOTIMPPAGO_BR"));
                a.SetGanhoCapital3(Decimal(*r, "VR_GANHO3AJ_BR"));
                a.SetReducaoAjuste(Decimal(*r, "VR_REDUCAOAJ_BR"));
                a.SetGanhoCapital4(Decimal(*r, "VR_GANHO4AJ_BR"));
                a.SetImpostoAjuste(Decimal(*r, "VR_IMPTOTALAJ_BR"));
                a.SetSaldoImpostoAjuste(Decimal(*r, "VR_SALDOIMPAJ_BR"));
                a.SetImpostoPagoAjuste(Decimal(*r, "VR_TOTIMPPGAJ_BR"));
                a.SetIndFichaAjuste(Flag(*r, "IN_AJUSTEHABILITADA"));
            }
        ColecaoPrazoVCReal prazos;
        for (const auto& r : Tipo("72"))
            if (De(*r, origem, item)) {
                auto p = std::make_unique<PrazoVC>();
                Prazo(*r, *p, "BR");
                p->SetGanhoCapital1Parcela(Decimal(*r, "VR_GC1PARC_BR"));
                prazos.Incluir(std::move(p));
            }
        a.SetColecaoPrazoVCReal(std::move(prazos));
        return achou;
    }

    // Record 73 of the operation with its instalments.
    bool Estrangeira(int origem, int item, ApuracaoVCEstrangeira& a)
    {
        bool achou = false;
        for (const auto& r : Tipo("73"))
            if (De(*r, origem, item)) {
                achou = true;
                a.SetNumeroItem(item);
                a.SetAquisicao(Decimal(*r, "VR_AQUIS_US"));
                a.SetAlienacao(Decimal(*r, "VR_ALIEN_US"));
                a.SetTotalRecebidoParcelas(Decimal(*r, "VR_RECTOTPARCEL_US"));
                a.SetTotalCustoParcelas(Decimal(*r, "VR_CUSTOTPARCEL_US"));
                a.SetGanhoCapital1(Decimal(*r, "VR_GANHO1_US"));
                a.SetCotacaoVista(Decimal(*r, "VR_COTACAOVISTA_US"));
                a.SetGanhoCapital1Reais(Decimal(*r, "VR_GANHO1REAL_US"));
                a.SetGanhoCapital2(Decimal(*r, "VR_GANHO2_US"));
                a.SetTotalReducao(Decimal(*r, "VR_TOTREDUCAO_US"));
                a.SetGanhoCapital3(Decimal(*r, "APURACAO_FILLER"));
                a.SetTotalImpostoDevido(Decimal(*r, "VR_TOTIMPDEV_US"));
                a.SetTotalImpostoPago(Decimal(*r, "VR_TOTIMPPAGO_US"));
            }
        ColecaoPrazoVCEstrangeira prazos;
        for (const auto& r : Tipo("74"))
            if (De(*r, origem, item)) {
                auto p = std::make_unique<PrazoVCEstrangeira>();
                Prazo(*r, *p, "US");
                p->SetGanhoCapital1Parcela(Decimal(*r, "VR_GC1USPARC_US"));
                p->SetCotacaoDolar(Decimal(*r, "VR_COTACAO_US"));
                p->SetGanhoCapital1Real(Decimal(*r, "VR_GC1BRPARC_US"));
                prazos.Incluir(std::move(p));
            }
        a.SetColecaoPrazoVCE(std::move(prazos));
        return achou;
    }

private:
    std::map<std::string, ListaRegistros> registros_;
};

} // namespace

void ImportadorVariacaoCambial::Importar(IFachadaKIRU& f, const IdDeclaracaoPtr& id, const std::string& caminho)
{
    f.ExcluirVariacaoCambial(id);
    DocumentoVCTXT documento(caminho);
    documento.Carregar();

    f.RecuperarTransportesVariacaoCambial(id);
    if (documento.TemCabecalho())
        documento.VerificarCabecalho(*id);
    documento.VerificarLinhas();
    Leitor leitor(documento);
    using L = Leitor;
    if (!leitor.Tipo("78").empty()) {
        const TRegistroTXT& r = *leitor.Tipo("78").front();
        TransportesVariacaoCambial t;
        t.SetIsentoBens(L::Decimal(r, "VR_BENSISENTO"));
        t.SetExclusivoBens(L::Decimal(r, "VR_BENSEXCLUSIVO"));
        t.SetImpostoBens(L::Decimal(r, "VR_BENSIMPOSTO"));
        t.SetImpostoEspecie(L::Decimal(r, "VR_ESPECIEIMPOSTO"));
        t.SetExclusivoEspecie(L::Decimal(r, "VR_ESPECIEEXCLUSIVO"));
        f.SalvarTransportesVariacaoCambial(id, t);
    }

    f.RecuperarVariacoesCambiaisReais(id);
    for (const auto& r : leitor.Tipo("71"))
        if (L::Inteiro(*r, "CD_ORIGEM") == Reais) {
            const int item = L::Inteiro(*r, "NR_ITEM");
            VariacaoCambialReais o;
            leitor.Reais(Reais, item, o);
            leitor.Identificacao(Reais, item, o.GetIdentificacaoVC());
            f.IncluirVariacaoCambialReais(id, o);
        }
    f.RecuperarVariacoesCambiaisMEstrangeira(id);
    for (const auto& r : leitor.Tipo("73"))
        if (L::Inteiro(*r, "CD_ORIGEM") == Estrangeira) {
            const int item = L::Inteiro(*r, "NR_ITEM");
            VariacaoCambialMEstrangeira o;
            leitor.Estrangeira(Estrangeira, item, o);
            leitor.Identificacao(Estrangeira, item, o.GetIdentificacaoVC());
            f.IncluirVariacaoCambialMEstrangeira(id, o);
        }
    f.RecuperarVariacoesCambiaisMistas(id);
    for (const auto& r : leitor.Tipo("70"))
        if (L::Inteiro(*r, "CD_ORIGEM") == Mista) {
            const int item = L::Inteiro(*r, "NR_ITEM");
            VariacaoCambialMista o;
            o.SetNumeroItem(item);
            leitor.Reais(Mista, item, o.GetApuracaoReal());
            leitor.Estrangeira(Mista, item, o.GetApuracaoEstrangeira());
            leitor.Identificacao(Mista, item, o.GetIdentificacaoVC());
            ColecaoImpostoConsolidadoMistoVC impostos;
            for (const auto& c : leitor.Tipo("75"))
                if (L::Inteiro(*c, "NR_ITEM") == item) {
                    auto linha = std::make_unique<ImpostoConsolidadoMistoVC>();
                    linha->SetData(L::Data(*c, "DT_DATA"));
                    linha->SetImposto1(L::Decimal(*c, "VR_IMP_DEVIDO_1"));
                    linha->SetImposto2(L::Decimal(*c, "VR_IMP_DEVIDO_2"));
                    linha->SetImpostoConsolidado(L::Decimal(*c, "VR_IMP_CONSOLID"));
                    impostos.Incluir(std::move(linha));
                }
            o.SetColecaoICM(std::move(impostos));
            f.IncluirVariacaoCambialMista(id, o);
        }
    f.RecuperarVariacoesCambiaisEspecie(id);
    for (const auto& r : leitor.Tipo("77")) {
        Especie e;
        e.SetNumeroItem(L::Inteiro(*r, "NR_ITEM"));
        e.SetNomeMoeda(L::Texto(*r, "NM_MOEDA"));
        e.SetGanhoCapital(L::Decimal(*r, "VR_GANHOCAPITAL"));
        e.SetImposto(L::Decimal(*r, "VR_IMPOSTO"));
        ColecaoCustoAlienacaoEspecie vendas;
        for (const auto& v : leitor.Tipo("76"))
            if (L::Texto(*v, "NM_MOEDA") == e.GetNomeMoeda()) {
                auto venda = std::make_unique<CustoAlienacaoEspecie>();
                venda->SetNumeroItem(L::Inteiro(*v, "NR_ITEM"));
                venda->SetNomeAdquirente(L::Texto(*v, "NM_ADQUIR"));
                venda->SetAdquirente(L::Texto(*v, "NR_ADQUIR"));
                venda->SetDataAlienacao(L::Data(*v, "DTA_ALIEN"));
                venda->SetAlienacao(L::Decimal(*v, "VR_ALIEN"));
                venda->SetQuantidadeAlienada(L::Decimal(*v, "NR_QUANTIDADE"));
                venda->SetCusto(L::Decimal(*v, "VR_CUSTO"));
                venda->SetCustoTotal(L::Decimal(*v, "VR_CUSTOTOTAQUIS"));
                venda->SetGanhoCapital(L::Decimal(*v, "VR_GANHOCAPITAL"));
                vendas.Incluir(std::move(venda));
                e.SetNomePais(L::Texto(*v, "PAIS"));
            }
        e.SetColecaoCAE(std::move(vendas));
        f.IncluirVariacaoCambialEspecie(id, e);
    }
    f.SalvarArquivoVariacaoCambial(id);
}
