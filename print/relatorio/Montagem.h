#pragma once
// Short hands the reports are written with: columns, caption/value lines, titles, lists with
// their head and foot, the no-information section and the page header.

#include <string>
#include <vector>

#include "print/relatorio/Bloco.h"

struct Coluna {
    double x = 0;
    double largura = 0;
    Alinhamento alinhamento = Alinhamento::Esquerda;
    Quebra quebra = Quebra::Nenhuma;
};

namespace Montagem {

// Width the layouts are drawn for (A4 less the margins); letter paper is wider.
inline constexpr double Largura = 197.0;
// The value column of caption/value lines.
inline constexpr double XValor = 160.0;
inline constexpr double LarguraValor = 36.0;

Celula Texto(const std::string& texto, double x, double largura = 0, EstiloTexto estilo = EstiloTexto::Rotulo,
             Alinhamento alinhamento = Alinhamento::Esquerda, Quebra quebra = Quebra::Nenhuma);

Bloco Traco();
Bloco Linha(std::vector<Celula> celulas);
// A title on the left, "(Valores em Reais)" on the right when asked.
Bloco Titulo(const std::string& titulo, bool emReais = true);
// A bold head line (no value).
Bloco Cabeca(const std::string& texto, double x = 0);
// A caption on the left (wrapping) and a right-aligned value.
Bloco LinhaValor(const std::string& rotulo, const std::string& valor, double xValor = XValor,
                 double xRotulo = 0);
// Values in columns, in list-row type.
Bloco Colunas(const std::vector<Coluna>& colunas, const std::vector<std::string>& textos,
              EstiloTexto estilo = EstiloTexto::ValorLista);
// Column heads (bold, "\n" breaks a head into lines).
Bloco Cabecas(const std::vector<Coluna>& colunas, const std::vector<std::string>& textos);

Unidade UmaUnidade(std::vector<Bloco> blocos);
// A section of one unit.
Secao Quadro(std::vector<Bloco> blocos, bool manter = true);
// A list: the head stays with the first row and the foot with the last. No rows: no section
// (callers print the no-information section instead).
Secao Lista(std::vector<Bloco> cabeca, std::vector<Unidade> linhas, std::vector<Bloco> pe, bool manter);
// The title, a rule and "Sem informações" (or the given text), kept.
Secao SemInformacoes(const std::string& titulo, const std::string& texto = "Sem informações");

// The framed page header of the declaration and its statements.
Secao Cabecalho(const std::string& nome, const std::string& cpf, const std::string& linhaModelo);

}  // namespace Montagem
