// The header record "KI" filled from the model.

#include <gtest/gtest.h>

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/SistemaOperacional.h"
#include "model/erros/Excecoes.h"
#include "model/identificacao/Contribuinte.h"
#include "model/rendpj/RendPJ.h"
#include "tests/apoio/DeclaracaoTeste.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/exchange/records/CampoRegistro.h"

TEST(CabecalhoKI, DeclaracaoNoBrasil)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    Endereco& endereco = d->GetContribuinte()->GetEndereco();
    endereco.SetUF(ElementoTabela("SP", "SAO PAULO"));
    endereco.SetMunicipio(ElementoTabela("7107", "SAO PAULO"));
    double nascimento = 0;
    // The date is encoded into a double, which DT_NASCIM then renders as DDMMYYYY.
    Datas::Codificar(1960, 7, 15, nascimento);
    d->GetContribuinte()->SetDataNascimento(nascimento);
    // A 14-digit CNPJ contributes only its first eight digits, padded to nine, to
    // NR_BASE_FONTE_PRINCIPAL.
    d.Rendimento(50000, 3000)->SetCGCCPF("12345678000195");

    const ListaRegistros ki = FabricaDeclaracaoCentralTXT::GerarRegistroKI(d.declaracao);
    ASSERT_EQ(ki.size(), 1u);
    const std::string linha = ki.front()->GerarLinha();
    // 248 is the catalogue length for the KI record of file kind 1.
    ASSERT_EQ(linha.size(), 248u);
    EXPECT_EQ(linha.substr(0, 20), "KIRU    200520041500");
    EXPECT_EQ(Campo(ki, "IN_RETIFICADORA"), "0");
    EXPECT_EQ(Campo(ki, "NR_CPF"), "11144477735");
    EXPECT_EQ(Campo(ki, "NR_VERSAO"), "100");
    EXPECT_EQ(Campo(ki, "SG_UF"), "SP");
    EXPECT_EQ(Campo(ki, "CD_MUNICIPIO"), "7107");
    EXPECT_EQ(Campo(ki, "DT_NASCIM"), "15071960");
    EXPECT_EQ(Campo(ki, "IN_COMPLETA"), "S");
    EXPECT_EQ(Campo(ki, "NR_RECIBO_ORIG"), std::string(10, ' '));
    EXPECT_EQ(Campo(ki, "NR_BASE_FONTE_PRINCIPAL"), "12345678 ");
    EXPECT_EQ(Campo(ki, "NOME_SO"), std::string(20, ' '));
    // The operating-system version is left-aligned in a 10-character field.
    EXPECT_EQ(Campo(ki, "VERSAO_SO"), SistemaOperacional::Versao() + std::string(10 - SistemaOperacional::Versao().size(), ' '));
    EXPECT_EQ(Campo(ki, "NR_HASH"), "0000000000");
    EXPECT_EQ(Campo(ki, "VR_IMPDEVIDO").size(), 13u);
}

TEST(CabecalhoKI, ExteriorRetificadoraEMunicipioSemDescricao)
{
    DeclaracaoTeste<DeclaracaoSimplificada> d;
    d->SetRetificadora(1);
    // Only the first ten of these twelve digits reach NR_RECIBO_ORIG. NR_RECIBO_ANT comes from the
    // id's receipt instead.
    d->SetNumeroReciboDeclaracaoAnterior("123456789012");
    d.id->SetRecibo("9876543210");
    // An 11-digit CPF as the source gives its first nine digits.
    d.Rendimento(20000)->SetCGCCPF("98765432100");
    // Address type 1 turns SG_UF into "EX" and CD_MUNICIPIO into "9701".
    d->GetContribuinte()->GetEndereco().SetTipoEndereco(1);
    ListaRegistros ki = FabricaDeclaracaoCentralTXT::GerarRegistroKI(d.declaracao);
    EXPECT_EQ(Campo(ki, "SG_UF"), "EX");
    EXPECT_EQ(Campo(ki, "CD_MUNICIPIO"), "9701");
    EXPECT_EQ(Campo(ki, "IN_RETIFICADORA"), "1");
    EXPECT_EQ(Campo(ki, "NR_RECIBO_ORIG"), "1234567890");
    EXPECT_EQ(Campo(ki, "NR_RECIBO_ANT"), "9876543210");
    EXPECT_EQ(Campo(ki, "NR_BASE_FONTE_PRINCIPAL"), "987654321");
    EXPECT_EQ(Campo(ki, "IN_COMPLETA"), "N");

    DeclaracaoTeste<DeclaracaoCompleta> semDescricao;
    // A municipality code without a description is written as "0000". With no income added, the
    // source base stays blank.
    semDescricao->GetContribuinte()->GetEndereco().SetMunicipio(ElementoTabela("7107", ""));
    ki = FabricaDeclaracaoCentralTXT::GerarRegistroKI(semDescricao.declaracao);
    EXPECT_EQ(Campo(ki, "CD_MUNICIPIO"), "0000");
    EXPECT_EQ(Campo(ki, "NR_BASE_FONTE_PRINCIPAL"), std::string(9, ' '));
}

TEST(CabecalhoKI, VersaoDoSistemaOperacional)
{
    // The first two dot-separated numbers are joined, so "6.01" also gives "61" and text without
    // numbers gives an empty string.
    EXPECT_EQ(SistemaOperacional::VersaoDoLancamento("6.1.0-18-amd64"), "61");
    EXPECT_EQ(SistemaOperacional::VersaoDoLancamento("5.10.0"), "510");
    EXPECT_EQ(SistemaOperacional::VersaoDoLancamento("6.01"), "61");
    EXPECT_EQ(SistemaOperacional::VersaoDoLancamento("abc"), "");
    EXPECT_FALSE(SistemaOperacional::Versao().empty());
}

TEST(CabecalhoKI, CpfDoCabecalhoLidoEConferido)
{
    // These are a CPF with wrong check digits, path-like text and a ten-digit value. Both readers
    // must reject each of them with the same message.
    for (const char* cpf : {"12345678901", "../../../x/", "1114447773"}) {
        SCOPED_TRACE(cpf);
        ListaRegistros ki;
        ki.push_back(FabricaDeclaracaoCentralTXT::CriarRegistro(1, "KI"));
        ki.front()->ObterCampo("NR_CPF").SetConteudo(cpf);
        const std::string mensagem = std::string("O CPF do cabeçalho da declaração (") + cpf + ") é inválido.";
        EsperarExcecao<EInvalido>([&] { FabricaDeclaracaoCentralTXT::LerIdDeclaracao(ki); }, mensagem);
        EsperarExcecao<EInvalido>([&] { FabricaDeclaracaoCentralTXT::LerIdDeclaracaoAnterior(ki); }, mensagem);
    }
    ListaRegistros ki;
    ki.push_back(FabricaDeclaracaoCentralTXT::CriarRegistro(1, "KI"));
    ki.front()->ObterCampo("NR_CPF").SetConteudo("11144477735");
    ki.front()->ObterCampo("IN_RETIFICADORA").SetConteudo("1");
    // IN_GERADA "S" sets GetGerada only through LerIdDeclaracao. The reader for the previous
    // declaration reports false for the same header.
    ki.front()->ObterCampo("IN_GERADA").SetConteudo("S");
    IdDeclaracaoPtr id = FabricaDeclaracaoCentralTXT::LerIdDeclaracao(ki);
    EXPECT_EQ(id->IDDeclaracao(), "11144477735");
    EXPECT_EQ(id->GetRetificadora(), 1);
    EXPECT_TRUE(id->GetGerada());
    EXPECT_FALSE(FabricaDeclaracaoCentralTXT::LerIdDeclaracaoAnterior(ki)->GetGerada());
}
