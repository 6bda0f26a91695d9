/*
 * Exercises the XML repositories for the Contribuinte, Conjuge and Inventariante parts of one
 * declaration, and the factories that turn Endereco, Conjuge and InformacoesBancarias into XML
 * attributes and back. Repository tests build a Loja, in which the root repository loads
 * declaration kA and the other repositories are layered on it. They change objects, save, and
 * inspect either the child order of the root document or the DEC file in the PastaDados folder.
 * They then rebuild every repository to check that the values come back from disk. Factory tests
 * write to, or load from, a standalone DocumentoXML and compare the attribute text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/erros/Excecoes.h"
#include "model/util/Datas.h"
#include "store/conjuge/FabricaConjuge.h"
#include "store/conjuge/RepositorioConjugeXML.h"
#include "store/identificacao/FabricaEndereco.h"
#include "store/identificacao/FabricaInformacoesBancarias.h"
#include "store/identificacao/RepositorioContribuinteXML.h"
#include "store/inventariante/RepositorioInventarianteXML.h"
#include "store/raiz/RepositorioKIRUXML.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

using namespace DeclaracaoDisco;

namespace {

const char* const kA = "11144477735";
const char* const kB = "52998224725";

// Chains the repositories as the tests need them: contribuintes reads through raiz, conjuges
// through contribuintes, and inventariantes straight through raiz. Members are initialised in
// declaration order, so raiz exists before anything that takes it, and pasta is built before and
// destroyed after every repository.
struct Loja {
    PastaDados pasta;
    std::shared_ptr<RepositorioKIRUXML> raiz = std::make_shared<RepositorioKIRUXML>();
    std::shared_ptr<RepositorioContribuinteXML> contribuintes = std::make_shared<RepositorioContribuinteXML>(raiz);
    std::shared_ptr<RepositorioConjugeXML> conjuges = std::make_shared<RepositorioConjugeXML>(contribuintes);
    std::shared_ptr<RepositorioInventarianteXML> inventariantes = std::make_shared<RepositorioInventarianteXML>(raiz);
    IdDeclaracaoPtr a = Chave(kA);

    // Loads declaration a into raiz before any test body runs, so each test starts with its
    // document open; the skeleton test reads the DEC file right after this.
    Loja() { raiz->Recuperar(a); }

    // Drops every repository and builds a new chain over a new root, so the next Recuperar has to
    // read what was saved instead of reusing objects already in memory; the dependents are
    // released before raiz is replaced.
    void Reabrir()
    {
        conjuges.reset();
        contribuintes.reset();
        inventariantes.reset();
        raiz = std::make_shared<RepositorioKIRUXML>();
        contribuintes = std::make_shared<RepositorioContribuinteXML>(raiz);
        conjuges = std::make_shared<RepositorioConjugeXML>(contribuintes);
        inventariantes = std::make_shared<RepositorioInventarianteXML>(raiz);
    }

    // Root node of the document currently held by raiz; tests edit it directly to remove elements.
    pugi::xml_node Raiz() { return raiz->GetDocumentoDeclaracao().Raiz(); }
};

}  // namespace

// A fresh declaration holds empty values: DataVazia, an empty occupation code, address type 0 and
// 255 for the unset EhSimplificada flag. The file stores the empty date as 31/12/1870 and writes
// an empty TituloEleitoral attribute.
TEST(RepositorioContribuinteXML, EsqueletoDaNovaDeclaracao)
{
    Loja loja;
    const Contribuinte* contribuinte = loja.contribuintes->Recuperar(loja.a);
    EXPECT_EQ(contribuinte->GetDataNascimento(), DataVazia);
    EXPECT_EQ(contribuinte->GetNaturezaOcupacao().GetCodigo(), "");
    EXPECT_EQ(contribuinte->GetEndereco().GetTipoEndereco(), 0);
    EXPECT_EQ(contribuinte->GetConjuge().GetEhSimplificada(), 255);
    EXPECT_NE(loja.pasta.Ler(Arquivo("DEC", kA)).find("<Contribuinte DataNascimento=\"31/12/1870\" TituloEleitoral=\"\">"),
              std::string::npos);
}

// Covers awkward values: quotes and an ampersand that need escaping, an ElementoTabela with an
// empty code, a nine-character CEP with address type 1, and a negative fractional amount.
TEST(RepositorioContribuinteXML, IdentificacaoVoltaIgualDoDisco)
{
    Loja loja;
    Contribuinte* c = loja.contribuintes->Recuperar(loja.a);
    double nascimento = 0;
    ASSERT_TRUE(Datas::Codificar(1960, 7, 15, nascimento));
    c->SetDataNascimento(nascimento);
    c->SetTituloEleitoral("123456789012");
    c->SetNaturezaOcupacao(ElementoTabela("11", "Empregado"));
    c->SetOcupacaoPrincipal(ElementoTabela("", "Sem código"));
    Endereco& e = c->GetEndereco();
    e.SetTipoEndereco(1);
    e.SetLogradouro("Rua \"A\" & B");
    e.SetCEP("123456789");
    e.SetEmail("x@y.com");
    e.SetContactarViaEmail(true);
    e.SetUF(ElementoTabela("EX", "Exterior"));
    e.SetCodigoPais("249");
    Conjuge& conjuge = c->GetConjuge();
    conjuge.SetCPF("52998224725");
    conjuge.SetBaseCalculo(1500.5);
    conjuge.SetCarneLeao(-0.01);
    conjuge.SetBensComunsInformados(1);
    conjuge.SetEhSimplificada(0);
    // Saving twice must replace the Contribuinte element rather than add a second one, which the
    // count below checks.
    loja.contribuintes->Salvar(loja.a);
    loja.contribuintes->Salvar(loja.a);

    const auto nomes = Nomes(loja.Raiz());
    EXPECT_EQ(std::count(nomes.begin(), nomes.end(), "Contribuinte"), 1);
    // The element is expected as the third child of the root.
    EXPECT_EQ(nomes[2], "Contribuinte");
    const std::string dec = loja.pasta.Ler(Arquivo("DEC", kA));
    // An empty Codigo is left out of the element, while its Descricao is kept.
    EXPECT_NE(dec.find("<OcupacaoPrincipal Descricao=\"Sem código\"/>"), std::string::npos);
    // The date value is written as dd/mm/yyyy.
    EXPECT_NE(dec.find("DataNascimento=\"15/07/1960\""), std::string::npos);

    // From here on, every value comes back through new repositories that read the saved file.
    loja.Reabrir();
    const Contribuinte* lido = loja.contribuintes->Recuperar(Chave(kA));
    EXPECT_EQ(lido->GetDataNascimento(), nascimento);
    EXPECT_EQ(lido->GetTituloEleitoral(), "123456789012");
    EXPECT_EQ(lido->GetNaturezaOcupacao().GetDescricao(), "Empregado");
    EXPECT_EQ(lido->GetOcupacaoPrincipal().GetCodigo(), "");
    EXPECT_EQ(lido->GetEndereco().GetCEP(), "123456789");  // abroad: nine characters
    EXPECT_EQ(lido->GetEndereco().GetLogradouro(), "Rua \"A\" & B");
    EXPECT_TRUE(lido->GetEndereco().GetContactarViaEmail());
    EXPECT_EQ(lido->GetEndereco().GetUF().GetCodigo(), "EX");
    EXPECT_EQ(lido->GetEndereco().GetCodigoPais(), "249");
    const Conjuge* conjugeLido = loja.conjuges->Recuperar(Chave(kA));
    // The Conjuge repository returns the object embedded in the Contribuinte, not a separate one.
    EXPECT_EQ(conjugeLido, &lido->GetConjuge());
    EXPECT_EQ(conjugeLido->GetCPF(), "52998224725");
    EXPECT_EQ(conjugeLido->GetBaseCalculo(), 1500.5);
    // Exact equality shows that the amount survives the text round trip without loss.
    EXPECT_EQ(conjugeLido->GetCarneLeao(), -0.01);
    EXPECT_EQ(conjugeLido->GetBensComunsInformados(), 1);
    EXPECT_EQ(conjugeLido->GetEhSimplificada(), 0);
}

// Removes the Contribuinte element and resets raiz; the next Recuperar must recreate the element
// at the same position, filled with empty values.
TEST(RepositorioContribuinteXML, ElementoAusenteEhCriadoAposAChave)
{
    Loja loja;
    loja.Raiz().remove_child(NoXML::Filho(loja.Raiz(), "Contribuinte"));
    loja.raiz->Reiniciar();
    loja.contribuintes->Recuperar(loja.a);
    EXPECT_EQ(Nomes(loja.Raiz())[2], "Contribuinte");
    EXPECT_EQ(loja.contribuintes->Recuperar(loja.a)->GetDataNascimento(), DataVazia);
}

// After raiz switches to kB, any save or read of a fails. Contribuinte and Inventariante report
// that saving came before recovering, while Conjuge reports its own generic message.
TEST(RepositorioContribuinteXML, SalvarOutraDeclaracao)
{
    Loja loja;
    loja.contribuintes->Recuperar(loja.a);
    loja.raiz->Recuperar(Chave(kB));
    EXPECT_EQ(Mensagem([&] { loja.contribuintes->Salvar(loja.a); }),
              "Repositório XML - Salvar Contribuinte antes de Recuperar Contribuinte");
    EXPECT_EQ(Mensagem([&] { loja.conjuges->Salvar(loja.a); }), "Repositório XML - Erro salvando repositório Conjuge!");
    EXPECT_EQ(Mensagem([&] { loja.inventariantes->Salvar(loja.a); }),
              "Repositório XML - Salvar Inventariante antes de Recuperar Inventariante");
    // An identifier with no folder throws on Recuperar, whereas Selecionar for the same identifier
    // only returns false.
    EXPECT_EQ(Mensagem([&] { loja.contribuintes->Recuperar(Chave("39053344705")); }),
              "Repositório XML - Erro Fatal, pelo menos um arquivo do repositório não foi encontrado!");
    EXPECT_EQ(Mensagem([&] { loja.conjuges->Recuperar(Chave("39053344705")); }),
              "Repositório XML - Erro recuperando repositório Conjuge!");
    EXPECT_FALSE(loja.contribuintes->Selecionar(Chave("39053344705")));
}

// After the element is removed, saving Inventariante again must put it right after Dividas.
TEST(RepositorioInventarianteXML, ElementoAposDividas)
{
    Loja loja;
    Inventariante* inventariante = loja.inventariantes->Recuperar(loja.a);
    inventariante->SetCPFInventariante("111.444.777-35");
    inventariante->SetNomeInventariante("BELTRANO");
    loja.inventariantes->Salvar(loja.a);
    loja.Raiz().remove_child(NoXML::Filho(loja.Raiz(), "Inventariante"));
    loja.inventariantes->Salvar(loja.a);
    const auto nomes = Nomes(loja.Raiz());
    const auto dividas = std::find(nomes.begin(), nomes.end(), "Dividas");
    ASSERT_NE(dividas, nomes.end());
    EXPECT_EQ(*(dividas + 1), "Inventariante");

    loja.Reabrir();
    const Inventariante* lido = loja.inventariantes->Recuperar(loja.a);
    // The masked CPF comes back without punctuation: 111.444.777-35 becomes 11144477735.
    EXPECT_EQ(lido->GetCPFInventariante(), "11144477735");
    EXPECT_EQ(lido->GetNomeInventariante(), "BELTRANO");
    EXPECT_EQ(lido->GetEndInventariante(), "");
}

// Each case loads one Endereco element. An unreadable or unknown TipoEndereco ('x', '7') reads as
// 0, and a nine-character CEP is cut to eight unless the type is 1. For example, 123456789 with
// type 0 gives 12345678, while the four-character 1234 stays unchanged. ContactarViaEmail is true
// for 'TRUE' and 'true' and false for 'false' and 'sim'. A missing Municipio reads as an empty
// code.
TEST(FabricaEndereco, OrdemDeLeitura)
{
    const struct {
        const char* atributos;
        const char* cep;
        bool contactar;
        int tipo;
    } casos[] = {
        {"TipoEndereco='0' CEP='123456789' Email='a@b.c' ContactarViaEmail='TRUE'", "12345678", true, 0},
        {"TipoEndereco='1' CEP='123456789' Email='' ContactarViaEmail='false'", "123456789", false, 1},
        {"TipoEndereco='x' CEP='123456789' Email='a@b.c' ContactarViaEmail='sim'", "12345678", false, 0},
        {"TipoEndereco='7' CEP='1234' Email='a@b.c' ContactarViaEmail='true'", "1234", true, 0},
    };
    for (const auto& caso : casos) {
        DocumentoXML documento;
        documento.CarregarTexto(std::string("<Endereco ") + caso.atributos + "><UF Codigo='SP'/></Endereco>");
        const Endereco endereco = *FabricaEndereco::Ler(documento.Raiz());
        EXPECT_EQ(endereco.GetCEP(), caso.cep) << caso.atributos;
        EXPECT_EQ(endereco.GetContactarViaEmail(), caso.contactar) << caso.atributos;
        EXPECT_EQ(endereco.GetTipoEndereco(), caso.tipo) << caso.atributos;
        EXPECT_EQ(endereco.GetUF().GetCodigo(), "SP");
        EXPECT_EQ(endereco.GetMunicipio().GetCodigo(), "");
    }

    // An Endereco with an empty email still writes every attribute, ending with ContactarViaEmail
    // false and TipoEndereco 0 in the order checked below.
    Endereco semEmail;
    semEmail.SetEmail("");
    DocumentoXML documento;
    documento.Novo("R");
    FabricaEndereco::Gravar(&semEmail, documento.Raiz().append_child("Endereco"));
    EXPECT_NE(documento.Texto().find("Email=\"\" ContactarViaEmail=\"false\" CodigoExterior=\"\" CodigoPais=\"\" "
                                     "TipoEndereco=\"0\">"),
              std::string::npos);
}

// A default Conjuge writes zero amounts, a blank for both flags and no CPF attribute.
TEST(FabricaConjuge, SemCpfEValorRuim)
{
    DocumentoXML documento;
    documento.Novo("R");
    const Conjuge semCpf;
    FabricaConjuge::Gravar(&semCpf, documento.Raiz().append_child("Conjuge"));
    EXPECT_NE(documento.Texto().find("<Conjuge BaseCalculo=\"0\" ImpostoRetidoFonte=\"0\" CarneLeao=\"0\" RendIsentos=\"0\" "
                                     "RendTribExclusiva=\"0\" BensComunsInformados=\" \" EhSimplificada=\" \"/>"),
              std::string::npos);
    // On reading, a non-numeric amount becomes 0, a comma decimal is accepted (10,5 gives 10.5),
    // 'S' maps to 1 and a missing flag to 255.
    DocumentoXML ruim;
    ruim.CarregarTexto("<Conjuge BaseCalculo='abc' CarneLeao='10,5' EhSimplificada='S'/>");
    const Conjuge lido = *FabricaConjuge::Ler(ruim.Raiz());
    EXPECT_EQ(lido.GetCPF(), "");
    EXPECT_EQ(lido.GetBaseCalculo(), 0);
    EXPECT_EQ(lido.GetCarneLeao(), 10.5);
    EXPECT_EQ(lido.GetEhSimplificada(), 1);
    EXPECT_EQ(lido.GetBensComunsInformados(), 255);
}

// Only filled fields are written, and unwritten fields read back as empty strings.
TEST(FabricaInformacoesBancarias, SoOsPreenchidos)
{
    InformacoesBancarias informacoes;
    informacoes.SetCodigoBanco("001");
    informacoes.SetContaCorrente("12345");
    DocumentoXML documento;
    documento.Novo("R");
    FabricaInformacoesBancarias::Gravar(&informacoes, documento.Raiz().append_child("InformacoesBancarias"));
    EXPECT_NE(documento.Texto().find("<InformacoesBancarias CodigoBanco=\"001\" ContaCorrente=\"12345\"/>"), std::string::npos);
    const InformacoesBancarias lidas = *FabricaInformacoesBancarias::Ler(NoXML::Filho(documento.Raiz(), "InformacoesBancarias"));
    EXPECT_EQ(lidas.GetContaCorrente(), "12345");
    EXPECT_EQ(lidas.GetDVAgencia(), "");
    // Reading a null node still yields an object, with empty fields.
    EXPECT_EQ(FabricaInformacoesBancarias::Ler(pugi::xml_node())->GetCodigoBanco(), "");
}
