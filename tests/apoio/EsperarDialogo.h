#pragma once
// Runs `acao` on a dialog of the class as soon as one is shown, however many turns of the
// event loop that takes (a dialog opened from a queued call), up to a generous limit.
//
//   EsperarDialogo<TfmDependentesAlimentandos>([](auto& d) { d.btOk->click(); });
//   ... the code that shows it ...

#include <functional>

#include <QApplication>
#include <QTimer>
#include <gtest/gtest.h>

template <class Dialogo>
void EsperarDialogo(std::function<void(Dialogo&)> acao, int tentativas = 2000)
{
    auto* relogio = new QTimer;
    relogio->setInterval(1);
    auto restantes = std::make_shared<int>(tentativas);
    QObject::connect(relogio, &QTimer::timeout, [relogio, acao, restantes] {
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (auto* dialogo = qobject_cast<Dialogo*>(janela); dialogo && dialogo->isVisible()) {
                relogio->stop();
                relogio->deleteLater();
                acao(*dialogo);
                return;
            }
        if (--*restantes == 0) {
            relogio->stop();
            relogio->deleteLater();
            ADD_FAILURE() << "dialog not shown";
        }
    });
    relogio->start();
}
