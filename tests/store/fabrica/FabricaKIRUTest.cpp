/*
 * Exercises the factory that hands out one facade per process and, through that facade, the whole
 * life of a declaration on disk: creating it, filling each section, saving, restarting, reading
 * back, converting between models and deleting. The Fabrica fixture gives each test its own data
 * folder and releases the facade when the test ends. Its Reiniciar mimics a program exit and
 * start, so anything expected afterwards must come from the files. Other tests cover unsaved
 * changes written at shutdown, documents in a foreign namespace, read-only use of the spouse's
 * declaration, payment keys cleared on deletion, a failing build and the program's tables.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "model/declaracao/Declaracao.h"
#include "model/fachada/Conversao.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/tabelas/ElementoTabelaComposite.h"
#include "model/tabelas/Representacao.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"

namespace {

// CPF of the main declaration; it is also used to find the declaration after each restart and to
// name its files.
const std::string kCpf = "11144477735";

// Every test starts and ends without a process-wide facade.
class Fabrica : public ::testing::Test {
protected:
    ~Fabrica() override { FachadaKIRU::LiberarInstancia(); }

    // Releases the facade as the program does at its end, then builds it again.
    std::shared_ptr<IFachadaKIRU> Reiniciar(std::shared_ptr<IFachadaKIRU>& fachada)
    {
        // The caller's reference is reset first so that LiberarInstancia really ends the old
        // facade instead of leaving it alive in the caller.
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        return FabricaKIRU::ObterFachada();
    }

    // The discrimination comes from the code, so "01" gives "BEM 01", which is checked after the
    // reopen.
    static void IncluirBem(IFachadaKIRU& fachada, const IdDeclaracaoPtr& id, const std::string& codigo, double anterior,
                           double atual)
    {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo(codigo);
        bem->SetDiscriminacao("BEM " + codigo);
        bem->SetValorAnoAnterior(anterior);
        bem->SetValorAnoAtual(atual);
        fachada.IncluirBem(id, std::move(bem));
    }

    // Codes are gathered in the iterator's order, so comparisons with these vectors check the
    // order as well as the content.
    static std::vector<std::string> Codigos(IIteratorBem& bens)
    {
        std::vector<std::string> codigos;
        for (int i = 0; i < bens.Quantidade(); ++i) codigos.push_back(bens.Obter(i)->GetCodigo());
        return codigos;
    }

    PastaDados pasta;
};

// Both calls must return the same shared pointer, and its object must be the concrete FachadaKIRU.
TEST_F(Fabrica, UmaSoFachadaPorProcesso)
{
    auto primeira = FabricaKIRU::ObterFachada();
    auto segunda = FabricaKIRU::ObterFachada();
    EXPECT_EQ(primeira, segunda);
    EXPECT_NE(dynamic_cast<FachadaKIRU*>(primeira.get()), nullptr);
}

// The parameter picks the model: true is the full declaration, false the simplified one, named by
// the instantiation below.
class FabricaModelos : public Fabrica, public ::testing::WithParamInterface<bool> {};

TEST_P(FabricaModelos, CriarPreencherSalvarFecharReabrirExcluir)
{
    const bool completa = GetParam();
    auto fachada = FabricaKIRU::ObterFachada();
    // The third argument sets whether the declaration uses the full model; it is checked again
    // after the reopen.
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kCpf, "FULANO DE TAL", completa);
    fachada->RecuperarDeclaracao(id);

    fachada->RecuperarContribuinte(id)->SetTituloEleitoral("123456789012");
    fachada->SalvarContribuinte(id);
    IncluirBem(*fachada, id, "21", 1000.10, 2000.20);
    IncluirBem(*fachada, id, "11", 50000, 50000);
    IncluirBem(*fachada, id, "01", 0, 300.33);
    fachada->SalvarBens(id);
    auto divida = std::make_unique<Divida>();
    divida->SetCodigo("11");
    divida->SetValorAnoAtual(700.07);
    fachada->IncluirDivida(id, std::move(divida));
    fachada->SalvarDividas(id);
    auto dependente = std::make_unique<Dependente>();
    dependente->SetNome("FILHO UM");
    fachada->IncluirDependente(id, std::move(dependente));
    fachada->SalvarDependentes(id);
    auto pagamento = std::make_unique<Pagamento>(kCpf);
    pagamento->SetCodigo("10");
    pagamento->SetValorPago(150.5);
    fachada->IncluirPagamento(id, std::move(pagamento));
    fachada->SalvarPagamentos(id);
    // false fills the holder's legal-entity income and true the dependants', and each list is
    // saved on its own.
    for (bool dependente : {false, true}) {
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetCGCCPF(dependente ? "11222333000181" : "33000167000101");
        rendimento->SetNomeFontePagadora("FONTE");
        rendimento->SetRendimentoPJ(dependente ? 1200.5 : 30000);
        rendimento->SetImpostoRetidoFonte(dependente ? 0 : 2500.25);
        fachada->IncluirRendimentoPJ(id, std::move(rendimento), dependente);
        fachada->SalvarRendimentosPJ(id, dependente);
    }
    fachada->RecuperarRendImpostoPago(id)->SetRendTribExclDependentes(321.09);
    fachada->SalvarRendImpostoPago(id);
    fachada->RecuperarRendimentosPF(id, false)->RecuperarPorMes(4)->SetRendPF(800);
    fachada->RecuperarRendimentosPF(id, true)->RecuperarPorMes(12)->SetCarneLeao(45.67);
    fachada->SalvarRendimentosPF(id, false);
    fachada->SalvarRendimentosPF(id, true);
    fachada->RecuperarRendIsentosNaoTributaveis(id)->SetIsentoPoupanca(88.8);
    fachada->SalvarRendIsentosNaoTributaveis(id);
    fachada->RecuperarRendTribExclusiva(id)->SetRendAplicacoesFinanceiras(99.9);
    fachada->SalvarRendTribExclusiva(id);

    // Totals of the three assets: 1000.10 + 50000 + 0 = 51000.10 for the previous year and 2000.20
    // + 50000 + 300.33 = 52300.53 for the current one.
    EXPECT_DOUBLE_EQ(fachada->CalcularTotalBensAnoAnterior(id), 51000.10);
    EXPECT_DOUBLE_EQ(fachada->CalcularTotalBensAnoAtual(id), 52300.53);
    EXPECT_DOUBLE_EQ(fachada->CalcularTotalDividasAnoAtual(id), 700.07);
    fachada->SalvarDeclaracao(id);
    fachada->LimparCaches(0);

    // Everything checked below must now come from the files written before the restart.
    fachada = Reiniciar(fachada);
    IdDeclaracaoPtr aberta = fachada->RecuperarIdDeclaracao(kCpf);
    ASSERT_NE(aberta, nullptr);
    EXPECT_EQ(aberta->GetCompleta(), completa);
    EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 1);
    fachada->RecuperarDeclaracao(aberta);
    EXPECT_EQ(fachada->RecuperarContribuinte(aberta)->GetTituloEleitoral(), "123456789012");
    auto bens = fachada->RecuperarBens(aberta, 0);
    // With order argument 0 the assets come back in inclusion order (21, 11, 01), not sorted by
    // code.
    EXPECT_EQ(Codigos(*bens), (std::vector<std::string>{"21", "11", "01"}));
    EXPECT_DOUBLE_EQ(bens->Obter(0)->GetValorAnoAnterior(), 1000.10);
    EXPECT_EQ(bens->Obter(2)->GetDiscriminacao(), "BEM 01");
    EXPECT_DOUBLE_EQ(fachada->CalcularTotalBensAnoAtual(aberta), 52300.53);
    EXPECT_DOUBLE_EQ(fachada->CalcularTotalDividasAnoAtual(aberta), 700.07);
    ASSERT_EQ(fachada->RecuperarDependentes(aberta, 0)->Quantidade(), 1);
    EXPECT_EQ(fachada->RecuperarDependentes(aberta, 0)->Primeiro()->GetNome(), "FILHO UM");
    ASSERT_EQ(fachada->RecuperarPagamentos(aberta, 0)->Quantidade(), 1);
    EXPECT_DOUBLE_EQ(fachada->RecuperarPagamentos(aberta, 0)->Primeiro()->GetValorPago(), 150.5);
    EXPECT_DOUBLE_EQ(fachada->CalcularTotalRendimentosPJ(aberta, false), 30000);
    EXPECT_DOUBLE_EQ(fachada->CalcularTotalImpostoRetidoFontePJ(aberta, false), 2500.25);
    // The dependants' list (true) holds only the 1200.5 income, so it stays apart from the
    // holder's 30000.
    EXPECT_DOUBLE_EQ(fachada->CalcularTotalRendimentosPJ(aberta, true), 1200.5);
    EXPECT_EQ(fachada->RecuperarPrincipalFontePagadoraPJ(aberta, false), "33000167000101");
    EXPECT_DOUBLE_EQ(fachada->RecuperarRendImpostoPago(aberta)->GetRendTribExclDependentes(), 321.09);
    EXPECT_DOUBLE_EQ(fachada->CalcularTotalRendPF(aberta, false), 800);
    EXPECT_DOUBLE_EQ(fachada->CalcularTotalCarneLeao(aberta, true), 45.67);
    EXPECT_DOUBLE_EQ(fachada->RecuperarRendIsentosNaoTributaveis(aberta)->GetIsentoPoupanca(), 88.8);
    EXPECT_DOUBLE_EQ(fachada->RecuperarRendTribExclusiva(aberta)->GetRendAplicacoesFinanceiras(), 99.9);

    EXPECT_TRUE(fachada->ExisteDeclaracao(aberta));
    // Deletion removes both the id and the DEC file, and after another restart the index lists no
    // declaration.
    fachada->ExcluirDeclaracao(aberta);
    EXPECT_EQ(fachada->RecuperarIdDeclaracao(kCpf), nullptr);
    EXPECT_FALSE(pasta.Existe(DeclaracaoDisco::Arquivo("DEC", kCpf)));

    fachada = Reiniciar(fachada);
    EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 0);
}

INSTANTIATE_TEST_SUITE_P(Modelos, FabricaModelos, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "Completa" : "Simplificada"; });

// Nothing is saved explicitly here; the restart alone must carry the new asset and its edited
// value to disk.
TEST_F(Fabrica, AlteracoesNaoSalvasVaoAoDiscoQuandoAFachadaTermina)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kCpf);
    fachada->RecuperarDeclaracao(id);
    IncluirBem(*fachada, id, "12", 10, 20);
    // The current-year value changes from 20 to 25, and AtualizarBem hands the changed item back
    // to the facade.
    fachada->RecuperarBens(id, 0)->Primeiro()->SetValorAnoAtual(25);
    fachada->AtualizarBem(id, fachada->RecuperarBens(id, 0)->Primeiro());

    fachada = Reiniciar(fachada);
    IdDeclaracaoPtr aberta = fachada->RecuperarIdDeclaracao(kCpf);
    ASSERT_NE(aberta, nullptr);
    auto bens = fachada->RecuperarBens(aberta, 0);
    ASSERT_EQ(bens->Quantidade(), 1);
    EXPECT_DOUBLE_EQ(bens->Primeiro()->GetValorAnoAtual(), 25);
}

// Documents written with another namespace (any URI ending in "/declaracao") open and take changes.
TEST_F(Fabrica, DocumentosDeOutroNamespaceAbrem)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kCpf);
    fachada->RecuperarDeclaracao(id);
    IncluirBem(*fachada, id, "11", 10, 20);
    fachada->SalvarBens(id);
    fachada->SalvarDeclaracao(id);
    fachada = Reiniciar(fachada);

    const std::string proprio = DocumentoXML::Namespace;
    const std::string outro = "http://arquivos.exemplo.invalid/kiru/declaracao";
    // Rewrites the namespace in the declaration's three files and in the declarations index.
    for (const std::string& relativo : {DeclaracaoDisco::Arquivo("DEC", kCpf), DeclaracaoDisco::Arquivo("GC", kCpf),
                                        DeclaracaoDisco::Arquivo("VC", kCpf), std::string("declaracoes.xml")}) {
        std::string texto = pasta.Ler(relativo);
        const size_t posicao = texto.find("xmlns=\"" + proprio + "\"");
        ASSERT_NE(posicao, std::string::npos) << relativo;
        // The 7 skips the characters xmlns=" so that only the URI inside the quotes is replaced.
        texto.replace(posicao + 7, proprio.size(), outro);
        pasta.Gravar(relativo, texto);
    }

    fachada = Reiniciar(fachada);
    id = fachada->RecuperarIdDeclaracao(kCpf);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(Codigos(*fachada->RecuperarBens(id, 0)), std::vector<std::string>{"11"});
    // A change made after the foreign namespace was read must also save and reload, so both codes
    // come back.
    IncluirBem(*fachada, id, "12", 30, 40);
    fachada->SalvarBens(id);
    fachada = Reiniciar(fachada);
    id = fachada->RecuperarIdDeclaracao(kCpf);
    ASSERT_NE(id, nullptr);
    EXPECT_EQ(Codigos(*fachada->RecuperarBens(id, 0)), (std::vector<std::string>{"11", "12"}));
}

// The spouse's import looks at the other declaration (Recuperar, its figures, LimparCaches) and
// goes back: the spouse's three files stay byte for byte and are not even rewritten, while the
// open declaration's unsaved change still reaches its file.
TEST_F(Fabrica, DeclaracaoDoConjugeSoLidaFicaComoEstava)
{
    const std::string cpfConjuge = "52998224725";
    auto fachada = FabricaKIRU::ObterFachada();
    // The spouse's declaration uses the simplified model and is fully saved before its files are
    // recorded.
    IdDeclaracaoPtr conjuge = DeclaracaoDisco::Chave(cpfConjuge, "BELTRANA", false);
    fachada->RecuperarDeclaracao(conjuge);
    IncluirBem(*fachada, conjuge, "11", 100, 200);
    fachada->SalvarBens(conjuge);
    fachada->SalvarDeclaracao(conjuge);
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kCpf);
    fachada->RecuperarDeclaracao(id);

    // Keeps the content and the modification time of each file, so that the test can tell an
    // untouched file from one rewritten with the same bytes.
    struct Arquivo {
        std::string caminho, conteudo;
        std::filesystem::file_time_type hora;
    };
    std::vector<Arquivo> antes;
    for (const char* tipo : {"DEC", "GC", "VC"}) {
        const std::string relativo = DeclaracaoDisco::Arquivo(tipo, cpfConjuge);
        antes.push_back({relativo, pasta.Ler(relativo), std::filesystem::last_write_time(pasta.Dados() + relativo)});
    }

    IncluirBem(*fachada, id, "12", 10, 20);  // left unsaved
    IdDeclaracaoPtr dela = fachada->RecuperarIdDeclaracao(cpfConjuge);
    ASSERT_TRUE(fachada->ExisteDeclaracao(dela));
    // Recovering the spouse's declaration and running its calculations must leave her files as
    // they were.
    Declaracao* declaracao = fachada->RecuperarDeclaracao(dela);
    EXPECT_FALSE(declaracao->GetCompleta());
    declaracao->CalcularBaseCalculo();
    declaracao->CalcularImpostoPago();
    declaracao->CalcularTotalIsentos();
    declaracao->CalcularTotalExclusivos();
    // After the caches are cleared, the main declaration is recovered again and is given the
    // spouse's CPF.
    fachada->LimparCaches(0);
    fachada->RecuperarDeclaracao(id);
    fachada->RecuperarConjuge(id)->SetCPF(cpfConjuge);
    fachada->SalvarConjuge(id);
    fachada = Reiniciar(fachada);

    for (const Arquivo& arquivo : antes) {
        EXPECT_EQ(pasta.Ler(arquivo.caminho), arquivo.conteudo) << arquivo.caminho;
        // An equal timestamp shows the file was not even rewritten, which equal content alone
        // would not prove.
        EXPECT_EQ(std::filesystem::last_write_time(pasta.Dados() + arquivo.caminho), arquivo.hora) << arquivo.caminho;
    }
    id = fachada->RecuperarIdDeclaracao(kCpf);
    ASSERT_NE(id, nullptr);
    // The unsaved asset "12" of the open declaration still reached its file at shutdown.
    EXPECT_EQ(Codigos(*fachada->RecuperarBens(id, 0)), std::vector<std::string>{"12"});
}

TEST_F(Fabrica, TodosOsControladoresConfigurados)
{
    auto fachada = FabricaKIRU::ObterFachada();
    EXPECT_TRUE(dynamic_cast<FachadaKIRU&>(*fachada).Configurada());
}

// Full model with income from a legal entity: summary, then conversion to the simplified model
// and back, each time read again from disk.
TEST_F(Fabrica, ResumoEConversaoNosDoisSentidos)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kCpf);
    // Marked as generated; after the conversion the new declaration is no longer marked so.
    id->SetGerada(true);
    fachada->RecuperarDeclaracao(id);
    auto rendimento = std::make_unique<RendPJ>();
    rendimento->SetCGCCPF("33000167000101");
    rendimento->SetRendimentoPJ(30000);
    rendimento->SetImpostoRetidoFonte(3000);
    rendimento->SetDecimoTerceiro(2500);
    fachada->IncluirRendimentoPJ(id, std::move(rendimento), false);
    fachada->SalvarRendimentosPJ(id, false);
    fachada->RecuperarRendimentosPF(id, false)->RecuperarPorMes(2)->SetRendPF(1000);
    fachada->RecuperarRendimentosPF(id, false)->RecuperarPorMes(2)->SetCarneLeao(50);
    fachada->SalvarRendimentosPF(id, false);
    fachada->RecuperarResultadoAR(id, false)->SetPrejuizoExercicioAnterior(400);
    fachada->SalvarResultadoAR(id, false);
    fachada->SalvarDeclaracao(id);

    CalculosResumoCompleta resumo(id);
    fachada->CalcularResumoCompleta(resumo);
    // Taxable total: 30000 from the legal entity plus 1000 from individuals in month 2 gives
    // 31000.
    EXPECT_DOUBLE_EQ(resumo.GetTotalRendTributaveis(), 31000);
    EXPECT_DOUBLE_EQ(resumo.GetImpostoRetidoTitular(), 3000);
    // Paid 3,050; full: 31,000 x 27.5% - 5,076.90 = 3,448.10 due; simplified: the prior rural loss
    // added back, 31,400 x 80% = 25,120 x 15% - 1,904.40 = 1,863.60 due.
    EXPECT_DOUBLE_EQ(Conversao::CalcularSaldoCompleta(*fachada, id), -398.10);
    // Simplified: 3,050 - 1,863.60 = 1,186.40.
    EXPECT_DOUBLE_EQ(Conversao::EstimarSaldoSimplificada(*fachada, id), 1186.40);

    // Installs the recording presenter; the queued OK answers the confirmation that Converter asks
    // for, so the conversion goes on.
    ApresentadorGravador::Instalacao caixas;
    caixas->Responder(mrOk);
    ASSERT_TRUE(Conversao::Converter(*fachada, id));

    fachada = Reiniciar(fachada);
    IdDeclaracaoPtr simplificada = fachada->RecuperarIdDeclaracao(kCpf);
    ASSERT_NE(simplificada, nullptr);
    EXPECT_FALSE(simplificada->GetCompleta());
    EXPECT_FALSE(simplificada->GetGerada());
    RendImpostoPago* pago = fachada->RecuperarRendImpostoPago(simplificada);
    // In the simplified model the monthly income from individuals and its carnê-leão land in
    // RendImpostoPago, the 13th salary becomes exclusive income and the prior rural loss is
    // cleared.
    EXPECT_DOUBLE_EQ(pago->GetRendTribPFImpPago(), 1000);
    EXPECT_DOUBLE_EQ(pago->GetImpComplementarPFImpPago(), 50);
    EXPECT_DOUBLE_EQ(pago->GetRendTribExcl13Titular(), 2500);
    EXPECT_DOUBLE_EQ(fachada->RecuperarResultadoAR(simplificada, false)->GetPrejuizoExercicioAnterior(), 0);
    CalculosResumoSimples resumoSimples(simplificada);
    fachada->CalcularResumoSimples(resumoSimples);
    EXPECT_DOUBLE_EQ(resumoSimples.GetRendPJTitular(), 30000);

    // Dependants' values set in the simplified model must reach the dependants' fields of
    // RendTribExclusiva and RendIsentosNaoTributaveis after converting back.
    pago->SetRendTribExclDependentes(70);
    pago->SetRendTribIsenNTribDependentes(60);
    fachada->SalvarRendImpostoPago(simplificada);
    caixas->Responder(mrOk);
    ASSERT_TRUE(Conversao::Converter(*fachada, simplificada));

    fachada = Reiniciar(fachada);
    IdDeclaracaoPtr completa = fachada->RecuperarIdDeclaracao(kCpf);
    ASSERT_NE(completa, nullptr);
    EXPECT_TRUE(completa->GetCompleta());
    EXPECT_DOUBLE_EQ(fachada->RecuperarRendTribExclusiva(completa)->GetRendDependentes(), 70);
    EXPECT_DOUBLE_EQ(fachada->RecuperarRendIsentosNaoTributaveis(completa)->GetRendDependentes(), 60);
    EXPECT_DOUBLE_EQ(fachada->CalcularTotalRendimentosPJ(completa, false), 30000);
}

}  // namespace

namespace {

// Deleting a dependant or an alimentando clears the key of the education payments that name
// them, in the payments the payments operations hand out, and the counts see it.
TEST_F(Fabrica, DependentesEAlimentandosVeemOsMesmosPagamentos)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kCpf);
    fachada->RecuperarDeclaracao(id);
    auto dependente = std::make_unique<Dependente>();
    dependente->SetNome("FILHO");
    fachada->IncluirDependente(id, std::move(dependente));
    auto alimentando = std::make_unique<Alimentando>();
    alimentando->SetNome("ALIMENTANDO");
    fachada->IncluirAlimentando(id, std::move(alimentando));
    // The keys are read after inclusion because the repositories assign them; the payments below
    // point at these keys.
    const int32_t chaveDependente = fachada->RecuperarDependentes(id, 0)->Primeiro()->GetChaveBeneficiario();
    const int32_t chaveAlimentando = fachada->RecuperarAlimentandos(id)->Primeiro()->GetChave();

    for (const auto& [codigo, chave] : {std::pair{"03", chaveDependente}, std::pair{"05", chaveAlimentando}}) {
        auto pagamento = std::make_unique<Pagamento>(kCpf);
        pagamento->SetCodigo(codigo);
        pagamento->SetValorPago(100);
        pagamento->SetChaveDependente(chave);
        fachada->IncluirPagamento(id, std::move(pagamento));
    }
    // This iterator is taken before the deletions and is checked after them, so the cleared keys
    // must show in the objects it already holds.
    auto pagamentos = fachada->RecuperarPagamentos(id, 0);
    EXPECT_EQ(fachada->ContarDependentesDespesaInstrucao(id), 1);
    EXPECT_EQ(fachada->ContarAlimentandosDespesaInstrucao(id), 1);

    // Deleting the dependant sets the key of the first payment to 0, and deleting the alimentando
    // then does the same to the second.
    fachada->ExcluirDependente(id, fachada->RecuperarDependentes(id, 0)->Primeiro());
    EXPECT_EQ(pagamentos->Obter(0)->GetChaveDependente(), 0);
    fachada->ExcluirAlimentando(id, fachada->RecuperarAlimentandos(id)->Primeiro());
    EXPECT_EQ(pagamentos->Obter(1)->GetChaveDependente(), 0);
}

}  // namespace

namespace {

// A build that fails reaches the first caller and leaves no facade behind; the next call builds
// again.
TEST_F(Fabrica, FalhaNaMontagemChegaAoChamadorEATentativaSeguinteRefaz)
{
    // Without the data folder, the build throws to this first caller and leaves no facade behind.
    std::filesystem::remove_all(pasta.Dados());
    EXPECT_THROW(FabricaKIRU::ObterFachada(), ERepositorioXMLError);
    // An empty folder lets the next call build again, with no declarations.
    std::filesystem::create_directory(pasta.Dados());
    auto fachada = FabricaKIRU::ObterFachada();
    EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Quantidade(), 0);
}

TEST_F(Fabrica, OcupacoesERepresentacoesDasTabelasDoPrograma)
{
    // Links the program's tables from the source tree into the initial folder so that the facade
    // loads them.
    std::filesystem::create_directory_symlink(KIRU_SOURCE_DIR "/TabelasBase", pasta.Inicial() + "/TabelasBase");
    auto fachada = FabricaKIRU::ObterFachada();

    auto grupos = fachada->RecuperarTabelaOcupacaoPrincipal();
    // 21 groups, each with at least one occupation, 134 occupations in all.
    ASSERT_EQ(grupos->Quantidade(), 21);
    int ocupacoes = 0;
    while (grupos->TemProximo()) {
        auto* grupo = dynamic_cast<const ElementoTabelaComposite*>(grupos->Proximo());
        ASSERT_NE(grupo, nullptr);
        EXPECT_GT(grupo->GetFilhos().Quantidade(), 0) << grupo->GetCodigo();
        ocupacoes += grupo->GetFilhos().Quantidade();
    }
    EXPECT_EQ(ocupacoes, 134);

    auto representacoes = fachada->RecuperarTabelaRepresentacoes();
    ASSERT_EQ(representacoes->Quantidade(), 128);
    // The first representation handed out has code "001".
    const Representacao* primeira = representacoes->Proximo();
    EXPECT_EQ(primeira->GetCodigo(), "001");
    EXPECT_EQ(primeira->GetRepresentacao(), "Consulado-Geral em Cidade do Cabo");

    // An employee living abroad: the pending items of the occupation and of the representation.
    IdDeclaracaoPtr id = DeclaracaoDisco::Chave(kCpf, "FULANO DE TAL", true);
    Declaracao* declaracao = fachada->RecuperarDeclaracao(id);
    Contribuinte* contribuinte = fachada->RecuperarContribuinte(id);
    contribuinte->SetNaturezaOcupacao(ElementoTabela("11", ""));
    contribuinte->GetEndereco().SetTipoEndereco(1);
    contribuinte->GetEndereco().SetCodigoPais("607");
    // Sets the occupation and the representation, runs the pending-item check and keeps only the
    // messages for the four occupation and address fields.
    const auto pendencias = [&](const char* ocupacao, const char* representacao) {
        contribuinte->SetOcupacaoPrincipal(ElementoTabela(ocupacao, ""));
        contribuinte->GetEndereco().SetCodigoExterior(representacao);
        ListaPendencias lista;
        declaracao->VerificarPendencias(lista);
        std::vector<std::string> mensagens;
        for (const Pendencia& p : lista)
            if (p.Campo == "Código de Ocupação Principal" || p.Campo == "Código de Natureza da Ocupação" ||
                p.Campo == "Cod. EX" || p.Campo == "Código do País")
                mensagens.push_back(p.Mensagem);
        return mensagens;
    };
    // A valid pair gives no pending items, while the invalid pair gives one message for the
    // occupation and one for the representation.
    EXPECT_EQ(pendencias("212", "100"), std::vector<std::string>{});
    EXPECT_EQ(pendencias("999", "129"),
              (std::vector<std::string>{"Código de Ocupação Principal em branco ou inválido",
                                        "Código do exterior em branco/inválido"}));
}

}  // namespace
