#pragma once
// Runs `acao` once on the top-level window of that object name as soon as it is shown (a modal
// box opened by the code under test); the timer stops then.

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

inline void QuandoVisivel(const QString& nome, std::function<void(QWidget&)> acao)
{
    auto* timer = new QTimer();
    QObject::connect(timer, &QTimer::timeout, timer, [timer, nome, acao] {
        for (QWidget* janela : QApplication::topLevelWidgets())
            if (janela->objectName() == nome && janela->isVisible()) {
                timer->stop();
                timer->deleteLater();
                acao(*janela);
                return;
            }
    });
    timer->start(5);
}
