// Control codes and the receipt signature.

#include <gtest/gtest.h>

#include <zlib.h>

#include "exchange/records/HashAdaptor.h"
#include "model/erros/Excecoes.h"

TEST(HashAdaptor, CodigosDeControle)
{
    EXPECT_EQ(HashAdaptor::CalcularCRC("123456789"), "3421780262");
    EXPECT_EQ(HashAdaptor::CalcularCRCEncadeado("123456789", "0"), HashAdaptor::CalcularCRC("123456789"));
    EXPECT_EQ(HashAdaptor::CalcularCRCEncadeado("56789", HashAdaptor::CalcularCRC("1234")),
              HashAdaptor::CalcularCRC("123456789"));
    EXPECT_EQ(HashAdaptor::FormatarControle(7), "0000000007");
    EXPECT_EQ(HashAdaptor::FormatarControle(4294967295u), "4294967295");
    // Over the Windows-1252 bytes: "É" is one byte (0xC9).
    const Bytef e = 0xC9;
    EXPECT_EQ(HashAdaptor::CalcularCRC("É"), HashAdaptor::FormatarControle(static_cast<uint32_t>(crc32(0, &e, 1))));
}

TEST(HashAdaptor, SementeOuTextoInvalidosSaoRecusados)
{
    for (const char* semente : {"4294967296", "9999999999", "", "12a", "-1", "00000000001"})
        EXPECT_THROW(HashAdaptor::CalcularCRCEncadeado("X", semente), EInvalido) << semente;
    EXPECT_NO_THROW(HashAdaptor::CalcularCRC(std::string(1024, 'A')));
    EXPECT_THROW(HashAdaptor::CalcularCRC(std::string(1025, 'A')), EInvalido);
}

TEST(HashAdaptor, AssinaturaDoRecibo)
{
    const std::string assinatura = HashAdaptor::AssinarRecibo("00011144477735", "1234567890", 28, 4, 2005, 13, 5, 59);
    EXPECT_EQ(assinatura.size(), 10u);
    EXPECT_TRUE(HashAdaptor::VA5(assinatura, "00011144477735", "1234567890", 28, 4, 2005, 13, 5, 59));
    EXPECT_FALSE(HashAdaptor::VA5(assinatura, "00011144477735", "1234567891", 28, 4, 2005, 13, 5, 59));
    EXPECT_FALSE(HashAdaptor::VA5(assinatura, "00011144477735", "1234567890", 28, 4, 2005, 13, 6, 59));
}
