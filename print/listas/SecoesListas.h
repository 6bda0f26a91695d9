#pragma once
// The two list reports: the pending items of a declaration as the pendency window shows them,
// and the stored declarations as the declaration list shows them. Rows come in the window's
// order; each report is one list under a page header repeated on every page.

#include <string>
#include <vector>

#include "model/comum/IdDeclaracao.h"
#include "print/relatorio/Bloco.h"

namespace SecoesListas {

// One line of the pendency list: its image (1 error, 0 warning, -1 a sheet heading) and text.
struct LinhaPendencia {
    int imagem = -1;
    std::string texto;
};

// "ERRO  - ", "AVISO - " or eight blanks (a sheet heading).
std::string ErroAviso(int imagem);
DocumentoRelatorio Pendencias(const std::string& cpf, const std::vector<LinhaPendencia>& linhas, int erros,
                              int avisos);

// The receipt as listed: the number with its check digits, "." before the 3rd, 6th, 9th and
// 12th characters and "-" before the 15th (NN.NN.NN.NN.NN-NN). A text that does not make twelve
// digits prints as it is.
std::string NumeroRecibo(const std::string& recibo);
DocumentoRelatorio Declaracoes(const std::vector<IdDeclaracaoPtr>& declaracoes);

}  // namespace SecoesListas
