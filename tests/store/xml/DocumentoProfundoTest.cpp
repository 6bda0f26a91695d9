#include <gtest/gtest.h>

#include <string>

#include "store/xml/DocumentoXML.h"
#include "store/xml/EErroCargaXML.h"
#include "store/xml/NoXML.h"

// Deep nesting: a loaded document is refused beyond the levels the store's documents can use,
// and the writer walks any tree without recursion and without growing with the depth.

namespace {

std::string Aninhado(int niveis, const std::string& conteudo = "")
{
    std::string texto = "<Declaracao>";
    for (int i = 0; i < niveis; ++i) texto += "<X>";
    texto += conteudo;
    for (int i = 0; i < niveis; ++i) texto += "</X>";
    return texto + "</Declaracao>";
}

}  // namespace

TEST(DocumentoProfundo, CargaRecusaAninhamentoAlemDoLimite)
{
    DocumentoXML documento;
    EXPECT_NO_THROW(documento.CarregarTexto(Aninhado(DocumentoXML::ProfundidadeMaxima - 1)));
    EXPECT_TRUE(documento.Ativo());
    // A text inside the deepest element is one level more.
    EXPECT_NO_THROW(documento.CarregarTexto(Aninhado(DocumentoXML::ProfundidadeMaxima - 2, "t")));
    EXPECT_THROW(documento.CarregarTexto(Aninhado(DocumentoXML::ProfundidadeMaxima - 1, "t")), EErroCargaXML);
    for (int niveis : {DocumentoXML::ProfundidadeMaxima, 50000}) {
        try {
            documento.CarregarTexto(Aninhado(niveis));
            ADD_FAILURE() << niveis;
        } catch (const EErroCargaXML& e) {
            EXPECT_FALSE(e.EhErroSintaxe());
        }
        EXPECT_FALSE(documento.Ativo());
    }
}

TEST(DocumentoProfundo, EscritaSemRecursaoDeArvoreMontadaEmMemoria)
{
    DocumentoXML documento;
    documento.Novo("Declaracao");
    pugi::xml_node no = documento.Raiz();
    for (int i = 0; i < 100000; ++i) no = no.append_child("X");
    no.append_attribute("v") = "fim";
    const std::string texto = documento.Texto();
    EXPECT_NE(texto.find("<X v=\"fim\"/>"), std::string::npos);
    EXPECT_LT(texto.size(), 100000u * 300);  // the indent stops growing with the depth
}
