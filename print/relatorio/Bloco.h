#pragma once
// What a report is made of. A report is a flow of sections; a section is a run of units; a unit
// is a few blocks that always stay on one page (a list row, a head with its first row); a block
// is a line of cells or a rule. Positions and sizes are millimetres from the left margin.

#include <string>
#include <vector>

enum class EstiloTexto {
    Rotulo,        // captions
    Titulo,        // section titles and column heads
    Valor,         // values
    ValorLista,    // values in list rows
};

enum class Alinhamento { Esquerda, Direita, Centro };

enum class Quebra {
    Nenhuma,
    Palavra,     // wraps at word boundaries, the line grows
    Caractere,   // wraps anywhere, the line grows
};

struct Celula {
    // x of a cell that follows the text of the cell before it on the line.
    static constexpr double Seguir = -1;

    std::string texto;
    double x = 0;
    double largura = 0;  // 0: up to the right margin
    EstiloTexto estilo = EstiloTexto::Rotulo;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    Quebra quebra = Quebra::Nenhuma;
};

struct Bloco {
    std::vector<Celula> celulas;  // none: a rule across the page
    bool Traco() const { return celulas.empty(); }
};

struct Unidade {
    std::vector<Bloco> blocos;
    bool moldura = false;  // framed (the page header)
};

struct Secao {
    std::vector<Unidade> unidades;
    // Kept: starts on the next page when it does not fit in the rest of this one; a kept
    // section taller than a page flows unit by unit.
    bool manter = false;
    // Starts on a new page (each slip's page).
    bool novaPagina = false;
};

struct DocumentoRelatorio {
    std::string nome;      // the document name, the PDF's title
    Secao cabecalho;       // printed at the top of every page
    std::vector<Secao> secoes;
    bool numerarPaginas = true;  // the footer "Página n de m"
};
