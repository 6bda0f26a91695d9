/*
 * Small builders that turn texts and positions into cells, blocks, units and sections for the
 * layout. Lists fold their head and foot into the first and last row units, and boxes are single
 * units. The page header is one framed unit.
 */
#include "print/relatorio/Montagem.h"

namespace Montagem {

Celula Texto(const std::string& texto, double x, double largura, EstiloTexto estilo, Alinhamento alinhamento,
             Quebra quebra)
{
    // Field order follows Celula: text, x, width, style, alignment, wrap.
    return Celula{texto, x, largura, estilo, alinhamento, quebra};
}

Bloco Traco()
{
    // A block with no cells paints as a rule.
    return Bloco{};
}

Bloco Linha(std::vector<Celula> celulas)
{
    return Bloco{std::move(celulas)};
}

Bloco Titulo(const std::string& titulo, bool emReais)
{
    // With emReais, the title stops 2 mm short of the 30 mm right-aligned caption at the right
    // edge. Without it, the title runs to the margin.
    Bloco bloco{{Texto(titulo, 0, emReais ? Largura - 32 : 0, EstiloTexto::Titulo, Alinhamento::Esquerda, Quebra::Palavra)}};
    if (emReais) bloco.celulas.push_back(Texto("(Valores em Reais)", Largura - 30, 30, EstiloTexto::Rotulo, Alinhamento::Direita));
    return bloco;
}

Bloco Cabeca(const std::string& texto, double x)
{
    return Bloco{{Texto(texto, x, 0, EstiloTexto::Titulo)}};
}

Bloco LinhaValor(const std::string& rotulo, const std::string& valor, double xValor, double xRotulo)
{
    // The caption ends 2 mm before the value column. Captions at 0 and values at 120 give a 118 mm
    // caption, which wraps instead of overlapping the value.
    return Bloco{{Texto(rotulo, xRotulo, xValor - xRotulo - 2, EstiloTexto::Rotulo, Alinhamento::Esquerda, Quebra::Palavra),
                  Texto(valor, xValor, LarguraValor, EstiloTexto::Valor, Alinhamento::Direita)}};
}

Bloco Colunas(const std::vector<Coluna>& colunas, const std::vector<std::string>& textos, EstiloTexto estilo)
{
    Bloco bloco;
    // Stops at the shorter of columns and texts; extra entries on either side are dropped.
    for (size_t i = 0; i < colunas.size() && i < textos.size(); ++i)
        bloco.celulas.push_back(
            Texto(textos[i], colunas[i].x, colunas[i].largura, estilo, colunas[i].alinhamento, colunas[i].quebra));
    return bloco;
}

Bloco Cabecas(const std::vector<Coluna>& colunas, const std::vector<std::string>& textos)
{
    Bloco bloco;
    // Heads always wrap at words in the title style, whatever wrap the column itself sets.
    for (size_t i = 0; i < colunas.size() && i < textos.size(); ++i)
        bloco.celulas.push_back(
            Texto(textos[i], colunas[i].x, colunas[i].largura, EstiloTexto::Titulo, colunas[i].alinhamento, Quebra::Palavra));
    return bloco;
}

Unidade UmaUnidade(std::vector<Bloco> blocos)
{
    return Unidade{std::move(blocos), false};
}

Secao Quadro(std::vector<Bloco> blocos, bool manter)
{
    // A single unit, so the whole box stays on one page whenever it fits on one. novaPagina stays
    // false.
    return Secao{{UmaUnidade(std::move(blocos))}, manter};
}

Secao Lista(std::vector<Bloco> cabeca, std::vector<Unidade> linhas, std::vector<Bloco> pe, bool manter)
{
    // Without rows the section is empty and Paginar skips it, so the head and foot are not printed
    // either.
    if (linhas.empty()) return Secao{};
    std::vector<Bloco>& primeira = linhas.front().blocos;
    // The head joins the first row and the foot the last, so neither is left alone at a page
    // break.
    primeira.insert(primeira.begin(), cabeca.begin(), cabeca.end());
    std::vector<Bloco>& ultima = linhas.back().blocos;
    ultima.insert(ultima.end(), pe.begin(), pe.end());
    return Secao{std::move(linhas), manter};
}

Secao SemInformacoes(const std::string& titulo, const std::string& texto)
{
    return Quadro({Titulo(titulo, false), Traco(), Linha({Texto(texto, 0)})});
}

Secao Cabecalho(const std::string& nome, const std::string& cpf, const std::string& linhaModelo)
{
    // The right column starts 62 mm before the edge and is 61 mm wide. Values at x 14 end 2 mm
    // before it.
    const double direita = Largura - 62;
    Unidade unidade = UmaUnidade({
        Linha({Texto("NOME:", 1, 12, EstiloTexto::Titulo), Texto(nome, 14, direita - 16, EstiloTexto::Valor),
               Texto("IMPOSTO DE RENDA - PESSOA FÍSICA", direita, 61, EstiloTexto::Titulo, Alinhamento::Direita)}),
        Linha({Texto("CPF:", 1, 12, EstiloTexto::Titulo), Texto(cpf, 14, direita - 16, EstiloTexto::Valor),
               Texto("EXERCÍCIO 2005", direita, 61, EstiloTexto::Titulo, Alinhamento::Direita)}),
        Linha({Texto(linhaModelo, 1, direita - 3, EstiloTexto::Titulo),
               Texto("Ano-Calendário 2004", direita, 61, EstiloTexto::Titulo, Alinhamento::Direita)}),
    });
    // Pintar outlines this unit with a frame on every page that repeats the header.
    unidade.moldura = true;
    return Secao{{std::move(unidade)}, true};
}

}  // namespace Montagem
