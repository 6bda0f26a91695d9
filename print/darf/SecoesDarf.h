#pragma once
// The federal payment slip ("DARF") as printed by the program: one page holding two identical
// copies, each a frame with the headings, the name and phone box, the notice and the numbered
// boxes 02 to 11. The quota slip, the slip that stands in for the bar-code library and the
// late-filing fine slip all fill it.

#include <string>

#include "print/relatorio/Bloco.h"

namespace SecoesDarf {

struct DadosDarf {
    std::string nome;        // the whole name: characters 1 to 40 and 41 to 80 print on two lines
    std::string telefone;
    std::string quota;       // the text under the phone ("3ª quota do KIRU 2005")
    std::string periodo;
    std::string cpf;
    std::string codigo;
    std::string referencia;
    std::string vencimento;
    std::string principal;
    std::string multa;
    std::string juros;
    std::string total;
};

// The due date of quota 1 to 6 ("29/04/2005" for the first).
std::string Vencimento(int quota);
// Both copies of one slip, on a page of its own.
Secao Pagina(const DadosDarf& dados);
// A document of slip pages, without page header nor page numbers.
DocumentoRelatorio Documento(const std::string& nome);

}  // namespace SecoesDarf
