// The mark of the focus itself: what has the focus (a button, a check, an option, a tool button,
// a list's current row) is drawn with a dotted line, every other pixel set apart, that goes when
// the focus leaves. The base style's own look of a focused control is no such line.
#include <functional>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Two colours far apart, or one and the same.
int Distancia(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

// The longest run along a row or a column of pixels that alternate one by one between two
// colours far apart (a dotted line, dark on a light ground or light on a chosen row).
int PontilhadoMaisLongo(const QImage& imagem)
{
    int maior = 0;
    auto seguir = [&](int x, int y, int dx, int dy) {
        int corrida = 0;
        QRgb antes2 = 0, antes1 = 0;
        for (int i = 0; x < imagem.width() && y < imagem.height(); x += dx, y += dy, ++i) {
            const QRgb p = imagem.pixel(x, y);
            if (i >= 2 && Distancia(p, antes1) >= 200 && Distancia(p, antes2) < 40)
                corrida = std::max(corrida, 2) + 1;
            else
                corrida = 0;
            maior = std::max(maior, corrida);
            antes2 = antes1;
            antes1 = p;
        }
    };
    for (int y = 0; y < imagem.height(); ++y) seguir(0, y, 1, 0);
    for (int x = 0; x < imagem.width(); ++x) seguir(x, 0, 0, 1);
    return maior;
}

struct Caso {
    const char* nome;
    std::function<QWidget*()> criar;
};

} // namespace

TEST(MarcaFoco, OFocadoTemALinhaPontilhadaQueSaiComOFoco)
{
    const Caso casos[] = {
        {"botão", [] { return new QPushButton("Confirmar a declaração"); }},
        {"caixa de marcar", [] { return new QCheckBox("Declaração retificadora"); }},
        {"opção", [] { return new QRadioButton("Declaração completa"); }},
        {"botão de ferramenta",
         [] {
             auto* botao = new QToolButton;
             botao->setText("Ajuda do programa");
             botao->setAutoRaise(true);
             botao->setMinimumSize(120, 30);
             return botao;
         }},
        {"linha atual da lista",
         [] {
             auto* lista = new QListWidget;
             lista->addItems({"Bens e direitos do contribuinte", "Dívidas e ônus reais"});
             lista->setCurrentRow(0);
             return lista;
         }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        QWidget janela;
        auto* layout = new QVBoxLayout(&janela);
        QWidget* controle = caso.criar();
        controle->setFocusPolicy(Qt::StrongFocus);
        layout->addWidget(controle);
        auto* outro = new QLineEdit;
        layout->addWidget(outro);
        janela.resize(320, 200);
        janela.show();
        janela.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&janela));
        janela.setAttribute(Qt::WA_KeyboardFocusChange);

        controle->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(controle->hasFocus());
        EXPECT_GE(PontilhadoMaisLongo(controle->grab().toImage()), 16);

        outro->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_LT(PontilhadoMaisLongo(controle->grab().toImage()), 10);
    }
}
