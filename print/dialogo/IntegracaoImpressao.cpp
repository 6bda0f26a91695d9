/*
 * Holds the hooks the main window installs; Ajuda forwards to AbrirAjuda only when one is set.
 */
#include "print/dialogo/IntegracaoImpressao.h"

namespace IntegracaoImpressao {

std::function<ListaDeclaracoes(QWidget* painel)> CriarLista;
std::function<void(int contexto)> AbrirAjuda;

void Ajuda(int contexto)
{
    if (AbrirAjuda) AbrirAjuda(contexto);
}

}  // namespace IntegracaoImpressao
