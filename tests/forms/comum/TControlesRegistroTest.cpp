#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include "forms/comum/TControlesRegistro.h"

// The description memo of the record sheets, by real keys: Enter breaks no line, typing stops
// at the maximum (a selection may still be replaced) and Tab leaves it.
TEST(ControlesRegistro, MemoRecusaEnterEOExcessoETabSai)
{
    QWidget janela;
    auto* layout = new QVBoxLayout(&janela);
    QPlainTextEdit* memo = ControlesRegistro::Memo(&janela, "meDiscriminacao", 5);
    auto* depois = new QLineEdit(&janela);
    layout->addWidget(memo);
    layout->addWidget(depois);
    janela.show();
    QApplication::setActiveWindow(&janela);
    memo->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();

    QTest::keyClicks(memo, "ABC");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "DEFG");
    EXPECT_EQ(memo->toPlainText(), "ABCDE");
    memo->selectAll();
    QTest::keyClicks(memo, "X");
    EXPECT_EQ(memo->toPlainText(), "X");
    QTest::keyClick(memo, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), depois);
    EXPECT_EQ(memo->toPlainText(), "X");
}
