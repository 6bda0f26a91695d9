/*
 * Builds the two list documents as report sections: a pendency list whose rows carry an error or
 * warning prefix column and end with a framed totals block, and a declaration table whose heading
 * row and data rows share one column layout. Each row becomes its own unit in a single list
 * section, placed after a header section built by Cabecalho. NumeroRecibo and SimNao turn stored
 * values into the printed cell text.
 */
#include "print/listas/SecoesListas.h"

#include <exception>

#include "model/comum/ClasseNumeroRecibo.h"
#include "print/relatorio/Montagem.h"

namespace SecoesListas {

namespace {

using namespace Montagem;

Secao Cabecalho(std::vector<Bloco> blocos)
{
    return Secao{{UmaUnidade(std::move(blocos))}, true};
}

std::string SimNao(bool valor)
{
    return valor ? "Sim" : "Não";
}

}  // namespace

std::string ErroAviso(int imagem)
{
    // Both prefixes are eight characters wide, and any other image value gets eight blanks, so the
    // text column lines up. A sheet heading (-1) takes that last path.
    if (imagem == 1) return "ERRO  - ";
    if (imagem == 0) return "AVISO - ";
    return std::string(8, ' ');
}

DocumentoRelatorio Pendencias(const std::string& cpf, const std::vector<LinhaPendencia>& linhas, int erros,
                              int avisos)
{
    DocumentoRelatorio documento;
    documento.nome = cpf + "-Relação de Pendências-KIRU2005";
    documento.cabecalho = Cabecalho({Linha({Texto("RELAÇÃO DAS PENDÊNCIAS DO KIRU 2005", 0, 0, EstiloTexto::Titulo)}),
                                     Traco(), Linha({Texto("CPF : " + cpf, 0)}), Traco()});
    Secao lista;
    for (const LinhaPendencia& linha : linhas) {
        // A line that is neither an error nor a warning is a heading and prints in the title
        // style, with only blanks in the prefix column.
        const bool titulo = linha.imagem != 0 && linha.imagem != 1;
        lista.unidades.push_back(UmaUnidade({Linha(
            {Texto(ErroAviso(linha.imagem), 0, 18, EstiloTexto::Valor),
             Texto(linha.texto, 19, 0, titulo ? EstiloTexto::Titulo : EstiloTexto::Rotulo, Alinhamento::Esquerda,
                   Quebra::Palavra)})}));
    }
    documento.secoes.push_back(std::move(lista));
    // The totals follow the list as a separate framed section, so they appear once, after the last
    // row.
    documento.secoes.push_back(Quadro({Traco(), Linha({Texto("Total de Erros: " + std::to_string(erros), 0)}),
                                       Linha({Texto("Total de Avisos: " + std::to_string(avisos), 0)}), Traco()}));
    return documento;
}

std::string NumeroRecibo(const std::string& recibo)
{
    std::string texto;
    try {
        // A receipt that the check-digit routine rejects by throwing prints unchanged, as does a
        // result that is not exactly twelve digits.
        texto = ClasseNumeroRecibo::AcrescentarDigitosVerificadores(recibo);
    } catch (const std::exception&) {
        return recibo;
    }
    if (texto.size() != 12 || texto.find_first_not_of("0123456789") != std::string::npos) return recibo;
    // Inserting from left to right shifts the later positions: 123456789012 becomes
    // 12.34.56.78.9012, and the dash at 14 then gives 12.34.56.78.90-12.
    for (size_t posicao : {2, 5, 8, 11}) texto.insert(posicao, ".");
    return texto.insert(14, "-");
}

DocumentoRelatorio Declaracoes(const std::vector<IdDeclaracaoPtr>& declaracoes)
{
    // Each column is an x position and a width. The heading row and every data row use this same
    // vector, so each heading sits over its values.
    const std::vector<Coluna> colunas{{0, 20}, {21, 20}, {42, 24}, {67, 34}, {102, 28}, {131, 0}};
    DocumentoRelatorio documento;
    documento.nome = "Lista de Declarações-KIRU 2005";
    documento.cabecalho =
        Cabecalho({Linha({Texto("RELAÇÃO DAS DECLARAÇÕES DO KIRU 2005", 0, 0, EstiloTexto::Titulo)}), Traco(),
                   Cabecas(colunas, {"COMPLETA?", "GRAVADA?", "TRANSMITIDA?", "Nº RECIBO", "CPF", "NOME"}), Traco()});
    Secao lista;
    for (const IdDeclaracaoPtr& id : declaracoes)
        lista.unidades.push_back(UmaUnidade({Colunas(
            colunas, {SimNao(id->GetCompleta()), SimNao(id->GetGerada()), SimNao(!id->GetRecibo().empty()),
                      NumeroRecibo(id->GetRecibo()), id->GetCPFFormatado(), id->GetNome()})}));
    documento.secoes.push_back(std::move(lista));
    return documento;
}

}  // namespace SecoesListas
