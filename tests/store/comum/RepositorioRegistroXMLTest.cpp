/*
 * Checks that RepositorioRegistroXML leaves the declaration document untouched when its mapper
 * throws while writing. FabricaRegistro writes Valor and, when falhar is set, throws before
 * writing Fim, so an element written in place would be left half done. The test saves once, fails
 * with the element present and then absent, and finally saves for real and reads the file from
 * disk.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "store/comum/RepositorioRegistroXML.h"
#include "store/comum/TipoCache.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

using namespace DeclaracaoDisco;

namespace {

struct Registro {
    std::string valor;
    bool falhar = false;
};

// A mapper that fails halfway through its element when asked to.
struct FabricaRegistro {
    using Entidade = Registro;
    // Name of the element under the document root that the repository reads and writes.
    static constexpr const char* Elemento = "Registro";

    static std::unique_ptr<Registro> Ler(const pugi::xml_node& elemento)
    {
        auto registro = std::make_unique<Registro>();
        registro->valor = NoXML::Atributo(elemento, "Valor");
        return registro;
    }
    static void Gravar(const Registro* registro, pugi::xml_node elemento)
    {
        NoXML::DefinirAtributo(elemento, "Valor", registro->valor);
        // Throwing between the two attributes would leave Valor without Fim unless the repository
        // throws the partial element away.
        if (registro->falhar) throw std::runtime_error("valor que não se grava");
        NoXML::DefinirAtributo(elemento, "Fim", "1");
    }
};

class IRepositorioRegistro {
public:
    virtual ~IRepositorioRegistro() = default;
    virtual Registro* Recuperar(const IdDeclaracaoPtr& id) = 0;
    virtual void Salvar(const IdDeclaracaoPtr& id) = 0;
    virtual bool Selecionar(const IdDeclaracaoPtr& id) = 0;
};

using Repositorio = RepositorioRegistroXML<IRepositorioRegistro, FabricaRegistro>;

}  // namespace

// A mapper that throws leaves the document as it was, in memory and on disk, whether the
// element existed or not; the next save writes it whole.
TEST(RepositorioRegistroXML, FalhaDoMapeadorNaoDeixaElementoPelaMetade)
{
    PastaDados pasta;
    auto raiz = std::make_shared<RepositorioKIRUXML>();
    const IdDeclaracaoPtr a = Chave("11144477735");
    raiz->Recuperar(a);
    // The last string is the message the repository's error carries, which the failing save below
    // must report.
    Repositorio repositorio(raiz, {"Contribuinte", TipoCache::Inventariante, "recuperar", "antes", "Erro salvando Registro"});
    DocumentoXML& documento = raiz->GetDocumentoDeclaracao();
    const auto registros = [&] { return NoXML::Filhos(documento.Raiz(), FabricaRegistro::Elemento); };

    Registro* registro = repositorio.Recuperar(a);
    registro->valor = "A";
    repositorio.Salvar(a);
    ASSERT_EQ(registros().size(), 1u);
    // Child order of the root and the document's changed flag after a good save, compared after
    // the failed save to show that nothing moved.
    const std::vector<std::string> ordem = Nomes(documento.Raiz());
    const bool alterado = documento.Alterado();

    registro->valor = "B";
    registro->falhar = true;
    EXPECT_EQ(Mensagem([&] { repositorio.Salvar(a); }), "Erro salvando Registro");
    ASSERT_EQ(registros().size(), 1u);
    EXPECT_EQ(NoXML::Atributo(registros()[0], "Valor"), "A");
    EXPECT_EQ(NoXML::Atributo(registros()[0], "Fim"), "1");
    EXPECT_EQ(Nomes(documento.Raiz()), ordem);
    EXPECT_EQ(documento.Alterado(), alterado);

    // Without the element: none is left behind.
    documento.Raiz().remove_child(registros()[0]);
    // With no element to replace, the failing save must still report an error and add no element.
    EXPECT_NE(Mensagem([&] { repositorio.Salvar(a); }), "");
    EXPECT_TRUE(registros().empty());

    registro->falhar = false;
    // The same Registro, now holding "B", is written whole, and the root's child order on disk
    // matches the one from the first save.
    repositorio.Salvar(a);
    DocumentoXML lido;
    Ler(pasta, Arquivo("DEC", "11144477735"), lido);
    const auto gravados = NoXML::Filhos(lido.Raiz(), FabricaRegistro::Elemento);
    ASSERT_EQ(gravados.size(), 1u);
    EXPECT_EQ(NoXML::Atributo(gravados[0], "Valor"), "B");
    EXPECT_EQ(Nomes(lido.Raiz()), ordem);
}
