// Writers of the identification record, the summaries and the receipt section.

#include <gtest/gtest.h>

#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "model/erros/Excecoes.h"
#include "model/identificacao/Contribuinte.h"
#include "model/rendimpostopago/RendImpostoPago.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "tests/apoio/DeclaracaoTeste.h"
#include "tests/exchange/records/CampoRegistro.h"

TEST(Registro16, EnderecoNoBrasilENoExterior)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    // A reference into the taxpayer's address, so the changes made after the first record also
    // reach the second GerarRegistro16.
    Endereco& e = d->GetContribuinte()->GetEndereco();
    e.SetTipoLogradouro("RUA");
    e.SetLogradouro("Das Flores");
    e.SetUF(ElementoTabela("RJ", "RIO DE JANEIRO"));
    e.SetMunicipio(ElementoTabela("6001", "RIO DE JANEIRO"));
    // 255 in both indicators is written as a blank, while 1 further down writes S.
    d->SetRetificadora(255);
    d->SetMudancaEndereco(255);
    ListaRegistros r = FabricaDeclaracaoCentralTXT::GerarRegistro16(d.declaracao);
    ASSERT_EQ(r.front()->GerarLinha().size(), 452u);
    // The line opens with type 16 and the CPF 11144477735.
    EXPECT_EQ(r.front()->GerarLinha().substr(0, 13), "1611144477735");
    // Text fields are padded with spaces on the right: RUA fills 3 of the 15 columns.
    EXPECT_EQ(Campo(r, "TIP_LOGRA"), "RUA            ");
    EXPECT_EQ(Campo(r, "CD_MUNICIP"), "6001");
    EXPECT_EQ(Campo(r, "SG_UF"), "RJ");
    EXPECT_EQ(Campo(r, "IN_RETIFICADORA"), " ");
    EXPECT_EQ(Campo(r, "IN_ENDERECO"), " ");
    // With no earlier receipt number set, the twelve columns stay blank.
    EXPECT_EQ(Campo(r, "NR_RECIBO_ORIG"), std::string(12, ' '));
    EXPECT_EQ(Campo(r, "IN_COMPLETA"), "S");

    // Address type 1 makes the address foreign: UF becomes EX, the street type is blanked and the
    // municipality code zeroed although RUA and 6001 are still set, and the city goes into
    // NM_MUNICIP.
    e.SetTipoEndereco(1);
    e.SetCidade("Lisboa");
    e.SetCodigoPais("607");
    d->SetRetificadora(1);
    // IN_RETIFICADORA 1 writes S and brings in the earlier receipt number.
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
    // 95 characters plus the 9 of "@x.com.br" make 104, past the 100 positions of NM_EMAIL.
    d->GetContribuinte()->GetEndereco().SetEmail(std::string(95, 'a') + "@x.com.br");
    try {
        FabricaDeclaracaoCentralTXT::GerarRegistro16(d.declaracao);
        // Reached only when GerarRegistro16 returns without throwing.
        ADD_FAILURE() << "sem exceção";
    } catch (const EInvalido& e) {
        const std::string mensagem = e.what();
        // The message must start with this text, which names the record, the field and the field's
        // width.
        EXPECT_EQ(mensagem.find("Não foi possível gravar o registro 16 da declaração: o campo NM_EMAIL (100 posições)"), 0u)
            << mensagem;
    }
}

// Figures worked out by hand from the tax table (base above 25,380.00: × 0.275 − 5,076.90).
TEST(RegistrosResumo, SaldoDivididoEntreImpostoAPagarERestituir)
{
    DeclaracaoTeste<DeclaracaoSimplificada> zero;
    // A declaration with nothing filled yields a 440-character record 18 with zero in both the
    // refund and the amount to pay.
    ListaRegistros r18 = FabricaDeclaracaoCentralTXT::GerarRegistro18(zero.declaracao);
    EXPECT_EQ(r18.front()->GerarLinha().size(), 440u);
    EXPECT_EQ(Campo(r18, "VR_IMPRESTIT"), std::string(13, '0'));
    EXPECT_EQ(Campo(r18, "VR_IMPPAGAR"), std::string(13, '0'));

    // 30,000.00 taxable, 5,000.00 withheld: tax 30,000.00 × 0.275 − 5,076.90 = 3,173.10, a refund
    // of 1,826.90.
    DeclaracaoTeste<DeclaracaoCompleta> restituir;
    restituir.Rendimento(30000, 5000);
    restituir->SetNumeroQuotas(1);
    // Record 16, written first, sets the quotas of a refund to 0 for the records after it.
    EXPECT_EQ(Campo(FabricaDeclaracaoCentralTXT::GerarRegistro16(restituir.declaracao), "NR_QUOTAS"), "0");
    // Record 20 is 583 characters; with no deductions the base equals the 30,000.00 taxable.
    ListaRegistros r20 = FabricaDeclaracaoCentralTXT::GerarRegistro20(restituir.declaracao);
    EXPECT_EQ(r20.front()->GerarLinha().size(), 583u);
    const struct {
        const char* campo;
        const char* valor;
    } esperados[] = {
        {"VR_RENDJUR", "0000003000000"},  {"VR_TOTTRIB", "0000003000000"}, {"VR_DEDUC", "0000000000000"},
        {"VR_BASECALC", "0000003000000"}, {"VR_IMPOSTO", "0000000317310"}, {"VR_IMPDEV", "0000000317310"},
        {"VR_IMPFONTE", "0000000500000"}, {"VR_TOTIMPPAGO", "0000000500000"}, {"VR_IMPREST", "0000000182690"},
        {"VR_IMPPAGAR", "0000000000000"}, {"NR_QUOTAS", "0"},               {"VR_QUOTA", "0000000000000"},
    };
    // Each amount is in cents, 13 digits with leading zeros: 3,173.10 becomes 0000000317310.
    for (const auto& e : esperados)
        EXPECT_EQ(Campo(r20, e.campo), e.valor) << e.campo;

    // 40,000.00 taxable, 1,000.00 withheld, two quotas: tax 11,000.00 − 5,076.90 = 5,923.10, to
    // pay 4,923.10 in quotas of 2,461.55.
    DeclaracaoTeste<DeclaracaoCompleta> pagar;
    pagar.Rendimento(40000, 1000);
    pagar->SetNumeroQuotas(2);
    r20 = FabricaDeclaracaoCentralTXT::GerarRegistro20(pagar.declaracao);
    EXPECT_EQ(Campo(r20, "VR_IMPOSTO"), "0000000592310");
    EXPECT_EQ(Campo(r20, "VR_IMPREST"), "0000000000000");
    EXPECT_EQ(Campo(r20, "VR_IMPPAGAR"), "0000000492310");
    // The two quotas stay as set, unlike the refund above, where one quota became 0.
    EXPECT_EQ(Campo(r20, "NR_QUOTAS"), "2");
    EXPECT_EQ(Campo(r20, "VR_QUOTA"), "0000000246155");
}

// Every field of records 17 and 19 set to its own figure: the whole line, field by field.
TEST(RegistrosResumo, Registros17E19CampoACampo)
{
    DeclaracaoTeste<DeclaracaoSimplificada> s;
    RendImpostoPago& pago = *s->GetRendImpostoPago();
    // Each field gets its own figure, so a value written in the wrong place shows up in the line
    // comparison.
    pago.SetRendTribPFImpPago(1.01);
    pago.SetImpComplementarPFImpPago(2.02);
    pago.SetRendTribIsenNTribPFImpPago(3.03);
    pago.SetRendTribExclPFImpPago(4.04);
    pago.SetRendTribExcl13Titular(5.05);
    pago.SetRendTribExcl13Dependentes(6.06);
    pago.SetRendTribIsenNTribDependentes(7.07);
    pago.SetRendTribExclDependentes(8.08);
    pago.SetRendTribPFImpPagoDependentes(9.09);
    pago.SetImpComplementarPFImpPagoDependentes(1234567.89);
    const std::string linha17 = FabricaDeclaracaoCentralTXT::GerarRegistro17(s.declaracao).front()->GerarLinha();
    // Type and CPF take 13 columns and the ten values 13 each, 143 in all; 1,234,567.89 becomes
    // 0000123456789.
    EXPECT_EQ(linha17.substr(0, 143), "1711144477735"
                                      "0000000000101" "0000000000202" "0000000000303" "0000000000404"
                                      "0000000000505" "0000000000606" "0000000000707" "0000000000808"
                                      "0000000000909" "0000123456789");
    // Ten more columns follow the values, for 153 in all.
    EXPECT_EQ(linha17.size(), 153u);

    DeclaracaoTeste<DeclaracaoCompleta> c;
    // Official pension of the rows with the flag false adds up to 101.01 + 202.00 = 303.01 and
    // their 13th salary to 202.02 + 0 = 202.02; the row with the flag true supplies 404.04 and
    // 505.05 alone.
    c.Rendimento(20000, 0, 101.01, false, 202.02)->SetCGCCPF("12345678000195");
    // This 30,000.00 income is larger than the 20,000.00 one, so its payer's number is written.
    c.Rendimento(30000, 0, 202.00, false, 0)->SetCGCCPF("11222333000181");
    c.Rendimento(1000, 0, 404.04, true, 505.05);
    c->SetImpostoPagoExterior(11.11);
    c->SetImpostoComplementar(22.22);
    RendimentoPFExterior* titular = c.Mes(3);
    titular->SetRendExterior(333.33);
    titular->SetLivroCaixa(44.44);
    titular->SetCarneLeao(55.55);
    RendimentoPFExterior* dependentes = c.Mes(4, true);
    dependentes->SetRendExterior(666.66);
    dependentes->SetLivroCaixa(77.77);
    dependentes->SetCarneLeao(88.88);
    // The two code 13 payments add up: 99.99 + 0.01 = 100.00, written as 0000000010000, while code
    // 14 gives 111.11.
    c.Pagar("13", 99.99);
    c.Pagar("14", 111.11);
    c.Pagar("13", 0.01);
    c.Pagar("03", 10, 1);
    c.Pagar("04", 10, 2);
    c.Pagar("03", 10, 2);
    c.Pagar("05", 10, 1);
    const std::string linha19 = FabricaDeclaracaoCentralTXT::GerarRegistro19(c.declaracao).front()->GerarLinha();
    EXPECT_EQ(linha19.substr(0, 219), "1911144477735"
                                      "11222333000181"                   // the payer of the larger income
                                      "0000000001111" "0000000002222"    // tax paid abroad, complementary
                                      "0000000033333" "0000000004444" "0000000005555"  // titular
                                      "0000000066666" "0000000007777" "0000000008888"  // dependants
                                      "0000000010000" "0000000011111"    // private pension, FAPI
                                      "0000000030301" "0000000040404"    // official pension
                                      "0000000020202" "0000000050505"    // 13th salary
                                      "00002" "00001");
    // Ten columns follow the checked part, for 229 in all.
    EXPECT_EQ(linha19.size(), 229u);
}

TEST(RegistrosRecibo, SecaoDoRecibo)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    d->SetRetificadora(255);
    Endereco& e = d->GetContribuinte()->GetEndereco();
    e.SetTipoEndereco(1);
    e.SetCidade("Paris");
    // The receipt section has three records: an HR header, the record read through its fields, and
    // an R9 trailer.
    ListaRegistros recibo = FabricaDeclaracaoCentralTXT::GerarRegistrosRecibo(d.declaracao);
    ASSERT_EQ(recibo.size(), 3u);
    EXPECT_EQ(recibo[0]->GerarLinha().substr(0, 2), "HR");
    EXPECT_EQ(recibo[1]->GerarLinha().size(), 465u);
    // Address type 1 with a city gives UF EX and the city as the municipality name, as in record
    // 16.
    EXPECT_EQ(recibo[1]->ObterCampo("SG_UF").GetConteudo(), "EX");
    EXPECT_EQ(recibo[1]->ObterCampo("NM_MUNICIP").GetConteudo(), "Paris");
    // 255 for IN_RETIFICADORA again gives a blank.
    EXPECT_EQ(recibo[1]->ObterCampo("IN_RETIFICADORA").GetConteudoFormatado(), " ");
    EXPECT_EQ(recibo[1]->ObterCampo("VR_IMPREST").GetConteudoFormatado(), std::string(13, '0'));
    EXPECT_EQ(recibo[1]->ObterCampo("VR_IMPPAGAR").GetConteudoFormatado(), std::string(13, '0'));
    // HR, the 11-digit CPF and three blanks fill the first 16 columns.
    EXPECT_EQ(recibo[0]->GerarLinha().substr(0, 16), "HR11144477735   ");
    // The section's hash is the document's to fill in: zero here.
    EXPECT_EQ(recibo[2]->GerarLinha().substr(0, 26), "R911144477735   0000000000");
    EXPECT_EQ(recibo[2]->GerarLinha().size(), 36u);
}
