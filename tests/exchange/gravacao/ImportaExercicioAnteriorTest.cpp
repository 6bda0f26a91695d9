// Importing last year's files through the flow: what is asked, what is returned, and nothing
// changed when an import fails.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "exchange/ImportaExercicioAnterior.h"
#include "exchange/ImportadorTXT.h"
#include "exchange/records/DocumentoAjusteTXT.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/SistemaOperacional.h"
#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/fachada/FachadaKIRU.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

namespace fs = std::filesystem;

namespace {

// The CPF shared by the tests: it names the files written and is the key each test looks up in the
// store after an import.
const std::string Cpf = "11144477735";

// Last year's file: a simplified declaration with two assets, a debt and a dependant.
void GravarAnoAnterior(const std::string& caminho)
{
    // Builds one record of the given type through the factory, stamps the CPF on it first and then
    // sets each listed field in order.
    auto registro = [](const char* tipo, std::initializer_list<std::pair<const char*, std::string>> campos) {
        auto r = FabricaDeclaracaoCentralTXT::CriarRegistro(5, tipo);
        r->ObterCampo("NR_CPF").SetConteudo(Cpf);
        for (const auto& [nome, valor] : campos)
            r->ObterCampo(nome).SetConteudo(valor);
        return r;
    };
    DocumentoAjusteTXT doc(5, nullptr, caminho);
    ListaRegistros lista;
    // IN_COMPLETA "N" on this record is what the first test later reads back as GetCompleta()
    // false.
    lista.push_back(registro("KI", {{"SISTEMA", "KIRU"}, {"NM_NOME", "JOSE DA SILVA"}, {"IN_COMPLETA", "N"}}));
    lista.push_back(registro("16", {{"NM_NOME", "JOSE DA SILVA"}, {"CD_NATUR", "11"}}));
    // The two "27" records become the two assets the tests count; the first in document order is
    // "APARTAMENTO".
    lista.push_back(registro("27", {{"CD_BEM", "12"}, {"TX_BEM", "APARTAMENTO"}, {"VR_ATUAL", "150000"}}));
    // "CARRO" and its VR_ATUAL are the text the line tests alter; in the written line this value
    // appears zero-padded as "0000003000000".
    lista.push_back(registro("27", {{"CD_BEM", "21"}, {"TX_BEM", "CARRO"}, {"VR_ATUAL", "3000000"}}));
    lista.push_back(registro("28", {{"CD_DIV", "11"}, {"TX_DIV", "EMPRESTIMO"}, {"VR_ATUAL", "250000"}}));
    lista.push_back(registro("25", {{"NR_CHAVE", "7"}, {"CD_DEPEND", "21"}, {"NM_DEPEND", "FILHA"}}));
    doc.AdicionarRegistros(std::move(lista));
    // The header is updated with the hash only after every record is added, so it covers the whole
    // body and the file passes the import's header check.
    doc.AtualizarHeader(doc.CalcularHash());
    doc.Gravar();
}

class Importacao : public ::testing::Test {
protected:
    Importacao()
    {
        // Fixed before the file is written, and set back to empty strings in the destructor, so
        // each test starts from the same values.
        SistemaOperacional::Fixar("", "61");
        // Every test starts with last year's file already on disk at Arquivo().
        GravarAnoAnterior(Arquivo());
    }
    ~Importacao() override
    {
        // The fixture's own facade pointer is dropped before LiberarInstancia, so this shared_ptr
        // does not keep the released instance alive.
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        SistemaOperacional::Fixar("", "");
    }

    // Only the uppercase "DEC" extension is taken as a declaration; the lowercase copy in
    // ExtensaoEmMinusculasNaoEDeclaracao is refused.
    std::string Arquivo(const std::string& extensao = "DEC") const
    {
        return pasta.Inicial() + "/" + Cpf + "-KIRU-2004-2003-ORIGI." + extensao;
    }

    IdDeclaracaoPtr Importar(const std::vector<std::string>& arquivos, bool mostrar)
    {
        // Each call builds a new ImportaExercicioAnterior with its own ImportadorTXT on the same
        // facade. It returns the new declaration's key, or null when the import fails or when
        // mostrar is true and the success message is shown instead.
        return ImportaExercicioAnterior(fachada, std::make_shared<ImportadorTXT>(fachada)).Importar(arquivos, mostrar);
    }

    // This year's declaration of the same CPF, with one asset.
    void CriarExistente()
    {
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSE DA SILVA", true);
        fachada->RecuperarDeclaracao(id);
        // Saving right after recovering puts this year's declaration on disk before its asset is
        // added.
        fachada->SalvarDeclaracao(id);
        fachada->RecuperarBens(id, Ordem::Documento);
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao("CASA DE HOJE");
        fachada->IncluirBem(id, std::move(bem));
        fachada->SalvarBens(id);
        // Clearing the caches makes the next reads come from disk, so the import meets the stored
        // declaration rather than one held in memory.
        fachada->LimparCaches(0);
    }

    std::map<std::string, std::string> Disco() const
    {
        // A snapshot of the three documents and the index, compared byte for byte to prove that a
        // refused or declined import changed nothing.
        std::map<std::string, std::string> arquivos;
        for (const char* tipo : {"DEC", "GC", "VC"})
            arquivos[tipo] = pasta.Ler(DeclaracaoDisco::Arquivo(tipo, Cpf));
        arquivos["indice"] = pasta.Ler("declaracoes.xml");
        return arquivos;
    }

    PastaDados pasta;
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
    // caixas records each dialog shown and answers questions as set by Responder.
    ApresentadorGravador::Instalacao caixas;
};

} // namespace

TEST_F(Importacao, NovaDeclaracaoNoModeloDoAnoAnterior)
{
    IdDeclaracaoPtr id = Importar({Arquivo()}, false);
    ASSERT_TRUE(id);
    // With mostrar false nothing is shown at all, not even a success message.
    EXPECT_TRUE(caixas->Pedidos().empty());
    EXPECT_EQ(id->GetCPF(), Cpf);
    // Reading after clearing the caches checks what the import stored on disk, not what it left in
    // memory.
    fachada->LimparCaches(0);
    IdDeclaracaoPtr guardada = fachada->RecuperarIdDeclaracao(Cpf);
    ASSERT_TRUE(guardada);
    EXPECT_FALSE(guardada->GetCompleta());
    EXPECT_EQ(guardada->GetRetificadora(), 255);
    EXPECT_EQ(fachada->RecuperarBens(guardada, Ordem::Documento)->Quantidade(), 2);
    EXPECT_EQ(fachada->RecuperarDividas(guardada, Ordem::Documento)->Quantidade(), 1);
    EXPECT_EQ(fachada->RecuperarDependentes(guardada, Ordem::Documento)->Quantidade(), 1);

    // With the message asked for: the message and no key.
    fachada->ExcluirDeclaracao(guardada);
    EXPECT_FALSE(Importar({Arquivo()}, true));
    // The message shows the CPF formatted with dots and a dash, and the name taken from the file.
    EXPECT_EQ(caixas->Ultimo().Texto, "Importação da declaração de JOSE DA SILVA, CPF: 111.444.777-35, realizada com sucesso.");
}

TEST_F(Importacao, DeclaracaoExistenteSoESubstituidaComSimEFalhaNaoMudaNada)
{
    CriarExistente();
    // Taken after CriarExistente has saved and cleared its caches, so it holds this year's
    // declaration with its one asset.
    const auto antes = Disco();
    // "Não": untouched, and its key is given to open.
    caixas->Responder(mrNo);
    IdDeclaracaoPtr id = Importar({Arquivo()}, false);
    ASSERT_TRUE(id);
    EXPECT_EQ(caixas->Ultimo().Texto,
              "Já existe a declaração do exercício de 2005 para o CPF 111.444.777-35 no seu microcomputador. Se importar "
              "os dados de 2004, as informações existentes serão substituídas.\rDeseja importar os dados da declaração de "
              "2004 e perder os dados já digitados ?"); // "%l" is the box's line break
    // Answering "Não" leaves all three documents and the index unchanged, yet the key of the
    // existing declaration is still returned.
    EXPECT_EQ(Disco(), antes);

    // A damaged header: refused before the question, nothing changed, no key.
    std::string texto = pasta.Ler("../" + fs::path(Arquivo()).filename().string());
    // 13 is the length of "JOSE DA SILVA", so every line keeps its size and only the header check
    // can refuse the file.
    texto.replace(texto.find("JOSE DA SILVA"), 13, "JOSE DA SILVO");
    std::ofstream(Arquivo(), std::ios::binary) << texto;
    caixas->Limpar();
    EXPECT_FALSE(Importar({Arquivo()}, false));
    // Only the error is shown: the file is checked before the replacement question is asked.
    ASSERT_EQ(caixas->Pedidos().size(), 1u);
    EXPECT_EQ(caixas->Ultimo().Texto.substr(0, 6), "Erro: ");
    // The error names the full path of the file that failed.
    EXPECT_NE(caixas->Ultimo().Texto.find(" na importação da declaração do arquivo " + Arquivo()), std::string::npos);
    EXPECT_EQ(Disco(), antes);

    // "Sim" replaces it.
    GravarAnoAnterior(Arquivo());
    caixas->Limpar();
    caixas->Responder(mrYes);
    ASSERT_TRUE(Importar({Arquivo()}, false));
    fachada->LimparCaches(0);
    auto bens = fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(Cpf), Ordem::Documento);
    // The replaced declaration holds only the two imported assets; "CASA DE HOJE" is gone.
    ASSERT_EQ(bens->Quantidade(), 2);
    EXPECT_EQ(bens->Obter(0)->GetDiscriminacao(), "APARTAMENTO");
}

TEST_F(Importacao, ExtensaoEmMinusculasNaoEDeclaracao)
{
    fs::copy_file(Arquivo(), pasta.Inicial() + "/" + Cpf + "-KIRU-2004-2003-ORIGI.dec");
    // The lowercase file comes first: it is refused with its own message, and the import goes on
    // to the next file. With two files the plural success message is shown and no key is returned.
    EXPECT_FALSE(Importar({pasta.Inicial() + "/" + Cpf + "-KIRU-2004-2003-ORIGI.dec", Arquivo()}, false));
    EXPECT_EQ(caixas->Textos(), (std::vector<std::string>{"O arquivo 11144477735-KIRU-2004-2003-ORIGI.dec não é uma declaração!",
                                                          "Importação de declarações realizada com sucesso."}));
    EXPECT_TRUE(fachada->RecuperarIdDeclaracao(Cpf));
}

TEST_F(Importacao, LinhaQueORegraDesteAnoLeDiferenteNaoRecusaOArquivo)
{
    // Last year's program made the lines' controls: only the header is checked.
    std::string texto = pasta.Ler("../" + fs::path(Arquivo()).filename().string());
    // Same length, so the line sizes still match; the altered text is stored as it was read.
    texto.replace(texto.find("CARRO"), 5, "CARRA");
    std::ofstream(Arquivo(), std::ios::binary) << texto;
    IdDeclaracaoPtr id = Importar({Arquivo()}, false);
    ASSERT_TRUE(id);
    EXPECT_TRUE(caixas->Pedidos().empty());
    fachada->LimparCaches(0);
    auto bens = fachada->RecuperarBens(fachada->RecuperarIdDeclaracao(Cpf), Ordem::Documento);
    ASSERT_EQ(bens->Quantidade(), 2);
    EXPECT_EQ(bens->Obter(1)->GetDiscriminacao(), "CARRA");
}

TEST_F(Importacao, NomeDoArquivoNuncaEFormatoDaMensagem)
{
    // The name carries % sequences; the message must show them literally, not treat them as format
    // specifiers.
    const std::string estranho = pasta.Inicial() + "/x%lY%s.txt";
    std::ofstream(estranho) << "nada";
    EXPECT_FALSE(Importar({estranho}, false));
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{"O arquivo x%lY%s.txt não é uma declaração!"});
    // A file of this name that fails: the path is shown as it is.
    const std::string pasta2 = pasta.Inicial() + "/a%lb%s";
    fs::create_directories(pasta2);
    const std::string arquivo = pasta2 + "/" + Cpf + "-KIRU-2004-2003-ORIGI.DEC";
    std::ofstream(arquivo) << "nada";
    caixas->Limpar();
    EXPECT_FALSE(Importar({arquivo}, false));
    ASSERT_EQ(caixas->Pedidos().size(), 1u);
    EXPECT_NE(caixas->Ultimo().Texto.find(" na importação da declaração do arquivo " + arquivo + "."), std::string::npos)
        << caixas->Ultimo().Texto;
}

TEST_F(Importacao, LinhaQueNaoSeLeDaAMensagemDoCampoENadaMuda)
{
    CriarExistente();
    const auto antes = Disco();
    const std::string original = pasta.Ler("../" + fs::path(Arquivo()).filename().string());
    // Start of the line holding "CARRO": one past the '\n' that precedes it.
    const size_t inicio = original.rfind('\n', original.find("CARRO")) + 1;
    // The line runs up to its '\r', so linha excludes the CR LF and its size is the record's
    // length.
    const std::string linha = original.substr(inicio, original.find('\r', inicio) - inicio);
    // Record 27's full length, quoted in the cut-line message.
    const std::string tamanho = std::to_string(linha.size());
    struct Caso {
        const char* nome;
        std::string de;
        std::string para;
        std::string mensagem;
    } casos[] = {
        {"letra num valor", "0000003000000", "00000030000X0",
         "Erro na atribuicao de \"00000030000X0\" ao campo VR_ATUAL"},
        {"linha cortada", linha, linha.substr(0, linha.size() - 10),
         "Tamanho da linha (" + std::to_string(linha.size() - 10) + ") diferente do tamanho do registro 27 (" + tamanho + ")."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        std::string texto = original;
        ASSERT_NE(texto.find(caso.de), std::string::npos);
        // Each case starts from the original text, so only one fault is in the file at a time.
        texto.replace(texto.find(caso.de), caso.de.size(), caso.para);
        std::ofstream(Arquivo(), std::ios::binary) << texto;
        caixas->Limpar();
        // Answering yes lets the import reach the records, so two dialogs appear: the question,
        // then the error naming the field or the lengths.
        caixas->Responder(mrYes);
        EXPECT_FALSE(Importar({Arquivo()}, true));
        ASSERT_EQ(caixas->Pedidos().size(), 2u);
        EXPECT_EQ(caixas->Ultimo().Tipo, TipoDialogo::Erro);
        EXPECT_EQ(caixas->Ultimo().Texto,
                  "Erro: " + caso.mensagem + " na importação da declaração do arquivo " + Arquivo() + ".");
        // Nothing is stored even though the replacement was accepted, because the faulty line is
        // found.
        EXPECT_EQ(Disco(), antes);
    }
}

TEST_F(Importacao, ArquivoVazioOuDoisArquivosJuntosSaoRecusados)
{
    const std::string original = pasta.Ler("../" + fs::path(Arquivo()).filename().string());
    // The path appears twice: once in the reader's message and once in the import's suffix.
    const std::string mensagem = "Erro: Arquivo de leitura inválido - " + Arquivo() +
                                 " na importação da declaração do arquivo " + Arquivo() + ".";
    // An empty file and a file holding two whole copies are both refused with the same message.
    for (const std::string& conteudo : {std::string(), original + original}) {
        SCOPED_TRACE(conteudo.size());
        std::ofstream(Arquivo(), std::ios::binary) << conteudo;
        caixas->Limpar();
        EXPECT_FALSE(Importar({Arquivo()}, true));
        EXPECT_EQ(caixas->Textos(), std::vector<std::string>{mensagem});
        // No declaration for this CPF exists before this loop, so none must be left by a refused
        // file.
        EXPECT_FALSE(fachada->ExisteDeclaracao(DeclaracaoDisco::Chave(Cpf)));
    }
    // Whole, it imports.
    std::ofstream(Arquivo(), std::ios::binary) << original;
    // With mostrar true a success still returns null, so only the store shows that the import
    // worked.
    EXPECT_FALSE(Importar({Arquivo()}, true));
    EXPECT_TRUE(fachada->ExisteDeclaracao(DeclaracaoDisco::Chave(Cpf)));
}
