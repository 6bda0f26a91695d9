/*
 * Builds the capital-gains statement from the export file's records. Leitor fetches the records of
 * each type once, then makes one asset per record 60, 61 or 62: the shared fields first, then the
 * kind's own fields, then the records of other types that belong to it, matched by item number
 * and, for 63 and 64, also by nature code. Ler checks the header, the lines and unique item
 * numbers before building anything, requires a record 16 for the totals, and returns the assets
 * per kind. Faults surface as exceptions; a statement is returned only when every record was
 * built.
 */
#include "exchange/imports/RepositorioImportacaoGanhoCapitalTXT.h"

#include <cstdint>
#include <limits>
#include <map>
#include <optional>

#include "model/comum/IdDeclaracao.h"
#include "model/erros/Excecoes.h"
#include "model/erros/TMsgErro.h"

namespace {

// Values match CD_NATUR in records 63 and 64, which De compares to pick the records of one kind of
// asset.
enum Natureza { Imovel = 1, Movel = 2, Participacao = 3 };

// Indexed by CD_ESPECIE minus one, so code 1 gives the first text and 4 the last; Participacao
// rejects any other code before indexing.
const char* const Especies[] = {"Ação preferencial nominativa", "Ação ordinária nominativa", "Quota", "Outras"};
// An empty field reads as false without asking Flag; any other text goes to Flag.
bool FlagOuBranco(const TRegistroTXT& r, const char* c) { return !r.Texto(c).empty() && r.Flag(c); }
// True only for the exact texts "S" or "1"; anything else, empty included, is false.
bool FlagOuFalso(const TRegistroTXT& r, const char* c) { return r.Texto(c) == "S" || r.Texto(c) == "1"; }

class Leitor {
public:
    // Each type's records are fetched once, so every lookup below reuses the same lists; 16 and 60
    // to 66 are the only types the reader asks for.
    explicit Leitor(DocumentoVoloTXT& documento)
    {
        for (const char* tipo : {"16", "60", "61", "62", "63", "64", "65", "66"})
            registros_[tipo] = documento.ObterRegistros(tipo);
    }

    // Uses the map's operator[], so a type absent from the constructor's list would be added as an
    // empty list; every type asked for in this file is in that list.
    const ListaRegistros& Tipo(const char* tipo) { return registros_[tipo]; }

    static bool DoItem(const TRegistroTXT& r, int item) { return r.Inteiro("NR_ITEM") == item; }
    // Because records 63 and 64 carry a nature code, an item number matches only within the
    // asset's own kind: item 1 of a record 60 and item 1 of a record 61 stay apart.
    static bool De(const TRegistroTXT& r, int natureza, int item)
    {
        return r.Inteiro("CD_NATUR") == natureza && DoItem(r, item);
    }

    // The fields every asset record holds.
    static void Bem(const TRegistroTXT& r, BemGanhoCapital& b)
    {
        b.SetNumeroItem(r.Inteiro("NR_ITEM"));
        b.SetCGCCPFAdquirente(r.Texto("NR_ADQUIR"));
        b.SetNomeAdquirente(r.Texto("NM_ADQUIR"));
        b.SetCusto(r.Decimal("VR_CUSTO"));
        b.SetResultado1(r.Decimal("VR_RESULTVISTA"));
        b.SetIndAlienacaoPrazo(r.Flag("IN_PRAZO"));
        b.SetGanhoCapital(r.Decimal("VR_GANHODECAPITAL"));
        b.SetImpostoDevido(r.Decimal("VR_IMPOSTODEVIDO"));
        b.SetIsento(r.Decimal("VR_ISENTO"));
        b.SetExclusivo(r.Decimal("VR_EXCLUSIVO"));
        b.SetImpostoPago(r.Decimal("VR_IMPOSTOPAGO"));
        b.SetIndFichaIdentif(r.Flag("IN_FICHAIDENT"));
        b.SetIndFichaApuracao(r.Flag("IN_FICHAAPURACAO"));
        b.SetIndFichaPrazo(r.Flag("IN_FICHAPRAZO"));
        b.SetIndFichaCalculo(r.Flag("IN_FICHACALCULO"));
    }

    // The sale data of the records 63 of the asset, the last one winning; that record.
    const TRegistroTXT* Venda(int natureza, BemComumImovelMovelGanhoCapital& b)
    {
        const TRegistroTXT* ultimo = nullptr;
        for (const auto& r : Tipo("63"))
            if (De(*r, natureza, b.GetNumeroItem())) {
                b.SetDataAquisicao(r->Data("DT_AQUIS"));
                b.SetDataAlienacao(r->Data("DT_ALIEN"));
                b.SetAlienacao(r->Decimal("VR_ALIEN"));
                // Only a positive VR_IMPOSTO replaces the ImpostoPago that Bem set from the asset
                // record's VR_IMPOSTOPAGO; a zero keeps it.
                if (r->Decimal("VR_IMPOSTO") > 0)
                    b.SetImpostoPago(r->Decimal("VR_IMPOSTO"));
                ultimo = r.get();
            }
        // Null when no record 63 matches; Imovel then leaves CustoPermuta unset.
        return ultimo;
    }

    // Twelve new months from the records 64 of the asset; a month outside 1 to 12 fills no
    // month but still counts in the total received.
    void Prazo(int natureza, BemGanhoCapital& b)
    {
        // A new collection replaces the asset's even when no record 64 matches.
        ColecaoCalculoPrazoGanhoCapital meses;
        bool algum = false;
        double total = 0;
        for (const auto& r : Tipo("64"))
            if (De(*r, natureza, b.GetNumeroItem())) {
                CalculoPrazoGanhoCapital mes;
                mes.SetMesRecebimento(r->Inteiro("NR_MES"));
                mes.SetRecebido(r->Decimal("VR_RECEB"));
                mes.SetPercentDiferimento(r->Decimal("PC_DIFER"));
                mes.SetGanhoCapital(r->Decimal("VR_GANHO"));
                mes.SetImpostoDevido(r->Decimal("VR_IMPDEV"));
                mes.SetImpostoPago(r->Decimal("VR_IMPPAGO"));
                meses.AlterarPorMes(mes.GetMesRecebimento(), mes);
                total += mes.GetRecebido();
                algum = true;
            }
        b.SetColecaoCPGC(std::move(meses));
        // Set only when a record matched, so an asset with none keeps its default total. Records
        // for months 3 and 5 receiving 100 and 40 give 140.
        if (algum)
            b.SetTotalRecebidoPrazo(total);
    }

    std::unique_ptr<BemImovelGanhoCapital> Imovel(const TRegistroTXT& r)
    {
        auto b = std::make_unique<BemImovelGanhoCapital>();
        Bem(r, *b);
        b->SetDescricaoBem(r.Texto("TX_BEM"));
        b->SetDescricaoOperacao(r.Texto("TX_OPER"));
        b->SetEnderecoLogradouro(r.Texto("NM_LOGRA"));
        b->SetEnderecoNumero(r.Texto("NR_NUMERO"));
        b->SetEnderecoComplemento(r.Texto("NM_COMPLEM"));
        b->SetEnderecoBairro(r.Texto("NM_BAIRRO"));
        b->SetEnderecoCEP(r.Texto("NR_CEP"));
        b->SetEnderecoMunicipio(r.Texto("NM_MUNICIP"));
        b->SetEnderecoUF(r.Texto("SG_UF"));
        b->SetIndReducaoUnica(r.Flag("IN_PERCENTUNICO"));
        b->SetTotalReducaoDiferida(r.Decimal("VR_REDUCAO"));
        b->SetResultado2(r.Decimal("VR_RESULTREDUZIDO"));
        b->SetResultado3(r.Decimal("VR_RESULTPRAZO"));
        b->SetIndRedAmpliacaoReforma(r.Flag("IN_P1"));
        b->SetIndRedAquisParcelada(r.Flag("IN_P2"));
        b->SetIndConjuntoBensBaixoVlr(FlagOuBranco(r, "IN_BAIXO"));
        b->SetIndPropriedadeOutroImov(r.Flag("IN_OUTRIMO"));
        b->SetIndOutraAlienacao(r.Flag("IN_OUTRALI"));
        b->SetIndBemIsentoPeqValor(r.Flag("IN_PEQUENOVALOR"));
        b->SetIndUnicoImovel(r.Flag("IN_UNICOIMOVEL"));
        b->SetIndFichaReducao(r.Flag("IN_FICHAREDUCAO"));

        ColecaoReducaoImovelGanhoCapital reducoes;
        // With the single-rate flag, one reduction row is built from the asset record itself and
        // records 66 are ignored; otherwise there is one row per record 66 of the item, in file
        // order.
        if (b->GetIndReducaoUnica()) {
            auto unica = std::make_unique<ReducaoImovelGanhoCapital>();
            unica->SetPercentualReducao(r.Decimal("VR_REDUNICO"));
            unica->SetReducao(r.Decimal("VR_REDUCAO"));
            reducoes.Incluir(std::move(unica));
        } else {
            // Matched by item only: records 66 have no nature code, and this is the only place
            // they are read.
            for (const auto& red : Tipo("66"))
                if (DoItem(*red, b->GetNumeroItem())) {
                    auto linha = std::make_unique<ReducaoImovelGanhoCapital>();
                    linha->SetAno(red->Texto("NR_ANO"));
                    linha->SetParcela(red->Decimal("VR_PARCELA"));
                    linha->SetCoeficienteCusto(red->Decimal("PC_COEF"));
                    linha->SetPassivelReducao(red->Decimal("VR_PASRED"));
                    linha->SetPercentualReducao(red->Decimal("PC_REDUC"));
                    linha->SetReducao(red->Decimal("VR_REDUC"));
                    reducoes.Incluir(std::move(linha));
                }
        }
        b->SetColecaoReducao(std::move(reducoes));

        // CustoPermuta comes from the last matching record 63, the one Venda returns.
        if (const TRegistroTXT* venda = Venda(Natureza::Imovel, *b))
            b->SetCustoPermuta(venda->Decimal("VR_CUSTPERMUTA"));
        Prazo(Natureza::Imovel, *b);
        return b;
    }

    std::unique_ptr<BemMovelGanhoCapital> Movel(const TRegistroTXT& r)
    {
        auto b = std::make_unique<BemMovelGanhoCapital>();
        Bem(r, *b);
        b->SetDescricaoBem(r.Texto("TX_BEM"));
        b->SetDescricaoOperacao(r.Texto("TX_OPER"));
        b->SetResultado2(r.Decimal("VR_RESULTPRAZO"));
        b->SetIndConjuntoBensBaixoVlr(r.Flag("IN_BAIXO"));
        b->SetIndBemIsentoPeqValor(r.Flag("IN_PEQUENOVALOR"));
        // The returned record is not needed here: a movable asset takes nothing from record 63
        // beyond what Venda sets.
        Venda(Natureza::Movel, *b);
        Prazo(Natureza::Movel, *b);
        return b;
    }

    // Sale date and amount come from the asset record itself; participations neither call Venda
    // nor read records 63, and only their acquisition costs come from records 65.
    std::unique_ptr<BemParticipacaoSocietariaGanhoCapital> Participacao(const TRegistroTXT& r)
    {
        auto b = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
        Bem(r, *b);
        b->SetCNPJSociedade(r.Texto("NR_SOC"));
        b->SetNomeSociedade(r.Texto("NM_SOC"));
        b->SetCidadeSociedade(r.Texto("NM_CIDADE"));
        b->SetSiglaUF(r.Texto("SG_UF"));
        b->SetDataAlienacao(r.Data("DT_ALIEN"));
        b->SetAlienacao(r.Decimal("VR_ALIEN"));
        b->SetResultado2(r.Decimal("VR_RESULTPRAZO"));
        b->SetIndConjuntoBensBaixoVlr(FlagOuFalso(r, "IN_BAIXO"));
        b->SetIndBemIsentoPeqValor(FlagOuFalso(r, "IN_PEQUENOVALOR"));
        b->SetIndFichaCusto(r.Flag("IN_FICHACUSTO"));

        ColecaoCustoAquisicaoGanhoCapital custos;
        for (const auto& c : Tipo("65"))
            if (DoItem(*c, b->GetNumeroItem())) {
                const int especie = c->Inteiro("CD_ESPECIE");
                // Checked before indexing Especies, whose four entries cover codes 1 to 4.
                if (especie < 1 || especie > 4)
                    throw EIndiceInvalido(
                        TMsgErro::FmtMsgErr("Código de espécie fora de 1 a 4 no registro 65: %d", {especie}));
                const int64_t quantidade = c->Inteiro("QT_ALIEN");
                // QT_ALIEN can hold more than an int32_t; a quantity above 2147483647 raises
                // instead of being narrowed by the cast below.
                if (quantidade > std::numeric_limits<int32_t>::max())
                    throw EInvalido("Quantidade alienada fora dos limites no registro 65: " + c->Texto("QT_ALIEN"));
                auto custo = std::make_unique<CustoAquisicaoParticipacaoSocietaria>();
                custo->SetCodigoEspecie(especie);
                custo->SetDescricaoEspecie(Especies[especie - 1]);
                custo->SetQuantidadeAlienada(static_cast<int32_t>(quantidade));
                // The integer read is divided by 10000 in long double, so 12345 becomes 1.2345.
                custo->SetValorPonderado(static_cast<long double>(c->Inteiro("VR_PONDER")) /
                                         10000.0L);
                custo->SetValorCusto(c->Decimal("VR_CUSTO"));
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

// Reading happens at construction, so an object exists only for a file that was read.
RepositorioImportacaoGanhoCapitalTXT::RepositorioImportacaoGanhoCapitalTXT(const std::string& caminho)
    : documento_(caminho)
{
    documento_.Carregar();
}

ExtratoGanhoCapital RepositorioImportacaoGanhoCapitalTXT::Ler(const IdDeclaracao& id)
{
    // Checks run in this order and each raises on its first fault: the header against the
    // declaration, then every line, then unique item numbers per type, all before the first asset
    // is built.
    documento_.VerificarCabecalho(id);
    documento_.VerificarLinhas();
    Leitor leitor(documento_);
    // Item numbers must be unique within each of 60, 61 and 62 separately; the same number under
    // two kinds is allowed, and the nature code in 63 and 64 keeps them apart.
    for (const char* tipo : {"60", "61", "62"})
        VerificarItensUnicos(documento_, leitor.Tipo(tipo),
                             [](const TRegistroTXT& r) { return std::optional<int64_t>(r.Inteiro("NR_ITEM")); });

    ExtratoGanhoCapital extrato;
    // Record 16 is required; when there are several, only the first is read.
    if (leitor.Tipo("16").empty())
        throw EIndiceInvalido("O arquivo não contém o registro 16 (totais do Demonstrativo de Ganhos de Capital).");
    const TRegistroTXT& totais = *leitor.Tipo("16").front();
    extrato.Transportes.SetTotalExclusivo(totais.Decimal("VR_EXCLUSIVO"));
    extrato.Transportes.SetTotalPequenoValor(totais.Decimal("VR_PEQUENO"));
    extrato.Transportes.SetTotalUnicoImovel(totais.Decimal("VR_UNICOIMOVEL"));
    extrato.Transportes.SetTotalReducao(totais.Decimal("VR_REDUCAO"));
    extrato.Transportes.SetTotalImpostoPago(totais.Decimal("VR_IMPOSTOPAGO"));

    // Each list follows the file order of its record type.
    for (const auto& r : leitor.Tipo("60"))
        extrato.Imoveis.push_back(leitor.Imovel(*r));
    for (const auto& r : leitor.Tipo("61"))
        extrato.Moveis.push_back(leitor.Movel(*r));
    for (const auto& r : leitor.Tipo("62"))
        extrato.Participacoes.push_back(leitor.Participacao(*r));
    return extrato;
}
