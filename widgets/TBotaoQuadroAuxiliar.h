#pragma once
// The small button beside a money line that opens its auxiliary table; not a tab stop.

#include <QToolButton>

class TBotaoQuadroAuxiliar : public QToolButton {
public:
    TBotaoQuadroAuxiliar(QWidget* pai, const char* nome) : QToolButton(pai)
    {
        setObjectName(nome);
        setText("...");
        setToolTip("Quadro auxiliar para transporte de valor");
        setProperty("contextoAjuda", 3003);
        setFocusPolicy(Qt::NoFocus);
    }
};
