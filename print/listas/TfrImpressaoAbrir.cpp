/*
 * Sends the stored-declarations list built by SecoesListas::Declaracoes to the report's
 * destination. Executar first gets a destination from DestinoImpressao::Preparar, returns without
 * printing when that reports false, and then prints through a new report object.
 */
#include "print/listas/TfrImpressaoAbrir.h"

#include "print/relatorio/DestinoImpressao.h"
#include "print/listas/SecoesListas.h"

void TfrImpressaoAbrir::ImprimirLista(const std::vector<IdDeclaracaoPtr>& linhas)
{
    Emitir(SecoesListas::Declaracoes(linhas));
}

void TfrImpressaoAbrir::Executar(QWidget* pai, const std::vector<IdDeclaracaoPtr>& linhas)
{
    DestinoRelatorio destino;
    if (!DestinoImpressao::Preparar(pai, destino)) return;
    TfrImpressaoAbrir relatorio;
    relatorio.SetDestino(destino);
    relatorio.ImprimirLista(linhas);
}
