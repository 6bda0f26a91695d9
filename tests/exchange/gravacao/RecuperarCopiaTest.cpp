// Backup copies restored into the store: equal to the originals, and all or nothing when a
// file is damaged or the restore fails half-way.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "exchange/GeradorTXT.h"
#include "exchange/ImportadorTXT.h"
#include "exchange/RecuperarCopia.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/SistemaOperacional.h"
#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/declaracao/Declaracao.h"
#include "model/dependentes/Dependente.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/identificacao/Contribuinte.h"
#include "model/rendpj/RendPJ.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PastaTemporaria.h"

namespace fs = std::filesystem;

namespace {

// One CPF per declaration; the third is deleted in the tests that check what is never read.
const std::string Cpfs[] = {"11144477735", "52998224725", "39053344705"};

// Reading in binary keeps each CR LF, so byte comparisons of copies see every character.
std::string Ler(const std::string& caminho)
{
    std::ifstream f(caminho, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// The lines after the header.
std::string Corpo(const std::string& arquivo)
{
    const std::string conteudo = Ler(arquivo);
    // Drops everything up to and including the first '\n', so only the records are compared. With
    // no '\n', npos + 1 wraps to 0 and the whole content is returned.
    return conteudo.substr(conteudo.find('\n') + 1);
}

// An importer that fails once the real restore has written into the store.
class ImportacaoQueFalha : public ImportadorTXT {
public:
    using ImportadorTXT::ImportadorTXT;
    void RestaurarCopia(const std::string& arquivo, const IdDeclaracaoPtr& id) override
    {
        ImportadorTXT::RestaurarCopia(arquivo, id);
        throw ERepositorioXMLError("Repositório XML - Erro salvando Declaracao");
    }
};

class Restaurar : public ::testing::Test {
protected:
    Restaurar() { SistemaOperacional::Fixar("", "61"); }
    ~Restaurar() override
    {
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        SistemaOperacional::Fixar("", "");
    }

    IdDeclaracaoPtr Preencher(const std::string& cpf, const std::string& nome, bool completa, double valor)
    {
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(cpf, nome, completa);
        // Fills the declaration with an address, one asset, one dependant and one PJ income,
        // saving each part and the declaration last. For example, valor 72000.10 gives a current
        // asset value of 73000.65.
        Declaracao& d = *fachada->RecuperarDeclaracao(id);
        d.SetDeclaracaoConjunta(0);
        Contribuinte& c = *fachada->RecuperarContribuinte(id);
        c.GetEndereco().SetLogradouro("Rua das Flores");
        c.GetEndereco().SetNumero("10");
        fachada->SalvarContribuinte(id);
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao("Casa em Niterói");
        bem->SetValorAnoAnterior(valor);
        bem->SetValorAnoAtual(valor + 1000.55);
        fachada->IncluirBem(id, std::move(bem));
        fachada->SalvarBens(id);
        auto dependente = std::make_unique<Dependente>();
        dependente->SetNome("Maria");
        dependente->SetCodigo("21");
        fachada->IncluirDependente(id, std::move(dependente));
        fachada->SalvarDependentes(id);
        auto rend = std::make_unique<RendPJ>();
        rend->SetCGCCPF("12345678000195");
        rend->SetNomeFontePagadora("Padaria");
        rend->SetRendimentoPJ(valor);
        fachada->IncluirRendimentoPJ(id, std::move(rend), false);
        fachada->SalvarRendimentosPJ(id, false);
        fachada->SalvarDeclaracao(id);
        return id;
    }

    // Backups are written as .DBK files in the temporary folder, one per CPF.
    std::string Copia(const std::string& cpf) const { return copias.Caminho() + "/" + cpf + "-KIRU-2005-2004-ORIGI.DBK"; }

    // The declaration's documents and the index, as they are on disk.
    std::map<std::string, std::string> Disco(const std::string& cpf) const
    {
        std::map<std::string, std::string> arquivos;
        for (const char* tipo : {"DEC", "GC", "VC"})
            arquivos[tipo] = pasta.Ler(DeclaracaoDisco::Arquivo(tipo, cpf));
        arquivos["indice"] = pasta.Ler("declaracoes.xml");
        return arquivos;
    }

    // Returns how many declarations were restored. Without an importer a plain ImportadorTXT is
    // used; the failure test passes ImportacaoQueFalha.
    int Restaurar1(const std::vector<std::string>& arquivos, std::shared_ptr<IImportacao> importacao = nullptr)
    {
        if (!importacao)
            importacao = std::make_shared<ImportadorTXT>(fachada);
        return RecuperarCopia(fachada, importacao).Restaurar(arquivos);
    }

    PastaDados pasta;
    PastaTemporaria copias;
    std::shared_ptr<IFachadaKIRU> fachada = FabricaKIRU::ObterFachada();
    ApresentadorGravador::Instalacao caixas;
};

} // namespace

TEST_F(Restaurar, TresCopiasApagadasERestauradasSaoIguaisAsOriginais)
{
    Preencher(Cpfs[0], "JOSE DA SILVA", true, 50000); // the header folds accents
    Preencher(Cpfs[1], "MARIA SOUZA", false, 72000.10);
    Preencher(Cpfs[2], "ANA LIMA", true, 1234.56);
    GeradorTXT gerador(fachada);
    std::vector<std::string> arquivos;
    std::map<std::string, std::string> corpos;
    for (const std::string& cpf : Cpfs) {
        // The tests expect a false result from each copy that is written.
        EXPECT_FALSE(gerador.GravarCopia(fachada->RecuperarIdDeclaracao(cpf), copias.Caminho()));
        arquivos.push_back(Copia(cpf));
        // Bodies are kept before deletion, so they can be compared with copies written again from
        // the restored declarations.
        corpos[cpf] = Corpo(Copia(cpf));
        fachada->ExcluirDeclaracao(fachada->RecuperarIdDeclaracao(cpf));
    }
    // With the store empty no replacement question is asked, so the only dialog is the success
    // message.
    EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 0);

    EXPECT_EQ(Restaurar1(arquivos), 3);
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{"Restauração realizada com sucesso."}); // nothing asked
    EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 3);
    for (const std::string& cpf : Cpfs) {
        SCOPED_TRACE(cpf);
        IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(cpf);
        ASSERT_TRUE(id);
        // Every field the file carries: a copy of the restored declaration has the same body.
        fs::remove(Copia(cpf));
        // Comparing copy bodies checks every field the file carries at once, instead of field by
        // field.
        EXPECT_FALSE(gerador.GravarCopia(id, copias.Caminho()));
        EXPECT_EQ(Corpo(Copia(cpf)), corpos[cpf]);
    }
    IdDeclaracaoPtr maria = fachada->RecuperarIdDeclaracao(Cpfs[1]);
    EXPECT_EQ(maria->GetNome(), "MARIA SOUZA");
    EXPECT_FALSE(maria->GetCompleta());
    const Bem& bem = *fachada->RecuperarBens(maria, Ordem::Documento)->Obter(0);
    EXPECT_EQ(bem.GetDiscriminacao(), "Casa em Niterói");
    // 72000.10 + 1000.55 from Preencher.
    EXPECT_DOUBLE_EQ(bem.GetValorAnoAtual(), 73000.65);
}

TEST_F(Restaurar, ArquivoDefeituosoDeixaADeclaracaoExistenteIntacta)
{
    Preencher(Cpfs[0], "JOSÉ DA SILVA", true, 50000);
    GeradorTXT(fachada).GravarCopia(fachada->RecuperarIdDeclaracao(Cpfs[0]), copias.Caminho());
    const std::string original = Ler(Copia(Cpfs[0]));
    // The stored declaration changes after the copy was made.
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(Cpfs[0]);
    // The stored address now differs from the copy, so any part of a restore that went through
    // would show in Disco.
    fachada->RecuperarContribuinte(id)->GetEndereco().SetNumero("99");
    fachada->SalvarContribuinte(id);
    fachada->LimparCaches(0);
    const auto antes = Disco(Cpfs[0]);

    // Each damage is applied to the untouched original copy and replaces only the first
    // occurrence.
    auto trocar = [&](const std::string& de, const std::string& para) {
        std::string texto = original;
        const size_t posicao = texto.find(de);
        EXPECT_NE(posicao, std::string::npos) << de;
        texto.replace(posicao, de.size(), para);
        std::ofstream(Copia(Cpfs[0]), std::ios::binary) << texto;
    };
    struct Caso {
        const char* nome;
        std::function<void()> estragar;
    } casos[] = {
        {"registro com controle errado", [&] { trocar("Casa em Niter", "Casa em Niteo"); }},
        {"CPF do cabeçalho com dígitos errados", [&] { trocar(Cpfs[0], "11144477736"); }},
        {"CPF do cabeçalho que sai da pasta", [&] { trocar(Cpfs[0], "../../x    "); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        caso.estragar();
        caixas->Limpar();
        EXPECT_EQ(Restaurar1({Copia(Cpfs[0])}), 0);
        ASSERT_EQ(caixas->Pedidos().size(), 1u); // the error only: no question before the checks
        EXPECT_EQ(caixas->Ultimo().Tipo, TipoDialogo::Erro);
        EXPECT_EQ(Disco(Cpfs[0]), antes);
        // A CPF used as a path must not create a file outside the declarations.
        EXPECT_FALSE(fs::exists(pasta.Dados() + "x"));
    }
}

TEST_F(Restaurar, FalhaNoMeioDaGravacaoRepoeADeclaracao)
{
    Preencher(Cpfs[0], "JOSÉ DA SILVA", true, 50000);
    GeradorTXT(fachada).GravarCopia(fachada->RecuperarIdDeclaracao(Cpfs[0]), copias.Caminho());
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(Cpfs[0]);
    fachada->RecuperarContribuinte(id)->GetEndereco().SetNumero("99");
    fachada->SalvarContribuinte(id);
    // A second declaration is also in the store while the restore fails.
    Preencher(Cpfs[1], "MARIA SOUZA", false, 100);
    fachada->LimparCaches(0);
    const auto antes = Disco(Cpfs[0]);

    // Yes lets the restore go past the question into the store, where ImportacaoQueFalha throws.
    caixas->Responder(mrYes);
    EXPECT_EQ(Restaurar1({Copia(Cpfs[0])}, std::make_shared<ImportacaoQueFalha>(fachada)), 0);
    // The exception text is shown followed by a period.
    EXPECT_EQ(caixas->Textos().back(), "Repositório XML - Erro salvando Declaracao.");
    // The whole declaration is back as it was: the number changed after the copy, and its single
    // asset.
    EXPECT_EQ(Disco(Cpfs[0]), antes);
    id = fachada->RecuperarIdDeclaracao(Cpfs[0]);
    EXPECT_EQ(fachada->RecuperarContribuinte(id)->GetEndereco().GetNumero(), "99");
    EXPECT_EQ(fachada->RecuperarBens(id, Ordem::Documento)->Quantidade(), 1);
}

TEST_F(Restaurar, OPrimeiroErroParaARestauracaoSemMensagemDeSucesso)
{
    Preencher(Cpfs[0], "JOSÉ DA SILVA", true, 50000);
    Preencher(Cpfs[1], "MARIA SOUZA", false, 100);
    Preencher(Cpfs[2], "ANA LIMA", true, 1234.56);
    GeradorTXT gerador(fachada);
    for (const std::string& cpf : Cpfs)
        gerador.GravarCopia(fachada->RecuperarIdDeclaracao(cpf), copias.Caminho());
    // The stored ones change after the copies were made; the third is gone.
    IdDeclaracaoPtr jose = fachada->RecuperarIdDeclaracao(Cpfs[0]);
    fachada->RecuperarContribuinte(jose)->GetEndereco().SetNumero("99");
    fachada->SalvarContribuinte(jose);
    IdDeclaracaoPtr maria = fachada->RecuperarIdDeclaracao(Cpfs[1]);
    fachada->RecuperarContribuinte(maria)->GetEndereco().SetNumero("77");
    fachada->SalvarContribuinte(maria);
    // Ana's declaration is deleted, so her copy would create a new one if it were ever read.
    fachada->ExcluirDeclaracao(fachada->RecuperarIdDeclaracao(Cpfs[2]));
    fachada->LimparCaches(0);
    auto documentos = [&](const std::string& cpf) {
        auto arquivos = Disco(cpf);
        arquivos.erase("indice");  // the first restore rewrote it
        return arquivos;
    };
    const auto mariaAntes = documentos(Cpfs[1]);
    // An unreadable backup placed second in the list.
    std::ofstream(copias.Arquivo("lixo.DBK"), std::ios::binary) << "nada";

    // The first replaces the stored one (asked), the second is damaged, the other two are never read.
    caixas->Responder(mrYes);
    // Only the first copy is restored; the run stops at the damaged file.
    EXPECT_EQ(Restaurar1({Copia(Cpfs[0]), copias.Arquivo("lixo.DBK"), Copia(Cpfs[1]), Copia(Cpfs[2])}), 1);
    // One question for the first copy and one error. Maria's copy, which would ask again, is never
    // reached.
    ASSERT_EQ(caixas->Pedidos().size(), 2u) << ::testing::PrintToString(caixas->Textos());
    EXPECT_EQ(caixas->Pedidos()[0].Tipo, TipoDialogo::Confirmacao);
    EXPECT_EQ(caixas->Ultimo().Tipo, TipoDialogo::Erro);
    // The final error carries neither the success text, nor the summary heading, nor any CPF.
    for (const char* texto : {"Restauração realizada com sucesso.", "Restauração concluída com problemas:", "CPF"})
        EXPECT_EQ(caixas->Ultimo().Texto.find(texto), std::string::npos) << caixas->Ultimo().Texto;

    jose = fachada->RecuperarIdDeclaracao(Cpfs[0]);
    EXPECT_EQ(fachada->RecuperarContribuinte(jose)->GetEndereco().GetNumero(), "10"); // restored, and stays
    fachada->LimparCaches(0);
    // Maria's documents are byte for byte what they were, so her copy was never applied.
    EXPECT_EQ(documentos(Cpfs[1]), mariaAntes);
    EXPECT_FALSE(fachada->ExisteDeclaracao(DeclaracaoDisco::Chave(Cpfs[2], "ANA LIMA", true)));
}

TEST_F(Restaurar, CopiaCortadaRepetidaOuForaDeOrdemERecusadaAntesDeQualquerMudanca)
{
    Preencher(Cpfs[0], "JOSÉ DA SILVA", true, 50000);
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(Cpfs[0]);
    const std::string entrega = copias.Caminho() + "/" + Cpfs[0] + "-KIRU-2005-2004-ORIGI.DEC";
    // A delivery .DEC written for the same declaration, so both kinds of file go through the same
    // checks.
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, entrega).Gravar(id);
    GeradorTXT(fachada).GravarCopia(fachada->RecuperarIdDeclaracao(Cpfs[0]), copias.Caminho());
    id = fachada->RecuperarIdDeclaracao(Cpfs[0]);
    fachada->RecuperarContribuinte(id)->GetEndereco().SetNumero("99");
    fachada->SalvarContribuinte(id);
    fachada->LimparCaches(0);
    const auto antes = Disco(Cpfs[0]);

    // The file's lines (each with its CR LF), rearranged.
    auto linhas = [](const std::string& arquivo) {
        std::vector<std::string> resultado;
        std::istringstream texto(Ler(arquivo));
        for (std::string linha; std::getline(texto, linha);)
            resultado.push_back(linha + "\n");
        return resultado;
    };
    const std::vector<std::string> copia = linhas(Copia(Cpfs[0]));
    const std::vector<std::string> recebida = linhas(entrega);
    auto juntar = [](const std::vector<std::string>& partes) {
        std::string texto;
        for (const std::string& parte : partes)
            texto += parte;
        return texto;
    };
    const std::string trailer = "As informações da declaração foram corrompidas após sua gravação, no registro T9.";
    struct Caso {
        const char* nome;
        std::string arquivo;
        std::string conteudo;
        std::string mensagem;
    };
    std::vector<std::string> cortada(copia.begin(), copia.end() - 4);  // three records and the trailer
    std::vector<std::string> dobrada;
    for (const std::string& linha : copia)
        dobrada.insert(dobrada.end(), {linha, linha});
    // Every line is doubled except the header, which stays single.
    dobrada.erase(dobrada.begin());  // one header
    std::vector<std::string> repetida = copia;
    // copy[2] appears again right after itself.
    repetida.insert(repetida.begin() + 3, copia[2]);
    std::vector<std::string> semTrailer = copia;
    semTrailer.pop_back();
    std::vector<std::string> trocada = recebida;
    std::swap(trocada[1], trocada[2]);  // every line and counter right, the hash not
    std::vector<std::string> recebidaSemTrailer = recebida;
    recebidaSemTrailer.erase(recebidaSemTrailer.end() - 4);
    const Caso casos[] = {
        {"cortada", Copia(Cpfs[0]), juntar(cortada), trailer},
        {"cada registro duas vezes", Copia(Cpfs[0]), juntar(dobrada), trailer},
        {"um registro repetido", Copia(Cpfs[0]), juntar(repetida), trailer},
        {"sem trailer", Copia(Cpfs[0]), juntar(semTrailer), trailer},
        {"entrega sem trailer", entrega, juntar(recebidaSemTrailer), trailer},
        {"entrega fora de ordem", entrega, juntar(trocada),
         "As informações do Header da declaração foram corrompidas após sua gravação."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        const std::string original = Ler(caso.arquivo);
        std::ofstream(caso.arquivo, std::ios::binary) << caso.conteudo;
        caixas->Limpar();
        // Each damaged file restores nothing and shows only its message, with no question first.
        EXPECT_EQ(Restaurar1({caso.arquivo}), 0);
        EXPECT_EQ(caixas->Textos(), std::vector<std::string>{caso.mensagem});
        EXPECT_EQ(Disco(Cpfs[0]), antes);
        // The intact file is put back so the next case, and the final loop, start from it.
        std::ofstream(caso.arquivo, std::ios::binary) << original;
    }
    // Whole, both restore.
    for (const std::string& arquivo : {Copia(Cpfs[0]), entrega}) {
        // Once intact, each file is restored again over the changed declaration after a yes
        // answer.
        caixas->Responder(mrYes);
        EXPECT_EQ(Restaurar1({arquivo}), 1) << arquivo;
    }
}
