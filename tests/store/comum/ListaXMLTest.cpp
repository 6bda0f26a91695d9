/*
 * Checks that two lists sharing a container and item names but differing in cache type and in the
 * function that finds their owning node each load and save only their own section of the same
 * declaration document.
 */
#include <gtest/gtest.h>

#include <memory>

#include "model/bens/ColecaoBens.h"
#include "model/comum/Ordem.h"
#include "store/bens/FabricaBem.h"
#include "store/comum/ListaXML.h"
#include "store/comum/TipoCache.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

using namespace DeclaracaoDisco;

namespace {

pugi::xml_node SecaoExterior(IRepositorioKIRUXML& raiz)
{
    return NoXML::Filho(raiz.GetDocumentoDeclaracao().Raiz(), "ATIVIDADERURAL_EXTERIOR");
}

}  // namespace

TEST(ListaXML, DuasListasComOMesmoDonoCarregamCadaUma)
{
    PastaDados pasta;
    auto raiz = std::make_shared<RepositorioKIRUXML>();
    const IdDeclaracaoPtr a = Chave("11144477735");
    raiz->Recuperar(a);
    // Both lists use the same container and item names, so which section each one reads and writes
    // comes only from the last argument, the function returning the owning node.
    ListaXML<ColecaoBens, FabricaBem> brasil(raiz, {"BensAR", "IdsAR", TipoCache::BensAR, "BensAR", "BemAR", DocumentoKIRU::Declaracao,
                                                    [](IRepositorioKIRUXML& r) {
                                                        return NoXML::Filho(r.GetDocumentoDeclaracao().Raiz(), "ATIVIDADERURAL_BRASIL");
                                                    }});
    ListaXML<ColecaoBens, FabricaBem> exterior(raiz, {"BensAR", "IdsAR", TipoCache::BensExteriorAR, "BensAR", "BemAR",
                                                      DocumentoKIRU::Declaracao, SecaoExterior});
    // The asset is put straight into the exterior section's XML before either list loads, so only
    // the exterior list may see it.
    NoXML::DefinirAtributo(SecaoExterior(*raiz).child("BensAR").append_child("Bem"), "Codigo", "99");

    EXPECT_EQ(brasil.Recuperar(a, Ordem::Documento)->Quantidade(), 0);
    const auto lista = exterior.Recuperar(a, Ordem::Documento);  // the shared owner is set, this list is not loaded
    ASSERT_EQ(lista->Quantidade(), 1);
    EXPECT_EQ(lista->Obter(0)->GetCodigo(), "99");

    auto bem = std::make_unique<Bem>();
    bem->SetCodigo("1");
    // One inclusion in the Brazil list, then both saves: each section must end up with one asset
    // on disk, so neither list's save overwrites the other's section.
    brasil.Incluir(a, std::move(bem));
    brasil.Salvar(a);
    exterior.Salvar(a);
    DocumentoXML dec;
    Ler(pasta, Arquivo("DEC", "11144477735"), dec);
    EXPECT_EQ(NoXML::Filhos(NoXML::Filho(NoXML::Filho(dec.Raiz(), "ATIVIDADERURAL_BRASIL"), "BensAR"), "Bem").size(), 1u);
    EXPECT_EQ(NoXML::Filhos(NoXML::Filho(NoXML::Filho(dec.Raiz(), "ATIVIDADERURAL_EXTERIOR"), "BensAR"), "Bem").size(), 1u);
}
