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
