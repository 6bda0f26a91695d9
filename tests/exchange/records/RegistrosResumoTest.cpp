// Writers of the identification record, the summaries and the receipt section.

#include <gtest/gtest.h>

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "model/erros/Excecoes.h"
#include "model/identificacao/Contribuinte.h"
#include "tests/apoio/DeclaracaoTeste.h"
#include "tests/exchange/records/CampoRegistro.h"

TEST(Registro16, EnderecoNoBrasilENoExterior)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    Endereco& e = d->GetContribuinte()->GetEndereco();
    e.SetTipoLogradouro("RUA");
    e.SetLogradouro("Das Flores");
    e.SetUF(ElementoTabela("RJ", "RIO DE JANEIRO"));
    e.SetMunicipio(ElementoTabela("6001", "RIO DE JANEIRO"));
    d->SetRetificadora(255);
    d->SetMudancaEndereco(255);
    ListaRegistros r = FabricaDeclaracaoCentralTXT::GerarRegistro16(d.declaracao);
    ASSERT_EQ(r.front()->GerarLinha().size(), 452u);
    EXPECT_EQ(r.front()->GerarLinha().substr(0, 13), "1611144477735");
    EXPECT_EQ(Campo(r, "TIP_LOGRA"), "RUA            ");
    EXPECT_EQ(Campo(r, "CD_MUNICIP"), "6001");
    EXPECT_EQ(Campo(r, "SG_UF"), "RJ");
    EXPECT_EQ(Campo(r, "IN_RETIFICADORA"), " ");
    EXPECT_EQ(Campo(r, "IN_ENDERECO"), " ");
    EXPECT_EQ(Campo(r, "NR_RECIBO_ORIG"), std::string(12, ' '));
    EXPECT_EQ(Campo(r, "IN_COMPLETA"), "S");

    e.SetTipoEndereco(1);
    e.SetCidade("Lisboa");
    e.SetCodigoPais("607");
    d->SetRetificadora(1);
    d->SetNumeroReciboDeclaracaoAnterior("123456789012");
    r = FabricaDeclaracaoCentralTXT::GerarRegistro16(d.declaracao);
    EXPECT_EQ(Campo(r, "SG_UF"), "EX");
    EXPECT_EQ(Campo(r, "TIP_LOGRA"), std::string(15, ' '));
    EXPECT_EQ(Campo(r, "CD_MUNICIP"), "0000");
    EXPECT_EQ(Campo(r, "NM_MUNICIP").substr(0, 6), "Lisboa");
    EXPECT_EQ(Campo(r, "CD_PAIS"), "607");
    EXPECT_EQ(Campo(r, "IN_RETIFICADORA"), "S");
    EXPECT_EQ(Campo(r, "NR_RECIBO_ORIG"), "123456789012");
}

TEST(Registro16, ValorLongoDemaisParaComMensagemDoRegistroEDoCampo)
{
    DeclaracaoTeste<DeclaracaoSimplificada> d;
    d->GetContribuinte()->GetEndereco().SetEmail(std::string(95, 'a') + "@x.com.br");
    try {
        FabricaDeclaracaoCentralTXT::GerarRegistro16(d.declaracao);
        ADD_FAILURE() << "sem exceção";
    } catch (const EInvalido& e) {
        const std::string mensagem = e.what();
        EXPECT_EQ(mensagem.find("Não foi possível gravar o registro 16 da declaração: o campo NM_EMAIL (100 posições)"), 0u)
            << mensagem;
    }
}

TEST(RegistrosResumo, SaldoDivididoEntreImpostoAPagarERestituir)
{
    DeclaracaoTeste<DeclaracaoSimplificada> zero;
    ListaRegistros r18 = FabricaDeclaracaoCentralTXT::GerarRegistro18(zero.declaracao);
    EXPECT_EQ(r18.front()->GerarLinha().size(), 440u);
    EXPECT_EQ(Campo(r18, "VR_IMPRESTIT"), std::string(13, '0'));
    EXPECT_EQ(Campo(r18, "VR_IMPPAGAR"), std::string(13, '0'));
    EXPECT_EQ(FabricaDeclaracaoCentralTXT::GerarRegistro17(zero.declaracao).front()->GerarLinha().size(), 153u);

    DeclaracaoTeste<DeclaracaoCompleta> restituir;
    restituir.Rendimento(30000, 5000);
    restituir->SetNumeroQuotas(1);
    // Record 16, written first, sets the quotas of a refund to 0 for the records after it.
    EXPECT_EQ(Campo(FabricaDeclaracaoCentralTXT::GerarRegistro16(restituir.declaracao), "NR_QUOTAS"), "0");
    ListaRegistros r20 = FabricaDeclaracaoCentralTXT::GerarRegistro20(restituir.declaracao);
    EXPECT_EQ(r20.front()->GerarLinha().size(), 583u);
    const double saldo = restituir->CalcularSaldoImposto();
    ASSERT_LT(saldo, 0);
    EXPECT_DOUBLE_EQ(r20.front()->ObterCampo("VR_IMPREST").GetComoDecimal(), -saldo);
    EXPECT_EQ(Campo(r20, "VR_IMPPAGAR"), std::string(13, '0'));
    EXPECT_EQ(Campo(r20, "NR_QUOTAS"), "0");
    EXPECT_DOUBLE_EQ(r20.front()->ObterCampo("VR_RENDJUR").GetComoDecimal(), 30000);
    EXPECT_EQ(FabricaDeclaracaoCentralTXT::GerarRegistro19(restituir.declaracao).front()->GerarLinha().size(), 229u);
}

TEST(RegistrosRecibo, SecaoDoRecibo)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    d->SetRetificadora(255);
    Endereco& e = d->GetContribuinte()->GetEndereco();
    e.SetTipoEndereco(1);
    e.SetCidade("Paris");
    ListaRegistros recibo = FabricaDeclaracaoCentralTXT::GerarRegistrosRecibo(d.declaracao);
    ASSERT_EQ(recibo.size(), 3u);
    EXPECT_EQ(recibo[0]->GerarLinha().substr(0, 2), "HR");
    EXPECT_EQ(recibo[1]->GerarLinha().size(), 465u);
    EXPECT_EQ(recibo[1]->ObterCampo("SG_UF").GetConteudo(), "EX");
    EXPECT_EQ(recibo[1]->ObterCampo("NM_MUNICIP").GetConteudo(), "Paris");
    EXPECT_EQ(recibo[1]->ObterCampo("IN_RETIFICADORA").GetConteudoFormatado(), " ");
    EXPECT_EQ(recibo[1]->ObterCampo("VR_IMPREST").GetConteudoFormatado(), std::string(13, '0'));
    EXPECT_EQ(recibo[1]->ObterCampo("VR_IMPPAGAR").GetConteudoFormatado(), std::string(13, '0'));
    EXPECT_EQ(recibo[2]->GerarLinha().size(), 36u);
}
