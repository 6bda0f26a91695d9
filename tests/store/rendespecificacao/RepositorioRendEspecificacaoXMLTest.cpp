/*
 * Exercises RepositorioRendEspecificacaoXML, which keeps named lists of RendEspecificacao lines
 * (key, name, value) per declaration, each list an element under the root after RendTribExclusiva.
 * Loja shares one RepositorioKIRUXML between the root and the list repository, opens kA, and
 * includes lines under the list's next order number. The tests show that one iterator serves every
 * list and is reloaded from the tree on each list switch, so unsaved changes are lost when another
 * list is recovered. Excluir, Atualizar and Salvar require their list to be the one last
 * recovered. Changes made through Excluir and Atualizar do reach the file once the root opens
 * another declaration or the repositories are recreated.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "store/raiz/RepositorioKIRUXML.h"
#include "store/rendespecificacao/RepositorioRendEspecificacaoXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

using namespace DeclaracaoDisco;

namespace {

const char* const kA = "11144477735";
const char* const kB = "52998224725";
// Two of the list names that RendEspecificacao::Listas enumerates, used as the lists under test.
const std::string kAplic = RendEspecificacao::RendAplicFin;
const std::string kOutros = RendEspecificacao::RendOutros;

// Builds a detached line. Incluir takes ownership of it.
std::unique_ptr<RendEspecificacao> Linha(int chave, const std::string& nome, double valor)
{
    auto linha = std::make_unique<RendEspecificacao>();
    linha->SetChave(chave);
    linha->SetNome(nome);
    linha->SetValor(valor);
    return linha;
}

// Line names in iterator order, which lets a test check both the content and the order of a list.
std::vector<std::string> NomesDasLinhas(const IIteratorRendEspecificacoes& lista)
{
    std::vector<std::string> nomes;
    for (int i = 0; i < lista.Quantidade(); ++i) nomes.push_back(lista.Obter(i)->GetNome());
    return nomes;
}

// Members are initialized in declaration order, so raiz exists before listas receives it, and
// pasta is constructed before either repository and destroyed after them.
struct Loja {
    PastaDados pasta;
    std::shared_ptr<RepositorioKIRUXML> raiz = std::make_shared<RepositorioKIRUXML>();
    std::unique_ptr<RepositorioRendEspecificacaoXML> listas = std::make_unique<RepositorioRendEspecificacaoXML>(raiz);
    IdDeclaracaoPtr a = Chave(kA);

    // The declaration must be open on the root before the list repository is used.
    Loja() { raiz->Recuperar(a); }

    void Reabrir()
    {
        // Drops the list repository while the old root still lives. The old root is then destroyed
        // when raiz is reassigned, and the next Recuperar reads through a new root.
        listas.reset();
        raiz = std::make_shared<RepositorioKIRUXML>();
        listas = std::make_unique<RepositorioRendEspecificacaoXML>(raiz);
    }

    pugi::xml_node Raiz() { return raiz->GetDocumentoDeclaracao().Raiz(); }

    // Includes a line with the next key of the list.
    RendEspecificacao* Incluir(const std::string& lista, const std::string& nome, double valor)
    {
        // Asking for the next number also makes this list the current one, which Incluir needs.
        const int chave = listas->Recuperar(a, lista)->RecuperarProximoNumeroOrdem();
        auto linha = Linha(chave, nome, valor);
        // The raw pointer is taken before the move, and stays valid while the repository holds the
        // line.
        RendEspecificacao* incluida = linha.get();
        listas->Incluir(a, std::move(linha), lista);
        return incluida;
    }
};

}  // namespace

TEST(RepositorioRendEspecificacaoXML, ListasSaoCriadasJuntasAposRendTribExclusiva)
{
    Loja loja;
    // A new declaration has empty lists whose last order number is 0.
    const auto lista = loja.listas->Recuperar(loja.a, RendEspecificacao::RendIsenLucros);
    EXPECT_EQ(lista->Quantidade(), 0);
    EXPECT_EQ(lista->GetUltimoNroOrdem(), 0);
    const auto nomes = Nomes(loja.Raiz());
    const auto exclusiva = std::find(nomes.begin(), nomes.end(), "RendTribExclusiva");
    ASSERT_NE(exclusiva, nomes.end());
    // All seven lists sit right after RendTribExclusiva, in the order of
    // RendEspecificacao::Listas, and each appears exactly once.
    EXPECT_EQ(std::vector<std::string>(exclusiva + 1, exclusiva + 8),
              std::vector<std::string>(RendEspecificacao::Listas.begin(), RendEspecificacao::Listas.end()));
    for (const char* nome : RendEspecificacao::Listas) EXPECT_EQ(NoXML::Filhos(loja.Raiz(), nome).size(), 1u);
}

TEST(RepositorioRendEspecificacaoXML, ListaQueFaltaNaoDuplicaAsOutras)
{
    Loja loja;
    loja.Incluir(kAplic, "BANCO", 10);
    loja.listas->Salvar(loja.a, kAplic);
    // Removes one list and the element the lists are normally placed after.
    loja.Raiz().remove_child(NoXML::Filho(loja.Raiz(), RendEspecificacao::RendIsenPoupan));
    loja.Raiz().remove_child(NoXML::Filho(loja.Raiz(), "RendTribExclusiva"));
    loja.raiz->Reiniciar();
    EXPECT_EQ(loja.listas->Recuperar(loja.a, RendEspecificacao::RendIsenPoupan)->Quantidade(), 0);
    for (const char* nome : RendEspecificacao::Listas) EXPECT_EQ(NoXML::Filhos(loja.Raiz(), nome).size(), 1u);
    const auto nomes = Nomes(loja.Raiz());
    // Only the missing list is recreated, right after RendIsenLucros. The others are not
    // duplicated, and the saved BANCO line survives.
    const auto lucros = std::find(nomes.begin(), nomes.end(), RendEspecificacao::RendIsenLucros);
    ASSERT_NE(lucros, nomes.end());
    EXPECT_EQ(*(lucros + 1), RendEspecificacao::RendIsenPoupan);
    EXPECT_EQ(NomesDasLinhas(*loja.listas->Recuperar(loja.a, kAplic)), (std::vector<std::string>{"BANCO"}));
}

TEST(RepositorioRendEspecificacaoXML, ListasVoltamIguaisComOUltimoNumero)
{
    Loja loja;
    loja.Incluir(kAplic, "BANCO \"A\" & CIA", 1500.5);
    loja.Incluir(kAplic, "", 0);  // key 2: not blank
    loja.listas->Incluir(loja.a, Linha(0, "", 0), kAplic);  // blank: written now, left out by the save
    EXPECT_EQ(NoXML::Filhos(NoXML::Filho(loja.Raiz(), kAplic), "RendEspecificacao").size(), 3u);
    // An order number set by hand overrides the count of included lines and is what gets saved.
    loja.listas->Recuperar(loja.a, kAplic)->SetUltimoNroOrdem(5);
    loja.listas->Salvar(loja.a, kAplic);
    loja.Incluir(kOutros, "PRÊMIO", -0.01);
    loja.listas->Salvar(loja.a, kOutros);
    EXPECT_FALSE(loja.listas->Modificado());

    const std::string dec = loja.pasta.Ler(Arquivo("DEC", kA));
    // Saved form: quotes become &#34;, ampersands become &#38;, values use a decimal comma, and
    // only keys 1 and 2 are written.
    EXPECT_NE(dec.find("<RendAplicFin ultimoNroOrdem=\"5\">\n"
                       "    <RendEspecificacao Chave=\"1\" Nome=\"BANCO &#34;A&#34; &#38; CIA\" Valor=\"1500,5\"/>\n"
                       "    <RendEspecificacao Chave=\"2\" Nome=\"\" Valor=\"0\"/>\n"
                       "  </RendAplicFin>"),
              std::string::npos);
    EXPECT_NE(dec.find("<RendOutros ultimoNroOrdem=\"1\">\n"
                       "    <RendEspecificacao Chave=\"1\" Nome=\"PRÊMIO\" Valor=\"-0,01\"/>\n"
                       "  </RendOutros>"),
              std::string::npos);

    loja.Reabrir();
    const auto aplic = loja.listas->Recuperar(Chave(kA), kAplic);
    ASSERT_EQ(aplic->Quantidade(), 2);
    EXPECT_EQ(aplic->GetUltimoNroOrdem(), 5);
    EXPECT_EQ(aplic->Obter(0)->GetChave(), 1);
    EXPECT_EQ(aplic->Obter(0)->GetNome(), "BANCO \"A\" & CIA");
    EXPECT_EQ(aplic->Obter(0)->GetValor(), 1500.5);
    EXPECT_EQ(aplic->Obter(1)->GetChave(), 2);
    // The next number is the saved last number plus one: 5 + 1 = 6.
    EXPECT_EQ(aplic->RecuperarProximoNumeroOrdem(), 6);
    const auto outros = loja.listas->Recuperar(Chave(kA), kOutros);
    EXPECT_EQ(aplic, outros);  // one iterator serves every list
    ASSERT_EQ(outros->Quantidade(), 1);
    EXPECT_EQ(outros->Obter(0)->GetValor(), -0.01);
}

TEST(RepositorioRendEspecificacaoXML, TrocarDeListaDescartaMudancasNaoSalvas)
{
    Loja loja;
    loja.Incluir(kAplic, "A1", 1);
    loja.Incluir(kAplic, "A2", 2);
    loja.listas->Salvar(loja.a, kAplic);
    loja.Incluir(kOutros, "O1", 3);
    loja.listas->Salvar(loja.a, kOutros);

    // The iterator is one object that changes content as lists are switched, as the next checks
    // show.
    const auto iterador = loja.listas->Recuperar(loja.a, kAplic);
    loja.listas->Excluir(loja.a, iterador->Obter(0), kAplic);
    EXPECT_EQ(NomesDasLinhas(*iterador), (std::vector<std::string>{"A2"}));
    // Recovering another list discards the unsaved Excluir: kAplic reloads from the tree with both
    // lines.
    loja.listas->Recuperar(loja.a, kOutros);
    EXPECT_EQ(NomesDasLinhas(*iterador), (std::vector<std::string>{"O1"}));
    EXPECT_EQ(NomesDasLinhas(*loja.listas->Recuperar(loja.a, kAplic)), (std::vector<std::string>{"A1", "A2"}));

    // With kOutros current, every operation on kAplic and a Salvar for kB fail. An unknown list
    // name fails with a different message.
    loja.listas->Recuperar(loja.a, kOutros);
    RendEspecificacao* a1 = nullptr;
    const struct {
        std::function<void()> acao;
        const char* mensagem;
    } casos[] = {
        {[&] { loja.listas->Excluir(loja.a, a1, kAplic); }, "Repositório XML - Excluir RendEspecificacoes antes de Recuperar RendEspecificacoes"},
        {[&] { loja.listas->Atualizar(loja.a, a1, kAplic); },
         "Repositório XML - Atualizar RendEspecificacoes antes de Recuperar RendEspecificacoes"},
        {[&] { loja.listas->Salvar(loja.a, kAplic); }, "Repositório XML - Salvar RendEspecificacoes antes de Recuperar RendEspecificacoes"},
        {[&] { loja.listas->Salvar(Chave(kB), kOutros); },
         "Repositório XML - Salvar RendEspecificacoes antes de Recuperar RendEspecificacoes"},
        {[&] { loja.listas->Recuperar(loja.a, "Outra"); }, "Repositório XML - Erro recuperando cache local de RendEspecificacoes"},
    };
    for (const auto& caso : casos) EXPECT_EQ(Mensagem(caso.acao), caso.mensagem);
}

TEST(RepositorioRendEspecificacaoXML, ChaveAusenteImpedeACargaDaLista)
{
    Loja loja;
    loja.Incluir(kAplic, "A1", 1);
    loja.listas->Salvar(loja.a, kAplic);
    // Covers a line with no Chave and a line with a non-numeric Chave. Either one makes the whole
    // list fail to load, while other lists still load.
    for (const char* chave : {"", "x"}) {
        pugi::xml_node linha = NoXML::Filho(loja.Raiz(), kAplic).append_child("RendEspecificacao");
        if (*chave) NoXML::DefinirAtributo(linha, "Chave", chave);
        NoXML::DefinirAtributo(linha, "Nome", "SEM CHAVE");
        loja.raiz->Reiniciar();
        EXPECT_EQ(Mensagem([&] { loja.listas->Recuperar(loja.a, kAplic); }),
                  "Repositório XML - Erro carregando cache local de RendEspecificacoes");
        EXPECT_EQ(loja.listas->Recuperar(loja.a, kOutros)->Quantidade(), 0);
        // Removes the bad line, which is element 1 after A1, so the next round starts from a valid
        // list.
        NoXML::Filho(loja.Raiz(), kAplic).remove_child(NoXML::Filhos(NoXML::Filho(loja.Raiz(), kAplic), "RendEspecificacao")[1]);
    }
    pugi::xml_node lista = NoXML::Filho(loja.Raiz(), kAplic);
    NoXML::DefinirAtributo(NoXML::Filho(lista, "RendEspecificacao"), "Valor", "abc");
    NoXML::DefinirAtributo(lista, "ultimoNroOrdem", "abc");
    // kOutros is current, so this reloads kAplic from the live tree. A bad Valor and a bad
    // ultimoNroOrdem both read as 0.
    const auto relida = loja.listas->Recuperar(loja.a, kAplic);
    ASSERT_EQ(relida->Quantidade(), 1);
    EXPECT_EQ(relida->Obter(0)->GetValor(), 0);
    EXPECT_EQ(relida->GetUltimoNroOrdem(), 0);
    // With ultimoNroOrdem at 0, the next number is still 2, above the existing key 1.
    EXPECT_EQ(relida->RecuperarProximoNumeroOrdem(), 2);  // passes the keys already in the list
}

TEST(RepositorioRendEspecificacaoXML, MudancasNaoSalvasChegamAoArquivoAoTrocarDeDeclaracaoOuAoFim)
{
    Loja loja;
    loja.Incluir(kAplic, "A1", 1);
    loja.Incluir(kAplic, "A2", 2);
    loja.listas->Salvar(loja.a, kAplic);
    const auto lista = loja.listas->Recuperar(loja.a, kAplic);
    loja.listas->Excluir(loja.a, lista->Obter(0), kAplic);
    // The Excluir was never saved, but it is in the file after the root opens kB.
    loja.raiz->Recuperar(Chave(kB));
    loja.Reabrir();
    EXPECT_EQ(NomesDasLinhas(*loja.listas->Recuperar(loja.a, kAplic)), (std::vector<std::string>{"A2"}));

    const auto relida = loja.listas->Recuperar(loja.a, kAplic);
    relida->Obter(0)->SetValor(7);
    // Atualizar without Salvar still reaches the file once the repositories are recreated.
    loja.listas->Atualizar(loja.a, relida->Obter(0), kAplic);
    loja.Reabrir();
    EXPECT_EQ(loja.listas->Recuperar(loja.a, kAplic)->Obter(0)->GetValor(), 7);
}
