#pragma once
// The context menu of the program's edit boxes, in Portuguese (Qt's own menu would read
// in English). The paste entry calls the box's own paste rule.

#include <QPoint>

#include <functional>

class QLineEdit;

class TMenuEdicao {
public:
    static void Exibir(QLineEdit* edit, const QPoint& posicaoGlobal, const std::function<void()>& colar);
};
