// Writers of the income, person, asset, variable-income and rural records, checked through the
// lines the document keeps (optional records without a filled field are dropped).

#include <gtest/gtest.h>

#include "exchange/records/DocumentoAjusteTXT.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/PreenchedorRegistro.h"
#include "model/comum/PercursoLista.h"
#include "model/dependentes/Dependente.h"
#include "model/dependentes/IIteratorDependentes.h"
#include "model/bens/Bem.h"
#include "model/conjuge/Conjuge.h"
#include "model/dividas/Divida.h"
#include "model/inventariante/Inventariante.h"
#include "model/rendavariavel/ColecaoRendaVariavel.h"
#include "model/rendavariavel/RendaVariavel.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "model/rural/imoveis/IdentificacaoAR.h"
#include "tests/apoio/DeclaracaoTeste.h"

namespace {

// The lines the document keeps for the records, in order.
ListaLinhas Linhas(ListaRegistros registros)
{
    // The document only turns records into lines here; it is never loaded or written, and X.DEC is
    // just the path its constructor requires.
    DocumentoAjusteTXT doc(1, nullptr, "X.DEC");
    return doc.ConverterRegistrosEmLinhas(std::move(registros));
}

// Joins the two-character record types that open each line with single spaces, e.g. two lines
// starting with 25 give "25 25".
std::string Tipos(const ListaLinhas& linhas)
{
    std::string r;
    for (const std::string& l : linhas)
        r += (r.empty() ? "" : " ") + l.substr(0, 2);
    return r;
}

} // namespace

TEST(RegistrosFichas, RendimentosEPessoas)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    using F = FabricaDeclaracaoCentralTXT;
    // No income from individuals for the dependants: no record 22 of theirs.
    EXPECT_TRUE(F::GerarRegistros22(d.declaracao, true).empty());
    d.Mes(2)->SetLivroCaixa(500);
    d.Mes(2)->SetRendPF(300);
    // Only month 2 is filled: 300.00 from individuals against 500.00 of cash book.
    const ListaLinhas r22 = Linhas(F::GerarRegistros22(d.declaracao, false));
    ASSERT_EQ(r22.size(), 12u); // E_DEPENDENTE always holds "N" or "S"
    EXPECT_EQ(r22[1].substr(13, 3), "N02");
    // Past the flag, the month and six 13-wide values, the next value is 300.00 − 500.00 =
    // −200.00, in cents with the sign in front.
    EXPECT_EQ(r22[1].substr(13 + 3 + 6 * 13, 13), "-000000020000"); // base not limited at zero

    d.Rendimento(1000, 10)->SetNomeFontePagadora("Empresa");
    // A full declaration writes this income as record type 21; the simplified one below writes 31.
    EXPECT_EQ(Tipos(Linhas(F::GerarRegistros21(d.declaracao))), "21");
    d.Dependentes(2);
    EXPECT_EQ(Tipos(Linhas(F::GerarRegistros25(d.declaracao))), "25 25");
    d.Pagar("", 0);
    d.Pagar("01", 0)->SetNome("Só o nome");
    // The payment with an empty code and zero value yields no line, while the one with code 01 and
    // just a name is kept.
    const ListaLinhas r26 = Linhas(F::GerarRegistros26(d.declaracao));
    ASSERT_EQ(r26.size(), 1u);
    EXPECT_EQ(r26[0].substr(13, 2), "01");
    // With no data for them, records 23 and 24 leave no lines.
    EXPECT_EQ(Linhas(F::GerarRegistro23(d.declaracao)).size(), 0u);
    EXPECT_EQ(Linhas(F::GerarRegistro24(d.declaracao)).size(), 0u);

    DeclaracaoTeste<DeclaracaoSimplificada> s;
    s.Rendimento(1000, 10);
    EXPECT_EQ(Tipos(Linhas(F::GerarRegistros21(s.declaracao))), "31");
}

TEST(RegistrosFichas, BensDividasConjugeEInventariante)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    using F = FabricaDeclaracaoCentralTXT;
    auto bem = std::make_unique<Bem>();
    bem->SetDiscriminacao("Casa");
    bem->SetValorAnoAtual(1500);
    d.registros.bens.Incluir(d.id, std::move(bem));
    // One asset gives one record 27 of 567 characters, with "00" in the two columns after the type
    // and CPF.
    const ListaLinhas r27 = Linhas(F::GerarRegistros27(d.declaracao));
    ASSERT_EQ(r27.size(), 1u);
    EXPECT_EQ(r27[0].substr(13, 2), "00");
    EXPECT_EQ(r27[0].size(), 567u);

    // No spouse data and the spouse-model question unanswered: no record 29.
    EXPECT_TRUE(Linhas(F::GerarRegistro29(d.declaracao)).empty());
    d->GetConjuge()->SetEhSimplificada(1);
    d->GetConjuge()->SetImpostoRetidoFonte(50);
    // Read as records rather than lines so each field's value can be checked: the withheld 50 goes
    // to VR_RETIDO_S, VR_IMPOSTO_C stays 0 and IN_TIPO is S.
    const ListaRegistros r29 = F::GerarRegistro29(d.declaracao);
    EXPECT_DOUBLE_EQ(r29[0]->ObterCampo("VR_RETIDO_S").GetComoDecimal(), 50);
    EXPECT_DOUBLE_EQ(r29[0]->ObterCampo("VR_IMPOSTO_C").GetComoDecimal(), 0);
    EXPECT_EQ(r29[0]->ObterCampo("IN_TIPO").GetConteudo(), "S");

    EXPECT_TRUE(F::GerarRegistro30(d.declaracao).empty());
    d->GetInventariante()->SetEndInventariante("Rua A, 1");
    // Setting only the address is enough for a record 30; the eleven characters at column 13 stay
    // all zeros.
    const ListaLinhas r30 = Linhas(F::GerarRegistro30(d.declaracao));
    ASSERT_EQ(r30.size(), 1u);
    EXPECT_EQ(r30[0].substr(13, 11), "00000000000");
}

TEST(RegistrosFichas, RendaVariavelSoDosMesesPreenchidos)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    using F = FabricaDeclaracaoCentralTXT;
    EXPECT_TRUE(F::GerarRegistrosRendaVariavel(d.declaracao).empty());
    d->RecuperarRendasVariaveis()->RecuperarPorMes(3)->GetGCComuns().SetMercVistaAcoes(-1000);
    // One negative figure in month 3 brings both a record 40 and a record 41.
    const ListaLinhas linhas = Linhas(F::GerarRegistrosRendaVariavel(d.declaracao));
    EXPECT_EQ(Tipos(linhas), "40 41");
    ASSERT_EQ(linhas[0].size(), 587u);
    EXPECT_EQ(linhas[0].substr(13, 2), "03");
    // −1,000.00 is written in cents as -000000100000, the first value after the month.
    EXPECT_EQ(linhas[0].substr(15, 13), "-000000100000");
    // After the month and 37 values of 13 characters each, the next three characters hold "020".
    EXPECT_EQ(linhas[0].substr(13 + 2 + 26 * 13 + 11 * 13, 3), "020");
    EXPECT_EQ(linhas[1].size(), 140u);
}

TEST(RegistrosFichas, RuralBrasilAntesDoExterior)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    using F = FabricaDeclaracaoCentralTXT;
    // Without rural activity both records 52 are created and dropped.
    EXPECT_EQ(F::GerarRegistros52(d.declaracao).size(), 2u);
    EXPECT_TRUE(Linhas(F::GerarRegistros52(d.declaracao)).empty());
    // The foreign property is added first, yet the domestic one comes out first, with 0 ahead of 1
    // in column 13.
    for (bool exterior : {true, false}) {
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->SetNomeImovel(exterior ? "Fora" : "Dentro");
        imovel->SetArea(12.25);
        d.registros.identificacaoAR.Incluir(d.id, std::move(imovel), exterior);
    }
    const ListaLinhas r50 = Linhas(F::GerarRegistros50(d.declaracao));
    ASSERT_EQ(r50.size(), 2u);
    EXPECT_EQ(r50[0].substr(13, 1), "0");
    EXPECT_EQ(r50[1].substr(13, 1), "1");
    EXPECT_EQ(r50[1].substr(22, 4), "Fora");
    // 12.25 in tenths is 122.5, which rounds up to 123.
    EXPECT_EQ(r50[0].substr(137, 10), "0000000123"); // QT_AREA N10,1 rounded half away from zero
    // Only properties were added, so records 53 and 56 leave no lines.
    EXPECT_TRUE(Linhas(F::GerarRegistros53(d.declaracao)).empty());
    EXPECT_TRUE(Linhas(F::GerarRegistros56(d.declaracao)).empty());
}

// A dependant's name that only the record refuses is kept for the pending items on the
// dependant's line of its sheet, at the name's box.
TEST(RegistrosFichas, NomeDeDependenteRecusadoNomeiaSuaCaixa)
{
    DeclaracaoTeste<DeclaracaoCompleta> d;
    d.Dependentes(2);
    // The counter is incremented before the comparison, so the second dependant visited gets the
    // 61-character name.
    int linha = 0;
    PercorrerLista(*d.declaracao.RecuperarDependentes(), [&](Dependente* dependente) {
        if (++linha == 2)
            dependente->SetNome(std::string(61, 'A'));
    });
    std::vector<PreenchedorRegistro::Recusa> recusas;
    {
        // Coleta gathers refusals into recusas during its scope; the block closes before the
        // checks read the vector.
        PreenchedorRegistro::Coleta coleta(recusas);
        FabricaDeclaracaoCentralTXT::GerarRegistros25(d.declaracao);
    }
    ASSERT_EQ(recusas.size(), 1u);
    EXPECT_EQ(recusas[0].campo, "NM_DEPEND");
    EXPECT_EQ(recusas[0].ficha, Dependente::Ficha);
    // The item is 2, the same position the loop gave the long name, and no other dependant is
    // refused.
    EXPECT_EQ(recusas[0].item, 2);
    EXPECT_EQ(recusas[0].rotulo, Dependente::CampoNome);
}
