/*
 * Tests how the root repository builds, keeps and stores a declaration's own data. The
 * identifier's completa flag decides which model Recuperar builds. The object is kept per
 * identifier, and the equip callback runs only when the object is built. Salvar writes the values
 * into a DadosDeclaracao element, the root's first child, where the simplified model keeps the
 * complete model's values in a Completa child. FabricaDadosDeclaracao is also driven directly to
 * check defaults on write and on unreadable input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/declaracao/DeclaracaoSimplificada.h"
#include "store/declaracao/FabricaDadosDeclaracao.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

using namespace DeclaracaoDisco;

namespace {

const char* const kA = "11144477735";

pugi::xml_node Dados(RepositorioKIRUXML& raiz)
{
    return NoXML::Filho(raiz.GetDocumentoDeclaracao().Raiz(), "DadosDeclaracao");
}

}  // namespace

TEST(DadosDeclaracao, ObjetoDoModeloDaChave)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    int equipadas = 0;
    raiz.SetEquiparDeclaracao([&](Declaracao&) { ++equipadas; });
    // The last argument of Chave chooses the model: true gives DeclaracaoCompleta and false gives
    // DeclaracaoSimplificada.
    Declaracao* completa = raiz.Recuperar(Chave(kA, "FULANO", true));
    EXPECT_NE(dynamic_cast<DeclaracaoCompleta*>(completa), nullptr);
    EXPECT_EQ(raiz.Recuperar(Chave(kA, "OUTRO OBJETO", true)), completa);  // same identifier, same object
    EXPECT_EQ(equipadas, 1);  // equipped when it was built
    EXPECT_NE(dynamic_cast<DeclaracaoSimplificada*>(raiz.Recuperar(Chave("52998224725", "BELTRANO", false))), nullptr);
}

TEST(DadosDeclaracao, DadosVoltamDoDisco)
{
    PastaDados pasta;
    const IdDeclaracaoPtr a = Chave(kA);
    {
        RepositorioKIRUXML raiz;
        auto* declaracao = dynamic_cast<DeclaracaoCompleta*>(raiz.Recuperar(a));
        ASSERT_NE(declaracao, nullptr);
        // A new declaration already has the element, with DeclaracaoConjunta a single space; it
        // reads back as 255.
        EXPECT_EQ(NoXML::Atributo(Dados(raiz), "DeclaracaoConjunta"), " ");
        declaracao->SetMudancaEndereco(0);
        declaracao->SetNumeroQuotas(3);
        declaracao->SetNumeroReciboDeclaracaoAnterior("1234567890");
        declaracao->GetInformacoesBancarias()->SetCodigoBanco("001");
        declaracao->SetImpostoPagoExterior(1500.5);
        declaracao->SetImpostoComplementar(-0.01);
        raiz.Salvar(a);
        // MudancaEndereco 0 is written as N, but it is not read back, so the loaded object keeps
        // the default 1.
        EXPECT_EQ(NoXML::Atributo(Dados(raiz), "MudancaEndereco"), "N");
        EXPECT_EQ(Nomes(raiz.GetDocumentoDeclaracao().Raiz())[0], "DadosDeclaracao");
    }
    RepositorioKIRUXML raiz;
    auto* lida = dynamic_cast<DeclaracaoCompleta*>(raiz.Recuperar(Chave(kA)));
    ASSERT_NE(lida, nullptr);
    EXPECT_EQ(lida->GetDeclaracaoConjunta(), 255);
    EXPECT_EQ(lida->GetMudancaEndereco(), 1);  // never read
    EXPECT_EQ(lida->GetNumeroQuotas(), 3);
    EXPECT_EQ(lida->GetNumeroReciboDeclaracaoAnterior(), "1234567890");
    EXPECT_EQ(lida->GetInformacoesBancarias()->GetCodigoBanco(), "001");
    EXPECT_EQ(lida->GetImpostoPagoExterior(), 1500.5);
    EXPECT_EQ(lida->GetImpostoComplementar(), -0.01);
    EXPECT_EQ(lida->GetIdDeclaracao()->IDDeclaracao(), kA);
}

TEST(DadosDeclaracao, SimplificadaGuardaOsValoresDoModeloCompleto)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    const IdDeclaracaoPtr a = Chave(kA);
    dynamic_cast<DeclaracaoCompleta&>(*raiz.Recuperar(a)).SetImpostoPagoExterior(250);
    raiz.Salvar(a);

    // The flag changes on the shared identifier. Reiniciar drops the cached object, so the next
    // Recuperar builds the other model from the same file.
    a->SetCompleta(false);  // converted to the simplified model
    raiz.Reiniciar();
    ASSERT_NE(dynamic_cast<DeclaracaoSimplificada*>(raiz.Recuperar(a)), nullptr);
    raiz.Salvar(a);
    EXPECT_EQ(NoXML::Atributo(NoXML::Filho(Dados(raiz), "Completa"), "ImpostoPagoExterior"), "250");

    a->SetCompleta(true);
    raiz.Reiniciar();
    EXPECT_EQ(dynamic_cast<DeclaracaoCompleta&>(*raiz.Recuperar(a)).GetImpostoPagoExterior(), 250);
}

TEST(FabricaDadosDeclaracao, ElementosEscritos)
{
    DocumentoXML documento;
    documento.Novo("Declaracao");
    const DeclaracaoSimplificada simplificada(Chave(kA, "X", false));
    // Only the complete model gets a Completa child; both get an empty InformacoesBancarias.
    FabricaDadosDeclaracao::Gravar(&simplificada, documento.Raiz().append_child("DadosDeclaracao"));
    const DeclaracaoCompleta completa(Chave(kA));
    FabricaDadosDeclaracao::Gravar(&completa, documento.Raiz().append_child("DadosDeclaracao"));
    const std::string texto = documento.Texto();
    EXPECT_NE(texto.find("<DadosDeclaracao DeclaracaoConjunta=\" \" MudancaEndereco=\"S\" NumeroQuotas=\"1\" "
                         "NumeroReciboDeclaracaoAnterior=\"\">\n    <InformacoesBancarias/>\n  </DadosDeclaracao>"),
              std::string::npos);
    EXPECT_NE(texto.find("<Completa ImpostoPagoExterior=\"0\" ImpostoComplementar=\"0\"/>"), std::string::npos);

    DocumentoXML ruim;
    ruim.CarregarTexto("<DadosDeclaracao DeclaracaoConjunta='v' MudancaEndereco='N' NumeroQuotas='x'>"
                       "<Completa ImpostoPagoExterior='abc' ImpostoComplementar='7,5'/></DadosDeclaracao>");
    // With true the reader builds the complete model, as the casts below need. Unreadable
    // DeclaracaoConjunta and NumeroQuotas fall to 1, the unreadable tax falls to 0, and "7,5"
    // reads as 7.5.
    const auto lida = FabricaDadosDeclaracao::Ler(ruim.Raiz(), true, Chave(kA));
    EXPECT_EQ(lida->GetDeclaracaoConjunta(), 1);
    EXPECT_EQ(lida->GetMudancaEndereco(), 1);
    EXPECT_EQ(lida->GetNumeroQuotas(), 1);
    EXPECT_EQ(dynamic_cast<DeclaracaoCompleta&>(*lida).GetImpostoPagoExterior(), 0);
    EXPECT_EQ(dynamic_cast<DeclaracaoCompleta&>(*lida).GetImpostoComplementar(), 7.5);
}
