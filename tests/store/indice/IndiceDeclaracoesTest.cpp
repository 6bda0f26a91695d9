/*
 * Tests IndiceDeclaracoes, the list of declarations kept in declaracoes.xml, against the
 * declaration folders of a PastaDados data folder, and tests FabricaIdDeclaracao, which maps one
 * key to an IdDeclaracao element. A typical test writes an index and/or folders, calls Verificar,
 * and compares the in-memory listing (Listados) with what the file on disk now holds (NoDisco).
 * Problemas collects one message for each folder or document that could not be listed. Other cases
 * cover kept .anterior copies seen through InstantaneoDeclaracao::Guardadas, damaged documents,
 * invalid identifiers, edits made with Incluir, Substituir and Remover, and a missing data folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "model/comum/TArqTools.h"
#include "model/erros/Excecoes.h"
#include "model/util/TLog.h"
#include "store/indice/FabricaIdDeclaracao.h"
#include "store/indice/IndiceDeclaracoes.h"
#include "store/raiz/InstantaneoDeclaracao.h"
#include "store/xml/NoXML.h"
#include "tests/apoio/GuardadaSemVerificacao.h"
#include "tests/apoio/PastaDados.h"

namespace fs = std::filesystem;

namespace {

const char* const kA = "11144477735";
const char* const kB = "52998224725";
const char* const kC = "39053344705";

// Each entry uses the id as both identifier and CPF and 'NOME id' as its name; ids are pasted in
// unescaped. An empty vector gives an index with no entries.
std::string Indice(const std::vector<std::string>& ids)
{
    std::string texto = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Declaracoes xmlns=\"x\">\n";
    for (const auto& id : ids)
        texto += "  <IdDeclaracao IDDeclaracao=\"" + id + "\" CPF=\"" + id + "\" Nome=\"NOME " + id + "\"/>\n";
    return texto + "</Declaracoes>\n";
}

// Walks the listing from Primeiro, passing each key to Proximo until it returns null, and returns
// an empty vector without calling Primeiro when Quantidade is 0.
std::vector<std::string> Listados(const IndiceDeclaracoes& indice)
{
    std::vector<std::string> ids;
    auto iterador = indice.Listar();
    if (iterador->Quantidade() == 0) return ids;
    for (IdDeclaracaoPtr id = iterador->Primeiro(); id; id = iterador->Proximo(id)) ids.push_back(id->IDDeclaracao());
    return ids;
}

// Reads the index as the next start would.
std::vector<std::string> NoDisco()
{
    // Collects the IDDeclaracao attribute of each IdDeclaracao child in file order, so order and
    // removals can be checked on disk.
    DocumentoXML documento;
    documento.Carregar(TArqTools::ObterCaminhoIndice());
    std::vector<std::string> ids;
    for (const auto& entrada : NoXML::Filhos(documento.Raiz(), "IdDeclaracao"))
        ids.push_back(NoXML::Atributo(entrada, "IDDeclaracao"));
    return ids;
}

}  // namespace

// With no index and no folders, Verificar writes an index whose root is empty and in the program's
// namespace, and reports nothing.
TEST(IndiceDeclaracoes, PastaVaziaGeraIndiceVazio)
{
    PastaDados pasta;
    IndiceDeclaracoes indice;
    indice.Verificar();
    EXPECT_EQ(pasta.Ler("declaracoes.xml"), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                            "<Declaracoes xmlns=\"http://www.klt.gov.br/declaracao\"/>\n");
    EXPECT_TRUE(indice.Problemas().empty());
}

// Folders decide the result. An entry whose folder is gone drops out wherever it stood, and the
// surviving entries keep their order. Folders without an entry are appended after them; for
// example, index {kB} with folders kA, kB, kC gives kB, kA, kC. Empty or malformed identifiers
// vanish without a report.
TEST(IndiceDeclaracoes, VerificacaoContraAsPastas)
{
    const struct {
        const char* nome;
        std::vector<std::string> entradas;  // index entries, in order
        std::vector<std::string> pastas;    // declaration folders with their DEC document
        std::vector<std::string> esperado;
    } casos[] = {
        {"pasta apagada à mão no início", {kA, kB, kC}, {kB, kC}, {kB, kC}},
        {"pasta apagada à mão no meio", {kA, kB, kC}, {kA, kC}, {kA, kC}},
        {"pasta apagada à mão no fim", {kA, kB, kC}, {kA, kB}, {kA, kB}},
        {"duas pastas apagadas seguidas", {kA, kB, kC}, {kC}, {kC}},
        {"pasta sem entrada ganha uma", {kB}, {kA, kB, kC}, {kB, kA, kC}},
        {"entradas sem identificador ou inválidas saem", {"", kA, "../x", "123"}, {kA}, {kA}},
    };
    for (const auto& caso : casos) {
        PastaDados pasta;
        pasta.Gravar("declaracoes.xml", Indice(caso.entradas));
        // The arguments are the folder, the identifier written inside its DEC document, and the
        // name.
        for (const auto& id : caso.pastas) pasta.CriarDeclaracao(id, id, "NOME " + id);
        IndiceDeclaracoes indice;
        indice.Verificar();
        EXPECT_EQ(Listados(indice), caso.esperado) << caso.nome;
        // The corrected listing must also have been written back to disk.
        EXPECT_EQ(NoDisco(), caso.esperado) << caso.nome;
        EXPECT_TRUE(indice.Problemas().empty()) << caso.nome;
    }
}

// A folder counts only if it holds DEC<folder>.xml: kB, which has just a GC document, drops out.
TEST(IndiceDeclaracoes, PastaSemDocumentoNaoEhDeclaracao)
{
    PastaDados pasta;
    pasta.Gravar("declaracoes.xml", Indice({kA, kB}));
    pasta.CriarDeclaracao(kA, kA, "FULANO");
    pasta.Gravar(std::string(kB) + "/GC" + kB + ".xml", "<GanhosCapital/>");
    pasta.CriarDeclaracao("abc", kC, "OUTRO NOME");  // DECabc.xml in a folder that is no identifier
    IndiceDeclaracoes indice;
    indice.Verificar();
    EXPECT_EQ(Listados(indice), (std::vector<std::string>{kA}));
}

// A declaration kept aside by a restore or an import cut short, while nothing of it stands at its
// own name, is still listed, from its kept DEC document, in its place; one that stands at its name
// is listed from there, once; a kept state of a declaration that did not exist lists nothing. A
// kept DEC document whose existence cannot be checked (the look at it fails) is listed all the
// same, from the document when it can be read; one that cannot be read (damaged, or kept as a
// link to itself) is listed by its entry or its identifier, and the report says it cannot be
// opened and why.
TEST(IndiceDeclaracoes, DeclaracaoGuardadaEhListada)
{
    const std::string a = kA;
    // Nada leaves the kept declaracao folder empty; Laco makes it a directory link pointing to
    // itself; Danificado overwrites the kept DEC with truncated XML.
    enum class Guardado { Nada, Documento, Danificado, Laco };  // Nada: an empty folder
    const struct {
        const char* nome;
        std::vector<std::string> entradas;
        Guardado guardado;                // A's DEC document in its kept state
        const char* naPasta;              // the name in the DEC document at A's own name; none when null
        std::vector<std::string> esperado;
        const char* nomeA;
        bool falha = false;               // the look at the kept document fails
    } casos[] = {
        {"só guardada, com entrada", {kA, kB}, Guardado::Documento, nullptr, {kA, kB}, "ANTES"},
        {"só guardada, sem índice", {}, Guardado::Documento, nullptr, {kB, kA}, "ANTES"},
        {"guardada e a nova na pasta", {kA, kB}, Guardado::Documento, "DEPOIS", {kA, kB}, "DEPOIS"},
        {"nada guardado, nada na pasta", {kA, kB}, Guardado::Nada, nullptr, {kB}, nullptr},
        {"verificação que falha", {}, Guardado::Documento, nullptr, {kB, kA}, "ANTES", true},
        {"verificação que falha, documento ilegível", {}, Guardado::Danificado, nullptr, {kB, kA}, "", true},
        {"verificação que falha, documento ilegível, com entrada", {kA, kB}, Guardado::Danificado, nullptr, {kA, kB},
         "NOME 11144477735", true},
        {"documento ilegível", {}, Guardado::Danificado, nullptr, {kB, kA}, ""},
        {"ligação em laço", {}, Guardado::Laco, nullptr, {kB, kA}, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PastaDados pasta;
        // With no entries, the expected order puts kB first and the kept A after it; with entries,
        // the index order kA, kB holds.
        if (!caso.entradas.empty()) pasta.Gravar("declaracoes.xml", Indice(caso.entradas));
        pasta.CriarDeclaracao(kB, kB, "NOME B");
        // The kept copy is A's folder moved to A.anterior/declaracao, with the empty marker files
        // guarda-completa and dono beside it.
        fs::create_directory(pasta.Dados() + a + ".anterior");
        const std::string documento = a + ".anterior/declaracao/DEC" + a + ".xml";
        if (caso.guardado == Guardado::Nada)
            fs::create_directory(pasta.Dados() + a + ".anterior/declaracao");
        else if (caso.guardado == Guardado::Laco)
            fs::create_directory_symlink("declaracao", pasta.Dados() + a + ".anterior/declaracao");
        else {
            pasta.CriarDeclaracao(a, a, "ANTES");
            fs::rename(pasta.Dados() + a, pasta.Dados() + a + ".anterior/declaracao");
            if (caso.guardado == Guardado::Danificado) pasta.Gravar(documento, "<Declaracao><IdDeclaracao IDDeclaracao=");
        }
        pasta.Gravar(a + ".anterior/guarda-completa", "");
        pasta.Gravar(a + ".anterior/dono", "");
        if (caso.naPasta)
            pasta.CriarDeclaracao(a, a, caso.naPasta);
        else
            fs::create_directory(pasta.Dados() + a);  // begun, without its DEC document yet
        // Passing InstantaneoDeclaracao::Guardadas makes Verificar look at kept copies as well;
        // the other tests use the default constructor.
        IndiceDeclaracoes indice(&InstantaneoDeclaracao::Guardadas);
        {
            // The optional keeps GuardadaSemVerificacao alive only while Verificar runs, so the
            // failing existence check is over before the results are examined.
            std::optional<GuardadaSemVerificacao> falha;
            if (caso.falha) falha.emplace();
            indice.Verificar();
        }
        EXPECT_EQ(Listados(indice), caso.esperado);
        EXPECT_EQ(NoDisco(), caso.esperado);
        // Only unreadable kept documents produce a report: exactly one, containing both the phrase
        // and the full path of the kept DEC file.
        if (caso.guardado == Guardado::Danificado || caso.guardado == Guardado::Laco) {
            ASSERT_EQ(indice.Problemas().size(), 1u);
            for (const std::string& parte : {std::string("não pode ser aberta"), pasta.Dados() + documento})
                EXPECT_NE(indice.Problemas()[0].find(parte), std::string::npos) << parte << "\n" << indice.Problemas()[0];
        } else {
            EXPECT_TRUE(indice.Problemas().empty()) << ::testing::PrintToString(indice.Problemas());
        }
        // The name comes from the readable kept document or from the folder at A's own name. It
        // comes from the index entry when the document is unreadable, and is empty when there is
        // neither; the CPF is A in every case.
        if (caso.nomeA) {
            ASSERT_TRUE(indice.Localizar(a));
            EXPECT_EQ(indice.Localizar(a)->GetNome(), caso.nomeA);
            EXPECT_EQ(indice.Localizar(a)->GetCPF(), a);
        }
    }
}

// There is one good folder, one with a truncated document and one whose document has no key
// element. Both bad folders stay out of the listing and are reported, and the truncated file is
// logged and left on disk.
TEST(IndiceDeclaracoes, DocumentoDanificadoFicaForaEEhRelatado)
{
    PastaDados pasta;
    // Written before TLog::Inicializar so that the log started next produces the KIRU.TXT read at
    // the end.
    pasta.Gravar("../KIRU2005.INI", "[Preferencias]\r\nEfetuarLog=1\r\n");
    pasta.CriarDeclaracao(kA, kA, "FULANO");
    pasta.Gravar(std::string(kB) + "/DEC" + kB + ".xml", "<Declaracao><IdDeclaracao IDDeclaracao=");
    pasta.Gravar(std::string(kC) + "/DEC" + kC + ".xml", "<Declaracao><DadosDeclaracao/></Declaracao>");
    TLog::Inicializar();

    for (bool comIndice : {false, true}) {  // a rebuild, then a check of an index without them
        if (comIndice) pasta.Gravar("declaracoes.xml", Indice({kA}));
        IndiceDeclaracoes indice;
        indice.Verificar();
        EXPECT_EQ(Listados(indice), (std::vector<std::string>{kA}));
        ASSERT_EQ(indice.Problemas().size(), 2u);
        // Folders are visited in name order: kC (no key element), then kB (damaged).
        EXPECT_NE(indice.Problemas()[0].find("não tem a identificação da declaração"), std::string::npos);
        EXPECT_NE(indice.Problemas()[1].find(std::string("DEC") + kB + ".xml"), std::string::npos);
        EXPECT_NE(indice.Problemas()[1].find("ficou fora da lista de declarações"), std::string::npos);
    }
    TLog::Finalizar();
    std::ifstream arquivoLog(pasta.Inicial() + "/KIRU.TXT", std::ios::binary);
    const std::string registro((std::istreambuf_iterator<char>(arquivoLog)), std::istreambuf_iterator<char>());
    EXPECT_NE(registro.find(std::string("DEC") + kB + ".xml não pôde ser lida"), std::string::npos);
    EXPECT_TRUE(pasta.Existe(std::string(kB) + "/DEC" + kB + ".xml"));  // nothing is deleted
}

// A truncated index is rebuilt from the folders in name order, kA before kB even though kB was
// created first, with names taken from each DEC document.
TEST(IndiceDeclaracoes, IndiceDanificadoEhReconstruido)
{
    PastaDados pasta;
    pasta.Gravar("declaracoes.xml", "<Declaracoes><IdDeclaracao");
    pasta.CriarDeclaracao(kB, kB, "BELTRANO");
    pasta.CriarDeclaracao(kA, kA, "FULANO");
    IndiceDeclaracoes indice;
    indice.Verificar();
    EXPECT_EQ(Listados(indice), (std::vector<std::string>{kA, kB}));
    EXPECT_EQ(indice.Localizar(kB)->GetNome(), "BELTRANO");
}

// Identifiers read from documents are checked: "../x" and "123" are refused and reported, the x
// folder created outside the data folder stays empty, Incluir throws, and Localizar finds nothing.
TEST(IndiceDeclaracoes, IdentificadorInvalidoNoDocumentoEhRecusado)
{
    PastaDados pasta;
    pasta.CriarDeclaracao(kA, "../x", "FULANO");
    pasta.CriarDeclaracao(kB, "123", "BELTRANO");
    fs::create_directories(pasta.Inicial() + "/x");
    IndiceDeclaracoes indice;
    indice.Verificar();
    EXPECT_TRUE(Listados(indice).empty());
    ASSERT_EQ(indice.Problemas().size(), 2u);
    EXPECT_NE(indice.Problemas()[0].find("Identificador de declaração inválido: \"../x\""), std::string::npos);
    EXPECT_TRUE(fs::is_empty(pasta.Inicial() + "/x"));
    EXPECT_THROW(indice.Incluir(IdDeclaracao("../x")), EErroKiru);
    EXPECT_EQ(indice.Localizar("../x"), nullptr);
}

// Substituir updates an existing key in place and appends a missing one; Salvar writes the entries
// in order, and Remover takes effect in memory.
TEST(IndiceDeclaracoes, IncluirSubstituirRemover)
{
    PastaDados pasta;
    IndiceDeclaracoes indice;
    indice.Verificar();
    IdDeclaracao a(kA), b(kB);
    a.SetNome("FULANO");
    indice.Incluir(a);
    indice.Incluir(b);
    a.SetNome("FULANO DE TAL");
    indice.Substituir(a);
    IdDeclaracao c(kC);
    indice.Substituir(c);  // no entry: appended
    indice.Salvar();
    EXPECT_EQ(NoDisco(), (std::vector<std::string>{kA, kB, kC}));
    EXPECT_EQ(indice.Localizar(kA)->GetNome(), "FULANO DE TAL");
    indice.Remover(kB);
    EXPECT_EQ(Listados(indice), (std::vector<std::string>{kA, kC}));
    EXPECT_EQ(indice.Localizar(kB), nullptr);

    // Keys listed are fresh objects that outlive the listing.
    IdDeclaracaoPtr primeira = indice.Listar()->Primeiro();
    primeira->SetNome("MUDADO");
    EXPECT_EQ(indice.Localizar(kA)->GetNome(), "FULANO DE TAL");
}

// With the data folder removed, Verificar fails while writing the index and throws
// ERepositorioXMLError; FAIL catches a normal return.
TEST(IndiceDeclaracoes, PastaDeDadosAusenteFalhaAoSalvar)
{
    PastaDados pasta;
    fs::remove_all(pasta.Dados());
    IndiceDeclaracoes indice;
    try {
        indice.Verificar();
        FAIL();
    } catch (const ERepositorioXMLError& e) {
        EXPECT_STREQ(e.what(), "Repositório XML - Erro salvando o arquivo de Identificação de Declarações!");
    }
}

// A full key is written, and so is a null pointer, which leaves an empty element. The CPF mask is
// dropped, & becomes a numeric reference, Retificadora 255 is written as a blank and Completa
// defaults to false.
TEST(FabricaIdDeclaracao, AtributosDaChave)
{
    DocumentoXML documento;
    documento.Novo("Declaracoes");
    IdDeclaracao id(kA);
    id.SetCPF("111.444.777-35");
    id.SetNome("FULANO & CIA");
    id.SetGerada(true);
    id.SetRetificadora(255);
    id.SetRecibo("123456789012");
    FabricaIdDeclaracao::Gravar(&id, documento.Raiz().append_child("IdDeclaracao"));
    FabricaIdDeclaracao::Gravar(nullptr, documento.Raiz().append_child("IdDeclaracao"));
    EXPECT_NE(documento.Texto().find("<IdDeclaracao IDDeclaracao=\"11144477735\" CPF=\"11144477735\" "
                                     "Nome=\"FULANO &#38; CIA\" Gerada=\"true\" Retificadora=\" \" "
                                     "Completa=\"false\" Recibo=\"123456789012\"/>\n  <IdDeclaracao/>"),
              std::string::npos);

    // Reading the blank Retificadora back gives 255 again.
    const IdDeclaracaoPtr lida = FabricaIdDeclaracao::Ler(NoXML::Filho(documento.Raiz(), "IdDeclaracao"));
    EXPECT_EQ(lida->GetRetificadora(), 255);
    EXPECT_TRUE(lida->GetGerada());
    EXPECT_FALSE(lida->GetCompleta());
    EXPECT_EQ(lida->GetNome(), "FULANO & CIA");
    EXPECT_EQ(lida->GetRecibo(), "123456789012");

    // Retificadora 'v' and 'S' read as 1, 'n' as 0 and 'x' as 255. Gerada is true only for exactly
    // 'true', not for 'TRUE', 'True' or an empty value.
    const struct {
        const char* retificadora;
        const char* gerada;
        uint8_t simNao;
        bool ehGerada;
    } casos[] = {{"v", "true", 1, true}, {"x", "TRUE", 255, false}, {"n", "True", 0, false}, {"S", "", 1, false}};
    for (const auto& caso : casos) {
        DocumentoXML d;
        d.CarregarTexto(std::string("<R><IdDeclaracao IDDeclaracao='") + kA + "' CPF='111.444.777-35' Retificadora='" +
                        caso.retificadora + "' Gerada='" + caso.gerada + "'/></R>");
        const IdDeclaracaoPtr chave = FabricaIdDeclaracao::Ler(NoXML::Filho(d.Raiz(), "IdDeclaracao"));
        EXPECT_EQ(chave->GetRetificadora(), caso.simNao) << caso.retificadora;
        EXPECT_EQ(chave->GetGerada(), caso.ehGerada) << caso.gerada;
        EXPECT_EQ(chave->GetCPF(), kA);  // the mask is removed
    }
    // A null node, or an entry without IDDeclaracao, gives nullptr instead of a key.
    EXPECT_EQ(FabricaIdDeclaracao::Ler(pugi::xml_node()), nullptr);
    DocumentoXML semId;
    semId.CarregarTexto("<R><IdDeclaracao CPF='1'/></R>");
    EXPECT_EQ(FabricaIdDeclaracao::Ler(NoXML::Filho(semId.Raiz(), "IdDeclaracao")), nullptr);
}
