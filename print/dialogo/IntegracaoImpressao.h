#pragma once
// What the print dialogs take from the main window, which installs it at start-up: the list of
// stored declarations (the shell's list frame) and the help window. Tests install their own.

#include <functional>
#include <vector>

#include "model/declaracao/IdDeclaracao.h"

class QWidget;

namespace IntegracaoImpressao {

struct ListaDeclaracoes {
    QWidget* quadro = nullptr;  // placed inside the panel given to CriarLista
    std::function<std::vector<IdDeclaracaoPtr>()> selecionadas;  // in list order
};

// A multi-select list of the stored declarations, filled, inside the panel.
extern std::function<ListaDeclaracoes(QWidget* painel)> CriarLista;
// Opens a help context; nothing without it.
extern std::function<void(int contexto)> AbrirAjuda;

void Ajuda(int contexto);

}  // namespace IntegracaoImpressao
