#pragma once
// While alive, runs `acao` once on the top-level window of that object name as soon as it is
// shown (a modal box opened by the code under test). A window not shown within `limiteMs`, or
// not shown by the end of the scope, fails the test.
//
//   QuandoVisivel sim("frImpExercAnterior", [](QWidget& d) { ... click ... });
//   EXPECT_TRUE(TfrImpExercAnterior::Perguntar(nullptr));

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

#include <gtest/gtest.h>

class QuandoVisivel {
public:
    QuandoVisivel(const QString& nome, std::function<void(QWidget&)> acao, int limiteMs = 30000)
        : nome_(nome), feito_(std::make_shared<bool>(false))
    {
        QElapsedTimer relogio;
        relogio.start();
        QObject::connect(&timer_, &QTimer::timeout, &timer_, [this, acao, relogio, limiteMs, feito = feito_] {
            for (QWidget* janela : QApplication::topLevelWidgets())
                if (janela->objectName() == nome_ && janela->isVisible()) {
                    timer_.stop();
                    *feito = true;
                    acao(*janela);
                    return;
                }
            if (relogio.elapsed() > limiteMs) {
                timer_.stop();
                ADD_FAILURE() << "a janela " << nome_.toStdString() << " não apareceu em " << limiteMs << " ms";
            }
        });
        timer_.start(5);
    }
    ~QuandoVisivel()
    {
        if (!*feito_ && timer_.isActive()) ADD_FAILURE() << "a janela " << nome_.toStdString() << " não apareceu";
    }
    QuandoVisivel(const QuandoVisivel&) = delete;
    QuandoVisivel& operator=(const QuandoVisivel&) = delete;

private:
    QString nome_;
    std::shared_ptr<bool> feito_;
    QTimer timer_;
};
