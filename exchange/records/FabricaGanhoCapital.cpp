#include "exchange/records/FabricaGanhoCapital.h"

#include <algorithm>

#include "exchange/records/EscritaRegistros.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "model/ganhocapital/BemMovelGanhoCapital.h"
#include "model/ganhocapital/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/ganhocapital/IIteratorGanhoCapital.h"
#include "model/ganhocapital/TransportesGanhoCapital.h"

namespace {

enum class Natureza { Imovel = 1, Movel = 2, Participacao = 3 };

std::unique_ptr<TRegistroTXT> Novo(const IdDeclaracaoPtr& id, const char* tipo)
{
    return FabricaDeclaracaoCentralTXT::NovoRegistro(id->GetCPF(), tipo);
}

void Alienacao(ListaRegistros& lista, const IdDeclaracaoPtr& id, Natureza natureza, const BemGanhoCapital& b)
{
    auto r = Novo(id, "63");
    PreenchedorRegistro(*r)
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
    lista.push_back(std::move(r));
}

void Parcelas(ListaRegistros& lista, const IdDeclaracaoPtr& id, Natureza natureza, const BemGanhoCapital& b)
{
    for (int mes = 1; mes <= 12; ++mes) {
        const CalculoPrazoGanhoCapital& c = b.GetColecaoCPGC().RecuperarPorMes(mes);
        auto r = Novo(id, "66");
        PreenchedorRegistro(*r)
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
    const double totalReducao = !b.GetIndReducaoUnica()       ? b.GetTotalReducaoDiferida()
                                : reducoes.Quantidade() > 0 ? reducoes.Obter(0)->GetReducao()
                                                            : 0;
    auto r = Novo(id, "60");
    PreenchedorRegistro p(*r);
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
    Alienacao(lista, id, Natureza::Imovel, b);
    UmPorItem(lista, reducoes, id->GetCPF(), "64", false, [&](PreenchedorRegistro& q, const ReducaoImovelGanhoCapital& red) {
        q.Inteiro("NR_ITEM", b.GetNumeroItem())
            .Decimal("PC_REDUCAO", red.GetPercentualReducao())
            .Decimal("VR_REDUCAO", red.GetReducao())
            .Texto("NR_ANO", red.GetAno())
            .Decimal("VR_PARCELA", red.GetParcela())
            .Decimal("PC_COEF", red.GetCoeficienteCusto())
            .Decimal("VR_PASRED", b.GetIndReducaoUnica() ? b.GetResultado1() : red.GetPassivelReducao());
    });
    if (b.GetIndFichaPrazo())
        Parcelas(lista, id, Natureza::Imovel, b);
}

void GerarMovel(ListaRegistros& lista, const IdDeclaracaoPtr& id, const BemMovelGanhoCapital& b)
{
    auto r = Novo(id, "61");
    PreenchedorRegistro p(*r);
    BemComum(p, b);
    lista.push_back(std::move(r));
    Alienacao(lista, id, Natureza::Movel, b);
    if (b.GetIndAlienacaoPrazo())
        Parcelas(lista, id, Natureza::Movel, b);
}

void GerarParticipacao(ListaRegistros& lista, const IdDeclaracaoPtr& id, const BemParticipacaoSocietariaGanhoCapital& b)
{
    auto r = Novo(id, "62");
    PreenchedorRegistro(*r)
        .Inteiro("NR_ITEM", b.GetNumeroItem())
        .Texto("NM_SOC", b.GetNomeSociedade())
        .Texto("NR_SOC", b.GetCNPJSociedade())
        .Texto("NM_CIDADE", b.GetCidadeSociedade())
        .Texto("SG_UF", b.GetSiglaUF())
        .Flag("IN_CUSTO", b.GetIndFichaCusto());
    lista.push_back(std::move(r));
    Alienacao(lista, id, Natureza::Participacao, b);
    UmPorItem(lista, b.GetColecaoCAGC(), id->GetCPF(), "65", false,
              [&](PreenchedorRegistro& q, const CustoAquisicaoParticipacaoSocietaria& c) {
                  q.Inteiro("NR_ITEM", b.GetNumeroItem())
                      .Inteiro("CD_ESPECIE", c.GetCodigoEspecie())
                      .Texto("TX_ESPECIE", c.GetDescricaoEspecie())
                      .Inteiro("QT_ALIEN", c.GetQuantidadeAlienada())
                      .Decimal("VR_PONDER", static_cast<double>(c.GetValorPonderado()))
                      .Decimal("VR_CUSTO", c.GetValorCusto());
              });
    if (b.GetIndAlienacaoPrazo())
        Parcelas(lista, id, Natureza::Participacao, b);
}

int64_t Inteiro(const TRegistroTXT& r, const char* campo)
{
    return r.ObterCampo(campo).GetComoInteiro();
}

} // namespace

double FabricaGanhoCapital::CalcularImpostoDevido(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    double total = 0;
    for (const auto& bens : {fachada.RecuperarBensImoveisGanhoCapital(id), fachada.RecuperarBensMoveisGanhoCapital(id),
                             fachada.RecuperarBensParticipacaoSocietariaGanhoCapital(id)})
        PercorrerLista(*bens, [&](BemGanhoCapital* b) {
            if (b->GetImpostoDevido() > 0)
                total += b->GetImpostoDevido();
        });
    return total;
}

ListaRegistros FabricaGanhoCapital::GerarRegistros(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id)
{
    ListaRegistros lista;
    if (!fachada.PossuiBensGanhoCapital(id))
        return lista;
    const TransportesGanhoCapital t = fachada.RecuperarTransportesGanhoCapital(id);
    auto r67 = Novo(id, "67");
    PreenchedorRegistro(*r67).Decimais({
        {"VR_EXCLUSIVO", t.GetTotalExclusivo()},
        {"VR_PEQUENO", t.GetTotalPequenoValor()},
        {"VR_UNICOIMOVEL", t.GetTotalUnicoImovel()},
        {"VR_REDUCAO", t.GetTotalReducao()},
        {"VR_IMPOSTOPAGO", t.GetTotalImpostoPago()},
        {"VR_IMPOSTODEVIDO", CalcularImpostoDevido(fachada, id)},
        {"VR_ISENTRIB", TransportesGanhoCapital(t).CalcularTotalIsento()},
    });
    lista.push_back(std::move(r67));
    PercorrerLista(*fachada.RecuperarBensImoveisGanhoCapital(id),
                   [&](BemGanhoCapital* b) { GerarImovel(lista, id, static_cast<const BemImovelGanhoCapital&>(*b)); });
    PercorrerLista(*fachada.RecuperarBensMoveisGanhoCapital(id),
                   [&](BemGanhoCapital* b) { GerarMovel(lista, id, static_cast<const BemMovelGanhoCapital&>(*b)); });
    PercorrerLista(*fachada.RecuperarBensParticipacaoSocietariaGanhoCapital(id), [&](BemGanhoCapital* b) {
        GerarParticipacao(lista, id, static_cast<const BemParticipacaoSocietariaGanhoCapital&>(*b));
    });
    std::stable_sort(lista.begin(), lista.end(),
                     [](const auto& a, const auto& b) { return CompararRegistros(*a, *b) < 0; });
    return lista;
}

int FabricaGanhoCapital::CompararRegistros(const TRegistroTXT& a, const TRegistroTXT& b)
{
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
        if (int c = comparar(Inteiro(a, chave), Inteiro(b, chave)))
            return c;
    return 0;
}

namespace {

bool Flag(const TRegistroTXT& r, const char* campo)
{
    const std::string& c = r.ObterCampo(campo).GetConteudo();
    return c == "S" || c == "s" || c == "1";
}

double Decimal(const TRegistroTXT& r, const char* campo) { return r.ObterCampo(campo).GetComoDecimal(); }

void LerAlienacao(const TRegistroTXT& r, BemGanhoCapital& b)
{
    b.SetNomeAdquirente(r.ObterCampo("NM_ADQUIR").GetConteudo());
    b.SetCGCCPFAdquirente(r.ObterCampo("NR_ADQUIR").GetConteudo());
    b.SetDataAlienacao(r.ObterCampo("DT_ALIEN").GetComoData());
    b.SetIndAlienacaoPrazo(Flag(r, "IN_PRAZO"));
    b.SetAlienacao(Decimal(r, "VR_ALIEN"));
    b.SetCusto(Decimal(r, "VR_CUSTO"));
    b.SetResultado1(Decimal(r, "VR_RESULTADO1"));
    b.SetGanhoCapital(Decimal(r, "VR_GANHODECAPITAL"));
    b.SetImpostoDevido(Decimal(r, "VR_IMPOSTODEVIDO"));
    b.SetImpostoPago(Decimal(r, "VR_IMPOSTOPAGO"));
    b.SetIsento(Decimal(r, "VR_ISENTO"));
    b.SetExclusivo(Decimal(r, "VR_EXCLUSIVO"));
    b.SetTotalRecebidoPrazo(Decimal(r, "VR_TOTRECPRAZO"));
    b.SetIndFichaIdentif(Flag(r, "IN_FICHAIDENT"));
    b.SetIndFichaCalculo(Flag(r, "IN_FICHACALCULO"));
    b.SetIndFichaPrazo(Flag(r, "IN_FICHAPRAZO"));
    b.SetIndFichaApuracao(Flag(r, "IN_FICHAAPURACAO"));
    b.SetIndConjuntoBensBaixoVlr(Flag(r, "IN_CONJBENSBAIXOVALOR"));
    b.SetIndBemIsentoPeqValor(Flag(r, "IN_BEMISENTOPEQVLR"));
}

// The records 63 and 66 of the item of that nature.
void LerComuns(std::map<std::string, ListaRegistros>& registros, Natureza natureza, BemGanhoCapital& b)
{
    auto doItem = [&](const TRegistroTXT& r) {
        return r.ObterCampo("CD_NATUR").GetComoInteiro() == static_cast<int>(natureza) &&
               r.ObterCampo("NR_ITEM").GetComoInteiro() == b.GetNumeroItem();
    };
    for (const auto& r : registros["63"])
        if (doItem(*r))
            LerAlienacao(*r, b);
    ColecaoCalculoPrazoGanhoCapital prazos;
    for (const auto& r : registros["66"])
        if (doItem(*r)) {
            CalculoPrazoGanhoCapital c;
            const int mes = static_cast<int>(r->ObterCampo("NR_MES").GetComoInteiro());
            c.SetMesRecebimento(mes);
            c.SetRecebido(Decimal(*r, "VR_RECEB"));
            c.SetPercentDiferimento(Decimal(*r, "PC_DIFER"));
            c.SetGanhoCapital(Decimal(*r, "VR_GANHO"));
            c.SetImpostoDevido(Decimal(*r, "VR_IMPDEV"));
            c.SetImpostoPago(Decimal(*r, "VR_IMPPAGO"));
            prazos.AlterarPorMes(mes, c);
        }
    b.SetColecaoCPGC(std::move(prazos));
}

template <typename Bem>
void LerIdentificacao(const TRegistroTXT& r, Bem& b)
{
    b.SetNumeroItem(static_cast<int32_t>(r.ObterCampo("NR_ITEM").GetComoInteiro()));
    b.SetDescricaoBem(r.ObterCampo("TX_BEM").GetConteudo());
    b.SetDataAquisicao(r.ObterCampo("DT_AQUIS").GetComoData());
    b.SetDescricaoOperacao(r.ObterCampo("TX_OPER").GetConteudo());
}

} // namespace

void FabricaGanhoCapital::LerRegistros(IFachadaKIRU& f, const IdDeclaracaoPtr& id,
                                       std::map<std::string, ListaRegistros>& registros)
{
    f.ExcluirGanhosCapital(id);
    if (!registros["67"].empty()) {
        const TRegistroTXT& r = *registros["67"].front();
        TransportesGanhoCapital t;
        t.SetTotalExclusivo(Decimal(r, "VR_EXCLUSIVO"));
        t.SetTotalPequenoValor(Decimal(r, "VR_PEQUENO"));
        t.SetTotalUnicoImovel(Decimal(r, "VR_UNICOIMOVEL"));
        t.SetTotalReducao(Decimal(r, "VR_REDUCAO"));
        t.SetTotalImpostoPago(Decimal(r, "VR_IMPOSTOPAGO"));
        t.SetImpostoDevido(Decimal(r, "VR_IMPOSTODEVIDO"));
        f.SalvarTransportesGanhoCapital(id, t);
        f.SalvarArquivoGanhosCapital(id);
    }
    f.RecuperarBensImoveisGanhoCapital(id);
    for (const auto& r : registros["60"]) {
        auto b = std::make_unique<BemImovelGanhoCapital>();
        LerIdentificacao(*r, *b);
        b->SetEnderecoLogradouro(r->ObterCampo("NM_LOGRA").GetConteudo());
        b->SetEnderecoNumero(r->ObterCampo("NR_NUMERO").GetConteudo());
        b->SetEnderecoComplemento(r->ObterCampo("NM_COMPLEM").GetConteudo());
        b->SetEnderecoBairro(r->ObterCampo("NM_BAIRRO").GetConteudo());
        b->SetEnderecoCEP(r->ObterCampo("NR_CEP").GetConteudo());
        b->SetEnderecoMunicipio(r->ObterCampo("NM_MUNICIP").GetConteudo());
        b->SetEnderecoUF(r->ObterCampo("SG_UF").GetConteudo());
        b->SetCustoPermuta(Decimal(*r, "VR_CUSTPERMUTA"));
        b->SetResultado2(Decimal(*r, "VR_RESULTADO2"));
        b->SetResultado3(Decimal(*r, "VR_RESULTADO3"));
        b->SetIndReducaoUnica(Flag(*r, "IN_PERCENTUNICO"));
        if (!b->GetIndReducaoUnica())
            b->SetTotalReducaoDiferida(Decimal(*r, "TOTAL_REDUCAO"));
        b->SetIndRedAmpliacaoReforma(Flag(*r, "IN_AMPLREFORMA"));
        b->SetIndRedAquisParcelada(Flag(*r, "IN_AQUISPARC"));
        b->SetIndPropriedadeOutroImov(Flag(*r, "IN_PROPOUTROIMOV"));
        b->SetIndOutraAlienacao(Flag(*r, "IN_OUTRAALIEN"));
        b->SetIndUnicoImovel(Flag(*r, "IN_UNICO"));
        b->SetIndFichaReducao(Flag(*r, "IN_FICHAREDUCAO"));
        for (const auto& red : registros["64"])
            if (red->ObterCampo("NR_ITEM").GetComoInteiro() == b->GetNumeroItem()) {
                auto reducao = std::make_unique<ReducaoImovelGanhoCapital>();
                reducao->SetPercentualReducao(Decimal(*red, "PC_REDUCAO"));
                reducao->SetReducao(Decimal(*red, "VR_REDUCAO"));
                reducao->SetAno(red->ObterCampo("NR_ANO").GetConteudo());
                reducao->SetParcela(Decimal(*red, "VR_PARCELA"));
                reducao->SetCoeficienteCusto(Decimal(*red, "PC_COEF"));
                reducao->SetPassivelReducao(Decimal(*red, "VR_PASRED"));
                b->GetColecaoReducao().Incluir(std::move(reducao));
            }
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
        b->SetNumeroItem(static_cast<int32_t>(r->ObterCampo("NR_ITEM").GetComoInteiro()));
        b->SetNomeSociedade(r->ObterCampo("NM_SOC").GetConteudo());
        b->SetCNPJSociedade(r->ObterCampo("NR_SOC").GetConteudo());
        b->SetCidadeSociedade(r->ObterCampo("NM_CIDADE").GetConteudo());
        b->SetSiglaUF(r->ObterCampo("SG_UF").GetConteudo());
        b->SetIndFichaCusto(Flag(*r, "IN_CUSTO"));
        for (const auto& c : registros["65"])
            if (c->ObterCampo("NR_ITEM").GetComoInteiro() == b->GetNumeroItem()) {
                auto custo = std::make_unique<CustoAquisicaoParticipacaoSocietaria>();
                custo->SetCodigoEspecie(static_cast<int32_t>(c->ObterCampo("CD_ESPECIE").GetComoInteiro()));
                custo->SetDescricaoEspecie(c->ObterCampo("TX_ESPECIE").GetConteudo());
                custo->SetQuantidadeAlienada(static_cast<int32_t>(c->ObterCampo("QT_ALIEN").GetComoInteiro()));
                custo->SetValorPonderado(Decimal(*c, "VR_PONDER"));
                custo->SetValorCusto(Decimal(*c, "VR_CUSTO"));
                b->GetColecaoCAGC().Incluir(std::move(custo));
            }
        LerComuns(registros, Natureza::Participacao, *b);
        f.IncluirBemParticipacaoSocietariaGanhoCapital(id, std::move(b));
    }
    f.SalvarBensParticipacaoSocietariaGanhoCapital(id);
}
