// Dependants, payments, assets, debts, spouse and estate.
#include "model/bens/Bem.h"
#include "model/conjuge/Conjuge.h"
#include "model/dependentes/Dependente.h"
#include "model/dividas/Divida.h"
#include "model/inventariante/Inventariante.h"
#include "model/pagamentos/Pagamento.h"
#include "model/tabelas/ElementoTabela.h"
#include "model/texto/Numeros.h"
#include "model/util/Formatador.h"
#include "print/declaracao/SecoesDeclaracao.h"
#include "print/relatorio/Montagem.h"
#include "print/relatorio/TextosRelatorio.h"

using namespace Montagem;
using TextosRelatorio::Dinheiro;

namespace SecoesDeclaracao {

namespace {

// Each column is an x position and a width, optionally followed by alignment and wrapping. The
// four dependant columns are code, name, birth date and CPF.
const std::vector<Coluna> kColunasDependentes = {{0, 15}, {16, 95}, {112, 30}, {144, 52}};
// Payment columns are code, beneficiary name wrapping by word, CPF/CNPJ, then the two
// right-aligned amounts.
const std::vector<Coluna> kColunasPagamentos = {
    {0, 12}, {13, 72, Alinhamento::Esquerda, Quebra::Palavra}, {87, 34},
    {122, 36, Alinhamento::Direita}, {160, 36, Alinhamento::Direita}};
// Shared by assets and debts: code, description wrapping by word, then the previous and current
// year's values, right-aligned.
const std::vector<Coluna> kColunasBens = {
    {0, 12}, {13, 116, Alinhamento::Esquerda, Quebra::Palavra}, {131, 32, Alinhamento::Direita},
    {164, 32, Alinhamento::Direita}};

// Head, rows and totals of the assets and the debts.
Secao ListaPatrimonio(const char* titulo, std::vector<Unidade> linhas, double totalAnterior, double totalAtual)
{
    // With no rows, the titled no-information section prints instead of an empty table with zero
    // totals.
    if (linhas.empty()) return SemInformacoes(titulo);
    // The "SITUAÇÃO EM" heading spans x 131 to 196, covering both value columns (131 + 32 = 163
    // and 164 + 32 = 196).
    std::vector<Bloco> cabeca = {
        Titulo(titulo), Traco(),
        Linha({Texto("SITUAÇÃO EM", 131, 65, EstiloTexto::Titulo, Alinhamento::Centro)}),
        Cabecas(kColunasBens, {"CÓDIGO", "DISCRIMINAÇÃO", "31/12/2003", "31/12/2004"}),
        Traco()};
    // The totals come from the caller; they are not summed from the rows.
    std::vector<Bloco> pe = {
        Traco(), Colunas(kColunasBens, {"", "TOTAL", Dinheiro(totalAnterior), Dinheiro(totalAtual)}, EstiloTexto::Valor),
        Traco()};
    return Lista(std::move(cabeca), std::move(linhas), std::move(pe), false);
}

// A caption and a value right after it.
Bloco Par(const std::string& rotulo, const std::string& valor, double x = 0)
{
    // The value cell follows the caption wherever the caption ends, so a long caption pushes the
    // value to the right.
    return Linha({Texto(rotulo, x), Texto(valor, Celula::Seguir, 0, EstiloTexto::Valor)});
}

}  // namespace

Secao Dependentes(const std::vector<const Dependente*>& dependentes, bool completa, double deducao)
{
    if (dependentes.empty()) return SemInformacoes(TituloDependentes);
    std::vector<Bloco> cabeca = {Titulo(TituloDependentes, false), Traco(),
                                 Cabecas(kColunasDependentes, {"CÓDIGO", "NOME", "DATA DE NASCIMENTO", "CPF"}), Traco()};
    std::vector<Unidade> linhas;
    // A dependant without a CPF gets a blank CPF cell; FormatarCpf is called only on a non-empty
    // CPF.
    for (const Dependente* d : dependentes)
        linhas.push_back(UmaUnidade({Colunas(kColunasDependentes,
                                             {d->GetCodigo(), d->GetNome(), TextosRelatorio::Data(d->GetDataNascimento()),
                                              d->GetCPF().empty() ? "" : Formatador::FormatarCpf(d->GetCPF())})}));
    std::vector<Bloco> pe = {Traco()};
    // The deduction total prints only for the complete declaration; otherwise the table closes
    // with a single rule.
    if (completa) {
        pe.push_back(LinhaValor("TOTAL DE DEDUÇÃO COM DEPENDENTES", Dinheiro(deducao)));
        pe.push_back(Traco());
    }
    return Lista(std::move(cabeca), std::move(linhas), std::move(pe), false);
}

Secao Pagamentos(const std::vector<PagamentoImpresso>& pagamentos)
{
    if (pagamentos.empty()) return SemInformacoes(TituloPagamentos);
    std::vector<Bloco> cabeca = {
        Titulo(TituloPagamentos), Traco(),
        Cabecas(kColunasPagamentos, {"CÓDIGO", "NOME DO BENEFICIÁRIO", "CPF/CNPJ", "VALOR PAGO", "PARC. NÃO DEDUTíVEL"}),
        Traco()};
    std::vector<Unidade> linhas;
    for (const PagamentoImpresso& item : pagamentos) {
        // Every item must hold a non-null pagamento, because it is dereferenced without a check.
        const Pagamento& p = *item.pagamento;
        std::vector<Bloco> blocos = {Colunas(kColunasPagamentos,
                                             {p.GetCodigo(), p.GetNome(), Formatador::FormatarCpfCnpj(p.GetNIBeneficiario()),
                                              Dinheiro(p.GetValorPago()), Dinheiro(p.GetValorDedutivel())})};
        // The dependant/alimentando line starts at x 13, under the beneficiary name column. It
        // prints only when the name was found.
        if (item.encontrado)
            blocos.push_back(Linha({Texto("Nome do dependente/alimentando: ", 13),
                                    Texto(item.nomeDependente, Celula::Seguir, 0, EstiloTexto::ValorLista)}));
        linhas.push_back(UmaUnidade(std::move(blocos)));
    }
    return Lista(std::move(cabeca), std::move(linhas), {Traco()}, false);
}

std::string NomePais(const ListaElementosTabela& paises, int codigo)
{
    // The first table entry whose code reads as an integer equal to codigo wins. Null entries and
    // codes that don't read as integers are skipped, and no match gives an empty name.
    for (const ElementoTabela* pais : paises) {
        long long numero = 0;
        if (pais && Numeros::LerInteiro(pais->GetCodigo(), numero) && numero == codigo) return pais->GetDescricao();
    }
    return "";
}

Secao Bens(const std::vector<const Bem*>& bens, const ListaElementosTabela& paises, double totalAnterior,
           double totalAtual)
{
    std::vector<Unidade> linhas;
    for (const Bem* b : bens) {
        // Location 1 is abroad: the row shows the country code and its name from the table.
        // Location 0 prints BRASIL with no code, and any other value leaves both blank.
        const bool exterior = b->GetLocalizacao() == 1;
        const std::string codigoPais = exterior ? std::to_string(b->GetCodigoPais()) : "";
        const std::string nomePais = exterior ? NomePais(paises, b->GetCodigoPais())
                                     : b->GetLocalizacao() == 0 ? "BRASIL"
                                                                : "";
        // Each asset takes two lines in one unit: the table columns, then the country line
        // indented to x 13.
        linhas.push_back(UmaUnidade({
            Colunas(kColunasBens, {b->GetCodigo(), b->GetDiscriminacao(), Dinheiro(b->GetValorAnoAnterior()),
                                   Dinheiro(b->GetValorAnoAtual())}),
            Linha({Texto(codigoPais, 13, 0, EstiloTexto::ValorLista),
                   Texto(nomePais, codigoPais.empty() ? 13 : Celula::Seguir, 0, EstiloTexto::ValorLista)}),
        }));
    }
    // An empty asset list reaches ListaPatrimonio with no rows and so gets its no-information
    // section.
    return ListaPatrimonio(TituloBens, std::move(linhas), totalAnterior, totalAtual);
}

Secao Dividas(const std::vector<const Divida*>& dividas, double totalAnterior, double totalAtual)
{
    std::vector<Unidade> linhas;
    // Debts use the asset columns but have no country line.
    for (const Divida* d : dividas)
        linhas.push_back(UmaUnidade({Colunas(kColunasBens, {d->GetCodigo(), d->GetDiscriminacao(),
                                                            Dinheiro(d->GetValorAnoAnterior()),
                                                            Dinheiro(d->GetValorAnoAtual())})}));
    return ListaPatrimonio(TituloDividas, std::move(linhas), totalAnterior, totalAtual);
}

Secao Conjuge(const ::Conjuge& c, double resultado)
{
    // The spouse box prints only when GetBensComunsInformados is exactly 1; any other value gives
    // the no-information section.
    if (c.GetBensComunsInformados() != 1) return SemInformacoes(TituloConjuge);
    // A simplified spouse changes three captions and adds the carnê-leão line. The resultado
    // argument is printed as given.
    const bool simplificada = c.GetEhSimplificada() == 1;
    std::vector<Bloco> blocos = {Titulo(TituloConjuge), Traco(), Par("CPF do cônjuge: ", c.GetCPFFormatado())};
    blocos.push_back(LinhaValor(simplificada ? "Base de cálculo do imposto devido" : "Base de cálculo",
                                Dinheiro(c.GetBaseCalculo())));
    blocos.push_back(LinhaValor(simplificada ? "Imposto retido na fonte" : "Total do imposto pago",
                                Dinheiro(c.GetImpostoRetidoFonte())));
    if (simplificada) blocos.push_back(LinhaValor("Carnê-leão e imposto complementar", Dinheiro(c.GetCarneLeao())));
    blocos.push_back(LinhaValor("Rendimentos isentos e não-tributáveis", Dinheiro(c.GetRendIsentos())));
    blocos.push_back(LinhaValor(simplificada ? "Rendimentos sujeitos à tributação exclusiva(inclusive 13º salário)"
                                             : "Rendimentos sujeitos à tributação exclusiva",
                                Dinheiro(c.GetRendTribExclusiva())));
    blocos.push_back(LinhaValor("RESULTADO", Dinheiro(resultado)));
    return Quadro(std::move(blocos));
}

Secao Espolio(const Inventariante& i)
{
    // The estate box always prints, even when the inventariante data is blank. An empty CPF stays
    // blank instead of being formatted.
    const std::string cpf = i.GetCPFInventariante().empty() ? "" : Formatador::FormatarCpf(i.GetCPFInventariante());
    Bloco linha = Par("CPF do inventariante: ", cpf);
    // The name caption shares the CPF line and starts at x 60.
    linha.celulas.push_back(Texto("Nome do inventariante: ", 60));
    linha.celulas.push_back(Texto(i.GetNomeInventariante(), Celula::Seguir, 0, EstiloTexto::Valor));
    return Quadro({Titulo(TituloEspolio, false), Traco(), linha,
                   Par("Endereço do inventariante: ", i.GetEndInventariante())});
}

}  // namespace SecoesDeclaracao
