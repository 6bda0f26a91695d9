/*
 * Lays out the payment slip with the report assembly helpers. Copia builds one framed copy as a
 * single unit of lines; each line is a left-column text plus an optional numbered box on the
 * right. Pagina stacks two copies with a blank gap on a page of its own. Documento makes the empty
 * document that callers fill with such pages, and Vencimento maps a quota number to its due date.
 */
#include "print/darf/SecoesDarf.h"

#include "model/texto/Utf8.h"
#include "print/relatorio/Montagem.h"

namespace SecoesDarf {

namespace {

using namespace Montagem;

// The right column: box number, caption and value.
constexpr double XCaixa = 112;
// The caption starts 7 units right of the box number. When a value follows, the caption is 160 -
// 112 - 8 = 40 wide, which leaves a gap before the value column.
constexpr double XValorCaixa = 160;
// The left texts end 4 units before the box column, so they are 112 - 4 = 108 wide.
constexpr double LarguraEsquerda = XCaixa - 4;

// The notice printed under ATENÇÃO, one entry per line; the line breaks are fixed here.
const char* const kAviso[] = {
    "É vedado o recolhimento de  tributos e  con-",
    "tribuições administrados pela Secretaria  da",
    "Fiscora cujo valor total  seja infe-",
    "rior a R$10,00. Ocorrendo tal situação, adi-",
    "cione esse valor ao tributo/contribuição  de",
    "mesmo  código de  períodos subseqüentes, até",
    "que o total seja igual ou superior a R$10,00. ",
};

// One line of the copy: a text on the left and, when given, a box of the right column.
Bloco Linha(const Celula& esquerda, const std::string& caixa = "", const std::string& legenda = "",
            const std::string& valor = "")
{
    Bloco bloco{{esquerda}};
    // Empty texts add no cell. A line can therefore carry only a left text, or a caption with no
    // box number, as the line continuing box 09 does.
    if (!caixa.empty()) bloco.celulas.push_back(Texto(caixa, XCaixa, 6, EstiloTexto::Titulo));
    if (!legenda.empty())
        bloco.celulas.push_back(Texto(legenda, XCaixa + 7, valor.empty() ? 0 : XValorCaixa - XCaixa - 8));
    // The value is right-aligned from x 160 to one unit short of the page width.
    if (!valor.empty())
        bloco.celulas.push_back(Texto(valor, XValorCaixa, Largura - XValorCaixa - 1, EstiloTexto::Valor, Alinhamento::Direita));
    return bloco;
}

Celula Esquerda(const std::string& texto, EstiloTexto estilo = EstiloTexto::Rotulo)
{
    return Texto(texto, 2, LarguraEsquerda, estilo);
}

Unidade Copia(const DadosDarf& d)
{
    // The name is cut by characters through Utf8::Trecho into characters 1 to 40 and 41 to 80, so
    // an accented name is not split inside a character. Anything past the 80th character does not
    // print.
    std::vector<Bloco> blocos{
        Linha(Esquerda("MINISTÉRIO KALVOR", EstiloTexto::Titulo), "02", "PERÍODO DE APURAÇÃO", d.periodo),
        Linha(Esquerda("SECRETARIA DA FISCORA", EstiloTexto::Titulo), "03", "NÚMERO DO CPF OU CNPJ", d.cpf),
        Linha(Esquerda("Documento de Arrecadação  de Receitas Federais"), "04", "CÓDIGO DA RECEITA", d.codigo),
        Linha(Esquerda("DARF", EstiloTexto::Titulo), "05", "NÚMERO DE REFERÊNCIA", d.referencia),
        Linha(Texto("01", 2, 6, EstiloTexto::Titulo), "06", "DATA DE VENCIMENTO", d.vencimento),
        Linha(Esquerda("NOME/TELEFONE"), "07", "VALOR DO PRINCIPAL", d.principal),
        Linha(Esquerda(Utf8::Trecho(d.nome, 0, 40), EstiloTexto::Valor), "08", "VALOR DA MULTA", d.multa),
        Linha(Esquerda(Utf8::Trecho(d.nome, 40, 40), EstiloTexto::Valor), "09", "VALOR DOS JUROS E/OU", d.juros),
        Linha(Esquerda(d.telefone, EstiloTexto::Valor), "", "ENCARGOS DL - 1.025/69"),
        Linha(Esquerda(d.quota, EstiloTexto::Valor), "10", "VALOR TOTAL", d.total),
        Linha(Esquerda("ATENÇÃO", EstiloTexto::Titulo), "11", "AUTENTICAÇÃO BANCÁRIA (Somente nas 1ª e 2ª vias)"),
    };
    // The notice lines follow the box lines in the same unit, so the whole copy sits inside one
    // frame.
    for (const char* linha : kAviso) blocos.push_back(Linha(Esquerda(linha, EstiloTexto::Valor)));
    Unidade copia = UmaUnidade(std::move(blocos));
    copia.moldura = true;
    return copia;
}

}  // namespace

std::string Vencimento(int quota)
{
    static const char* const datas[] = {"29/04/2005", "31/05/2005", "30/06/2005",
                                        "29/07/2005", "31/08/2005", "30/09/2005"};
    // Quotas outside 1 to 6, including 0 and negatives, give an empty text and never index the
    // array. Quota 2 reads the second entry.
    return quota >= 1 && quota <= 6 ? datas[quota - 1] : "";
}

Secao Pagina(const DadosDarf& dados)
{
    // The gap between the two copies is a unit of two lines, each holding one empty cell.
    Unidade separacao = UmaUnidade({Linha({Texto("", 0)}), Linha({Texto("", 0)})});
    Secao pagina{{Copia(dados), std::move(separacao), Copia(dados)}, true};
    // Every slip starts a new page, so a document holding several slips prints one slip per page.
    pagina.novaPagina = true;
    return pagina;
}

DocumentoRelatorio Documento(const std::string& nome)
{
    DocumentoRelatorio documento;
    documento.nome = nome;
    // Slip documents carry no page numbers.
    documento.numerarPaginas = false;
    return documento;
}

}  // namespace SecoesDarf
