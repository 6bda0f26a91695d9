/*
 * Tests of the XML document store. Documents are built in memory through the NoXML helpers and
 * written out as text with a fixed declaration, a default namespace on the root and a two-space
 * indent. They are then read back, and the errors loading raises are checked. A loaded document
 * must remember its file only while that file stays unchanged, and the item counts gathered while
 * loading can each be taken once. A failed save must leave the old file as it was, and character
 * escaping is checked directly through EscritorXML::Escapar and EscaparEm.
 */
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <time.h>

#include "model/texto/Utf8.h"
#include "store/xml/DocumentoXML.h"
#include "store/xml/EErroCargaXML.h"
#include "store/xml/EscritorXML.h"
#include "store/xml/NoXML.h"
#include "tests/apoio/ArquivoAntigo.h"
#include "tests/apoio/PastaTemporaria.h"

namespace {

// Holds every character an attribute must escape, plus tab, newline, carriage return and
// multi-byte letters, so a round trip shows whether any of them is lost or changed.
const std::string kValorDificil = "a\"b&c'd<e>f\tg\nh\ri ÇÃO ª";

// Gives the file a change time a minute ahead, so its last change can never lie a whole clock
// tick before the reading, however slow the machine.
void MarcarMudadoAgora(const std::string& caminho)
{
    timespec agora{};
    ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &agora), 0);
    agora.tv_sec += 60;
    // Both entries get the same future instant: the first sets the access time, the second the
    // modification time; the zero flag follows a symbolic link rather than changing the link
    // itself.
    const timespec tempos[2] = {agora, agora};
    ASSERT_EQ(::utimensat(AT_FDCWD, caminho.c_str(), tempos, 0), 0);
}

// Builds a root Declaracoes with an IdDeclaracao child carrying Nome then CPF, and a childless
// Vazio element; the tests start from this shared shape.
DocumentoXML Exemplo()
{
    DocumentoXML documento;
    documento.Novo("Declaracoes");
    pugi::xml_node entrada = documento.Raiz().append_child("IdDeclaracao");
    NoXML::DefinirAtributo(entrada, "Nome", kValorDificil);
    NoXML::DefinirAtributo(entrada, "CPF", "1");
    // Setting Nome a second time replaces its value in place, so the written attribute order stays
    // Nome, CPF, as TextoDoDocumento expects.
    NoXML::DefinirAtributo(entrada, "Nome", "troca o valor, não a ordem");
    documento.Raiz().append_child("Vazio");
    return documento;
}

}  // namespace

TEST(DocumentoXML, TextoDoDocumento)
{
    DocumentoXML documento = Exemplo();
    NoXML::DefinirAtributo(NoXML::Filho(documento.Raiz(), "Vazio"), "Texto", kValorDificil);
    // In an attribute, the quote, ampersand, apostrophe, angle brackets, tab, newline and carriage
    // return all become numeric references, while non-ASCII letters are written as they are;
    // elements without children are self-closed.
    EXPECT_EQ(documento.Texto(),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<Declaracoes xmlns=\"http://www.klt.gov.br/declaracao\">\n"
              "  <IdDeclaracao Nome=\"troca o valor, não a ordem\" CPF=\"1\"/>\n"
              "  <Vazio Texto=\"a&#34;b&#38;c&#39;d&#60;e&#62;f&#9;g&#10;h&#13;i ÇÃO ª\"/>\n"
              "</Declaracoes>\n");
}

// Writing, reloading and writing again must give identical text; an attribute that is absent reads
// as an empty string rather than failing.
TEST(DocumentoXML, ValoresVoltamIguais)
{
    DocumentoXML documento = Exemplo();
    NoXML::DefinirAtributo(NoXML::Filho(documento.Raiz(), "Vazio"), "Texto", kValorDificil);
    DocumentoXML relido;
    relido.CarregarTexto(documento.Texto());
    EXPECT_TRUE(relido.Ativo());
    EXPECT_EQ(NoXML::Atributo(NoXML::Filho(relido.Raiz(), "Vazio"), "Texto"), kValorDificil);
    EXPECT_EQ(NoXML::Atributo(NoXML::Filho(relido.Raiz(), "Vazio"), "Falta"), "");
    EXPECT_EQ(relido.Texto(), documento.Texto());
}

TEST(DocumentoXML, ElementosPeloNomeSemPrefixo)
{
    DocumentoXML documento;
    // Lookups go by local name: "Bens" finds d:Bens, and Filhos collects both d:Bem and the
    // unprefixed Bem while skipping Outro, so the second item is the one with Codigo 12.
    documento.CarregarTexto("<d:Raiz xmlns:d='x'><d:Bens><d:Bem Codigo='11'/><Outro/><Bem Codigo='12'/></d:Bens></d:Raiz>");
    const pugi::xml_node bens = NoXML::Filho(documento.Raiz(), "Bens");
    ASSERT_TRUE(bens);
    const auto itens = NoXML::Filhos(bens, "Bem");
    ASSERT_EQ(itens.size(), 2u);
    EXPECT_EQ(NoXML::Atributo(itens[1], "Codigo"), "12");
    EXPECT_FALSE(NoXML::Filho(documento.Raiz(), "Dividas"));
}

TEST(DocumentoXML, CriarAposESubstituir)
{
    DocumentoXML documento;
    documento.CarregarTexto("<R><Pagamentos/><Dividas/></R>");
    // Bens is placed right after Pagamentos; in the next line no NaoHa exists, so Inventariante
    // ends up last, as the expected order shows.
    NoXML::CriarApos(documento.Raiz(), "Bens", "Pagamentos");
    NoXML::CriarApos(documento.Raiz(), "Inventariante", "NaoHa");
    // The node Substituir returns keeps the name and place of Dividas, since the order still lists
    // it third and the attribute set on it is found there.
    NoXML::DefinirAtributo(NoXML::Substituir(NoXML::Filho(documento.Raiz(), "Dividas")), "A", "1");
    std::vector<std::string> nomes;
    for (const auto& no : NoXML::Elementos(documento.Raiz())) nomes.push_back(no.name());
    EXPECT_EQ(nomes, (std::vector<std::string>{"Pagamentos", "Bens", "Dividas", "Inventariante"}));
    EXPECT_EQ(NoXML::Atributo(NoXML::Filho(documento.Raiz(), "Dividas"), "A"), "1");
}

TEST(DocumentoXML, ErroDeSintaxeDizLinhaEColuna)
{
    const struct {
        const char* texto;
        int linha;
        int coluna;
    } casos[] = {
        {"<a>\n  <b x=1/>\n</a>", 2, 8},
        {"<a>\n<ção>\n</a>", 3, 3},
        {"", 1, 1},
    };
    for (const auto& caso : casos) {
        DocumentoXML documento;
        documento.Novo("R");
        try {
            documento.CarregarTexto(caso.texto);
            ADD_FAILURE() << caso.texto;
        } catch (const EErroCargaXML& e) {
            EXPECT_TRUE(e.EhErroSintaxe());
            EXPECT_EQ(e.Linha(), caso.linha) << caso.texto;
            EXPECT_EQ(e.Coluna(), caso.coluna) << caso.texto;
        }
        // The document held content from Novo before the failed load, so a failed load also
        // discards what was there before.
        EXPECT_FALSE(documento.Ativo());
    }
}

TEST(DocumentoXML, ArquivoAusente)
{
    PastaTemporaria pasta;
    DocumentoXML documento;
    try {
        documento.Carregar(pasta.Arquivo("nada.xml"));
        FAIL();
    } catch (const EErroCargaXML& e) {
        // A missing file is a load error but not a syntax error, so callers can tell the two
        // apart.
        EXPECT_FALSE(e.EhErroSintaxe());
    }
    EXPECT_FALSE(documento.Ativo());
}

TEST(DocumentoXML, MesmoArquivoSoEnquantoOArquivoNaoMuda)
{
    const std::string texto = "<Declaracao><Bem Codigo=\"11\"/></Declaracao>";
    const struct {
        const char* nome;
        bool esperar;  // the file is older than a clock tick when read; else changed just now
        void (*mudar)(const PastaTemporaria& pasta);
        // The result MesmoArquivo is expected to give for the path after mudar has run.
        bool mesmo;
    } casos[] = {
        {"sem mudança", true, [](const PastaTemporaria&) {}, true},
        {"mudado dentro do último passo do relógio", false, [](const PastaTemporaria&) {}, false},
        {"mesmo tamanho, reescrito no lugar",
         true,
         [](const PastaTemporaria& pasta) {
             std::string lido = pasta.Ler("dec.xml");
             // Replacing 11 with 12 keeps the file the same size, so the change cannot be found by
             // size alone.
             lido.replace(lido.find("11"), 2, "12");
             // Opening with both in and out does not truncate the file, so the same file is
             // rewritten in place.
             std::ofstream(pasta.Arquivo("dec.xml"), std::ios::binary | std::ios::in | std::ios::out) << lido;
         },
         false},
        {"substituído pelo mesmo texto",
         true,
         [](const PastaTemporaria& pasta) {
             // Renaming over dec.xml puts a different file with identical content at the same
             // path; this must still count as a change.
             pasta.Gravar("outro.xml", pasta.Ler("dec.xml"));
             std::filesystem::rename(pasta.Arquivo("outro.xml"), pasta.Arquivo("dec.xml"));
         },
         false},
        {"apagado", true, [](const PastaTemporaria& pasta) { std::filesystem::remove(pasta.Arquivo("dec.xml")); }, false},
    };
    for (const auto& caso : casos) {
        PastaTemporaria pasta;
        pasta.Gravar("dec.xml", texto);
        // An unchanged file still counts as different when it was changed within the last clock
        // tick, because a later change in that same tick could not be told apart.
        if (caso.esperar)
            EsperarArquivoAntigo(pasta.Arquivo("dec.xml"));
        else
            MarcarMudadoAgora(pasta.Arquivo("dec.xml"));
        DocumentoXML documento;
        documento.Carregar(pasta.Arquivo("dec.xml"));
        caso.mudar(pasta);
        EXPECT_EQ(documento.MesmoArquivo(pasta.Arquivo("dec.xml")), caso.mesmo) << caso.nome;

        DocumentoXML outro;
        // Tomar moves the content and the file it came from; the source becomes inactive and
        // matches no file.
        outro.Tomar(documento);
        EXPECT_FALSE(documento.Ativo()) << caso.nome;
        EXPECT_FALSE(documento.MesmoArquivo(pasta.Arquivo("dec.xml"))) << caso.nome;
        EXPECT_EQ(outro.MesmoArquivo(pasta.Arquivo("dec.xml")), caso.mesmo) << caso.nome;
        // The moved document keeps the content as loaded, Codigo 11, whatever happened to the file
        // afterwards.
        EXPECT_STREQ(outro.Raiz().first_child().attribute("Codigo").value(), "11") << caso.nome;
        // Loading from text makes the document forget the file it came from.
        outro.CarregarTexto(texto);
        EXPECT_FALSE(outro.MesmoArquivo(pasta.Arquivo("dec.xml"))) << caso.nome;
    }
}

// The items counted while loading: by name as the mappers find them (a prefix ignored), only
// under the root's first container of a name, once per loading, and not after a marked change.
TEST(DocumentoXML, ContagemDosItensFeitaAoCarregar)
{
    // Under the root's first Bens the direct children Bem, x:Bem and the outer Bem count, giving
    // 3; the nested Bem, the text, the Bens inside Grupo and the second Bens under the root do not
    // count.
    const std::string texto =
        "<Declaracao><Bens><Bem/><x:Bem/><Outro/>texto<Bem><Bem/></Bem></Bens>"
        "<Grupo><Bens><Bem/></Bens></Grupo><Bens><Bem/><Bem/></Bens><Vazio/></Declaracao>";
    DocumentoXML documento;
    documento.CarregarTexto(texto);
    // An existing container with no items gives 0, while an absent container gives nullopt.
    EXPECT_EQ(documento.TomarContagem("Vazio", "Bem"), 0);
    EXPECT_EQ(documento.TomarContagem("Ausente", "Bem"), std::nullopt);
    DocumentoXML outro;
    outro.Tomar(documento);
    // After Tomar the source holds no counts at all.
    EXPECT_EQ(documento.TomarContagem("Bens", "Bem"), std::nullopt);
    EXPECT_EQ(outro.TomarContagem("Vazio", "Bem"), std::nullopt);  // taken before the move
    EXPECT_EQ(outro.TomarContagem("Bens", "Outro"), 1);
    // Taking the Outro count of Bens used up that container, so its Bem count is no longer
    // available.
    EXPECT_EQ(outro.TomarContagem("Bens", "Bem"), std::nullopt);    // the container's count is taken once

    outro.CarregarTexto(texto);
    EXPECT_EQ(outro.TomarContagem("Bens", "Bem"), 3);
    outro.CarregarTexto(texto);
    // A marked change drops the counts, since the tree may no longer match what was counted; Novo
    // on the next lines drops them too.
    outro.MarcarAlterado();
    EXPECT_EQ(outro.TomarContagem("Bens", "Bem"), std::nullopt);
    outro.Novo("Declaracao");
    EXPECT_EQ(outro.TomarContagem("Bens", "Bem"), std::nullopt);
}

// Checks that a save cut short by a file-size limit leaves the old file untouched, and that a
// later save succeeds.
TEST(DocumentoXML, GravacaoQueFalhaDeixaOArquivoAntigo)
{
    PastaTemporaria pasta;
    const std::string caminho = pasta.Arquivo("declaracoes.xml");
    pasta.Gravar("declaracoes.xml", "antigo");
    DocumentoXML documento = Exemplo();

    // A file size limit makes the write of the new content fail part-way.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit anterior{};
    getrlimit(RLIMIT_FSIZE, &anterior);
    rlimit limite = anterior;
    // 16 bytes is far shorter than the written document, so the write fails part-way; SIGXFSZ is
    // ignored so the write returns an error instead of the process being killed.
    limite.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &limite);
    EXPECT_THROW(documento.Salvar(caminho), ERepositorioXMLError);
    // The old limit is restored before the checks, so the later saves are not cut short.
    setrlimit(RLIMIT_FSIZE, &anterior);

    EXPECT_EQ(pasta.Ler("declaracoes.xml"), "antigo");
    // Only one entry may be left in the folder, so the failed save leaves no other file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(pasta.Caminho()), std::filesystem::directory_iterator()), 1);

    // A path in a folder that does not exist fails with the same exception type.
    EXPECT_THROW(documento.Salvar(pasta.Arquivo("nao/existe.xml")), ERepositorioXMLError);
    documento.Salvar(caminho);
    EXPECT_EQ(pasta.Ler("declaracoes.xml"), documento.Texto());
}

TEST(DocumentoXML, TextoEscritoEhUtf8ValidoSemControles)
{
    DocumentoXML documento;
    documento.Novo("R");
    // An invalid byte, a lone continuation byte, controls XML cannot hold, and kept line breaks.
    NoXML::DefinirAtributo(documento.Raiz(), "A", std::string("a\xE9" "b\x80" "c\x01\x1F\x0B" "d\te\nf\rg\x7F" "ç"));
    const std::string texto = documento.Texto();
    EXPECT_TRUE(Utf8::EhValido(texto));
    // The invalid byte and the lone continuation byte each become the same three-byte sequence,
    // and the controls 01, 1F and 0B are dropped. Tab, newline and carriage return become
    // references, while 7F is kept as it is.
    EXPECT_NE(texto.find("A=\"a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "cd&#9;e&#10;f&#13;g\x7F" "ç\""), std::string::npos);
    DocumentoXML relido;
    relido.CarregarTexto(texto);
    // Reading back and writing again gives the same text, so the cleaned output is stable.
    EXPECT_EQ(relido.Texto(), texto);
}

TEST(DocumentoXML, TextoQueSomeNaoMudaAForma)
{
    // Text that is left out, or is only blanks once written, leaves no trace: the written
    // document reads back to the same text.
    for (const char* texto : {"<R><A/>\x0E</R>", "<R><A/>\x0E\n</R>", "<R>\x01</R>", "<R>a<A/>\x0E</R>", "<R>&#13;</R>"}) {
        DocumentoXML documento;
        documento.CarregarTexto(texto);
        DocumentoXML relido;
        // Each input has a control character XML cannot hold, or an escaped carriage return; a
        // second write must match the first.
        relido.CarregarTexto(documento.Texto());
        EXPECT_EQ(relido.Texto(), documento.Texto()) << texto;
    }
}

TEST(DocumentoXML, EscaparTrechosSimplesEntreEspeciais)
{
    // Runs of plain characters before, between and after references, multi-byte characters,
    // invalid and cut sequences, and the two code points XML cannot hold.
    const struct {
        std::string texto;
        const char* atributo;
        const char* conteudo;
    } casos[] = {
        {"", "", ""},
        {"abc", "abc", "abc"},
        {"&", "&#38;", "&#38;"},
        {"ab&cd<ef>gh", "ab&#38;cd&#60;ef&#62;gh", "ab&#38;cd&#60;ef&#62;gh"},
        {"a\"b'c", "a&#34;b&#39;c", "a\"b'c"},
        {"x\ty\nz\rw", "x&#9;y&#10;z&#13;w", "x\ty\nz&#13;w"},
        {"a\x01\x1F" "b\x0B", "ab", "ab"},
        {"S\xC3\xA3o Jo\xC3\xA3o 50\xE2\x82\xAC", "S\xC3\xA3o Jo\xC3\xA3o 50\xE2\x82\xAC", "S\xC3\xA3o Jo\xC3\xA3o 50\xE2\x82\xAC"},
        {"a\xEF\xBF\xBE" "b\xEF\xBF\xBF" "c", "abc", "abc"},
        {"a\xE9" "b\xC3", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD", "a\xEF\xBF\xBD" "b\xEF\xBF\xBD"},
        {"\xF0\x9F\x98\x80&\x7F", "\xF0\x9F\x98\x80&#38;\x7F", "\xF0\x9F\x98\x80&#38;\x7F"},
        {"fim<", "fim&#60;", "fim&#60;"},
    };
    for (const auto& caso : casos) {
        // Attribute mode also escapes the quotes, tab and newline. Content mode keeps these as
        // they are but still escapes the carriage return, dropped controls vanish in both modes,
        // and the two code points in the ninth case are removed.
        EXPECT_EQ(EscritorXML::Escapar(caso.texto, true), caso.atributo) << caso.texto;
        EXPECT_EQ(EscritorXML::Escapar(caso.texto, false), caso.conteudo) << caso.texto;
        std::string acrescido = "antes";
        // EscaparEm appends to what the string already holds instead of replacing it.
        EscritorXML::EscaparEm(caso.texto, true, acrescido);
        EXPECT_EQ(acrescido, std::string("antes") + caso.atributo) << caso.texto;
    }
}
