#pragma once
// A shown, active top-level window for the widget tests, and a recorder of the messages
// handed to the application-wide exception handler.

#include <gtest/gtest.h>

#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "widgets/TTratadorExcecoes.h"

#include <string>
#include <vector>

class JanelaTeste {
public:
    JanelaTeste()
    {
        janela.setLayout(new QVBoxLayout);
        janela.resize(400, 300);
    }
    template <class W>
    W* Adicionar(W* w)
    {
        janela.layout()->addWidget(w);
        return w;
    }
    void Mostrar()
    {
        janela.show();
        janela.activateWindow();
        if (!QTest::qWaitForWindowActive(&janela))
            ADD_FAILURE() << "a janela de teste não ficou ativa";
    }
    QWidget janela;
};

class GravadorExcecoes {
public:
    GravadorExcecoes()
    {
        anterior_ = TTratadorExcecoes::Instalar([this](const std::exception& e) { mensagens.push_back(e.what()); });
    }
    ~GravadorExcecoes() { TTratadorExcecoes::Instalar(anterior_); }
    std::vector<std::string> mensagens;

private:
    TTratadorExcecoes::Tratador anterior_;
};
