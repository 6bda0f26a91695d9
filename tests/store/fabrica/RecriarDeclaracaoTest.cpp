/*
 * Tests the facade over declarations on disk when a declaration is deleted and created again under
 * the same CPF, when the store's caches are cleared under a changed file, when a delete is cut
 * short or fails, and when a statement document is missing. A table of lists drives the checks.
 * Each list exists on two sides, chosen by a bool, and each test fills and counts both sides of
 * every list. The fixture gets the facade from the factory and releases the process-wide instance
 * when it is destroyed. Within a test, opening kB, or releasing the facade and getting it again,
 * is what makes kA's documents get written and read back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "model/fachada/FachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

// A declaration deleted and created again under the same CPF (what restoring and importing do),
// or a store told to forget its caches, never shows or writes the old declaration's data.

namespace {

// kA is the declaration that every test creates, deletes or reopens. kB is only opened so the
// store moves away from kA, which is when kA's documents get written.
const std::string kA = "11144477735";
const std::string kB = "52998224725";

// One list of each pair that shares a cache kind, written and counted through the facade.
struct ListaCompartilhada {
    // Used only in failure messages, so a failing count names its list.
    const char* nome;
    // Adds one item to the side chosen by the bool and saves that side's list at once. The values
    // are arbitrary: only the count of one item per list is checked.
    std::function<void(IFachadaKIRU&, const IdDeclaracaoPtr&, bool)> incluirESalvar;
    // Reads the list back through the facade and returns how many items it holds. For the rural
    // lists, the trailing 0 is passed in the position where the rural test passes
    // Ordem::Documento.
    std::function<int(IFachadaKIRU&, const IdDeclaracaoPtr&, bool)> contar;
};

// Four entries. Each one is run for both values of the bool, so eight lists are filled and
// checked.
const ListaCompartilhada kListas[] = {
    {"RendPJ",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, bool segunda) {
         auto rend = std::make_unique<RendPJ>();
         rend->SetNomeFontePagadora("EMPRESA");
         rend->SetRendimentoPJ(1000);
         f.IncluirRendimentoPJ(id, std::move(rend), segunda);
         f.SalvarRendimentosPJ(id, segunda);
     },
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, bool segunda) { return f.RecuperarRendimentosPJ(id, segunda)->Quantidade(); }},
    {"IdentificacaoAR",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, bool segunda) {
         auto imovel = std::make_unique<IdentificacaoAR>();
         imovel->SetNomeImovel("SITIO");
         imovel->SetArea(10);
         f.IncluirIdentificacaoAR(id, std::move(imovel), segunda);
         f.SalvarIdentificacoesAR(id, segunda);
     },
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, bool segunda) { return f.RecuperarIdentificacoesAR(id, segunda, 0)->Quantidade(); }},
    {"BensAR",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, bool segunda) {
         auto bem = std::make_unique<BemAR>();
         bem->SetDiscriminacao("TRATOR");
         bem->SetValorAnoAtual(1500);
         f.IncluirBemAR(id, std::move(bem), segunda);
         f.SalvarBensAR(id, segunda);
     },
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, bool segunda) { return f.RecuperarBensAR(id, segunda, 0)->Quantidade(); }},
    {"DividasAR",
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, bool segunda) {
         auto divida = std::make_unique<DividaAR>();
         divida->SetDiscriminacao("BANCO");
         divida->SetPagaAnoAtual(500);
         f.IncluirDividaAR(id, std::move(divida), segunda);
         f.SalvarDividasAR(id, segunda);
     },
     [](IFachadaKIRU& f, const IdDeclaracaoPtr& id, bool segunda) { return f.RecuperarDividasAR(id, segunda, 0)->Quantidade(); }},
};

class RecriarDeclaracao : public ::testing::Test {
protected:
    // Runs before the members fachada and pasta are destroyed, so the instance is released while
    // this fixture still holds a pointer to it. The next test's fixture then gets a new facade.
    ~RecriarDeclaracao() override { FachadaKIRU::LiberarInstancia(); }

    // Every list of the table filled on both sides, saved, and read once more so both caches
    // hold the declaration.
    void PreencherListas(const IdDeclaracaoPtr& id)
    {
        // Every list is saved before any is counted, so each count is taken after all the saves. A
        // failing ASSERT_EQ returns only from this helper, and the test body goes on.
        for (const ListaCompartilhada& lista : kListas)
            for (bool segunda : {false, true}) lista.incluirESalvar(*fachada, id, segunda);
        for (const ListaCompartilhada& lista : kListas)
            for (bool segunda : {false, true}) ASSERT_EQ(lista.contar(*fachada, id, segunda), 1) << lista.nome;
    }

    // Expects 0 on both sides of every list. The message adds the list name and the side.
    void ConferirVazias(const IdDeclaracaoPtr& id)
    {
        // The first list of each pair reloads first, the second one after it.
        for (const ListaCompartilhada& lista : kListas)
            for (bool segunda : {false, true}) EXPECT_EQ(lista.contar(*fachada, id, segunda), 0) << lista.nome << segunda;
    }

    // Takes id by reference because the old key belongs to the deleted declaration. The caller
    // continues with the new key, and retrieving it creates kA again.
    void Recriar(IdDeclaracaoPtr& id)
    {
        fachada->ExcluirDeclaracao(id);
        // A new key from DeclaracaoDisco::Chave replaces the deleted declaration's key.
        id = DeclaracaoDisco::Chave(kA);
        fachada->RecuperarDeclaracao(id);
    }

    // One asset, code "11" with value 100, included and saved at once. The missing-document test
    // expects exactly this one asset to read back.
    void IncluirBem(const IdDeclaracaoPtr& id)
    {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetValorAnoAtual(100);
        fachada->IncluirBem(id, std::move(bem));
        fachada->SalvarBens(id);
    }

    // Declared before fachada, so it is constructed before FabricaKIRU::ObterFachada runs.
    PastaDados pasta;
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
};

}  // namespace

// Checks the recreated declaration twice: first in memory right after Recriar, then again after
// its documents are written and read back through a new facade.
TEST_F(RecriarDeclaracao, ListasQueDividemOTipoDeCacheNaoTrazemADeclaracaoExcluida)
{
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kA);
    fachada->RecuperarDeclaracao(id);
    PreencherListas(id);
    Recriar(id);
    ConferirVazias(id);

    // Nothing of the old declaration reaches the new one's file either.
    fachada->RecuperarDeclaracao(DeclaracaoDisco::Chave(kB));
    // Releasing the facade and getting it again makes the second ConferirVazias read kA through a
    // new instance rather than the one that saw the old lists.
    FachadaKIRU::LiberarInstancia();
    fachada = FabricaKIRU::ObterFachada();
    // Finds the recreated declaration by CPF. A null result would mean the new kA was not kept.
    id = fachada->RecuperarIdDeclaracao(kA);
    ASSERT_NE(id, nullptr);
    ConferirVazias(id);
}

// The DEC text is captured before any list is filled, and written back after switching to kB has
// saved the filled version. With the caches cleared, both sides of every list must read the
// restored, empty file rather than keep what they held.
TEST_F(RecriarDeclaracao, LimparCachesRecarregaAsDuasListasDeCadaTipo)
{
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kA);
    fachada->RecuperarDeclaracao(id);
    const std::string dec = DeclaracaoDisco::Arquivo("DEC", kA);
    // kA's DEC file as it stands right after creation, before anything is included.
    const std::string vazia = pasta.Ler(dec);
    PreencherListas(id);
    // The file changes behind the caches (as a restore does), then the caches are cleared.
    fachada->RecuperarDeclaracao(DeclaracaoDisco::Chave(kB));
    pasta.Gravar(dec, vazia);
    fachada->LimparCaches(0);
    id = DeclaracaoDisco::Chave(kA);
    fachada->RecuperarDeclaracao(id);
    ConferirVazias(id);
}

// Month 3 is edited on the old declaration and never saved. After Recriar and the switch to kB
// write the new kA, month 3 must read 0, so the edit did not carry over.
TEST_F(RecriarDeclaracao, MesesDeRendaVariavelNaoVaoParaADeclaracaoNova)
{
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kA);
    fachada->RecuperarDeclaracao(id);
    fachada->RecuperarRendaVariavel(id)->RecuperarPorMes(3)->SetImpostoPago(333);
    Recriar(id);
    fachada->RecuperarDeclaracao(DeclaracaoDisco::Chave(kB));  // writes the documents of the new A
    FachadaKIRU::LiberarInstancia();
    fachada = FabricaKIRU::ObterFachada();
    id = fachada->RecuperarIdDeclaracao(kA);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(fachada->RecuperarRendaVariavel(id)->RecuperarPorMes(3)->GetImpostoPago(), 0);
}

// Simulates a delete that removed DEC but left the statement documents. Creating kA again must
// write a new DEC and ignore the leftovers.
TEST_F(RecriarDeclaracao, SobrasDeUmaExclusaoSemODECSaoLimpasAoCriarDeNovo)
{
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kA);
    fachada->RecuperarDeclaracao(id);
    PreencherListas(id);
    fachada->RecuperarDeclaracao(DeclaracaoDisco::Chave(kB));
    // An interrupted delete: the DEC file went, the statements stayed.
    std::filesystem::remove(pasta.Dados() + DeclaracaoDisco::Arquivo("DEC", kA));
    // The GC document written by hand holds one element under BensImoveis, so the count of 0 below
    // shows that leftover was dropped.
    pasta.Gravar(DeclaracaoDisco::Arquivo("GC", kA), "<GanhosCapital><BensImoveis><Bem/></BensImoveis></GanhosCapital>");

    id = DeclaracaoDisco::Chave(kA);
    ASSERT_NE(fachada->RecuperarDeclaracao(id), nullptr);
    EXPECT_TRUE(pasta.Existe(DeclaracaoDisco::Arquivo("DEC", kA)));
    EXPECT_EQ(fachada->RecuperarBensImoveisGanhoCapital(id)->Quantidade(), 0);
    ConferirVazias(id);
}

// The delete throws, yet DEC is already gone and the CPF no longer resolves. Once the obstacle is
// removed, kA can be created again.
TEST_F(RecriarDeclaracao, ExclusaoQueDeixaArquivoParaTrasFalha)
{
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kA);
    fachada->RecuperarDeclaracao(id);
    // A file that cannot be removed: the GC document is a non-empty folder.
    const std::string gc = pasta.Dados() + DeclaracaoDisco::Arquivo("GC", kA);
    std::filesystem::remove(gc);
    std::filesystem::create_directory(gc);
    // The file inside makes the folder non-empty, so removing the GC path fails.
    pasta.Gravar(DeclaracaoDisco::Arquivo("GC", kA) + "/x", "x");
    EXPECT_THROW(fachada->ExcluirDeclaracao(id), ERepositorioXMLError);
    EXPECT_FALSE(pasta.Existe(DeclaracaoDisco::Arquivo("DEC", kA)));
    EXPECT_EQ(fachada->RecuperarIdDeclaracao(kA), nullptr);
    // Clears the folder so the new declaration can write its GC document.
    std::filesystem::remove_all(gc);

    id = DeclaracaoDisco::Chave(kA);
    ASSERT_NE(fachada->RecuperarDeclaracao(id), nullptr);
    EXPECT_NE(fachada->RecuperarIdDeclaracao(kA), nullptr);
}

// Runs once for each statement document. It checks that a missing document is recreated while the
// declaration and its saved asset stay readable. The recorded requests stay at 1 across the switch
// to kB, and DEC is not rewritten.
TEST_F(RecriarDeclaracao, DocumentoDeDemonstrativoAusenteVoltaVazioUmaVez)
{
    for (const char* tipo : {"GC", "VC"}) {
        SCOPED_TRACE(tipo);
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kA);
        fachada->RecuperarDeclaracao(id);
        IncluirBem(id);
        fachada->RecuperarDeclaracao(DeclaracaoDisco::Chave(kB));
        // Read after the switch to kB, so this is kA's DEC as written. The comparison further down
        // shows that reopening did not change it.
        const std::string dec = pasta.Ler(DeclaracaoDisco::Arquivo("DEC", kA));
        std::filesystem::remove(pasta.Dados() + DeclaracaoDisco::Arquivo(tipo, kA));

        ApresentadorGravador::Instalacao caixas;
        id = fachada->RecuperarIdDeclaracao(kA);
        ASSERT_NE(id, nullptr);
        EXPECT_TRUE(fachada->ExisteDeclaracao(id));
        EXPECT_EQ(fachada->RecuperarBens(id, 0)->Quantidade(), 1);
        EXPECT_EQ(caixas->Pedidos().size(), 1u);
        EXPECT_TRUE(pasta.Existe(DeclaracaoDisco::Arquivo(tipo, kA)));
        fachada->RecuperarDeclaracao(DeclaracaoDisco::Chave(kB));
        EXPECT_EQ(pasta.Ler(DeclaracaoDisco::Arquivo("DEC", kA)), dec);
        EXPECT_TRUE(fachada->ExisteDeclaracao(id));
        EXPECT_EQ(caixas->Pedidos().size(), 1u);
        // Deletes kA so the next iteration starts from a new declaration.
        fachada->ExcluirDeclaracao(id);
    }
}
