#include "print/listas/TfrImpressaoPendencias.h"

#include "forms/pendencias/TLabelLink.h"
#include "forms/pendencias/TPanelLink.h"
#include "print/dialogo/DestinoImpressao.h"
#include "print/listas/SecoesListas.h"

void TfrImpressaoPendencias::Imprimir(const TPanelLink& lista, const std::string& texto)
{
    std::vector<SecoesListas::LinhaPendencia> linhas;
    for (const auto& [textoLinha, rotulo] : lista.Linhas())
        linhas.push_back({rotulo ? rotulo->Imagem() : -1, textoLinha.toStdString()});
    Emitir(SecoesListas::Pendencias(texto, linhas, lista.Erros(), lista.Avisos()));
}

void TfrImpressaoPendencias::Executar(QWidget* pai, const TPanelLink& lista, const std::string& texto)
{
    DestinoRelatorio destino;
    if (!DestinoImpressao::Preparar(pai, destino)) return;
    TfrImpressaoPendencias relatorio;
    relatorio.SetDestino(destino);
    relatorio.Imprimir(lista, texto);
}
