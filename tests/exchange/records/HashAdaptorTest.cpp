// Control codes and the receipt signature.

#include <gtest/gtest.h>

#include <zlib.h>

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/HashAdaptor.h"
#include "exchange/records/TRegistroKIRUTXT.h"
#include "model/erros/Excecoes.h"
#include "tests/apoio/EsperarExcecao.h"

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

// The signature is the chained code, from "KIRU" in ASCII (0x4B495255), of the CPF with zeros,
// the hash and the date and time written as ddmmyyyyhhmmss: worked out with zlib elsewhere.
TEST(HashAdaptor, AssinaturaDoRecibo)
{
    EXPECT_EQ(HashAdaptor::AssinarRecibo("00011144477735", "1234567890", 28, 4, 2005, 13, 5, 59), "0587786645");
    EXPECT_TRUE(HashAdaptor::VA5("0587786645", "00011144477735", "1234567890", 28, 4, 2005, 13, 5, 59));
}

// The receipt record's check fails when any one of its eight inputs differs from the signed one.
TEST(HashAdaptor, AssinaturaFalhaComQualquerEntradaTrocada)
{
    const char* const campos[] = {"DIAREC", "MESREC", "ANOREC", "HORAREC", "MINREC", "SEGREC"};
    const int data[] = {28, 4, 2005, 13, 5, 59};
    auto recibo = [&] {
        auto rc = FabricaDeclaracaoCentralTXT::CriarRegistro(6, "RC");
        rc->ObterCampo("NR_REG").SetConteudo("RC");
        rc->ObterCampo("NR_CPF").SetConteudo("11144477735");
        for (int i = 0; i < 6; ++i) rc->ObterCampo(campos[i]).SetComoInteiro(data[i]);
        rc->ObterCampo("ASSINATURA").SetConteudo("0587786645");
        return rc;
    };
    EXPECT_NO_THROW(TRegistroKIRUTXT::VerificarAssinaturaRecibo(*recibo(), "1234567890"));

    const std::string recusa = "As informações do recibo de entrega/darf de multa não correspondem à declaração "
                               "selecionada.\rO recibo/darf não será impresso.";
    const struct {
        const char* campo;
        const char* valor;
        const char* hash;
    } casos[] = {
        {"ASSINATURA", "0587786646", "1234567890"}, {"NR_CPF", "11144477736", "1234567890"},
        {nullptr, nullptr, "1234567891"},           {"DIAREC", "29", "1234567890"},
        {"MESREC", "5", "1234567890"},              {"ANOREC", "2004", "1234567890"},
        {"HORAREC", "14", "1234567890"},            {"MINREC", "6", "1234567890"},
        {"SEGREC", "58", "1234567890"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.campo ? caso.campo : "hash");
        auto rc = recibo();
        if (caso.campo) rc->ObterCampo(caso.campo).SetConteudo(caso.valor);
        EsperarExcecao<EInvalido>([&] { TRegistroKIRUTXT::VerificarAssinaturaRecibo(*rc, caso.hash); }, recusa);
    }
    // Day and month swapped sign another date.
    EXPECT_FALSE(HashAdaptor::VA5("0587786645", "00011144477735", "1234567890", 4, 28, 2005, 13, 5, 59));
}
