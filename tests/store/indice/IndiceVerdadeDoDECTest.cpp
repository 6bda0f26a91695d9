/*
 * The helpers write index text made of complete entries and run a single Verificar on a fresh
 * IndiceDeclaracoes, returning "identifier name" strings in order. Because each run starts from
 * disk, calling Verificar twice shows whether the first run wrote the corrected index. The cases
 * cover outdated and repeated entries, a document whose key names another folder, and a disk on
 * which no write succeeds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/comum/TArqTools.h"
#include "store/indice/IndiceDeclaracoes.h"
#include "store/xml/NoXML.h"
#include "tests/apoio/LimiteGravacao.h"
#include "tests/apoio/PastaDados.h"

// At start the DEC documents are the truth of the index: stale or duplicated entries and DEC
// keys naming another folder never survive, and an index that needs no change is not written.

namespace {

const char* const kA = "11144477735";
const char* const kB = "52998224725";

// Completa defaults to "true"; passing "false" makes an outdated entry.
std::string Entrada(const std::string& id, const std::string& nome, const char* completa = "true")
{
    return "<IdDeclaracao IDDeclaracao=\"" + id + "\" CPF=\"" + id + "\" Nome=\"" + nome +
           "\" Gerada=\"false\" Retificadora=\"N\" Completa=\"" + completa + "\" Recibo=\"\"/>";
}

std::string Indice(const std::vector<std::string>& entradas)
{
    std::string texto = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracoes xmlns=\"x\">";
    for (const auto& entrada : entradas) texto += entrada;
    return texto + "</Declaracoes>\n";
}

// Identifier and name of every entry, in order.
std::vector<std::string> Listados(const IndiceDeclaracoes& indice)
{
    std::vector<std::string> ids;
    auto iterador = indice.Listar();
    if (iterador->Quantidade() == 0) return ids;
    for (IdDeclaracaoPtr id = iterador->Primeiro(); id; id = iterador->Proximo(id))
        ids.push_back(id->IDDeclaracao() + " " + id->GetNome());
    return ids;
}

// Each call builds a new index, so a second call reads only what the first one left on disk.
std::vector<std::string> Verificar(std::vector<std::string>* problemas = nullptr)
{
    IndiceDeclaracoes indice;
    indice.Verificar();
    if (problemas) *problemas = indice.Problemas();
    return Listados(indice);
}

}  // namespace

// In every case the folder's document, with the name NOVO, overrides the entry, repeated entries
// collapse into one, and Completa=false becomes true.
TEST(IndiceVerdadeDoDEC, EntradasVemDoDocumentoDaPasta)
{
    const struct {
        const char* nome;
        std::vector<std::string> entradas;
        std::vector<std::string> esperado;
    } casos[] = {
        {"entrada antiga", {Entrada(kA, "NOME VELHO", "false")}, {std::string(kA) + " NOVO"}},
        {"entrada repetida", {Entrada(kA, "NOVO"), Entrada(kA, "NOVO")}, {std::string(kA) + " NOVO"}},
        {"repetida e antiga", {Entrada(kA, "NOVO"), Entrada(kA, "OUTRO")}, {std::string(kA) + " NOVO"}},
    };
    for (const auto& caso : casos) {
        PastaDados pasta;
        pasta.CriarDeclaracao(kA, kA, "NOVO");
        pasta.Gravar("declaracoes.xml", Indice(caso.entradas));
        std::vector<std::string> problemas;
        EXPECT_EQ(Verificar(&problemas), caso.esperado) << caso.nome;
        EXPECT_TRUE(problemas.empty()) << caso.nome;
        EXPECT_EQ(Verificar(), caso.esperado) << caso.nome;  // as written to disk
        IndiceDeclaracoes indice;
        indice.Verificar();
        EXPECT_TRUE(indice.Localizar(kA)->GetCompleta()) << caso.nome;
    }
}

// Across three starts in a row, the document in kA's folder, which carries kB's key, is listed as
// kA and reported with both the file name and kB each time; kB is never adopted.
TEST(IndiceVerdadeDoDEC, DocumentoComChaveDeOutraPastaFicaComONomeDaPasta)
{
    PastaDados pasta;
    pasta.CriarDeclaracao(kA, kB, "COPIADO");
    for (int partida = 0; partida < 3; ++partida) {
        std::vector<std::string> problemas;
        EXPECT_EQ(Verificar(&problemas), std::vector<std::string>{std::string(kA) + " COPIADO"});
        ASSERT_EQ(problemas.size(), 1u);
        EXPECT_NE(problemas[0].find(std::string("DEC") + kA + ".xml"), std::string::npos);
        EXPECT_NE(problemas[0].find(kB), std::string::npos);
    }
    IndiceDeclaracoes indice;
    indice.Verificar();
    EXPECT_EQ(indice.Localizar(kA)->GetCPF(), kA);
    EXPECT_EQ(indice.Localizar(kB), nullptr);
}

TEST(IndiceVerdadeDoDEC, PastaSemEspacoNaoImpedeAPartida)
{
    PastaDados pasta;
    pasta.CriarDeclaracao(kA, kA, "FULANO");
    Verificar();
    const std::string escrito = pasta.Ler("declaracoes.xml");
    std::vector<std::string> problemas;
    {
        LimiteGravacao cheio(1);  // no write can succeed
        EXPECT_EQ(Verificar(&problemas), std::vector<std::string>{std::string(kA) + " FULANO"});
        EXPECT_TRUE(problemas.empty());  // nothing changed: nothing written
    }
    // The new folder forces a rewrite, which now fails: the listing is still complete and the
    // failure only adds a report.
    pasta.CriarDeclaracao(kB, kB, "BELTRANO");
    {
        LimiteGravacao cheio(1);
        EXPECT_EQ(Verificar(&problemas), (std::vector<std::string>{std::string(kA) + " FULANO", std::string(kB) + " BELTRANO"}));
        ASSERT_EQ(problemas.size(), 1u);
        EXPECT_NE(problemas[0].find("Erro salvando o arquivo de Identificação de Declarações"), std::string::npos);
    }
    // The failed write leaves the earlier file untouched.
    EXPECT_EQ(pasta.Ler("declaracoes.xml"), escrito);
}
