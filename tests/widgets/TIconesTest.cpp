// The program's drawn pictures: a face of the size asked for, grey when disabled, and the
// program icon in the sizes a desktop asks for.
#include <gtest/gtest.h>

#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

#include "widgets/TIcones.h"

namespace {

bool Perto(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) <= 8 && std::abs(a.green() - b.green()) <= 8 && std::abs(a.blue() - b.blue()) <= 8;
}

TEST(Icones, FaceDesenhadaNoTamanhoPedidoECinzaQuandoDesabilitada)
{
    const QColor cor(0, 70, 160);
    const QIcon icone = TIcones::Botao(QString(), QStringLiteral("N"), cor);
    EXPECT_TRUE(icone.name().isEmpty());
    EXPECT_EQ(icone.availableSizes(), QList<QSize>{QSize(24, 24)});
    const QImage normal = icone.pixmap(24).toImage();
    const QImage desabilitada = icone.pixmap(QSize(24, 24), QIcon::Disabled).toImage();
    ASSERT_EQ(normal.size(), QSize(24, 24));
    ASSERT_EQ(desabilitada.size(), QSize(24, 24));
    EXPECT_EQ(icone.pixmap(16).size(), QSize(16, 16));
    // Inside the rounded square, left of the glyph.
    EXPECT_TRUE(Perto(normal.pixelColor(3, 12), cor)) << normal.pixelColor(3, 12).name().toStdString();
    EXPECT_TRUE(Perto(desabilitada.pixelColor(3, 12), QColor(160, 160, 160)));
    // The corner stays transparent.
    EXPECT_EQ(normal.pixelColor(0, 0).alpha(), 0);
}

TEST(Icones, NomeDoTemaSemIconeDesenhaAFace)
{
    const QIcon icone = TIcones::Botao(QStringLiteral("kiru-sem-tal-icone"), QStringLiteral("Z"), QColor(0, 120, 60));
    EXPECT_TRUE(icone.name().isEmpty());
    EXPECT_TRUE(Perto(icone.pixmap(24).toImage().pixelColor(3, 12), QColor(0, 120, 60)));
}

TEST(Icones, AplicacaoSemArquivoTemOsTresTamanhos)
{
    QTemporaryDir pasta;
    const QIcon icone = TIcones::Aplicacao(pasta.path());
    EXPECT_EQ(icone.availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
    EXPECT_EQ(icone.pixmap(32).size(), QSize(32, 32));
    EXPECT_EQ(icone.pixmap(48).size(), QSize(48, 48));
}

} // namespace
