#include "print/listas/TfrImpressaoAbrir.h"

#include "print/listas/SecoesListas.h"

void TfrImpressaoAbrir::ImprimirLista(const std::vector<IdDeclaracaoPtr>& linhas)
{
    Emitir(SecoesListas::Declaracoes(linhas));
}
