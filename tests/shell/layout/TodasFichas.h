#pragma once
// Every sheet of a model, each shown in turn in the main window at the default size (800x600, or
// `largura` pixels wide) from its tree node and handed to a check; returns how many sheets were shown.
#include <functional>

#include <QApplication>
#include <QTreeWidgetItem>

#include "forms/navegacao/TArvoreFichas.h"
#include "shell/TFMPrincipal.h"
#include "tests/shell/principal/ShellTeste.h"

// The window shown at the default size (or `largura` pixels wide) with the declaration made by
// CriarDeclaracao open.
inline void AbrirNaJanela(TFMPrincipal& janela, bool completa, int largura = 800)
{
    janela.show();
    // A screen of 800x600 maximizes the window: the user makes it narrower after restoring it.
    if (largura != 800)
        janela.setWindowState(janela.windowState() & ~Qt::WindowMaximized);
    janela.resize(largura, 600);
    janela.SetDeclaracaoAberta(DeclaracaoDisco::Chave("11144477735", "MARIA DA SILVA", completa));
    QApplication::processEvents();
}

inline int TodasFichas(bool completa, const std::function<void(TFMPrincipal&, QTreeWidgetItem*)>& conferir,
                       int largura = 800)
{
    ShellTeste::CriarDeclaracao("11144477735", "MARIA DA SILVA", completa);
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    AbrirNaJanela(janela, completa, largura);
    TArvoreFichas* arvore = janela.Arvore();
    EXPECT_NE(arvore, nullptr);
    if (!arvore)
        return 0;
    int fichas = 0;
    for (QTreeWidgetItem* no : arvore->Nos()) {
        if (no->childCount() > 0)
            continue;
        arvore->IrParaNo(no);
        QApplication::processEvents();
        EXPECT_NE(janela.FichaAtual(), nullptr) << no->text(0).toStdString();
        if (!janela.FichaAtual())
            return fichas;
        ++fichas;
        conferir(janela, no);
    }
    return fichas;
}
