#include "exchange/imports/RepositorioImportacaoGanhoCapitalTXT.h"

#include <cstdint>
#include <limits>
#include <map>

#include "model/declaracao/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"

namespace {

enum Natureza { Imovel = 1, Movel = 2, Participacao = 3 };

const char* const Especies[] = {"Ação preferencial nominativa", "Ação ordinária nominativa", "Quota", "Outras"};

double Decimal(const TRegistroTXT& r, const char* c) { return r.ObterCampo(c).GetComoDecimal(); }
int Inteiro(const TRegistroTXT& r, const char* c) { return static_cast<int>(r.ObterCampo(c).GetComoInteiro()); }
double Data(const TRegistroTXT& r, const char* c) { return r.ObterCampo(c).GetComoData(); }
std::string Texto(const TRegistroTXT& r, const char* c) { return r.ObterCampo(c).GetConteudo(); }
// "S" or "1" true, "N" or "0" false; anything else raises.
bool Flag(const TRegistroTXT& r, const char* c) { return r.ObterCampo(c).GetComoBooleano(); }
bool FlagOuBranco(const TRegistroTXT& r, const char* c) { return !Texto(r, c).empty() && Flag(r, c); }
bool FlagOuFalso(const TRegistroTXT& r, const char* c) { return Texto(r, c) == "S" || Texto(r, c) == "1"; }

class Leitor {
public:
    explicit Leitor(DocumentoVoloTXT& documento)
    {
        for (const char* tipo : {"16", "60", "61", "62", "63", "64", "65", "66"})
            registros_[tipo] = documento.ObterRegistros(tipo);
    }

    const ListaRegistros& Tipo(const char* tipo) { return registros_[tipo]; }

    static bool DoItem(const TRegistroTXT& r, int item) { return Inteiro(r, "NR_ITEM") == item; }
    static bool De(const TRegistroTXT& r, int natureza, int item)
    {
        return Inteiro(r, "CD_NATUR") == natureza && DoItem(r, item);
    }

    // The fields every asset record holds.
    static void Bem(const TRegistroTXT& r, BemGanhoCapital& b)
    {
        b.SetNumeroItem(Inteiro(r, "NR_ITEM"));
        b.SetCGCCPFAdquirente(Texto(r, "NR_ADQUIR"));
        b.SetNomeAdquirente(Texto(r, "NM_ADQUIR"));
        b.SetCusto(Decimal(r, "VR_CUSTO"));
        b.SetResultado1(Decimal(r, "VR_RESULTVISTA"));
        b.SetIndAlienacaoPrazo(Flag(r, "IN_PRAZO"));
        b.SetGanhoCapital(Decimal(r, "VR_GANHODECAPITAL"));
        b.SetImpostoDevido(Decimal(r, "VR_IMPOSTODEVIDO"));
        b.SetIsento(Decimal(r, "VR_ISENTO"));
        b.SetExclusivo(Decimal(r, "VR_EXCLUSIVO"));
        b.SetImpostoPago(Decimal(r, "VR_IMPOSTOPAGO"));
        b.SetIndFichaIdentif(Flag(r, "IN_FICHAIDENT"));
        b.SetIndFichaApuracao(Flag(r, "IN_FICHAAPURACAO"));
        b.SetIndFichaPrazo(Flag(r, "IN_FICHAPRAZO"));
        b.SetIndFichaCalculo(Flag(r, "IN_FICHACALCULO"));
    }

    // The sale data of the records 63 of the asset, the last one winning; that record.
    const TRegistroTXT* Venda(int natureza, BemComumImovelMovelGanhoCapital& b)
    {
        const TRegistroTXT* ultimo = nullptr;
        for (const auto& r : Tipo("63"))
            if (De(*r, natureza, b.GetNumeroItem())) {
                b.SetDataAquisicao(Data(*r, "DT_AQUIS"));
                b.SetDataAlienacao(Data(*r, "DT_ALIEN"));
                b.SetAlienacao(Decimal(*r, "VR_ALIEN"));
                if (Decimal(*r, "VR_IMPOSTO") > 0)
                    b.SetImpostoPago(Decimal(*r, "VR_IMPOSTO"));
                ultimo = r.get();
            }
        return ultimo;
    }

    // Twelve new months from the records 64 of the asset; a month outside 1 to 12 fills no
    // month but still counts in the total received.
    void Prazo(int natureza, BemGanhoCapital& b)
    {
        ColecaoCalculoPrazoGanhoCapital meses;
        bool algum = false;
        double total = 0;
        for (const auto& r : Tipo("64"))
            if (De(*r, natureza, b.GetNumeroItem())) {
                CalculoPrazoGanhoCapital mes;
                mes.SetMesRecebimento(Inteiro(*r, "NR_MES"));
                mes.SetRecebido(Decimal(*r, "VR_RECEB"));
                mes.SetPercentDiferimento(Decimal(*r, "PC_DIFER"));
                mes.SetGanhoCapital(Decimal(*r, "VR_GANHO"));
                mes.SetImpostoDevido(Decimal(*r, "VR_IMPDEV"));
                mes.SetImpostoPago(Decimal(*r, "VR_IMPPAGO"));
                meses.AlterarPorMes(mes.GetMesRecebimento(), mes);
                total += mes.GetRecebido();
                algum = true;
            }
        b.SetColecaoCPGC(std::move(meses));
        if (algum)
            b.SetTotalRecebidoPrazo(total);
    }

    std::unique_ptr<BemImovelGanhoCapital> Imovel(const TRegistroTXT& r)
    {
        auto b = std::make_unique<BemImovelGanhoCapital>();
        Bem(r, *b);
        b->SetDescricaoBem(Texto(r, "TX_BEM"));
        b->SetDescricaoOperacao(Texto(r, "TX_OPER"));
        b->SetEnderecoLogradouro(Texto(r, "NM_LOGRA"));
        b->SetEnderecoNumero(Texto(r, "NR_NUMERO"));
        b->SetEnderecoComplemento(Texto(r, "NM_COMPLEM"));
        b->SetEnderecoBairro(Texto(r, "NM_BAIRRO"));
        b->SetEnderecoCEP(Texto(r, "NR_CEP"));
        b->SetEnderecoMunicipio(Texto(r, "NM_MUNICIP"));
        b->SetEnderecoUF(Texto(r, "SG_UF"));
        b->SetIndReducaoUnica(Flag(r, "IN_PERCENTUNICO"));
        b->SetTotalReducaoDiferida(Decimal(r, "VR_REDUCAO"));
        b->SetResultado2(Decimal(r, "VR_RESULTREDUZIDO"));
        b->SetResultado3(Decimal(r, "VR_RESULTPRAZO"));
        b->SetIndRedAmpliacaoReforma(Flag(r, "IN_P1"));
        b->SetIndRedAquisParcelada(Flag(r, "IN_P2"));
        b->SetIndConjuntoBensBaixoVlr(FlagOuBranco(r, "IN_BAIXO"));
        b->SetIndPropriedadeOutroImov(Flag(r, "IN_OUTRIMO"));
        b->SetIndOutraAlienacao(Flag(r, "IN_OUTRALI"));
        b->SetIndBemIsentoPeqValor(Flag(r, "IN_PEQUENOVALOR"));
        b->SetIndUnicoImovel(Flag(r, "IN_UNICOIMOVEL"));
        b->SetIndFichaReducao(Flag(r, "IN_FICHAREDUCAO"));

        ColecaoReducaoImovelGanhoCapital reducoes;
        if (b->GetIndReducaoUnica()) {
            auto unica = std::make_unique<ReducaoImovelGanhoCapital>();
            unica->SetPercentualReducao(Decimal(r, "VR_REDUNICO"));
            unica->SetReducao(Decimal(r, "VR_REDUCAO"));
            reducoes.Incluir(std::move(unica));
        } else {
            for (const auto& red : Tipo("66"))
                if (DoItem(*red, b->GetNumeroItem())) {
                    auto linha = std::make_unique<ReducaoImovelGanhoCapital>();
                    linha->SetAno(Texto(*red, "NR_ANO"));
                    linha->SetParcela(Decimal(*red, "VR_PARCELA"));
                    linha->SetCoeficienteCusto(Decimal(*red, "PC_COEF"));
                    linha->SetPassivelReducao(Decimal(*red, "VR_PASRED"));
                    linha->SetPercentualReducao(Decimal(*red, "PC_REDUC"));
                    linha->SetReducao(Decimal(*red, "VR_REDUC"));
                    reducoes.Incluir(std::move(linha));
                }
        }
        b->SetColecaoReducao(std::move(reducoes));

        if (const TRegistroTXT* venda = Venda(Natureza::Imovel, *b))
            b->SetCustoPermuta(Decimal(*venda, "VR_CUSTPERMUTA"));
        Prazo(Natureza::Imovel, *b);
        return b;
    }

    std::unique_ptr<BemMovelGanhoCapital> Movel(const TRegistroTXT& r)
    {
        auto b = std::make_unique<BemMovelGanhoCapital>();
        Bem(r, *b);
        b->SetDescricaoBem(Texto(r, "TX_BEM"));
        b->SetDescricaoOperacao(Texto(r, "TX_OPER"));
        b->SetResultado2(Decimal(r, "VR_RESULTPRAZO"));
        b->SetIndConjuntoBensBaixoVlr(Flag(r, "IN_BAIXO"));
        b->SetIndBemIsentoPeqValor(Flag(r, "IN_PEQUENOVALOR"));
        Venda(Natureza::Movel, *b);
        Prazo(Natureza::Movel, *b);
        return b;
    }

    std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> Participacao(const TRegistroTXT& r)
    {
        auto b = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
        Bem(r, *b);
        b->SetCNPJSociedade(Texto(r, "NR_SOC"));
        b->SetNomeSociedade(Texto(r, "NM_SOC"));
        b->SetCidadeSociedade(Texto(r, "NM_CIDADE"));
        b->SetSiglaUF(Texto(r, "SG_UF"));
        b->SetDataAlienacao(Data(r, "DT_ALIEN"));
        b->SetAlienacao(Decimal(r, "VR_ALIEN"));
        b->SetResultado2(Decimal(r, "VR_RESULTPRAZO"));
        b->SetIndConjuntoBensBaixoVlr(FlagOuFalso(r, "IN_BAIXO"));
        b->SetIndBemIsentoPeqValor(FlagOuFalso(r, "IN_PEQUENOVALOR"));
        b->SetIndFichaCusto(Flag(r, "IN_FICHACUSTO"));

        ColecaoCustoAquisicaoGanhoCapital custos;
        for (const auto& c : Tipo("65"))
            if (DoItem(*c, b->GetNumeroItem())) {
                const int especie = Inteiro(*c, "CD_ESPECIE");
                if (especie < 1 || especie > 4)
                    throw EIndiceInvalido(
                        TMsgErro::FmtMsgErr("Código de espécie fora de 1 a 4 no registro 65: %d", {especie}));
                const int64_t quantidade = c->ObterCampo("QT_ALIEN").GetComoInteiro();
                if (quantidade > std::numeric_limits<int32_t>::max())
                    throw EInvalido("Quantidade alienada fora dos limites no registro 65: " + Texto(*c, "QT_ALIEN"));
                auto custo = std::make_unique<CustoAquisicaoParticipacaoSocietaria>();
                custo->SetCodigoEspecie(especie);
                custo->SetDescricaoEspecie(Especies[especie - 1]);
                custo->SetQuantidadeAlienada(static_cast<int32_t>(quantidade));
                custo->SetValorPonderado(static_cast<long double>(c->ObterCampo("VR_PONDER").GetComoInteiro()) /
                                         10000.0L);
                custo->SetValorCusto(Decimal(*c, "VR_CUSTO"));
                custos.Incluir(std::move(custo));
            }
        b->SetColecaoCAGC(std::move(custos));
        Prazo(Natureza::Participacao, *b);
        return b;
    }

private:
    std::map<std::string, ListaRegistros> registros_;
};

} // namespace

RepositorioImportacaoGanhoCapitalTXT::RepositorioImportacaoGanhoCapitalTXT(const std::string& caminho)
    : documento_(caminho)
{
    documento_.Carregar();
}

ExtratoGanhoCapital RepositorioImportacaoGanhoCapitalTXT::Ler(const IdDeclaracao& id)
{
    documento_.VerificarCabecalho(id);
    documento_.VerificarLinhas();
    Leitor leitor(documento_);

    ExtratoGanhoCapital extrato;
    if (leitor.Tipo("16").empty())
        throw EIndiceInvalido("O arquivo não contém o registro 16 (totais do Demonstrativo de Ganhos de Capital).");
    const TRegistroTXT& totais = *leitor.Tipo("16").front();
    extrato.Transportes.SetTotalExclusivo(Decimal(totais, "VR_EXCLUSIVO"));
    extrato.Transportes.SetTotalPequenoValor(Decimal(totais, "VR_PEQUENO"));
    extrato.Transportes.SetTotalUnicoImovel(Decimal(totais, "VR_UNICOIMOVEL"));
    extrato.Transportes.SetTotalReducao(Decimal(totais, "VR_REDUCAO"));
    extrato.Transportes.SetTotalImpostoPago(Decimal(totais, "VR_IMPOSTOPAGO"));

    for (const auto& r : leitor.Tipo("60"))
        extrato.Imoveis.push_back(leitor.Imovel(*r));
    for (const auto& r : leitor.Tipo("61"))
        extrato.Moveis.push_back(leitor.Movel(*r));
    for (const auto& r : leitor.Tipo("62"))
        extrato.Participacoes.push_back(leitor.Participacao(*r));
    return extrato;
}
