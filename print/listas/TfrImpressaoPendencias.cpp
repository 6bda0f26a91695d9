/*
 * Sends the pendency list built by SecoesListas::Pendencias to the report's destination. Executar
 * gets a destination from DestinoImpressao::Preparar, stops when that reports false, and prints
 * through a new report set to that destination.
 */
#include "print/listas/TfrImpressaoPendencias.h"

#include "print/relatorio/DestinoImpressao.h"

void TfrImpressaoPendencias::Imprimir(const std::vector<Linha>& linhas, int erros, int avisos,
                                      const std::string& texto)
{
    // The masked CPF goes in as the cpf argument of Pendencias, so it names the document and fills
    // the header's CPF line.
    Emitir(SecoesListas::Pendencias(texto, linhas, erros, avisos));
}

void TfrImpressaoPendencias::Executar(QWidget* pai, const std::vector<Linha>& linhas, int erros, int avisos,
                                      const std::string& texto)
{
    DestinoRelatorio destino;
    if (!DestinoImpressao::Preparar(pai, destino)) return;
    TfrImpressaoPendencias relatorio;
    relatorio.SetDestino(destino);
    relatorio.Imprimir(linhas, erros, avisos, texto);
}
