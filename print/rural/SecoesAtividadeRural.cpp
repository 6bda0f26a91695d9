/*
 * Builds the sections of the rural-activity statement: properties, monthly receipts and expenses,
 * receipts abroad, the result, the herd, assets and debts. Each function takes model objects and
 * totals the caller has already gathered and computed. It lays them out with Montagem on fixed
 * column tables measured in millimetres. Sections of varying length are Lista sections with a head
 * and a ruled foot; sections of fixed size are Quadro sections. The exterior flag switches between
 * the domestic and foreign form of a section.
 */
#include "print/rural/SecoesAtividadeRural.h"

#include "model/rural/bens/BemAR.h"
#include "model/rural/dividas/DividaAR.h"
#include "model/rural/imoveis/IdentificacaoAR.h"
#include "model/rural/rebanho/RebanhoAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "model/texto/Numeros.h"
#include "print/declaracao/SecoesDeclaracao.h"
#include "print/relatorio/Montagem.h"
#include "print/relatorio/TextosRelatorio.h"

using namespace Montagem;
using TextosRelatorio::Dinheiro;

namespace SecoesAtividadeRural {

namespace {

// One caption per herd row, in the order Rebanho reads the species by position.
const char* const kEspecies[] = {"Bovinos e bufalinos", "Suínos", "Caprinos e ovinos", "Asininos, eqüinos e muares",
                                 "Outros"};

// Six columns for the property rows. The fourth, from 69 mm, wraps and also carries the location
// line. The last holds the K.L.T. number, which only the domestic form fills.
const std::vector<Coluna> kColunasImoveis = {
    {0, 14}, {15, 28, Alinhamento::Direita}, {45, 22}, {69, 72, Alinhamento::Esquerda, Quebra::Palavra},
    {143, 26, Alinhamento::Direita}, {171, 25}};
// Month, receipt and expense columns; the two value columns end at 110 and 190 mm.
const std::vector<Coluna> kColunasMeses = {{0, 40}, {60, 50, Alinhamento::Direita}, {130, 60, Alinhamento::Direita}};
// Country code, country name and four right-aligned amounts, the last ending at 196 mm.
const std::vector<Coluna> kColunasExterior = {
    {0, 16}, {17, 50}, {68, 31, Alinhamento::Direita}, {100, 31, Alinhamento::Direita},
    {132, 31, Alinhamento::Direita}, {165, 31, Alinhamento::Direita}};
// Species caption, then six right-aligned counts running from initial to final stock.
const std::vector<Coluna> kColunasRebanho = {
    {0, 50}, {52, 23, Alinhamento::Direita}, {76, 23, Alinhamento::Direita}, {100, 23, Alinhamento::Direita},
    {124, 23, Alinhamento::Direita}, {148, 23, Alinhamento::Direita}, {172, 24, Alinhamento::Direita}};
// The discrimination wraps across 140 mm. The value column lines up with Montagem's XValor and
// LarguraValor (160 and 36).
const std::vector<Coluna> kColunasBens = {{0, 14}, {15, 140, Alinhamento::Esquerda, Quebra::Palavra}, {160, 36, Alinhamento::Direita}};
// A wrapping discrimination and three amounts: contracted up to 2003, contracted in 2004 and paid
// in 2004.
const std::vector<Coluna> kColunasDividas = {
    {0, 94, Alinhamento::Esquerda, Quebra::Palavra}, {96, 32, Alinhamento::Direita}, {130, 32, Alinhamento::Direita},
    {164, 32, Alinhamento::Direita}};

}  // namespace

Secao Imoveis(const std::vector<const IdentificacaoAR*>& imoveis, bool exterior)
{
    std::vector<std::string> cabecas = {"CÓDIGO", "PARTICIPAÇÃO(%)", "COND. EXPLORAÇÃO", "NOME E LOCALIZAÇÃO DO IMÓVEL",
                                        "ÁREA (ha)"};
    // The foreign form drops the K.L.T. column, so heads and texts are five long there and six
    // long in the domestic form.
    if (!exterior) cabecas.push_back("Nº na K.L.T.");
    std::vector<Bloco> cabeca = {Titulo("DADOS E IDENTIFICAÇÃO DO IMÓVEL EXPLORADO", false), Traco(),
                                 Cabecas(kColunasImoveis, cabecas), Traco()};
    std::vector<Unidade> linhas;
    for (const IdentificacaoAR* i : imoveis) {
        // Participation and area use the report number form with two decimals, limited to 5 and 10
        // digits respectively.
        std::vector<std::string> textos = {i->GetCodigo(), Numeros::Formatar(i->GetParticipacao(), 2, true, 5),
                                           i->GetCondicaoExploracao(), i->GetNomeImovel(),
                                           Numeros::Formatar(i->GetArea(), 2, true, 10)};
        if (!exterior) textos.push_back(i->GetNumeroKLT());
        const Coluna& nome = kColunasImoveis[3];
        // Each property is one unit of two lines: the columns, then the location wrapped under the
        // name column. This keeps the pair together on one page.
        linhas.push_back(UmaUnidade({Colunas(kColunasImoveis, textos),
                                     Linha({Texto(i->GetLocalizacaoImovel(), nome.x, nome.largura, EstiloTexto::ValorLista,
                                                  Alinhamento::Esquerda, Quebra::Palavra)})}));
    }
    return Lista(std::move(cabeca), std::move(linhas), {Traco()}, false);
}

Secao ReceitasDespesas(const std::vector<const ReceitaDespesaAR*>& meses, double totalReceita, double totalDespesa)
{
    std::vector<Bloco> blocos = {Titulo("RECEITAS E DESPESAS"), Traco(),
                                 Cabecas(kColunasMeses, {"MÊS", "RECEITA BRUTA MENSAL ", "DESPESAS DE CUSTEIO/INVESTIMENTO"}),
                                 Traco()};
    for (int m = 0; m < 12; ++m) {
        // Entries are read by position, so meses[0] is January. A shorter vector or a null entry
        // leaves that month's row with only its name.
        const ReceitaDespesaAR* r = m < static_cast<int>(meses.size()) ? meses[m] : nullptr;
        blocos.push_back(r ? Colunas(kColunasMeses, {TextosRelatorio::NomeMes(m + 1), Dinheiro(r->GetReceitaBrutaMensal()),
                                                     Dinheiro(r->GetDespesaCusteioInvestimento())})
                           : Colunas(kColunasMeses, {TextosRelatorio::NomeMes(m + 1)}));
    }
    blocos.push_back(Traco());
    // The totals come from the caller and are not summed from the rows. The total line uses the
    // value style rather than the list-row style.
    blocos.push_back(Colunas(kColunasMeses, {"TOTAL", Dinheiro(totalReceita), Dinheiro(totalDespesa)}, EstiloTexto::Valor));
    return Quadro(std::move(blocos));
}

Secao ReceitasDespesasExterior(const std::vector<const ReceitaDespesaExteriorAR*>& paises,
                               const ListaElementosTabela& tabelaPaises, double totalDolar)
{
    // With no country, the titled section says "Sem Informações" instead of showing an empty list.
    if (paises.empty()) return SemInformacoes("RECEITAS E DESPESAS", "Sem Informações");
    std::vector<Bloco> cabeca = {
        Titulo("RECEITAS E DESPESAS"), Traco(),
        Cabecas(kColunasExterior, {"CÓDIGO\nDO PAÍS", "NOME DO PAÍS", "RECEITA BRUTA\nANUAL\nMOEDA ORIGINAL",
                                   "DESPESAS DE \nCUSTEIO/INVESTIM.\nMOEDA ORIGINAL", "RESULTADO I\nMOEDA ORIGINAL",
                                   "RESULTADO I\nUS$"}),
        Traco()};
    std::vector<Unidade> linhas;
    for (const ReceitaDespesaExteriorAR* p : paises)
        linhas.push_back(UmaUnidade({Colunas(
            kColunasExterior,
            {std::to_string(p->GetCodigoPais()), SecoesDeclaracao::NomePais(tabelaPaises, p->GetCodigoPais()),
             Dinheiro(p->GetReceitaBrutaTotal()), Dinheiro(p->GetDespesaCusteioInvestimento()),
             Dinheiro(p->GetReceitaBrutaTotal() - p->GetDespesaCusteioInvestimento()), Dinheiro(p->GetResultadoDolar())})}));
    // Only the US$ total is printed; the other columns of the foot stay blank.
    std::vector<Bloco> pe = {Traco(), Colunas(kColunasExterior, {"TOTAL", "", "", "", "", Dinheiro(totalDolar)},
                                              EstiloTexto::Valor)};
    return Lista(std::move(cabeca), std::move(linhas), std::move(pe), false);
}

Secao Resultado(const Apuracao& a, bool exterior)
{
    std::vector<Bloco> blocos = {Titulo("APURAÇÃO DO RESULTADO"), Traco(), Cabeca("APURAÇÃO DO RESULTADO TRIBUTÁVEL")};
    if (exterior) {
        blocos.push_back(LinhaValor("Resultado I - US$", Dinheiro(a.resultadoIDolar)));
        blocos.push_back(LinhaValor("Resultado I - R$", Dinheiro(a.resultadoIReais)));
    } else {
        blocos.push_back(LinhaValor("Receita bruta total", Dinheiro(a.receitaTotal)));
        blocos.push_back(LinhaValor("Despesas de custeio e investimento", Dinheiro(a.despesaTotal)));
        blocos.push_back(LinhaValor("Resultado I", Dinheiro(a.resultadoI)));
    }
    // The lines common to both forms are moved onto the blocks one by one, in this order.
    for (Bloco& bloco : std::vector<Bloco>{
             LinhaValor("Prejuízo de exercício anterior", Dinheiro(a.prejuizoAnterior)),
             LinhaValor("Resultado após compensação do prejuízo", Dinheiro(a.aposCompensacao)),
             LinhaValor("Opção pelo arbitramento sobre a receita bruta", Dinheiro(a.arbitramento)),
             LinhaValor("RESULTADO TRIBUTÁVEL", Dinheiro(a.tributavel)),
             Cabeca("INFORMAÇÕES PARA O EXERCÍCIO SEGUINTE"),
             LinhaValor("Prejuízo a compensar", Dinheiro(a.prejuizoCompensar)),
             LinhaValor("Receita recebida em 2004 por conta de venda para entrega futura", Dinheiro(a.receitaEntregaFutura)),
             Cabeca("APURAÇÃO DO RESULTADO NÃO-TRIBUTÁVEL"),
             LinhaValor("Valor do adiantamento até 2003 referente a produtos entregues em 2004", Dinheiro(a.adiantamento)),
             LinhaValor("RESULTADO NÃO-TRIBUTÁVEL", Dinheiro(a.naoTributavel)),
         })
        blocos.push_back(std::move(bloco));
    return Quadro(std::move(blocos));
}

Secao Rebanho(const std::vector<const RebanhoAR*>& especies)
{
    std::vector<Bloco> blocos = {
        Titulo("MOVIMENTAÇÃO DO REBANHO (quantidade de animais)", false), Traco(),
        Cabecas(kColunasRebanho, {"ESPÉCIE", "ESTOQUE INICIAL", "AQUISIÇÕES NO ANO", "NASCIDOS NO ANO",
                                  "CONSUMO E PERDAS", "VENDAS NO ANO", "ESTOQUE FINAL"}),
        Traco()};
    // There are always five rows, one per species; a missing or null entry prints the caption
    // alone.
    for (int e = 0; e < 5; ++e) {
        const RebanhoAR* r = e < static_cast<int>(especies.size()) ? especies[e] : nullptr;
        // Animal counts go through the money text, so they print with two decimals. The final
        // stock is computed by RebanhoAR.
        blocos.push_back(r ? Colunas(kColunasRebanho, {kEspecies[e], Dinheiro(r->GetEstoqueInicial()),
                                                       Dinheiro(r->GetAquisicoes()), Dinheiro(r->GetNascidos()),
                                                       Dinheiro(r->GetConsumosPerdas()), Dinheiro(r->GetVendas()),
                                                       Dinheiro(r->CalcularEstoqueFinal())})
                           : Colunas(kColunasRebanho, {kEspecies[e]}));
    }
    blocos.push_back(Traco());
    return Quadro(std::move(blocos));
}

Secao Bens(const std::vector<const BemAR*>& bens, bool exterior, const ListaElementosTabela& tabelaPaises)
{
    // An empty list gives the no-information section with its default text.
    if (bens.empty()) return SemInformacoes("BENS DA ATIVIDADE RURAL");
    std::vector<Bloco> cabeca = {Titulo("BENS DA ATIVIDADE RURAL"), Traco(),
                                 Cabecas(kColunasBens, {"CÓDIGO", "DISCRIMINAÇÃO", "VALOR"}), Traco()};
    std::vector<Unidade> linhas;
    for (const BemAR* b : bens) {
        std::vector<Bloco> blocos = {
            Colunas(kColunasBens, {b->GetCodigo(), b->GetDiscriminacao(), Dinheiro(b->GetValorAnoAtual())})};
        // For assets abroad, a second line gives the country code at 15 mm, under the
        // discrimination column, with the country name right after it (Celula::Seguir).
        if (exterior)
            blocos.push_back(Linha({Texto(std::to_string(b->GetPaisBem()), 15, 0, EstiloTexto::ValorLista),
                                    Texto(SecoesDeclaracao::NomePais(tabelaPaises, b->GetPaisBem()), Celula::Seguir, 0,
                                          EstiloTexto::ValorLista)}));
        // The value row and the country line form one unit, so they stay on the same page.
        linhas.push_back(UmaUnidade(std::move(blocos)));
    }
    return Lista(std::move(cabeca), std::move(linhas), {Traco()}, false);
}

Secao Dividas(const std::vector<const DividaAR*>& dividas)
{
    // An empty debt list likewise gives the no-information section.
    if (dividas.empty()) return SemInformacoes("DIVIDAS VINCULADAS À ATIVIDADE RURAL");
    std::vector<Bloco> cabeca = {
        Titulo("DÍVIDAS VINCULADAS À ATIVIDADE RURAL"), Traco(),
        Linha({Texto("CONTRAÍDAS", 96, 66, EstiloTexto::Titulo, Alinhamento::Centro),
               Texto("EFETIVAMENTE PAGAS", 164, 32, EstiloTexto::Titulo, Alinhamento::Direita)}),
        Cabecas(kColunasDividas, {"DISCRIMINAÇÃO", "ATÉ 2003", "EM 2004", "EM 2004"}), Traco()};
    std::vector<Unidade> linhas;
    for (const DividaAR* d : dividas)
        linhas.push_back(UmaUnidade({Colunas(kColunasDividas,
                                             {d->GetDiscriminacao(), Dinheiro(d->GetContraidaAnoAnterior()),
                                              Dinheiro(d->GetContraidaAnoAtual()), Dinheiro(d->GetPagaAnoAtual())})}));
    // Each debt is a single-line unit, and the foot is a rule.
    return Lista(std::move(cabeca), std::move(linhas), {Traco()}, false);
}

}  // namespace SecoesAtividadeRural
