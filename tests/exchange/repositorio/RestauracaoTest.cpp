// A declaration recorded, restored into an empty data folder and recorded again gives the
// same body lines; broken files are refused before anything reaches the store.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <algorithm>
#include <map>
#include <sstream>

#include "exchange/GeradorTXT.h"
#include "exchange/ImportadorTXT.h"
#include "exchange/RecuperarCopia.h"
#include "exchange/records/FabricaDeclaracaoCentralTXT.h"
#include "exchange/records/HashAdaptor.h"
#include "exchange/RepositorioDeclaracaoCentralTXT.h"
#include "exchange/records/SistemaOperacional.h"
#include "model/alimentandos/Alimentando.h"
#include "model/bens/Bem.h"
#include "model/comum/Ordem.h"
#include "model/conjuge/Conjuge.h"
#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/dependentes/Dependente.h"
#include "model/dividas/Divida.h"
#include "model/erros/Excecoes.h"
#include "model/fachada/FachadaKIRU.h"
#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "model/ganhocapital/BemMovelGanhoCapital.h"
#include "model/ganhocapital/BemParticipacaoSocietariaGanhoCapital.h"
#include "model/ganhocapital/TransportesGanhoCapital.h"
#include "model/identificacao/Contribuinte.h"
#include "model/inventariante/Inventariante.h"
#include "model/pagamentos/Pagamento.h"
#include "model/rendavariavel/ColecaoRendaVariavel.h"
#include "model/rendavariavel/RendaVariavel.h"
#include "model/rendexclusiva/RendTribExclusiva.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rendpf/RendimentoPFExterior.h"
#include "model/rendpj/RendPJ.h"
#include "model/rural/bens/BemAR.h"
#include "model/rural/dividas/DividaAR.h"
#include "model/rural/imoveis/IdentificacaoAR.h"
#include "model/rural/rebanho/ColecaoRebanhoAR.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"
#include "model/rural/rebanho/RebanhoAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "model/rural/receitas/ReceitaDespesaExteriorAR.h"
#include "model/rural/resultado/ResultadoAR.h"
#include "model/util/Formatador.h"
#include "store/fabrica/FabricaKIRU.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/ArquivosDourados.h"
#include "tests/apoio/DeclaracaoEntrega.h"
#include "tests/apoio/DeclaracaoGrande.h"
#include "tests/apoio/DeclaracaoDisco.h"
#include "tests/apoio/PastaDados.h"
#include "tests/apoio/PastaTemporaria.h"
#include "tests/apoio/VariacaoCambialTeste.h"

namespace {

// Checks that a declaration built through the facade can be written to a delivery file (DEC) or a
// backup copy (DBK) by RepositorioDeclaracaoCentralTXT, read back into a fresh, empty data folder,
// and written again with the same lines. It also checks that altered files are refused with
// EInvalido while the store and the folder stay untouched. Each step follows the same order: open
// a PastaDados, get the facade from FabricaKIRU, work, then reset the facade and call
// FachadaKIRU::LiberarInstancia so the next folder gets a new instance. The files themselves live
// in the fixture's PastaTemporaria under names built from Cpf. Small helpers split files into
// lines, find records by their two-character type and recompute a line's control, so each
// alteration changes only what the test intends.
const std::string Cpf = "11144477735";

// Returns the file's raw bytes, read in binary so no newline is translated; ConferirRecusa uses it
// to take a snapshot of the data folder.
std::string LerArquivo(const std::string& caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    std::stringstream texto;
    texto << arquivo.rdbuf();
    return texto.str();
}

// Binary mode keeps a trailing '\r' on each line of a CRLF file, which ComControle strips before
// hashing. A file that cannot be opened yields an empty vector.
std::vector<std::string> Linhas(const std::string& caminho)
{
    std::ifstream f(caminho, std::ios::binary);
    std::vector<std::string> linhas;
    std::string linha;
    while (std::getline(f, linha))
        linhas.push_back(linha);
    return linhas;
}

// The body: every line after the header up to the trailer.
std::vector<std::string> Corpo(const std::vector<std::string>& linhas)
{
    std::vector<std::string> corpo;
    // Starts at index 1, so the first line (the header) is skipped. Stops before the first line
    // whose first two characters are HR, or at the end if there is none. For example, [H, A, B,
    // HRx, T9] gives [A, B].
    for (size_t i = 1; i < linhas.size() && linhas[i].substr(0, 2) != "HR"; ++i)
        corpo.push_back(linhas[i]);
    return corpo;
}

// A dependant (an alimentando) with the next key of its list, as the sheets add them; the list saved.
void IncluirDependente(IFachadaKIRU& f, const IdDeclaracaoPtr& id, const char* nome)
{
    auto dependente = std::make_unique<Dependente>();
    dependente->SetNome(nome);
    dependente->SetCodigo("21");
    // The key is read from the list before the dependant is included, so two calls in a row give
    // keys 1 and 2, and the next free number is 3 (as
    // DependenteNovoDepoisDaRestauracaoTemChaveSeguinte expects).
    dependente->SetChaveBeneficiario(f.RecuperarDependentes(id, Ordem::Documento)->RecuperarProximoNumeroOrdem());
    f.IncluirDependente(id, std::move(dependente));
    f.SalvarDependentes(id);
}

// Uses the same pattern as IncluirDependente for the alimentandos list: the key is taken from the
// list's next order number, the item is included, and the list is saved right away.
void IncluirAlimentando(IFachadaKIRU& f, const IdDeclaracaoPtr& id, const char* nome)
{
    auto alimentando = std::make_unique<Alimentando>();
    alimentando->SetNome(nome);
    alimentando->SetChave(f.RecuperarAlimentandos(id)->RecuperarProximoNumeroOrdem());
    f.IncluirAlimentando(id, std::move(alimentando));
    f.SalvarAlimentandos(id);
}

// Puts at least one value or item in each sheet and saves that sheet straight after, so the
// repository finds every record type filled. When aspas is set, the asset's description begins
// with a quote instead of holding one in the middle.
void PreencherCompleta(IFachadaKIRU& f, const IdDeclaracaoPtr& id, bool aspas = false)
{
    Declaracao& d = *f.RecuperarDeclaracao(id);
    // Marks the declaration as amending and gives the receipt of the earlier one; the restore test
    // reads both back.
    d.SetRetificadora(1);
    d.SetMudancaEndereco(1); // the restore always answers yes
    d.SetNumeroReciboDeclaracaoAnterior("123456789012");
    d.GetInformacoesBancarias()->SetCodigoBanco("001");
    d.GetInformacoesBancarias()->SetCodigoAgencia("1234");
    d.GetInformacoesBancarias()->SetContaCorrente("98765");
    Contribuinte& c = *f.RecuperarContribuinte(id);
    c.SetTituloEleitoral("0123456789012");
    c.SetNaturezaOcupacao(ElementoTabela("11", ""));
    c.SetOcupacaoPrincipal(ElementoTabela("120", ""));
    Endereco& e = c.GetEndereco();
    e.SetTipoLogradouro("RUA");
    e.SetLogradouro("Das Acácias");
    e.SetNumero("12");
    e.SetBairro("Centro");
    e.SetCEP("01001000");
    e.SetUF(ElementoTabela("SP", ""));
    e.SetMunicipio(ElementoTabela("7107", "SAO PAULO"));
    e.SetEmail("jose@exemplo.com.br");
    // The spouse's CPF is reused below as the beneficiary of the dependants' PJ income row.
    c.GetConjuge().SetCPF("22233344405");
    c.GetConjuge().SetBaseCalculo(1000);
    c.GetConjuge().SetEhSimplificada(0);
    c.GetConjuge().SetImpostoRetidoFonte(15.5);
    f.SalvarContribuinte(id);

    auto pj = std::make_unique<RendPJ>();
    pj->SetCGCCPF("12345678000195");
    pj->SetNomeFontePagadora("Empresa");
    pj->SetRendimentoPJ(60000);
    pj->SetImpostoRetidoFonte(5000);
    pj->SetPrevidenciaOficial(3000);
    pj->SetDecimoTerceiro(5000);
    // The last flag selects the list: false for the holder's PJ income and true for the
    // dependants' PJ income. Each list is saved under its own flag.
    f.IncluirRendimentoPJ(id, std::move(pj), false);
    f.SalvarRendimentosPJ(id, false);
    auto pjDep = std::make_unique<RendPJ>();
    pjDep->SetCGCCPF("12345678000195");
    pjDep->SetCpfBeneficiario("22233344405");
    pjDep->SetRendimentoPJ(7000);
    f.IncluirRendimentoPJ(id, std::move(pjDep), true);
    f.SalvarRendimentosPJ(id, true);
    // Only month 3 of the monthly PF income gets values; the other months stay empty.
    f.RecuperarRendimentosPF(id, false)->RecuperarPorMes(3)->SetRendPF(1500);
    f.RecuperarRendimentosPF(id, false)->RecuperarPorMes(3)->SetCarneLeao(10);
    f.SalvarRendimentosPF(id, false);
    f.RecuperarRendIsentosNaoTributaveis(id)->SetIsentoPoupanca(321.09);
    f.SalvarRendIsentosNaoTributaveis(id);
    f.RecuperarRendTribExclusiva(id)->SetRendAplicacoesFinanceiras(456.78);
    f.SalvarRendTribExclusiva(id);

    IncluirDependente(f, id, "Filha");
    IncluirAlimentando(f, id, "Filho de fora");
    auto pagamento = std::make_unique<Pagamento>(Cpf);
    pagamento->SetCodigo("10");
    pagamento->SetNome("Clínica");
    pagamento->SetNIBeneficiario("12345678000195");
    pagamento->SetValorPago(800);
    f.IncluirPagamento(id, std::move(pagamento));
    f.SalvarPagamentos(id);

    auto bem = std::make_unique<Bem>();
    bem->SetCodigo("11");
    // With aspas the text starts with a quote, which
    // TextoQueComecaComAspasRestauraSemErroDeControle needs; otherwise the quotes sit inside the
    // text.
    bem->SetDiscriminacao(aspas ? "\"Apartamento\" em Santos" : "Apartamento \"Mar Azul\" em Santos");
    bem->SetValorAnoAnterior(100000);
    bem->SetValorAnoAtual(100000);
    f.IncluirBem(id, std::move(bem));
    f.SalvarBens(id);
    auto divida = std::make_unique<Divida>();
    divida->SetCodigo("12");
    divida->SetDiscriminacao("Empréstimo");
    divida->SetValorAnoAtual(2000);
    f.IncluirDivida(id, std::move(divida));
    f.SalvarDividas(id);
    f.RecuperarInventariante(id)->SetEndInventariante("Rua B, 2");
    f.SalvarInventariante(id);

    f.RecuperarRendaVariavel(id)->RecuperarPorMes(5)->GetGCComuns().SetMercVistaAcoes(2500);
    f.SalvarRendaVariavel(id);

    // Fills the same rural sheets twice, once for domestic property (false) and once for foreign
    // property (true), each saved under its own flag.
    for (bool exterior : {false, true}) {
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->SetNomeImovel(exterior ? "Estancia" : "Sitio");
        imovel->SetArea(10.5);
        imovel->SetParticipacao(50);
        imovel->SetCodigo("01");
        f.IncluirIdentificacaoAR(id, std::move(imovel), exterior);
        f.SalvarIdentificacoesAR(id, exterior);
        auto bemAR = std::make_unique<BemAR>();
        bemAR->SetCodigo("11");
        bemAR->SetDiscriminacao("Trator");
        bemAR->SetValorAnoAtual(30000);
        f.IncluirBemAR(id, std::move(bemAR), exterior);
        f.SalvarBensAR(id, exterior);
        auto dividaAR = std::make_unique<DividaAR>();
        dividaAR->SetDiscriminacao("Financiamento");
        dividaAR->SetContraidaAnoAtual(5000);
        f.IncluirDividaAR(id, std::move(dividaAR), exterior);
        f.SalvarDividasAR(id, exterior);
        // The herd list already has its rows, so a row is located by code and changed rather than
        // included.
        f.RecuperarRebanhosAR(id, exterior)->Localizar(1)->SetEstoqueInicial(20);
        f.SalvarRebanhosAR(id, exterior);
        f.RecuperarResultadoAR(id, exterior)->SetPrejuizoExercicioAnterior(100);
        f.SalvarResultadoAR(id, exterior);
    }
    f.RecuperarReceitasDespesasAR(id)->Localizar(4)->SetReceitaBrutaMensal(9000);
    f.SalvarReceitasDespesasAR(id);
    auto pais = std::make_unique<ReceitaDespesaExteriorAR>();
    pais->SetCodigoPais(249);
    pais->SetReceitaBrutaTotal(1000);
    pais->SetResultadoDolar(300);
    f.IncluirReceitaDespesaExteriorAR(id, std::move(pais));
    f.SalvarReceitasDespesasExteriorAR(id);
    // Capital gains: a property sold in instalments with a reduction row, a movable asset and a
    // shareholding with one species.
    TransportesGanhoCapital transportes;
    // The totals carried into the capital-gains statement are saved first, then the statement's
    // file.
    transportes.SetTotalExclusivo(1234.5);
    f.SalvarTransportesGanhoCapital(id, transportes);
    f.SalvarArquivoGanhosCapital(id);
    // Each of the three capital-gains lists is recovered, with the result unused, before an item
    // is included in it.
    f.RecuperarBensImoveisGanhoCapital(id);
    auto imovel = std::make_unique<BemImovelGanhoCapital>();
    imovel->SetNumeroItem(1);
    imovel->SetDescricaoBem("Casa");
    imovel->SetImpostoDevido(150);
    imovel->SetIndFichaPrazo(true);
    imovel->SetTotalReducaoDiferida(77);
    // Setting an amount received in month 6 of the instalment table is what gives rise to the
    // repeated instalment records.
    imovel->GetColecaoCPGC().RecuperarPorMes(6).SetRecebido(1000);
    auto reducao = std::make_unique<ReducaoImovelGanhoCapital>();
    reducao->SetAno("1985");
    reducao->SetPercentualReducao(35);
    // The reduction row hangs off the property itself, not off the facade, and is saved along with
    // it.
    imovel->GetColecaoReducao().Incluir(std::move(reducao));
    f.IncluirBemImovelGanhoCapital(id, std::move(imovel));
    f.SalvarBensImoveisGanhoCapital(id);
    f.RecuperarBensMoveisGanhoCapital(id);
    auto movel = std::make_unique<BemMovelGanhoCapital>();
    movel->SetNumeroItem(1);
    movel->SetDescricaoBem("Carro");
    movel->SetAlienacao(30000);
    f.IncluirBemMovelGanhoCapital(id, std::move(movel));
    f.SalvarBensMoveisGanhoCapital(id);
    f.RecuperarBensParticipacaoSocietariaGanhoCapital(id);
    auto cotas = std::make_unique<BemParticipacaoSocietariaGanhoCapital>();
    cotas->SetNumeroItem(1);
    cotas->SetNomeSociedade("Loja Ltda");
    auto especie = std::make_unique<CustoAquisicaoParticipacaoSocietaria>();
    especie->SetCodigoEspecie(1);
    especie->SetQuantidadeAlienada(100);
    especie->SetValorPonderado(1.2345);
    // The species is included in the shareholding's own collection before the shareholding is
    // handed to the facade.
    cotas->GetColecaoCAGC().Incluir(std::move(especie));
    f.IncluirBemParticipacaoSocietariaGanhoCapital(id, std::move(cotas));
    f.SalvarBensParticipacaoSocietariaGanhoCapital(id);

    // Currency variation: one operation of each kind and one currency held in cash.
    PreencherVariacaoCambial(f, id);
    // The declaration is saved last, after every sheet has been saved.
    f.SalvarDeclaracao(id);
}

// Holds the temporary folder where every test file is written; that folder outlives each
// PastaDados made inside a test.
class Restauracao : public ::testing::Test {
protected:
    // Fixes the values that SistemaOperacional reports for every test in this fixture.
    Restauracao() { SistemaOperacional::Fixar("", "61"); }
    // Releases the facade even when an ASSERT ended the test early; several tests rely on this and
    // only reset their facade. Also clears the values fixed in the constructor.
    ~Restauracao() override
    {
        FachadaKIRU::LiberarInstancia();
        SistemaOperacional::Fixar("", "");
    }
    std::string Caminho(const std::string& extensao) const
    {
        // For example, Caminho("DBK") gives <temp>/11144477735-KIRU-2005-2004-ORIGI.DBK. Every
        // test reuses this one name, so each write replaces the previous file.
        return arquivos.Caminho() + "/" + Cpf + "-KIRU-2005-2004-ORIGI." + extensao;
    }
    // Records a declaration filled by `preencher` in a data folder of its own, dropped after.
    void GravarEmOutraPasta(bool completa, const std::function<void(IFachadaKIRU&, const IdDeclaracaoPtr&)>& preencher)
    {
        // Only the data folder is dropped on return; the file written at Caminho("DEC") stays in
        // the fixture's temporary folder for the caller to restore.
        PastaDados pasta;
        auto fachada = FabricaKIRU::ObterFachada();
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSE DA SILVA", completa);
        fachada->RecuperarDeclaracao(id);
        preencher(*fachada, id);
        // A temporary repository is enough, because Gravar writes the whole file before the
        // temporary is destroyed.
        RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DEC")).Gravar(id);
        // The caller's shared handle is dropped before the instance is released, so that no
        // reference outlives the data folder.
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }
    // The lines of a file of the declaration filled by preencher, written as a backup copy or a
    // delivery file.
    std::vector<std::string> LinhasGravadas(const std::string& extensao, bool completa,
                                            const std::function<void(IFachadaKIRU&, const IdDeclaracaoPtr&)>& preencher)
    {
        // Same steps as GravarEmOutraPasta, except that "DEC" writes a delivery file through
        // Gravar(id) and any other extension writes a backup copy through GravarCopia.
        PastaDados pasta;
        auto fachada = FabricaKIRU::ObterFachada();
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSE DA SILVA", completa);
        fachada->RecuperarDeclaracao(id);
        preencher(*fachada, id);
        RepositorioDeclaracaoCentralTXT repositorio(fachada, 1, nullptr, Caminho(extensao));
        if (extensao == "DEC")
            repositorio.Gravar(id);
        else
            repositorio.GravarCopia(*fachada->RecuperarDeclaracao(id));
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
        // The file is read only after the facade is released and while PastaDados is still alive,
        // and it stays on disk for later use.
        return Linhas(Caminho(extensao));
    }
    // A file of that content is refused with the message before anything reaches the data folder.
    void ConferirRecusa(const std::string& conteudo, const std::string& extensao, const std::string& mensagem)
    {
        // The temporary stream is closed at the end of this statement, so the bytes are on disk
        // before the repository reads them.
        std::ofstream(Caminho(extensao), std::ios::binary) << conteudo;
        // The empty data folder is created after the file is written; the file itself lives
        // outside that folder.
        PastaDados vazia;
        auto fachada = FabricaKIRU::ObterFachada();
        RepositorioDeclaracaoCentralTXT leitura(fachada, 1, nullptr, Caminho(extensao));
        // The id is taken from the file before reading its body, so ExisteDeclaracao can be
        // checked with it afterwards.
        IdDeclaracaoPtr id = leitura.RecuperarIdDeclaracao();
        // Every file of the data folder and its bytes.
        auto disco = [&vazia] {
            std::map<std::string, std::string> arquivos;
            // Maps each entry path to its bytes, or to "(pasta)" for a directory, so any added,
            // removed or changed file shows up when the two maps are compared.
            for (const auto& e : std::filesystem::recursive_directory_iterator(vazia.Dados()))
                arquivos[e.path().string()] = e.is_regular_file() ? LerArquivo(e.path().string()) : "(pasta)";
            return arquivos;
        };
        const auto antes = disco();
        // If Recuperar returns normally, the test fails. An exception of any type other than
        // EInvalido escapes and fails the test as well.
        try {
            leitura.Recuperar(id);
            ADD_FAILURE() << "sem exceção";
        } catch (const EInvalido& e) {
            EXPECT_EQ(std::string(e.what()), mensagem);
        }
        EXPECT_FALSE(fachada->ExisteDeclaracao(id)); // nothing reached the store
        EXPECT_EQ(disco(), antes);
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }
    PastaTemporaria arquivos;
};

// Adds "\n" after every line, including the last one; any '\r' that Linhas kept stays in place.
std::string Juntar(const std::vector<std::string>& linhas)
{
    std::string conteudo;
    for (const std::string& l : linhas)
        conteudo += l + "\n";
    return conteudo;
}

// The positions of the lines of a record type.
std::vector<size_t> Posicoes(const std::vector<std::string>& linhas, const std::string& tipo)
{
    // Returns indexes in file order, so [0] is the first line of that type. The ComControle edits
    // rely on this to pick a line.
    std::vector<size_t> r;
    for (size_t i = 0; i < linhas.size(); ++i)
        if (linhas[i].substr(0, 2) == tipo)
            r.push_back(i);
    return r;
}

// A line with its control recomputed over the new text (normalised, as controls are).
std::string ComControle(std::string linha)
{
    // The '\r' is removed first, so the recomputed control covers only the text.
    if (!linha.empty() && linha.back() == '\r')
        linha.pop_back();
    // The last ten characters are taken as the old control and replaced by the CRC of the
    // normalised remainder, so the edited line passes its own check.
    const std::string corpo = linha.substr(0, linha.size() - 10);
    return corpo + HashAdaptor::CalcularCRC(Formatador::NormalizarTexto(corpo));
}

} // namespace

// Runs the full round trip for both file kinds, DEC first, because DEC's delivery body is the one
// the DBK pass compares against.
TEST_F(Restauracao, DeclaracaoRestauradaGravaOMesmoCorpo)
{
    std::vector<std::string> corpoEntrega;
    // The string literal is turned into std::string below before comparing, since comparing the
    // raw pointer with == would compare addresses.
    for (const char* extensao : {"DEC", "DBK"}) {
        SCOPED_TRACE(extensao);
        std::vector<std::string> original;
        {
            // The filled declaration lives only inside this scope; afterwards, only the file
            // written at Caminho(extensao) remains.
            PastaDados pasta;
            auto fachada = FabricaKIRU::ObterFachada();
            IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSE DA SILVA", true);
            PreencherCompleta(*fachada, id);
            RepositorioDeclaracaoCentralTXT repositorio(fachada, 1, nullptr, Caminho(extensao));
            if (std::string(extensao) == "DEC")
                repositorio.Gravar(id);
            else
                repositorio.GravarCopia(*fachada->RecuperarDeclaracao(id));
            original = Linhas(Caminho(extensao));
            fachada.reset();
            FachadaKIRU::LiberarInstancia();
        }
        // The restore reads into a data folder that has no declaration at all.
        PastaDados vazia;
        auto fachada = FabricaKIRU::ObterFachada();
        RepositorioDeclaracaoCentralTXT leitura(fachada, 1, nullptr, Caminho(extensao));
        IdDeclaracaoPtr id = leitura.RecuperarIdDeclaracao();
        Declaracao* d = leitura.Recuperar(id);
        ASSERT_TRUE(d);
        EXPECT_EQ(d->GetRetificadora(), 1);
        EXPECT_EQ(d->GetNumeroReciboDeclaracaoAnterior(), "123456789012");
        EXPECT_EQ(d->GetMudancaEndereco(), 1);
        EXPECT_DOUBLE_EQ(fachada->RecuperarRendIsentosNaoTributaveis(id)->GetIsentoPoupanca(), 321.09);
        // Both kinds write each quote as a blank. DEC also upper-cases, so "Apartamento \"Mar
        // Azul\" em Santos" comes back as "APARTAMENTO  MAR AZUL  EM SANTOS", with two blanks
        // where each quote was.
        EXPECT_EQ(fachada->RecuperarBens(id, Ordem::Documento)->Obter(0)->GetDiscriminacao(),
                  std::string(extensao) == "DEC" ? "APARTAMENTO  MAR AZUL  EM SANTOS" : "Apartamento  Mar Azul  em Santos");

        // Writes back to the same path, overwriting the original file; its lines were already kept
        // in original.
        RepositorioDeclaracaoCentralTXT regravado(fachada, 1, nullptr, Caminho(extensao));
        if (std::string(extensao) == "DEC")
            regravado.Gravar(id);
        else
            regravado.GravarCopia(*d);
        // Only the bodies are compared, so the header and the lines from HR on are left out.
        std::vector<std::string> corpoOriginal = Corpo(original), corpoNovo = Corpo(Linhas(Caminho(extensao)));
        int ganhos = 0;
        for (const std::string& l : corpoOriginal)
            ganhos += l.substr(0, 1) == "6";
        // Counts body lines whose type starts with 6, the capital-gains records.
        EXPECT_EQ(ganhos, 21); // 60 61 62, 63 three times, 64 65, 66 twelve times, 67
        EXPECT_TRUE(fachada->PossuiBensGanhoCapital(id));
        int variacoes = 0;
        for (const std::string& l : corpoOriginal)
            variacoes += l.substr(0, 1) == "7";
        // Counts body lines whose type starts with 7, the currency-variation records.
        EXPECT_EQ(variacoes, 13); // 70 x3, 71 x2, 72 x1, 73 x2, 74 x1, 75, 76, 77, 78
        // The sizes are asserted first, so the loop below never indexes past the shorter body.
        ASSERT_EQ(corpoNovo.size(), corpoOriginal.size());
        for (size_t i = 0; i < corpoNovo.size(); ++i)
            EXPECT_EQ(corpoNovo[i], corpoOriginal[i]) << i;
        // What the backup copy restores records the same delivery file as what the delivery
        // file restores: they differ only in case and accents.
        const std::string entrega = arquivos.Arquivo("ENTREGA.DEC");
        RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, entrega).Gravar(id);
        if (corpoEntrega.empty())
            corpoEntrega = Corpo(Linhas(entrega));
        else
            EXPECT_EQ(Corpo(Linhas(entrega)), corpoEntrega);
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }
}

// Builds the file in another data folder and restores it here, so the restore starts from an empty
// folder.
TEST_F(Restauracao, TextoQueComecaComAspasRestauraSemErroDeControle)
{
    GravarEmOutraPasta(true, [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) { PreencherCompleta(f, id, true); });
    PastaDados vazia;
    auto fachada = FabricaKIRU::ObterFachada();
    RepositorioDeclaracaoCentralTXT leitura(fachada, 1, nullptr, Caminho("DEC"));
    IdDeclaracaoPtr id = leitura.RecuperarIdDeclaracao();
    // The stored line had a blank where the leading quote was; its control must still match once
    // the text is read back.
    ASSERT_NO_THROW(leitura.Recuperar(id));
    // The quote was written as a blank; the text comes back trimmed.
    EXPECT_EQ(fachada->RecuperarBens(id, Ordem::Documento)->Obter(0)->GetDiscriminacao(), "APARTAMENTO  EM SANTOS");
    fachada.reset();
}

// The three broken files all come from one backup copy of the full declaration, and each is
// refused with the generic read message.
TEST_F(Restauracao, ArquivoDefeituosoERecusadoAntesDeGravarQualquerCoisa)
{
    const std::vector<std::string> linhas = LinhasGravadas("DBK", true, [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
        PreencherCompleta(f, id);
    });
    // A record whose line does not parse, and a file without record 16.
    auto semLinha = [&](const std::string& tipo) {
        std::string conteudo;
        for (const std::string& l : linhas)
            if (l.substr(0, 2) != tipo)
                conteudo += l + "\n";
        return conteudo;
    };
    // Record 27 is cut to 100 characters, so the line is too short for its fields.
    std::string curta;
    for (const std::string& l : linhas)
        curta += (l.substr(0, 2) == "27" ? l.substr(0, 100) : l) + "\n";
    // Month 13 in record 40, with its control recomputed so that only the month is wrong.
    std::string mes13;
    // The two characters from index 13 are set to "13" and the control is recomputed. For example,
    // a record 40 line for month 05 becomes one for month 13 with a valid control.
    for (std::string l : linhas) {
        if (l.substr(0, 2) == "40")
            l = ComControle(l.substr(0, 13) + "13" + l.substr(15));
        mes13 += l + "\n";
    }
    // Each case is written to the same path and checked against a fresh empty folder.
    for (const std::string& conteudo : {semLinha("16"), curta, mes13})
        ConferirRecusa(conteudo, "DBK", "Arquivo de leitura inválido - " + Caminho("DBK"));
    // The only asset line replaced by the first debt line: every control valid, the types in
    // order, the total count right; only the trailer's count of each type tells (a backup copy
    // has no hash), else the asset would be lost and the debt doubled.
    ASSERT_EQ(Posicoes(linhas, "27").size(), 1u);
    std::vector<std::string> bemPorDivida = linhas;
    // Copies the first record 28 line over the only record 27 line.
    bemPorDivida.at(Posicoes(linhas, "27")[0]) = linhas.at(Posicoes(linhas, "28").at(0));
    ConferirRecusa(Juntar(bemPorDivida), "DBK",
                   "As informações da declaração foram corrompidas após sua gravação, no registro T9.");
}

// Every line keeps a valid control, and the trailer's counts still match: what the order of the
// records and their item numbers tell is all a backup copy has to show it was altered.
TEST_F(Restauracao, CopiaReordenadaOuComItemRepetidoERecusada)
{
    // Adds a second dependant and a second alimentando, a second month of variable income and two
    // more assets. This gives each type enough lines for the swaps and overwrites below.
    auto preencher = [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
        PreencherCompleta(f, id);
        IncluirDependente(f, id, "Filho");
        IncluirAlimentando(f, id, "Outro filho de fora");
        f.RecuperarRendaVariavel(id)->RecuperarPorMes(9)->GetGCComuns().SetMercVistaAcoes(700);
        f.SalvarRendaVariavel(id);
        // Two equal assets, as a user may type them, and a third one.
        for (double valor : {100000.0, 250.75}) {
            auto bem = std::make_unique<Bem>();
            bem->SetCodigo("11");
            bem->SetDiscriminacao(valor > 1000 ? "Apartamento \"Mar Azul\" em Santos" : "Bicicleta");
            bem->SetValorAnoAnterior(valor);
            bem->SetValorAnoAtual(valor);
            f.IncluirBem(id, std::move(bem));
        }
        f.SalvarBens(id);
    };
    for (const char* extensao : {"DBK", "DEC"}) {
        SCOPED_TRACE(extensao);
        // The file is written once per extension, and each case below is built from these lines.
        const std::vector<std::string> linhas = LinhasGravadas(extensao, true, preencher);
        ASSERT_EQ(Posicoes(linhas, "27").size(), 3u);
        EXPECT_EQ(linhas[Posicoes(linhas, "27")[0]], linhas[Posicoes(linhas, "27")[1]]);
        // The reversal below stops before the first T9 line, so the trailer stays last.
        const size_t trailer = Posicoes(linhas, "T9").at(0);

        // As written, with its two equal lines, the file restores.
        {
            // Writing the unaltered lines back through Juntar shows that the rewrite alone does
            // not cause any refusal.
            std::ofstream(Caminho(extensao), std::ios::binary) << Juntar(linhas);
            PastaDados vazia;
            auto fachada = FabricaKIRU::ObterFachada();
            RepositorioDeclaracaoCentralTXT leitura(fachada, 1, nullptr, Caminho(extensao));
            IdDeclaracaoPtr id = leitura.RecuperarIdDeclaracao();
            ASSERT_NO_THROW(leitura.Recuperar(id));
            EXPECT_EQ(fachada->RecuperarBens(id, Ordem::Documento)->Quantidade(), 3);
            EXPECT_EQ(fachada->RecuperarDependentes(id, Ordem::Documento)->Quantidade(), 2);
            fachada.reset();
            FachadaKIRU::LiberarInstancia();
        }

        // Swaps the a-th and b-th lines of a type; at() throws if the file has fewer lines of that
        // type than the index needs.
        auto trocadas = [&](const std::string& tipo, size_t a, size_t b) {
            std::vector<std::string> r = linhas;
            const std::vector<size_t> p = Posicoes(linhas, tipo);
            std::swap(r.at(p.at(a)), r.at(p.at(b)));
            return Juntar(r);
        };
        // Replaces the line at position sobre with a copy of the line at position de, both counted
        // among that type only, so the type's count is unchanged.
        auto sobrescrita = [&](const std::string& tipo, size_t de, size_t sobre) {
            std::vector<std::string> r = linhas;
            const std::vector<size_t> p = Posicoes(linhas, tipo);
            r.at(p.at(sobre)) = r.at(p.at(de));
            return Juntar(r);
        };
        std::vector<std::string> invertido = linhas;
        // Reverses everything between the header at index 0 and the trailer, leaving both in
        // place.
        std::reverse(invertido.begin() + 1, invertido.begin() + static_cast<long>(trailer));

        // A delivery file's hash is checked first.
        const std::string danificado = std::string(extensao) == "DEC"
                                           ? "As informações do Header da declaração foram corrompidas após sua gravação."
                                           : "Arquivo de leitura inválido - " + Caminho(extensao);
        // Indexes such as ("22", 2, 7) and ("70", 0, 2) need at least 8 and 3 lines of those
        // types; PreencherCompleta plus this fill provide them.
        const std::pair<const char*, std::string> casos[] = {
            {"dependentes trocados", trocadas("25", 0, 1)},
            {"alimentandos trocados", trocadas("35", 0, 1)},
            {"meses da renda variável trocados", trocadas("40", 0, 1)},
            {"corpo invertido", Juntar(invertido)},
            {"meses do titular trocados", trocadas("22", 2, 7)},
            {"mês do titular sobre outro", sobrescrita("22", 3, 4)},
            {"alienações de naturezas trocadas", trocadas("63", 0, 2)},
            {"mês de recebimento sobre outro", sobrescrita("66", 0, 1)},
            {"operações de moeda trocadas", trocadas("70", 0, 2)},
            {"um tipo depois do seguinte", [&] {
                 std::vector<std::string> r = linhas;
                 std::swap(r.at(Posicoes(linhas, "28").at(0)), r.at(Posicoes(linhas, "29").at(0)));
                 return Juntar(r);
             }()},
        };
        for (const auto& [descricao, conteudo] : casos) {
            SCOPED_TRACE(descricao);
            ConferirRecusa(conteudo, extensao, danificado);
        }
        // Lines of a type without item numbers swapped, or one over another: a delivery file's
        // hash shows it; a backup copy carries no hash (its limit is in the README).
        if (std::string(extensao) == "DEC")
            for (const std::string& conteudo : {trocadas("27", 0, 2), sobrescrita("27", 2, 0)})
                ConferirRecusa(conteudo, extensao, danificado);
    }
}

// A number whose field holds a plus sign is read with its sign; one written with an exponent is
// refused as a damaged file. Both lines carry a valid control.
TEST_F(Restauracao, NumeroDoCampoLidoComSinalOuArquivoRecusado)
{
    // The field edited below starts at index 531 and is 13 characters wide; the control is
    // recomputed so that only the number is under test.
    const std::vector<std::string> linhas = LinhasGravadas("DBK", true, [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
        PreencherCompleta(f, id);
    });
    constexpr size_t VrAnter = 531;  // NR_REG, NR_CPF, CD_BEM, IN_EXTERIOR, CD_PAIS, TX_BEM
    // Every record 27 line gets the new value; with this fill there is exactly one such line.
    auto comValor = [&](const std::string& valor) {
        std::vector<std::string> r = linhas;
        for (std::string& l : r)
            if (l.substr(0, 2) == "27")
                l = ComControle(l.substr(0, VrAnter) + valor + l.substr(VrAnter + 13));
        return Juntar(r);
    };
    // An exponent in the field is refused even though the line's control is valid.
    ConferirRecusa(comValor("00000000001E5"), "DBK", "Arquivo de leitura inválido - " + Caminho("DBK"));

    // "      +100000" fills the 13-character field with blanks, a sign and digits.
    std::ofstream(Caminho("DBK"), std::ios::binary) << comValor("      +100000");
    PastaDados vazia;
    auto fachada = FabricaKIRU::ObterFachada();
    RepositorioDeclaracaoCentralTXT leitura(fachada, 1, nullptr, Caminho("DBK"));
    IdDeclaracaoPtr id = leitura.RecuperarIdDeclaracao();
    ASSERT_NO_THROW(leitura.Recuperar(id));
    // The field has two implied decimals: 100000 hundredths is read as 1000.0.
    EXPECT_DOUBLE_EQ(fachada->RecuperarBens(id, Ordem::Documento)->Obter(0)->GetValorAnoAnterior(), 1000.0);
    // Written back as digits, which read back.
    RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DBK")).GravarCopia(*fachada->RecuperarDeclaracao(id));
    // The same 1000.0 is written back as 13 zero-padded digits, with no sign or blanks.
    for (const std::string& l : Linhas(Caminho("DBK"))) {
        if (l.substr(0, 2) == "27") {
            EXPECT_EQ(l.substr(VrAnter, 13), "0000000100000");
        }
    }
    fachada.reset();
    FachadaKIRU::LiberarInstancia();
}

// What the program writes restores: every golden file, and a large generated backup copy.
TEST_F(Restauracao, ArquivosDouradosEUmaCopiaGrandeRestauram)
{
    std::vector<std::string> copias;
    for (const ArquivosDourados::Arquivo& arquivo : ArquivosDourados::Todos) {
        // All golden files get the same name, so each goes into its own subfolder named after the
        // golden file to avoid overwriting the others.
        const std::string nome = DeclaracaoEntrega::Cpf + "-KIRU-2005-2004-ORIGI." + (arquivo.copia ? "DBK" : "DEC");
        const std::string pasta = arquivos.Caminho() + "/" + arquivo.nome + ".d";
        std::filesystem::create_directory(pasta);
        std::filesystem::copy_file(std::string(KIRU_FIXTURES) + "/exchange/" + arquivo.nome, pasta + "/" + nome);
        copias.push_back(pasta + "/" + nome);
    }
    {
        PastaDados pasta;
        auto fachada = FabricaKIRU::ObterFachada();
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSE DA SILVA", true);
        // Builds a large backup copy (400 assets, 40 dependants, 100 payments, 50 PJ incomes) to
        // exercise longer record lists.
        DeclaracaoGrande::Preencher(*fachada, id, {.bens = 400, .dependentes = 40, .pagamentos = 100, .rendimentosPJ = 50});
        RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, Caminho("DBK")).GravarCopia(*fachada->RecuperarDeclaracao(id));
        copias.push_back(Caminho("DBK"));
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }
    // Every file must restore without throwing, create the declaration and bring back at least one
    // asset.
    for (const std::string& copia : copias) {
        SCOPED_TRACE(copia);
        PastaDados vazia;
        auto fachada = FabricaKIRU::ObterFachada();
        RepositorioDeclaracaoCentralTXT leitura(fachada, 1, nullptr, copia);
        IdDeclaracaoPtr id = leitura.RecuperarIdDeclaracao();
        EXPECT_NO_THROW(leitura.Recuperar(id));
        EXPECT_TRUE(fachada->ExisteDeclaracao(id));
        EXPECT_GT(fachada->RecuperarBens(id, Ordem::Documento)->Quantidade(), 0);
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }
}

// A dependant added after a restore takes a key after those read, in both models: a copy made
// then still has its keys in order.
TEST_F(Restauracao, DependenteNovoDepoisDaRestauracaoTemChaveSeguinte)
{
    // Runs once per model, complete and simplified. LinhasGravadas is called only for the file it
    // leaves at Caminho("DBK").
    for (bool completa : {true, false}) {
        SCOPED_TRACE(completa);
        LinhasGravadas("DBK", completa, [](IFachadaKIRU& f, const IdDeclaracaoPtr& id) {
            IncluirDependente(f, id, "Filha");
            IncluirDependente(f, id, "Filho");
        });
        PastaDados vazia;
        auto fachada = FabricaKIRU::ObterFachada();
        RepositorioDeclaracaoCentralTXT leitura(fachada, 1, nullptr, Caminho("DBK"));
        IdDeclaracaoPtr id = leitura.RecuperarIdDeclaracao();
        ASSERT_NO_THROW(leitura.Recuperar(id));
        // Two dependants were read back, so the next key must be 3.
        EXPECT_EQ(fachada->RecuperarDependentes(id, Ordem::Documento)->RecuperarProximoNumeroOrdem(), 3);
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }
}

TEST_F(Restauracao, DeclaracaoVaziaDeCadaModelo)
{
    // An empty declaration of each model is written to a delivery file and restored.
    for (bool completa : {true, false}) {
        GravarEmOutraPasta(completa, [](IFachadaKIRU&, const IdDeclaracaoPtr&) {});
        PastaDados vazia;
        auto fachada = FabricaKIRU::ObterFachada();
        RepositorioDeclaracaoCentralTXT leitura(fachada, 1, nullptr, Caminho("DEC"));
        IdDeclaracaoPtr id = leitura.RecuperarIdDeclaracao();
        // The model is recovered from the file's id before the body is read.
        EXPECT_EQ(id->GetCompleta(), completa);
        EXPECT_NO_THROW(leitura.Recuperar(id));
        EXPECT_TRUE(fachada->ExisteDeclaracao(id));
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }
}

TEST_F(Restauracao, CopiaDeSegurancaDevolveTudoComoFoiDigitado)
{
    const std::string nome = "José da Conceição Araújo";
    const std::string original = arquivos.Arquivo("original.DBK");
    // This name marks an amending declaration; the file is generated at this path by GeradorTXT.
    const std::string dbk = arquivos.Arquivo(Cpf + "-KIRU-2005-2004-RETIF.DBK");  // an amending declaration
    {
        PastaDados pasta;
        auto fachada = FabricaKIRU::ObterFachada();
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, nome, true);
        PreencherCompleta(*fachada, id);
        // Lower case and accents in the texts the other sheets hold as well.
        Endereco& e = fachada->RecuperarContribuinte(id)->GetEndereco();
        e.SetComplemento("apto 3º andar");
        e.SetBairro("Jardim América");
        fachada->SalvarContribuinte(id);
        fachada->RecuperarInventariante(id)->SetNomeInventariante("Maria Antônia de Sá");
        fachada->SalvarInventariante(id);
        fachada->RecuperarRendimentosPJ(id, false)->Obter(0)->SetNomeFontePagadora("padaria São João ltda");
        fachada->SalvarRendimentosPJ(id, false);
        fachada->RecuperarDependentes(id, Ordem::Documento)->Obter(0)->SetNome("luíza de Araújo");
        fachada->SalvarDependentes(id);
        for (bool exterior : {false, true}) {
            IdentificacaoAR& imovel = *fachada->RecuperarIdentificacoesAR(id, exterior, Ordem::Documento)->Obter(0);
            imovel.SetNomeImovel(exterior ? "estância São Jorge" : "sítio Boa Esperança");
            imovel.SetLocalizacaoImovel("zona rural de Itaúna");
            fachada->SalvarIdentificacoesAR(id, exterior);
            fachada->RecuperarBensAR(id, exterior, Ordem::Documento)->Obter(0)->SetDiscriminacao("trator à diesel");
            fachada->SalvarBensAR(id, exterior);
            fachada->RecuperarDividasAR(id, exterior, Ordem::Documento)->Obter(0)->SetDiscriminacao("financiamento do café");
            fachada->SalvarDividasAR(id, exterior);
            RebanhoAR& rebanho = *fachada->RecuperarRebanhosAR(id, exterior)->Localizar(2);
            rebanho.SetEstoqueInicial(7);
            rebanho.SetAquisicoes(3);
            rebanho.SetNascidos(2);
            rebanho.SetConsumosPerdas(1);
            rebanho.SetVendas(4);
            fachada->SalvarRebanhosAR(id, exterior);
        }
        fachada->SalvarDeclaracao(id);
        // The test requires GravarCopia to return false when writing the copy to the temporary
        // folder.
        ASSERT_FALSE(GeradorTXT(fachada).GravarCopia(id, arquivos.Caminho()));
        // The generated copy is kept aside, because the later regeneration writes to the same dbk
        // path.
        std::filesystem::copy_file(dbk, original);
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }

    PastaDados vazia;
    auto fachada = FabricaKIRU::ObterFachada();
    ApresentadorGravador::Instalacao caixas;
    // Restores the copy through the RecuperarCopia flow with caixas installed; the flow must
    // report exactly one declaration restored.
    ASSERT_EQ(RecuperarCopia(fachada, std::make_shared<ImportadorTXT>(fachada)).Restaurar({dbk}), 1);
    // Caches are cleared, so the checks below read what the restore stored rather than what it
    // cached.
    fachada->LimparCaches(0);
    // The name in the index, the key, the window title and the list.
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(Cpf);
    ASSERT_TRUE(id);
    EXPECT_EQ(id->GetNome(), nome);
    EXPECT_EQ(fachada->RecuperarIdDeclaracoes()->Primeiro()->GetNome(), nome);
    EXPECT_EQ(fachada->RecuperarDependentes(id, Ordem::Documento)->Obter(0)->GetNome(), "luíza de Araújo");
    // Every field the copy carries comes back: a new copy of the restored declaration is the same file.
    std::filesystem::remove(dbk);
    ASSERT_FALSE(GeradorTXT(fachada).GravarCopia(id, arquivos.Caminho()));
    // Whole files are compared line by line, including the header and the trailer.
    const std::vector<std::string> antes = Linhas(original), depois = Linhas(dbk);
    ASSERT_EQ(depois.size(), antes.size());
    for (size_t i = 0; i < antes.size(); ++i)
        EXPECT_EQ(depois[i], antes[i]) << i;
    fachada.reset();
}

// Two record 53 lines with the same species differ only in IN_EXTERIOR and QT_INIC. Each pass must
// pick the line whose side matches the exterior flag.
TEST(LeituraRebanhos, LadoDoRebanhoVemDoRegistro)
{
    ListaRegistros registros;
    for (const char* lado : {"0", "1"}) {
        auto r = FabricaDeclaracaoCentralTXT::CriarRegistro(1, "53");
        r->ObterCampo("NR_CPF").SetConteudo(Cpf);
        r->ObterCampo("IN_EXTERIOR").SetConteudo(lado);
        r->ObterCampo("CD_ESPEC").SetConteudo("2");
        // The quantity has two implied decimals: "300" is read as 3 and "700" as 7.
        r->ObterCampo("QT_INIC").SetConteudo(lado[0] == '1' ? "700" : "300");
        registros.push_back(std::move(r));
    }
    for (bool exterior : {false, true}) {
        RebanhoAR rebanho;
        rebanho.SetCodigo(2);
        // The collection holds a pointer to the stack rebanho declared just before it, so rebanho
        // must outlive colecao within each pass.
        ColecaoRebanhoAR colecao(std::make_shared<std::vector<RebanhoAR*>>(std::vector<RebanhoAR*>{&rebanho}));
        // Reads into the herd row with code 2, matching CD_ESPEC "2" of both lines.
        FabricaDeclaracaoCentralTXT::LerRegistros53(registros, exterior, colecao);
        EXPECT_EQ(rebanho.GetPais(), exterior ? "1" : "0");
        EXPECT_DOUBLE_EQ(rebanho.GetEstoqueInicial(), exterior ? 7 : 3);
    }
}

// Restoring a copy that has no capital-gains records must clear those of the declaration being
// replaced.
TEST_F(Restauracao, CopiaSemGanhosDeCapitalDeixaODemonstrativoVazio)
{
    // A copy of a declaration without a capital-gains statement (no record 67)...
    const std::string copia = arquivos.Arquivo(Cpf + "-KIRU-2005-2004-ORIGI.DBK");
    {
        PastaDados pasta;
        auto fachada = FabricaKIRU::ObterFachada();
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSE DA SILVA", true);
        fachada->RecuperarDeclaracao(id);
        // Nothing is filled in, so the backup copy carries no capital-gains lines, as the loop
        // below asserts.
        RepositorioDeclaracaoCentralTXT(fachada, 1, nullptr, copia).GravarCopia(*fachada->RecuperarDeclaracao(id));
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }
    for (const std::string& linha : Linhas(copia))
        ASSERT_NE(linha.substr(0, 2), "67");
    // ...restored over a declaration that has one, through the flow and straight through the repository.
    for (bool fluxo : {true, false}) {
        SCOPED_TRACE(fluxo);
        PastaDados pasta;
        auto fachada = FabricaKIRU::ObterFachada();
        IdDeclaracaoPtr id = DeclaracaoDisco::Chave(Cpf, "JOSE DA SILVA", true);
        PreencherCompleta(*fachada, id);
        ASSERT_TRUE(fachada->PossuiBensGanhoCapital(id));
        ApresentadorGravador::Instalacao caixas;
        // The flow is given mrYes as the answer of caixas, since it restores over a declaration
        // already in the folder. The direct path calls Recuperar and ignores its result.
        if (fluxo) {
            caixas->Responder(mrYes);
            ASSERT_EQ(RecuperarCopia(fachada, std::make_shared<ImportadorTXT>(fachada)).Restaurar({copia}), 1);
        } else {
            RepositorioDeclaracaoCentralTXT leitura(fachada, 1, nullptr, copia);
            leitura.Recuperar(leitura.RecuperarIdDeclaracao());
        }
        // The first pass checks the facade as restored. The facade is then released and obtained
        // again, so the second pass reads what was stored on disk.
        for (int vez = 0; vez < 2; ++vez) {
            // As restored, then as the next start reads it.
            id = fachada->RecuperarIdDeclaracao(Cpf);
            EXPECT_FALSE(fachada->PossuiBensGanhoCapital(id));
            EXPECT_DOUBLE_EQ(fachada->RecuperarTransportesGanhoCapital(id).GetTotalExclusivo(), 0);
            fachada.reset();
            FachadaKIRU::LiberarInstancia();
            fachada = FabricaKIRU::ObterFachada();
        }
        fachada.reset();
        FachadaKIRU::LiberarInstancia();
    }
}
