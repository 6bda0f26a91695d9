#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/bens/ColecaoBens.h"
#include "model/comum/Ordem.h"
#include "model/erros/Excecoes.h"
#include "store/bens/FabricaBem.h"
#include "store/comum/ListaXML.h"
#include "store/comum/TipoCache.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

// A list whose entities are made on first use (the assets here) behaves as one read whole when
// loaded: the same entities, the same file, and iterators kept across a change of declaration
// still list what was loaded.

using namespace DeclaracaoDisco;

namespace {

const char* const kA = "11144477735";
const char* const kB = "52998224725";

std::vector<std::string> Linhas(const IIteratorBem& bens)
{
    std::vector<std::string> linhas;
    for (int i = 0; i < bens.Quantidade(); ++i) {
        const Bem& bem = *bens.Obter(i);
        linhas.push_back(bem.GetCodigo() + "|" + bem.GetDiscriminacao() + "|" + std::to_string(bem.GetLocalizacao()) + "|" +
                         std::to_string(bem.GetCodigoPais()) + "|" + std::to_string(bem.GetValorAnoAnterior()) + "|" +
                         std::to_string(bem.GetValorAnoAtual()));
    }
    return linhas;
}

using ListaBens = ListaXML<ColecaoBens, FabricaBem>;

// The data folder, with declaration A holding three assets on disk (one with a bad value), and
// a store started over it with the assets' list, read whole or on first use.
struct Loja {
    PastaDados pasta;
    std::shared_ptr<RepositorioKIRUXML> raiz;
    std::unique_ptr<ListaBens> bens;
    IdDeclaracaoPtr a = Chave(kA);

    explicit Loja(bool sobDemanda = true)
    {
        {
            RepositorioKIRUXML inicial;
            inicial.Recuperar(Chave(kB));
            inicial.Recuperar(a);
            pugi::xml_node container = NoXML::Filho(inicial.GetDocumentoDeclaracao().Raiz(), "Bens");
            const char* itens[][3] = {{"11", "CASA", "1500,5"}, {"12", "TERRENO", "abc"}, {"21", "CARRO & CIA", "3"}};
            for (const auto& item : itens) {
                pugi::xml_node bem = container.append_child("Bem");
                bem.append_attribute("Discriminacao") = item[1];
                bem.append_attribute("Codigo") = item[0];
                bem.append_attribute("ValorAnoAtual") = item[2];
            }
            container.append_child("Outro");
            inicial.SalvarDocumentoDeclaracao();
        }
        raiz = std::make_shared<RepositorioKIRUXML>();
        bens = std::make_unique<ListaBens>(raiz, DescricaoListaXML{.container = "Bens",
                                                                   .ancora = "Pagamentos",
                                                                   .tipoCache = TipoCache::Bens,
                                                                   .plural = "Bens",
                                                                   .singular = "Bem",
                                                                   .sobDemanda = sobDemanda});
    }

    pugi::xml_node Container() { return NoXML::Filho(raiz->GetDocumentoDeclaracao().Raiz(), "Bens"); }
};

}  // namespace

TEST(ListaSobDemanda, MesmasEntidadesEMesmoArquivoQueALeituraInteira)
{
    std::vector<std::string> linhas[2];
    std::string arquivos[2];
    for (bool sobDemanda : {false, true}) {
        Loja loja(sobDemanda);
        const auto lista = loja.bens->Recuperar(loja.a, Ordem::Documento);
        EXPECT_EQ(lista->Quantidade(), 3);
        linhas[sobDemanda] = Linhas(*lista);
        EXPECT_EQ(lista->Obter(1)->GetValorAnoAtual(), 0);

        // An inclusion right after the load neither loses nor repeats what the document holds.
        loja.raiz->Reiniciar();
        auto novo = std::make_unique<Bem>();
        novo->SetCodigo("99");
        loja.bens->Incluir(loja.a, std::move(novo));
        EXPECT_EQ(loja.bens->Recuperar(loja.a, Ordem::Codigo)->Quantidade(), 4);
        loja.bens->Salvar(loja.a);
        EXPECT_FALSE(loja.raiz->GetDocumentoDeclaracao().Alterado());
        arquivos[sobDemanda] = loja.pasta.Ler(Arquivo("DEC", kA));
    }
    EXPECT_EQ(linhas[1], linhas[0]);
    EXPECT_EQ(arquivos[1], arquivos[0]);
    EXPECT_NE(arquivos[1].find("Codigo=\"99\""), std::string::npos);
}

TEST(ListaSobDemanda, IteradorGuardadoContinuaComAListaCarregada)
{
    const struct {
        const char* nome;
        void (*acao)(Loja& loja);
    } casos[] = {
        {"outra declaração aberta", [](Loja& loja) { loja.raiz->Recuperar(Chave(kB)); }},
        {"declaração excluída", [](Loja& loja) { loja.raiz->Excluir(loja.a); }},
        {"lista recarregada de outra declaração",
         [](Loja& loja) { EXPECT_EQ(loja.bens->Recuperar(Chave(kB), Ordem::Documento)->Quantidade(), 0); }},
    };
    for (const auto& caso : casos) {
        Loja loja;
        const auto lista = loja.bens->Recuperar(loja.a, Ordem::Documento);
        caso.acao(loja);
        if (std::string(caso.nome) == "lista recarregada de outra declaração") {
            EXPECT_EQ(lista->Quantidade(), 0) << caso.nome;  // one iterator per repository, now over B
            continue;
        }
        EXPECT_EQ(lista->Quantidade(), 3) << caso.nome;
        EXPECT_EQ(lista->Obter(2)->GetDiscriminacao(), "CARRO & CIA") << caso.nome;
    }

    // Kept after the repository went: an empty list.
    Loja loja;
    const auto lista = loja.bens->Recuperar(loja.a, Ordem::Documento);
    loja.bens.reset();
    EXPECT_EQ(lista->Quantidade(), 0);
    EXPECT_THROW(lista->Primeiro(), EIndiceInvalido);
}
