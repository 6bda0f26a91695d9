#pragma once
// Presses Tab in the window `janela` until the focus is on `alvo`, as the user does to reach a
// button; false when the focus never gets there.
//
//   ASSERT_TRUE(TabAte(dialogo, botao));
//   QTest::keyClick(botao, Qt::Key_Return);

#include <QApplication>
#include <QTest>
#include <QWidget>

inline bool TabAte(QWidget* janela, const QWidget* alvo)
{
    QApplication::setActiveWindow(janela);
    if (!QTest::qWaitForWindowActive(janela, 5000))
        return false;
    // Once round the window's controls at most.
    const qsizetype limite = janela->findChildren<QWidget*>().size() + 1;
    for (qsizetype i = 0; i < limite && QApplication::focusWidget() != alvo; ++i) {
        QWidget* foco = QApplication::focusWidget();
        QTest::keyClick(foco ? foco : janela, Qt::Key_Tab);
    }
    return QApplication::focusWidget() == alvo;
}
