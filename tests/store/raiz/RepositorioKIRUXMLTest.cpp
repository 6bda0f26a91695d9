/*
 * Checks how RepositorioKIRUXML keeps each declaration's DEC, GC and VC documents and the
 * declaracoes.xml index on disk. It covers creating, opening, saving, deleting and failing. Each
 * test builds a PastaDados and drives one or more repositories over it, then reads the files back.
 * Reading the files back shows whether a failed write left the earlier content in place. Disk
 * failures come from LimiteGravacao or from IndiceSemGravacao, which is defined here; each lasts
 * only while its object is alive, so the call after the block runs against a working disk. Many
 * tests create a declaration inside an inner scope first, so that a fresh repository then starts
 * over files that already exist.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>

#include "model/erros/Excecoes.h"
#include "model/util/ArquivoAtomico.h"
#include "store/comum/TipoCache.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "tests/apoio/ArquivoAntigo.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/LimiteGravacao.h"
#include "tests/apoio/PastaDados.h"

namespace fs = std::filesystem;
using namespace DeclaracaoDisco;

namespace {

// Two distinct declaration identifiers shared by every test; Indice comparisons depend on the
// order in which they are created.
const char* const kA = "11144477735";
const char* const kB = "52998224725";

// Returns the IDDeclaracao attribute of each IdDeclaracao entry, in the index file's order, so
// tests also check ordering and duplicates.
std::vector<std::string> Indice(const PastaDados& pasta)
{
    DocumentoXML indice;
    Ler(pasta, "declaracoes.xml", indice);
    std::vector<std::string> ids;
    for (const auto& entrada : NoXML::Filhos(indice.Raiz(), "IdDeclaracao")) ids.push_back(NoXML::Atributo(entrada, "IDDeclaracao"));
    return ids;
}

// The name the index file lists for the declaration, as the disk holds it.
std::string NomeNoIndice(const PastaDados& pasta, const std::string& identificador)
{
    DocumentoXML indice;
    Ler(pasta, "declaracoes.xml", indice);
    for (const auto& entrada : NoXML::Filhos(indice.Raiz(), "IdDeclaracao"))
        if (NoXML::Atributo(entrada, "IDDeclaracao") == identificador) return NoXML::Atributo(entrada, "Nome");
    // An identifier with no entry in the index gives an empty string.
    return "";
}

// While alive, the index file cannot be written; every other file can.
class IndiceSemGravacao {
public:
    // Copies the whole ChamadasSistema table, then swaps only the open hook, so every other system
    // call behaves as before.
    IndiceSemGravacao() : anteriores_(SistemaArquivos()) { SistemaArquivos().abrir = Abrir; }
    // Restores the saved table, ending the failure when the object leaves scope; copying is
    // deleted so the table is restored exactly once.
    ~IndiceSemGravacao() { SistemaArquivos() = anteriores_; }
    IndiceSemGravacao(const IndiceSemGravacao&) = delete;
    IndiceSemGravacao& operator=(const IndiceSemGravacao&) = delete;

private:
    // Any path containing declaracoes.xml fails, including names that merely contain it. Other
    // paths go straight to ::open, not to the saved hook.
    static int Abrir(const char* caminho, int flags, mode_t modo)
    {
        if (std::string(caminho).find("declaracoes.xml") == std::string::npos) return ::open(caminho, flags, modo);
        // Fails the way open does, with -1 and errno set, here to ENOSPC, so the repository sees
        // an ordinary write failure.
        errno = ENOSPC;
        return -1;
    }
    // The table as it was before the swap.
    ChamadasSistema anteriores_;
};

}  // namespace

// Recuperar on an identifier with no files creates the skeleton documents, adds one index entry
// and leaves the declaration open.
TEST(RepositorioKIRUXML, NovaDeclaracaoEscreveOEsqueleto)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    raiz.Recuperar(Chave(kA));

    for (const char* tipo : {"DEC", "GC", "VC"}) EXPECT_TRUE(pasta.Existe(Arquivo(tipo, kA))) << tipo;
    EXPECT_EQ(Indice(pasta), std::vector<std::string>{kA});
    EXPECT_TRUE(raiz.EhDeclaracaoAberta(Chave(kA)));

    DocumentoXML dec;
    Ler(pasta, Arquivo("DEC", kA), dec);
    EXPECT_STREQ(dec.Raiz().name(), "Declaracao");
    EXPECT_EQ(Nomes(dec.Raiz()),
              (std::vector<std::string>{"DadosDeclaracao", "IdDeclaracao", "Contribuinte", "RendsPJ", "RendsPF",
                                        "RendimentosIsento", "RendTribExclusiva", "Dependentes", "Pagamentos", "Bens",
                                        "Dividas", "Inventariante", "RendaVariaveis", "Procurador", "RendImpostoPago",
                                        "ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR"}));
    EXPECT_EQ(Nomes(NoXML::Filho(dec.Raiz(), "RendsPJ")), (std::vector<std::string>{"Titular", "Dependente"}));
    // RendsPF holds twelve monthly RendimentoPFExterior entries; the last has Mes 12 and CarneLeao
    // 0.
    const auto meses = NoXML::Filhos(NoXML::Filho(dec.Raiz(), "RendsPF"), "RendimentoPFExterior");
    ASSERT_EQ(meses.size(), 12u);
    EXPECT_EQ(NoXML::Atributo(meses[11], "Mes"), "12");
    EXPECT_EQ(NoXML::Atributo(meses[11], "CarneLeao"), "0");
    EXPECT_EQ(NoXML::Filhos(NoXML::Filho(dec.Raiz(), "RendaVariaveis"), "RendaVariavel").size(), 12u);
    for (const char* secao : {"ATIVIDADERURAL_BRASIL", "ATIVIDADERURAL_EXTERIOR"}) {
        const pugi::xml_node rural = NoXML::Filho(dec.Raiz(), secao);
        EXPECT_EQ(Nomes(rural), (std::vector<std::string>{"IdsAR", "RebanhosAR", "BensAR", "DividasAR", "RDsAR", "ResultadoAR"}));
        EXPECT_EQ(NoXML::Filhos(NoXML::Filho(rural, "RebanhosAR"), "RebanhoAR").size(), 5u);
        // Only the Brazil section has twelve RDAR rows; the abroad section has none, though both
        // have five RebanhoAR.
        EXPECT_EQ(NoXML::Filhos(NoXML::Filho(rural, "RDsAR"), "RDAR").size(), std::string(secao) == "ATIVIDADERURAL_BRASIL" ? 12u : 0u);
    }
    // The name comes from the key passed in; a Chave with no name reads back as FULANO DE TAL here
    // and in later tests.
    EXPECT_EQ(NoXML::Atributo(NoXML::Filho(dec.Raiz(), "IdDeclaracao"), "Nome"), "FULANO DE TAL");

    DocumentoXML gc, vc;
    Ler(pasta, Arquivo("GC", kA), gc);
    Ler(pasta, Arquivo("VC", kA), vc);
    EXPECT_STREQ(gc.Raiz().name(), "GanhosCapital");
    EXPECT_STREQ(vc.Raiz().name(), "VariacaoCambial");
    // GC starts with an empty root, while the VC root carries the document namespace.
    EXPECT_TRUE(Nomes(gc.Raiz()).empty());
    EXPECT_EQ(NoXML::Atributo(vc.Raiz(), "xmlns"), DocumentoXML::Namespace);
}

TEST(RepositorioKIRUXML, DeclaracaoDanificadaNaoEhSubstituida)
{
    const struct {
        const char* tipo;
        const char* texto;
        const char* mensagem;
    } casos[] = {
        {"DEC", "<?xml version=\"1.0\"?>\n<Declaracao>\n  <Bens>\n    <Bem Codigo=\"11",
         "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : 4 Coluna : 18"},
        {"VC", "<VariacaoCambial xmlns=\"x\">\n  <Especie", 
         "Repositório XML - Erro Fatal, arquivo de Variação Cambial está corrompido. Linha : 2 Coluna : 10"},
        {"GC", "", "Repositório XML - Erro Fatal, arquivo de Ganhos de Capital está corrompido. Linha : 1 Coluna : 1"},
    };
    for (const auto& caso : casos) {
        PastaDados pasta;
        {
            RepositorioKIRUXML raiz;
            raiz.Recuperar(Chave(kA));
        }
        pasta.Gravar(Arquivo(caso.tipo, kA), caso.texto);
        const std::string dec = pasta.Ler(Arquivo("DEC", kA));

        RepositorioKIRUXML raiz;
        EXPECT_EQ(Mensagem([&] { raiz.Recuperar(Chave(kA)); }), caso.mensagem) << caso.tipo;
        // The damaged file is left byte for byte, and the DEC is untouched too, so nothing is
        // replaced by a skeleton.
        EXPECT_EQ(pasta.Ler(Arquivo(caso.tipo, kA)), caso.texto) << caso.tipo;
        EXPECT_EQ(pasta.Ler(Arquivo("DEC", kA)), dec) << caso.tipo;
        // The failure leaves nothing open, and the declaration is not reported as existing.
        // Opening it again fails with the same message, yet its index entry stays.
        EXPECT_EQ(raiz.GetIdDeclaracaoAberta(), nullptr);
        EXPECT_FALSE(raiz.ExisteDeclaracao(Chave(kA)));
        EXPECT_EQ(Mensagem([&] { raiz.AbrirDeclaracao(Chave(kA)); }), caso.mensagem);
        EXPECT_EQ(Indice(pasta), std::vector<std::string>{kA}) << caso.tipo;
    }
}

// The start-up check reads every DEC file; opening one takes that reading only while the file
// is unchanged, so a file changed or damaged after the start is read (and reported) anew.
TEST(RepositorioKIRUXML, AbrirLeDeNovoODECMudadoDepoisDaPartida)
{
    const struct {
        const char* nome;
        const char* de;
        const char* para;
        const char* mensagem;
        const char* nomeLido;
    } casos[] = {
        {"sem mudança", "", "", "", "FULANO DE TAL"},
        {"nome mudado", "FULANO DE TAL", "BELTRANO", "", "BELTRANO"},
        {"mesmo tamanho", "FULANO DE TAL", "FULANO DE SAL", "", "FULANO DE SAL"},
        {"danificado", "</Declaracao>", "</Declaracao",
         "Repositório XML - Erro Fatal, arquivo da declaração está corrompido. Linha : ", nullptr},
    };
    // The new repository is built after the DEC is written, so its start-up reading holds the
    // unedited file.
    for (const auto& caso : casos) {
        PastaDados pasta;
        {
            RepositorioKIRUXML raiz;
            raiz.Recuperar(Chave(kA));
        }
        EsperarArquivoAntigo(pasta.Dados() + Arquivo("DEC", kA));
        RepositorioKIRUXML raiz;
        EXPECT_TRUE(raiz.ProblemasIndice().empty()) << caso.nome;
        // An empty "de" means the file is left as written.
        if (*caso.de) {
            std::string texto = pasta.Ler(Arquivo("DEC", kA));
            // rfind edits the last occurrence. In the damaged case that removes the closing '>' of
            // the root end tag.
            texto.replace(texto.rfind(caso.de), std::string(caso.de).size(), caso.para);
            // in|out|trunc rewrites the same file in place rather than replacing it. The "mesmo
            // tamanho" case keeps its size too, so the change must be noticed without a size
            // difference.
            std::ofstream(pasta.Dados() + Arquivo("DEC", kA), std::ios::binary | std::ios::in | std::ios::out | std::ios::trunc) << texto;
        }
        const std::string mensagem = Mensagem([&] { raiz.Recuperar(Chave(kA)); });
        // Only a prefix is compared because the line and column depend on where the edit landed.
        EXPECT_EQ(mensagem.substr(0, std::string(caso.mensagem).size()), caso.mensagem) << caso.nome;
        if (caso.nomeLido)
            EXPECT_EQ(NoXML::Atributo(NoXML::Filho(raiz.GetDocumentoDeclaracao().Raiz(), "IdDeclaracao"), "Nome"),
                      caso.nomeLido)
                << caso.nome;
        else
            EXPECT_FALSE(raiz.GetDocumentoDeclaracao().Ativo()) << caso.nome;
    }
}

TEST(RepositorioKIRUXML, DocumentoAusente)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    raiz.Recuperar(Chave(kA));
    raiz.Recuperar(Chave(kB));
    raiz.AbrirDeclaracao(Chave(kA));  // writes kB's documents
    // kB's DEC goes, while its GC and VC and its index entry remain.
    fs::remove(pasta.Dados() + Arquivo("DEC", kB));

    const std::string naoEncontrado =
        "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!";
    // The failed open does not disturb kA: it stays open and the loaded documents still belong to
    // it.
    EXPECT_EQ(Mensagem([&] { raiz.AbrirDeclaracao(Chave(kB)); }), naoEncontrado);
    EXPECT_TRUE(raiz.EhDeclaracaoAberta(Chave(kA)));
    EXPECT_TRUE(raiz.DocumentosSaoDe(*Chave(kA)));

    // Without its DEC document the declaration is new: what stayed behind goes.
    pasta.Gravar(Arquivo("GC", kB), "<GanhosCapital><BensImoveis><Bem/></BensImoveis></GanhosCapital>");
    // Recuperar treats the identifier as new, writes fresh documents over the leftover GC, and
    // does not duplicate the index entry.
    EXPECT_EQ(Mensagem([&] { raiz.Recuperar(Chave(kB)); }), "");
    EXPECT_TRUE(pasta.Existe(Arquivo("DEC", kB)));
    EXPECT_EQ(pasta.Ler(Arquivo("GC", kB)).find("<Bem"), std::string::npos);
    EXPECT_EQ(Indice(pasta), (std::vector<std::string>{kA, kB}));
}

TEST(RepositorioKIRUXML, DonosDosCaches)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    raiz.Recuperar(Chave(kA));
    const IdDeclaracaoPtr a = Chave(kA);
    // Setting the owner of cache 19 also answers for 20, and setting 34 answers for
    // TipoCache::BensAR.
    raiz.SetIdDeclaracaoCache(a, 19);
    EXPECT_EQ(raiz.GetIdDeclaracaoCache(20), a);
    raiz.SetIdDeclaracaoCache(a, 34);
    EXPECT_EQ(raiz.GetIdDeclaracaoCache(TipoCache::BensAR), a);
    raiz.SetIdDeclaracaoCache(a, 39);
    // Type 39 and negative types keep no owner; 0 to 38 is the range filled below.
    EXPECT_EQ(raiz.GetIdDeclaracaoCache(39), nullptr);
    EXPECT_EQ(raiz.GetIdDeclaracaoCache(-1), nullptr);
    for (int tipo = 0; tipo <= 38; ++tipo) raiz.SetIdDeclaracaoCache(a, tipo);

    // Reiniciar closes the open declaration and clears the owner of every cache type.
    raiz.Reiniciar();
    EXPECT_EQ(raiz.GetIdDeclaracaoAberta(), nullptr);
    for (int tipo = 0; tipo <= 38; ++tipo) EXPECT_EQ(raiz.GetIdDeclaracaoCache(tipo), nullptr) << tipo;
}

TEST(RepositorioKIRUXML, SalvarGravaAChaveAberta)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    const IdDeclaracaoPtr aberta = Chave(kA);
    raiz.Recuperar(aberta);
    aberta->SetNome("FULANO DA SILVA");
    aberta->SetRetificadora(1);
    const IdDeclaracaoPtr outra = Chave(kA, "OUTRO NOME");
    // The key passed in is another object with the same identifier and another name. What is
    // written comes from the open key: its name, and the retificadora flag kept in memory.
    raiz.Salvar(outra);

    DocumentoXML dec;
    Ler(pasta, Arquivo("DEC", kA), dec);
    EXPECT_EQ(NoXML::Atributo(NoXML::Filho(dec.Raiz(), "IdDeclaracao"), "Nome"), "FULANO DA SILVA");
    EXPECT_EQ(Nomes(dec.Raiz())[1], "IdDeclaracao");
    EXPECT_EQ(raiz.LocalizarIdDeclaracao(kA)->GetNome(), "FULANO DA SILVA");
    EXPECT_EQ(raiz.LocalizarIdDeclaracao(kA)->GetRetificadora(), 1);
    EXPECT_EQ(Indice(pasta), std::vector<std::string>{kA});

    // A document without the key element gets it as the second child.
    NoXML::Filho(raiz.GetDocumentoDeclaracao().Raiz(), "IdDeclaracao").parent().remove_child(
        NoXML::Filho(raiz.GetDocumentoDeclaracao().Raiz(), "IdDeclaracao"));
    // Saving puts the element back at position 1, right after DadosDeclaracao.
    raiz.Salvar(aberta);
    EXPECT_EQ(Nomes(raiz.GetDocumentoDeclaracao().Raiz())[1], "IdDeclaracao");
}

// Another task (a backup copy) left A open under a key of its own; the keys handed out
// afterwards, by list or by identifier, are that key, so what the user then changes in A is
// what is saved.
TEST(RepositorioKIRUXML, ChaveDadaDaDeclaracaoAbertaEhAAberta)
{
    struct Caso {
        const char* nome;
        std::function<IdDeclaracaoPtr(RepositorioKIRUXML&)> chave;
    };
    const Caso casos[] = {
        {"pela lista", [](RepositorioKIRUXML& raiz) { return raiz.RecuperarIdDeclaracoes()->Primeiro(); }},
        {"pelo identificador", [](RepositorioKIRUXML& raiz) { return raiz.LocalizarIdDeclaracao(kA); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        PastaDados pasta;
        {
            // Written by its own repository, which is destroyed before the one under test starts.
            RepositorioKIRUXML criacao;
            criacao.Recuperar(Chave(kA, "JOSE ANTES"));
            criacao.Recuperar(Chave(kB));
        }
        RepositorioKIRUXML raiz;
        // Opens kA with a key the repository handed out, so that key becomes the open one.
        raiz.Recuperar(raiz.LocalizarIdDeclaracao(kA));
        const IdDeclaracaoPtr chave = caso.chave(raiz);
        ASSERT_EQ(chave->IDDeclaracao(), kA);
        // Both lookups return the open key object itself, not a copy with the same identifier.
        EXPECT_EQ(chave.get(), raiz.GetIdDeclaracaoAberta().get());
        raiz.Recuperar(chave);
        chave->SetNome("JOSE DEPOIS");
        raiz.Salvar(chave);
        // The name set on the handed-out key reaches the index.
        EXPECT_EQ(NomeNoIndice(pasta, kA), "JOSE DEPOIS");
        // Keys of a declaration that is not open stay the caller's own.
        EXPECT_NE(raiz.LocalizarIdDeclaracao(kB).get(), raiz.LocalizarIdDeclaracao(kB).get());
    }
}

TEST(RepositorioKIRUXML, ExisteDeclaracaoFechaADeclaracaoAberta)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    raiz.Recuperar(Chave(kB));
    raiz.Recuperar(Chave(kA));
    // Asking whether another declaration exists closes the open one, so the next Salvar fails as
    // saving before recovering.
    EXPECT_TRUE(raiz.ExisteDeclaracao(Chave(kB)));
    EXPECT_EQ(raiz.GetIdDeclaracaoAberta(), nullptr);
    EXPECT_EQ(Mensagem([&] { raiz.Salvar(Chave(kA)); }),
              "Repositório XML - Salvar Declaracao antes de recuperar Declaracao");
    raiz.Recuperar(Chave(kA));
    raiz.Salvar(Chave(kA));
    // An identifier with no files reports false and, unlike the call above, keeps kA open.
    EXPECT_FALSE(raiz.ExisteDeclaracao(Chave("39053344705")));
    EXPECT_TRUE(raiz.EhDeclaracaoAberta(Chave(kA)));  // a missing declaration leaves the open one open
}

TEST(RepositorioKIRUXML, Excluir)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    raiz.Recuperar(Chave(kA));
    raiz.Recuperar(Chave(kB));
    // Deleting a declaration also leaves nothing open, even though the deleted one was not open.
    raiz.Excluir(Chave(kA));  // not the open one
    EXPECT_EQ(raiz.GetIdDeclaracaoAberta(), nullptr);
    // The declaration's documents live in a folder named by its identifier; deleting removes the
    // whole folder and the index entry.
    EXPECT_FALSE(pasta.Existe(kA));
    EXPECT_EQ(Indice(pasta), std::vector<std::string>{kB});
    EXPECT_EQ(raiz.LocalizarIdDeclaracao(kA), nullptr);

    // Nothing of a deleted declaration is written back afterwards.
    raiz.Recuperar(Chave(kB));
    // After deleting the open declaration, SalvarDocumentoDeclaracao and the switch to kA write
    // nothing of kB back.
    raiz.Excluir(Chave(kB));
    raiz.SalvarDocumentoDeclaracao();
    raiz.Recuperar(Chave(kA));
    EXPECT_FALSE(pasta.Existe(kB));
    EXPECT_EQ(Indice(pasta), std::vector<std::string>{kA});
}

TEST(RepositorioKIRUXML, ExcluirSemApagarODocumentoMantemAEntrada)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    raiz.Recuperar(Chave(kA));
    // A DEC that cannot be deleted (here a folder with something inside).
    fs::remove(pasta.Dados() + Arquivo("DEC", kA));
    // A non-empty folder in the DEC's place makes its removal fail.
    fs::create_directories(pasta.Dados() + Arquivo("DEC", kA) + "/x");
    EXPECT_EQ(Mensagem([&] { raiz.Excluir(Chave(kA)); }), "Repositório XML - Erro excluindo o arquivo da declaração!");
    // The index entry stays while GC is already gone, so the other documents are removed even when
    // the DEC cannot be.
    EXPECT_EQ(Indice(pasta), std::vector<std::string>{kA});
    EXPECT_FALSE(pasta.Existe(Arquivo("GC", kA)));
}

TEST(RepositorioKIRUXML, GravacaoQueFalhaDeixaODocumentoAnterior)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    const IdDeclaracaoPtr a = Chave(kA);
    raiz.Recuperar(a);
    const std::string antes = pasta.Ler(Arquivo("DEC", kA));
    a->SetNome("UM NOME BEM MAIOR QUE O ANTERIOR");
    {
        // The cap is half the current DEC size, and the new name makes the document longer.
        LimiteGravacao limite(antes.size() / 2);
        EXPECT_EQ(Mensagem([&] { raiz.Salvar(a); }), "Repositório XML - Erro salvando o arquivo de Declaração!");
    }
    // The failed save leaves the earlier DEC and index entry exactly as they were.
    EXPECT_EQ(pasta.Ler(Arquivo("DEC", kA)), antes);
    EXPECT_EQ(NomeNoIndice(pasta, kA), "FULANO DE TAL");
    // A repository started now still finds kA.
    RepositorioKIRUXML outra;
    EXPECT_TRUE(outra.ExisteDeclaracao(Chave(kA)));
    raiz.Salvar(a);
    // outra, built before the successful save, keeps reporting the old name; a repository built
    // after it reads the new one.
    EXPECT_EQ(outra.LocalizarIdDeclaracao(kA)->GetNome(), "FULANO DE TAL");
    EXPECT_EQ(RepositorioKIRUXML().LocalizarIdDeclaracao(kA)->GetNome(), "UM NOME BEM MAIOR QUE O ANTERIOR");
}

TEST(RepositorioKIRUXML, SalvarSemMudancaNaoGravaDeNovo)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    const IdDeclaracaoPtr a = Chave(kA);
    raiz.Recuperar(a);
    raiz.Salvar(a);
    {
        // Nothing changed: neither the DEC document nor the index is written.
        LimiteGravacao limite(1);
        // The second unchanged save succeeds even under a one-byte cap, so it writes neither
        // document.
        raiz.Salvar(a);
    }
    a->SetNome("OUTRO NOME");
    {
        LimiteGravacao limite(1);
        EXPECT_EQ(Mensagem([&] { raiz.Salvar(a); }), "Repositório XML - Erro salvando o arquivo de Declaração!");
    }
    // The failed write is tried again although the key in memory already has the new name.
    raiz.Salvar(a);
    EXPECT_EQ(RepositorioKIRUXML().LocalizarIdDeclaracao(kA)->GetNome(), "OUTRO NOME");
    DocumentoXML dec;
    Ler(pasta, Arquivo("DEC", kA), dec);
    EXPECT_EQ(NoXML::Atributo(NoXML::Filho(dec.Raiz(), "IdDeclaracao"), "Nome"), "OUTRO NOME");
}

// An index the disk refused stays to be written: the next save writes it although the entry in
// memory is already so (the start-up check would only mend it at the next start).
TEST(RepositorioKIRUXML, IndiceQueNaoPodeSerGravadoEGravadoNoSalvarSeguinte)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    const IdDeclaracaoPtr a = Chave(kA);
    raiz.Recuperar(a);
    a->SetNome("OUTRO NOME");
    {
        // Only writes to the index fail here; the DEC can still be written.
        IndiceSemGravacao semIndice;
        EXPECT_EQ(Mensagem([&] { raiz.Salvar(a); }),
                  "Repositório XML - Erro salvando o arquivo de Identificação de Declarações!");
    }
    EXPECT_EQ(NomeNoIndice(pasta, kA), "FULANO DE TAL");
    // The refused index is written on the next save, with no further change to the key.
    raiz.Salvar(a);
    EXPECT_EQ(NomeNoIndice(pasta, kA), "OUTRO NOME");

    // A new declaration whose entry could not be written.
    {
        IndiceSemGravacao semIndice;
        // Creating kB writes its DEC, but its index entry is refused.
        EXPECT_EQ(Mensagem([&] { raiz.Recuperar(Chave(kB)); }),
                  "Repositório XML - Erro salvando o arquivo de Identificação de Declarações!");
    }
    EXPECT_TRUE(pasta.Existe(Arquivo("DEC", kB)));
    EXPECT_EQ(Indice(pasta), std::vector<std::string>{kA});
    // This Salvar succeeds, which needs an open declaration, so kB stayed open after the failed
    // Recuperar. Saving it adds the missing entry after kA.
    raiz.Salvar(Chave(kB));
    EXPECT_EQ(Indice(pasta), (std::vector<std::string>{kA, kB}));
}

TEST(RepositorioKIRUXML, NovaDeclaracaoQueNaoPodeSerGravadaNaoDeixaRestos)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    {
        // Creation fails under the cap and leaves no folder, no index entry and nothing open. The
        // next Recuperar then creates the declaration normally.
        LimiteGravacao limite(200);
        EXPECT_EQ(Mensagem([&] { raiz.Recuperar(Chave(kA)); }), "Repositório XML - Erro salvando o arquivo de Declaração!");
    }
    EXPECT_FALSE(pasta.Existe(kA));
    EXPECT_TRUE(Indice(pasta).empty());
    EXPECT_EQ(raiz.GetIdDeclaracaoAberta(), nullptr);
    raiz.Recuperar(Chave(kA));
    EXPECT_EQ(Indice(pasta), std::vector<std::string>{kA});
}

TEST(RepositorioKIRUXML, PastaDeDadosAusenteNuncaECriada)
{
    PastaDados pasta;
    RepositorioKIRUXML raiz;
    // With the data folder gone, creating a declaration fails, and the folder is not recreated.
    fs::remove_all(pasta.Dados());
    EXPECT_EQ(Mensagem([&] { raiz.Recuperar(Chave(kA)); }), "Repositório XML - Erro salvando o arquivo de Declaração!");
    EXPECT_FALSE(fs::exists(pasta.Dados()));
    // Starting a repository over the missing folder fails while writing the index, and still
    // creates no folder.
    EXPECT_EQ(Mensagem([] { RepositorioKIRUXML outra; }),
              "Repositório XML - Erro salvando o arquivo de Identificação de Declarações!");
    EXPECT_FALSE(fs::exists(pasta.Dados()));
}

TEST(RepositorioKIRUXML, EsqueletoSubstituiEntradaSemDuplicar)
{
    PastaDados pasta;
    {
        RepositorioKIRUXML raiz;
        raiz.Recuperar(Chave(kA));
    }
    // The documents went, the entry stayed (the index is only checked at start-up).
    RepositorioKIRUXML raiz;
    // The new repository started while the documents were present; its entry for kA is still in
    // the index.
    fs::remove_all(pasta.Dados() + kA);
    // The skeleton takes the new key's name into the existing entry instead of adding a second
    // one.
    raiz.Recuperar(Chave(kA, "NOVO NOME"));
    EXPECT_EQ(Indice(pasta), std::vector<std::string>{kA});
    EXPECT_EQ(raiz.LocalizarIdDeclaracao(kA)->GetNome(), "NOVO NOME");
}
