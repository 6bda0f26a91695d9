// The delivery receipt and the late-filing fine slip, printed from a declaration file recorded
// by the recording's writer and a receipt file written here.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "model/erros/Excecoes.h"
#include "print/recibo/ArquivosRecibo.h"
#include "print/recibo/SecoesRecibo.h"
#include "print/recibo/TfrImpressaoDarfMultaRB.h"
#include "print/recibo/TfrImpressaoReciboRB.h"
#include "tests/apoio/EsperarExcecao.h"
#include "tests/print/ArquivosGravados.h"
#include "tests/print/DeclaracaoComSaldo.h"
#include "tests/print/LeitorPdf.h"

namespace fs = std::filesystem;

namespace {

// The CPF used for every recorded declaration and receipt; its first eight digits give the short
// receipt name used in the late-filing test.
const std::string kCpf = "11144477735";

// Fixture that records declarations through DeclaracaoComSaldo, writes receipts beside them in the
// GRAVADAS folder, and prints into one reused PDF path.
class Recibo : public ::testing::Test, public DeclaracaoComSaldo {
protected:
    // The GRAVADAS folder must exist before Gravar writes a declaration into it; create_directory
    // leaves an existing folder as it is.
    Recibo() { fs::create_directory(gravadas); }

    // Records a declaration of the given balance and quotas; returns its pair (no receipt yet).
    ArquivosRecibo::Par Gravar(double saldo, int quotas)
    {
        const IdDeclaracaoPtr id = Criar(kCpf, "JOSE DA SILVA", saldo, quotas);
        const std::string dec = ArquivosGravados::GravarDeclaracao(fachada, id, gravadas);
        // The receipt part starts empty, with no path and nomeCompleto false, until Achar fills it
        // from the file found on disk.
        return {dec, {"", false}, id};
    }

    // The pair takes the receipt file found beside its declaration file, as the listing does.
    static void Achar(ArquivosRecibo::Par& par)
    {
        par.recibo = ArquivosRecibo::CaminhoRecibo(par.declaracao);
    }

    // Prints the receipt for the pair's declaration into the fixture's PDF and returns the
    // extracted text; a missing or mismatched receipt throws before any file is written.
    std::string ImprimirRecibo(const ArquivosRecibo::Par& par)
    {
        TfrImpressaoReciboRB relatorio(fachada);
        relatorio.SetDestino({pdf});
        relatorio.Imprimir("111.444.777-35", par.declaracao);
        return LeitorPdf::Texto(pdf);
    }

    std::string gravadas = saida.Arquivo("GRAVADAS");
    std::string pdf = saida.Arquivo("recibo.pdf");
};

}  // namespace

TEST(SecoesRecibo, DemonstracaoDaMultaLimitadaAVintePorCento)
{
    // One month of delay gives 1%, and 25 months is held at 20%, so 600 × 20% = 120,00.
    EXPECT_EQ(SecoesRecibo::DemonstracaoMulta(600, 1), "600,00 x 1% = R$6,00");
    EXPECT_EQ(SecoesRecibo::DemonstracaoMulta(600, 25), "600,00 x 20% = R$120,00");
    // The ten digits are grouped in pairs and then followed by the two check digits the test
    // expects; the SemDV form stops after the groups.
    EXPECT_EQ(SecoesRecibo::NumeroRecibo("1234567890"), "12.34.56.78.90-91");
    EXPECT_EQ(SecoesRecibo::NumeroReciboSemDV("1234567890"), "12.34.56.78.90");
    // A fourteen-digit code is split before its last two digits: 12 digits, a hyphen, then 2.
    EXPECT_EQ(SecoesRecibo::CodigoNotificacao("12345678901234"), "123456789012-34");
}

TEST_F(Recibo, EmDiaComQuotas)
{
    ArquivosRecibo::Par par = Gravar(1000, 3);
    // The receipt takes the declaration's name with the extension changed to .REC, which is the
    // full-name form.
    const std::string recibo = fs::path(par.declaracao).replace_extension(".REC").string();
    ArquivosGravados::GravarRecibo(fachada, par.declaracao, recibo, nullptr, "", kCpf);
    Achar(par);
    EXPECT_EQ(par.recibo.caminho, recibo);
    EXPECT_TRUE(par.recibo.nomeCompleto);
    EXPECT_NO_THROW(ArquivosRecibo::Verificar(*fachada, par));
    // No fine is passed when writing this receipt, so the receipt carries no fine.
    EXPECT_FALSE(ArquivosRecibo::TemMulta(par.recibo.caminho));

    const std::string texto = ImprimirRecibo(par);
    EXPECT_EQ(LeitorPdf::Info(pdf, "Title"), "111.444.777-35-Recibo-KIRU 2005");
    EXPECT_NE(texto.find("RECIBO DE ENTREGA DA DECLARAÇÃO DE AJUSTE ANUAL COMPLETA"), std::string::npos);
    EXPECT_NE(texto.find("PARCELAMENTO (Vencimento da 1ª quota em 29/04/2005)"), std::string::npos);
    EXPECT_EQ(LeitorPdf::ValorApos(texto, "NÚMERO DE QUOTAS"), "3");
    // A balance of 1000 over 3 quotas gives 1000 / 3 = 333,33 per quota.
    EXPECT_EQ(LeitorPdf::ValorApos(texto, "VALOR DA QUOTA"), "333,33");
    EXPECT_EQ(LeitorPdf::ValorApos(texto, "SALDO DO IMPOSTO A PAGAR"), "1.000,00");
    EXPECT_NE(texto.find("Declaração recebida via Internet"), std::string::npos);
    EXPECT_NE(texto.find("em 02/06/2005 às 13:05:59"), std::string::npos);
    EXPECT_NE(texto.find("ASSINADA COM O CERTIFICADO DIGITAL DO NI 111.444.777-35"), std::string::npos);
    // An on-time receipt prints no fine notification.
    EXPECT_EQ(texto.find("NOTIFICAÇÃO DE LANÇAMENTO"), std::string::npos);
    // The values block has no title of its own.
    EXPECT_EQ(texto.find("VALORES"), std::string::npos);
    EXPECT_NE(texto.find("(Valores em Reais)"), std::string::npos);
}

TEST_F(Recibo, ForaDoPrazoComNotificacaoPreenchidaSoComONomeCompleto)
{
    for (bool nomeCurto : {false, true}) {
        SCOPED_TRACE(nomeCurto);
        ArquivosRecibo::Par par = Gravar(1000, 1);
        // Clears .REC files left by the earlier pass, so that only the receipt written below can
        // be found beside the declaration.
        for (const auto& entrada : fs::directory_iterator(gravadas))
            if (entrada.path().extension() == ".REC") fs::remove(entrada.path());
        // The short form is the first eight CPF digits, "11144477.REC"; the full form reuses the
        // declaration's name.
        const std::string recibo = nomeCurto ? gravadas + "/" + kCpf.substr(0, 8) + ".REC"
                                             : fs::path(par.declaracao).replace_extension(".REC").string();
        ArquivosGravados::GravarRecibo(fachada, par.declaracao, recibo, ArquivosGravados::MultaDeUmMes, "", kCpf);
        Achar(par);
        EXPECT_EQ(par.recibo.caminho, recibo);
        // Only the name taken from the declaration counts as a full name.
        EXPECT_EQ(par.recibo.nomeCompleto, !nomeCurto);
        EXPECT_TRUE(ArquivosRecibo::TemMulta(par.recibo.caminho));

        const std::string texto = ImprimirRecibo(par);
        // A late receipt with a fine prints no installment block.
        EXPECT_EQ(texto.find("PARCELAMENTO"), std::string::npos);
        // The stamp in both cases.
        EXPECT_NE(texto.find("em 02/06/2005 às 13:05:59"), std::string::npos);
        // The notification is shown in both cases, with its captions.
        for (const char* rotulo : {"CÓDIGO DA NOTIFICAÇÃO DE MULTA POR ATRASO NA ENTREGA DA DECLARAÇÃO",
                                   "NOTIFICAÇÃO DE LANÇAMENTO", "CÓD. NOTIFICAÇÃO", "Quantidade de meses/fração de atraso",
                                   "Multa por Atraso na Entrega da Declaração a pagar", "CRÉDITO TRIBUTÁRIO APURADO"})
            EXPECT_NE(texto.find(rotulo), std::string::npos) << rotulo;
        // Signature and values only with the full name.
        const bool preenchido = !nomeCurto;
        for (const char* valor : {"ASSINADA COM O CERTIFICADO DIGITAL DO NI 111.444.777-35", "123456789012-34",
                                  "x 1% = R$", "R$165,74", "AUDITOR FISCAL DA FISCORA - MATRÍCULA Nº 1234567",
                                  "a importância de R$165,74", "02/06/2005 13:05:59"})
            EXPECT_EQ(texto.find(valor) != std::string::npos, preenchido) << valor;
        if (preenchido) {
            EXPECT_EQ(LeitorPdf::ValorApos(texto, "CÓD. NOTIFICAÇÃO"), "123456789012-34");
            EXPECT_EQ(LeitorPdf::AposRotulo(texto, "Multa por Atraso na Entrega da Declaração a pagar"), "R$165,74");
        } else {
            // With the short name the caption is printed but nothing follows it.
            EXPECT_EQ(LeitorPdf::AposRotulo(texto, "Multa por Atraso na Entrega da Declaração a pagar"), "");
        }

        // The fine slip of the same pair.
        TfrImpressaoDarfMultaRB slip(fachada);
        slip.SetDestino({pdf});
        slip.Imprimir("111.444.777-35", par);
        const std::string darf = LeitorPdf::Texto(pdf);
        EXPECT_EQ(LeitorPdf::Info(pdf, "Title"), "111.444.777-35-Darf Multa-KIRU 2005");
        // The slip prints each of these dates, the amount and the name twice.
        EXPECT_EQ(LeitorPdf::Contar(darf, "01/06/2005"), 2);
        EXPECT_EQ(LeitorPdf::Contar(darf, "02/05/2005"), 2);
        EXPECT_EQ(LeitorPdf::Contar(darf, "165,74"), 2);
        // The revenue code printed for the fine is 5320.
        EXPECT_EQ(LeitorPdf::ValorApos(darf, "CÓDIGO DA RECEITA"), "5320");
        EXPECT_EQ(LeitorPdf::Contar(darf, "JOSE DA SILVA"), 2);
    }
}

TEST_F(Recibo, SemReciboOuComAssinaturaDeOutraDeclaracaoNaoImprime)
{
    ArquivosRecibo::Par par = Gravar(1000, 1);
    // With no receipt written yet, both the check and the printing fail with the same message.
    EsperarExcecao<EInvalido>([&] { ArquivosRecibo::Verificar(*fachada, par); },
                              "Registro com as informações do recibo de entrega não encontrado.\rO recibo não será impresso.");
    EsperarExcecao<EInvalido>([&] { ImprimirRecibo(par); },
                              "Registro com as informações do recibo de entrega não encontrado.\rO recibo não será impresso.");
    // The failed print left no PDF behind.
    EXPECT_FALSE(fs::exists(pdf));

    const std::string recibo = fs::path(par.declaracao).replace_extension(".REC").string();
    // This receipt is written with "0123456789" in place of the empty string and without the CPF,
    // so it does not correspond to the selected declaration.
    ArquivosGravados::GravarRecibo(fachada, par.declaracao, recibo, nullptr, "0123456789");
    Achar(par);
    EsperarExcecao<EInvalido>([&] { ArquivosRecibo::Verificar(*fachada, par); },
                              "As informações do recibo de entrega/darf de multa não correspondem à declaração "
                              "selecionada.\rO recibo/darf não será impresso.");
}

TEST_F(Recibo, DarfDeMultaComNomeEmDuasLinhasEDataInvalidaRecusada)
{
    auto r16 = FabricaDeclaracaoCentralTXT::CriarRegistro(1, "16");
    // A 60-character name, 40 'A' then 20 'B', is too long for one line.
    r16->ObterCampo("NM_NOME").SetConteudo(std::string(40, 'A') + std::string(20, 'B'));
    auto nc = FabricaDeclaracaoCentralTXT::CriarRegistro(6, "NC");
    ArquivosGravados::MultaDeUmMes(*nc);
    const SecoesDarf::DadosDarf dados = TfrImpressaoDarfMultaRB::Dados(*r16, *nc, "111.444.777-35");
    DocumentoRelatorio documento = SecoesDarf::Documento("multa");
    documento.secoes.push_back(SecoesDarf::Pagina(dados));
    SaidaRelatorio::Imprimir(documento, false, {pdf});
    const std::string texto = LeitorPdf::Texto(pdf);
    // The name breaks after the 40 'A's: each part appears twice and the two parts never appear
    // joined.
    EXPECT_EQ(LeitorPdf::Contar(texto, std::string(40, 'A')), 2);
    EXPECT_EQ(LeitorPdf::Contar(texto, std::string(20, 'B')), 2);
    EXPECT_EQ(LeitorPdf::Contar(texto, std::string(40, 'A') + "B"), 0);

    // A due date of just "2005" is refused when building the slip data.
    nc->ObterCampo("DT_VENCIMENTO").SetConteudo("2005");
    EXPECT_THROW(TfrImpressaoDarfMultaRB::Dados(*r16, *nc, "111.444.777-35"), EInvalido);
}

TEST_F(Recibo, ListagemDasDeclaracoesGravadas)
{
    // A missing folder and an empty one raise different messages.
    EsperarExcecao<Ekiru>([&] { ArquivosRecibo::Listar(*fachada, saida.Arquivo("nao-existe")); }, "Erro de acesso ao drive.");
    EsperarExcecao<Ekiru>([&] { ArquivosRecibo::Listar(*fachada, gravadas); }, "Unidade não contém declaração.");
    const ArquivosRecibo::Par par = Gravar(1000, 1);
    // A .DEC file that was not recorded by the writer is left out of the listing.
    std::ofstream(gravadas + "/outro.DEC") << "x";
    const auto pares = ArquivosRecibo::Listar(*fachada, gravadas);
    ASSERT_EQ(pares.size(), 1u);
    EXPECT_EQ(pares[0].declaracao, par.declaracao);
    // No receipt has been written, so the listed pair has an empty receipt path.
    EXPECT_EQ(pares[0].recibo.caminho, "");
    EXPECT_EQ(pares[0].id->GetCPF(), kCpf);
}
