/*
 * Tests ComprovanteRendimentos::Transportar, which spreads one income statement across several
 * declaration records through FachadaKIRU. Depending on the statement, it writes a PJ income entry
 * for the holder or a dependent, exempt and exclusive-taxation totals, tax-paid amounts for a
 * simplified declaration, and payment entries. The fixture wires each controller to in-memory
 * repositories, so tests can read both the live records and what was saved. The cases cover when a
 * PJ entry is created, how descriptions are joined, routing to holder or dependent, simplified
 * versus complete declarations, a save that fails part-way, and a null key.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "model/comprovante/ComprovanteRendimentos.h"
#include "model/fachada/FachadaKIRU.h"
#include "tests/apoio/RegistrosMemoria.h"

namespace {

using RepositorioPagamentos = RepositorioListaMemoria<IRepositorioPagamento, ColecaoPagamentos>;

// Payments repository whose Salvar always throws the XML repository's error, so a transfer fails
// at the payments step after the other records have been written.
class PagamentosQueFalham : public RepositorioPagamentos {
public:
    PagamentosQueFalham() : RepositorioPagamentos("Pagamentos") {}
    void Salvar(const IdDeclaracaoPtr&) override { throw ERepositorioXMLError("Repositório XML - Erro salvando Pagamentos"); }
};

// Each test starts with a complete declaration and the working payments repository; Montar can be
// called again to swap that repository.
class Comprovante : public ::testing::Test {
protected:
    Comprovante()
    {
        id->SetCPF("11144477735");
        id->SetCompleta(true);
        Montar(registros.repPagamentos);
    }

    // Each controller gets a new Cadastro over the shared in-memory repositories; only the
    // payments repository varies, and a second call replaces the controllers already in the
    // facade.
    void Montar(std::shared_ptr<RepositorioPagamentos> pagamentos)
    {
        auto r = &registros;
        fachada.SetControladorRendPJ(std::make_unique<ControladorRendPJ>(std::make_unique<CadastroRendPJ>(r->repRendPJ)));
        fachada.SetControladorRendImpostoPago(
            std::make_unique<ControladorRendImpostoPago>(std::make_unique<CadastroRendImpostoPago>(r->repRendImpostoPago)));
        fachada.SetControladorRendIsentosNaoTributaveis(std::make_unique<ControladorRendIsentosNaoTributaveis>(
            std::make_unique<CadastroRendIsentosNaoTributaveis>(r->repIsentos)));
        fachada.SetControladorRendTribExclusiva(
            std::make_unique<ControladorRendTribExclusiva>(std::make_unique<CadastroRendTribExclusiva>(r->repExclusiva)));
        fachada.SetControladorPagamentos(std::make_unique<ControladorPagamentos>(std::make_unique<CadastroPagamentos>(pagamentos)));
    }

    // Counts the PJ entries in the holder list (false) or the dependents list (true).
    int RendimentosPJ(bool dependente) { return fachada.RecuperarRendimentosPJ(id, dependente)->Quantidade(); }
    RendIsentosNaoTributaveis& Isentos() { return *fachada.RecuperarRendIsentosNaoTributaveis(id); }
    RendTribExclusiva& Exclusiva() { return *fachada.RecuperarRendTribExclusiva(id); }
    RendImpostoPago& Pago() { return *fachada.RecuperarRendImpostoPago(id); }

    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");
    RegistrosMemoria registros;
    FachadaKIRU fachada;
    ComprovanteRendimentos comprovante;
};

TEST_F(Comprovante, SoValoresIsentosNaoIncluemRendimentoPJ)
{
    // One field of the payer's block at a time is enough to add the record.
    const std::function<void(ComprovanteRendimentos&)> casos[] = {
        [](ComprovanteRendimentos&) {},
        [](ComprovanteRendimentos& c) { c.SetNomeFonte("  "); },
        [](ComprovanteRendimentos& c) { c.SetNomeFonte("Empresa"); },
        [](ComprovanteRendimentos& c) { c.SetNIFonte("11222333000181"); },
        [](ComprovanteRendimentos& c) { c.SetTotalRendimentos(1); },
        [](ComprovanteRendimentos& c) { c.SetPrevidenciaOficial(1); },
        [](ComprovanteRendimentos& c) { c.SetImpostoRetido(1); },
        [](ComprovanteRendimentos& c) { c.SetDecimoTerceiro(1); },
    };
    int esperados = 0;
    for (size_t i = 0; i < std::size(casos); ++i) {
        ComprovanteRendimentos c;
        c.SetLucrosDividendos(100);
        casos[i](c);
        c.Transportar(fachada, id);
        if (i >= 2) ++esperados;
        EXPECT_EQ(RendimentosPJ(false), esperados) << "caso " << i;
    }
    EXPECT_DOUBLE_EQ(Isentos().GetIsentoLucros(), 800);
    EXPECT_EQ(registros.repRendPJ->Salvo(id->IDDeclaracao(), 0).size(), 6u);
}

TEST_F(Comprovante, CompletaTitularSomaNasFichas)
{
    // The values set here before the transfer show that the statement adds to existing records
    // rather than replacing them.
    Isentos().SetIsentoOutros(10);
    Isentos().SetIsentoDescricao("Bolsa");
    Exclusiva().SetOutros(5);
    comprovante.SetNomeFonte("Empresa");
    comprovante.SetNIFonte("11222333000181");
    comprovante.SetTotalRendimentos(50000);
    comprovante.SetPrevidenciaOficial(5000);
    comprovante.SetImpostoRetido(3000);
    comprovante.SetDecimoTerceiro(4000);
    comprovante.SetDiariasAjudaCusto(200);
    comprovante.SetOutrosIsentos(30);
    comprovante.SetDescricaoIsentos("Abono");
    comprovante.SetIsentoAposentadoria(1);
    comprovante.SetPensaoMolestiaGrave(2);
    comprovante.SetValoresMicroEmpresa(3);
    comprovante.SetIndenizacoes(4);
    comprovante.SetOutrosExclusivos(70);
    comprovante.SetDescricaoExclusivos("PLR");
    comprovante.SetPrevidenciaPrivada(600);
    comprovante.SetCodigoPrevidenciaPrivada("14");
    comprovante.SetPensaoAlimenticia(900);
    // A complete declaration with a payer, so one holder PJ entry, the exempt and exclusive
    // totals, and two payments are expected.
    comprovante.Transportar(fachada, id);

    const auto& pj = registros.repRendPJ->Salvo(id->IDDeclaracao(), 0);
    ASSERT_EQ(pj.size(), 1u);
    EXPECT_EQ(pj[0].GetNomeFontePagadora(), "Empresa");
    EXPECT_DOUBLE_EQ(pj[0].GetPrevidenciaOficial(), 5000);
    EXPECT_DOUBLE_EQ(pj[0].GetDecimoTerceiro(), 4000);
    EXPECT_DOUBLE_EQ(pj[0].GetImpostoRetidoFonte(), 3000);
    EXPECT_FALSE(pj[0].GetEhDependente());

    // Per-diem allowances go to other exempt income, with their text.
    EXPECT_DOUBLE_EQ(Isentos().GetIsentoOutros(), 240);
    // The existing text, then the informed text, then the per-diem label, joined with ", "; other
    // exempt income is 10 + 30 + 200 = 240.
    EXPECT_EQ(Isentos().GetIsentoDescricao(), "Bolsa, Abono, Diárias e ajuda de custo");
    EXPECT_DOUBLE_EQ(Isentos().GetIsentoAposentadoria(), 1);
    EXPECT_DOUBLE_EQ(Isentos().GetIsentoPensao(), 2);
    EXPECT_DOUBLE_EQ(Isentos().GetIsentoSocio(), 3);
    EXPECT_DOUBLE_EQ(Isentos().GetIsentoIndenizacao(), 4);
    // 5 already present + 70 from the statement = 75.
    EXPECT_DOUBLE_EQ(Exclusiva().GetOutros(), 75);
    EXPECT_EQ(Exclusiva().GetDescricaoOutros(), "PLR");

    const auto& pagamentos = registros.repPagamentos->Salvo(id->IDDeclaracao());
    // The private pension comes first with its informed code "14"; alimony follows as a second
    // payment with code "12", set by the transfer itself.
    ASSERT_EQ(pagamentos.size(), 2u);
    EXPECT_EQ(pagamentos[0].GetCodigo(), "14");
    EXPECT_DOUBLE_EQ(pagamentos[0].GetValorPago(), 600);
    EXPECT_EQ(pagamentos[0].GetCPFDeclarante(), "11144477735");
    EXPECT_EQ(pagamentos[1].GetCodigo(), "12");
    EXPECT_DOUBLE_EQ(pagamentos[1].GetValorPago(), 900);
}

TEST_F(Comprovante, DescricoesSemSeparadoresSoltos)
{
    struct Caso {
        std::string atual, informada;
        double diarias;
        std::string isentos;
        std::string exclusivaAtual, exclusivaInformada, exclusiva;
    };
    // Isentos texts are joined with ", " and exclusive texts with a space; a blank existing text
    // such as "  " counts as empty, and the per-diem label is added only when diarias is above 0.
    // Example: "Bolsa" + "" + diarias 10 gives "Bolsa, Diárias e ajuda de custo".
    const Caso casos[] = {
        {"", "", 0, "", "", "", ""},
        {"", "", 10, "Diárias e ajuda de custo", "", "PLR", "PLR"},
        {"  ", "Abono", 0, "Abono", "Aluguel", "", "Aluguel"},
        {"Bolsa", "", 10, "Bolsa, Diárias e ajuda de custo", "Aluguel", "PLR", "Aluguel PLR"},
    };
    for (const auto& caso : casos) {
        // The records persist across iterations, so both descriptions are reset before each case.
        Isentos().SetIsentoDescricao(caso.atual);
        Exclusiva().SetDescricaoOutros(caso.exclusivaAtual);
        ComprovanteRendimentos c;
        c.SetDescricaoIsentos(caso.informada);
        c.SetDiariasAjudaCusto(caso.diarias);
        c.SetDescricaoExclusivos(caso.exclusivaInformada);
        c.Transportar(fachada, id);
        EXPECT_EQ(Isentos().GetIsentoDescricao(), caso.isentos);
        EXPECT_EQ(Exclusiva().GetDescricaoOutros(), caso.exclusiva);
    }
}

TEST_F(Comprovante, PrevidenciaSemTipoNaoGeraPagamento)
{
    comprovante.SetPrevidenciaPrivada(600);
    // A private pension value without a deduction code flags FaltaTipoDeducao, and the transfer
    // then creates no payment.
    EXPECT_TRUE(comprovante.FaltaTipoDeducao());
    comprovante.Transportar(fachada, id);
    EXPECT_EQ(fachada.RecuperarPagamentos(id, 0)->Quantidade(), 0);
    comprovante.SetCodigoPrevidenciaPrivada("13");
    EXPECT_FALSE(comprovante.FaltaTipoDeducao());
}

TEST_F(Comprovante, CompletaDependente)
{
    Isentos().SetRendDependentes(1);
    comprovante.SetDependente(true);
    comprovante.SetCpfDependente("22233344405");
    comprovante.SetNomeFonte("Empresa");
    comprovante.SetLucrosDividendos(10);
    comprovante.SetDiariasAjudaCusto(20);
    comprovante.SetOutrosExclusivos(300);
    comprovante.Transportar(fachada, id);

    // A dependent's statement leaves the holder list empty and puts its entry in list 1 with the
    // dependent's CPF.
    EXPECT_EQ(RendimentosPJ(false), 0);
    const auto& pj = registros.repRendPJ->Salvo(id->IDDeclaracao(), 1);
    ASSERT_EQ(pj.size(), 1u);
    EXPECT_TRUE(pj[0].GetEhDependente());
    EXPECT_EQ(pj[0].GetCpfBeneficiario(), "22233344405");
    // Dividends and per diem both go to the dependents' exempt total: 1 + 10 + 20 = 31, and
    // nothing goes to other exempt income.
    EXPECT_DOUBLE_EQ(Isentos().GetRendDependentes(), 31);
    EXPECT_DOUBLE_EQ(Isentos().GetIsentoOutros(), 0);
    EXPECT_DOUBLE_EQ(Exclusiva().GetRendDependentes(), 300);
    ASSERT_EQ(Exclusiva().GetLista().size(), 1u);
    EXPECT_EQ(Exclusiva().GetLista()[0].GetCPFDependente(), "22233344405");
}

TEST_F(Comprovante, SimplificadaLevaDecimoTerceiroAoImpostoPago)
{
    // Simplified declaration: the loop transfers the same statement once for the holder and once
    // for a dependent.
    id->SetCompleta(false);
    for (const bool dependente : {false, true}) {
        ComprovanteRendimentos c;
        c.SetDependente(dependente);
        c.SetNomeFonte("Empresa");
        c.SetTotalRendimentos(1000);
        c.SetPrevidenciaOficial(100);
        c.SetDecimoTerceiro(400);
        c.SetIndenizacoes(50);
        c.SetOutrosExclusivos(7);
        c.SetPensaoAlimenticia(900);
        c.Transportar(fachada, id);
        const auto& pj = registros.repRendPJ->Salvo(id->IDDeclaracao(), dependente ? 1 : 0);
        ASSERT_EQ(pj.size(), 1u);
        // In simplified mode the PJ entry keeps the 1000 total but zeroes the 13th salary and
        // official pension; the 13th, indemnities and exclusive income move to the tax-paid
        // record, split by holder and dependent.
        EXPECT_DOUBLE_EQ(pj[0].GetDecimoTerceiro(), 0);
        EXPECT_DOUBLE_EQ(pj[0].GetPrevidenciaOficial(), 0);
        EXPECT_DOUBLE_EQ(pj[0].GetRendimentoPJ(), 1000);
    }
    EXPECT_DOUBLE_EQ(Pago().GetRendTribExcl13Titular(), 400);
    EXPECT_DOUBLE_EQ(Pago().GetRendTribIsenNTribPFImpPago(), 50);
    EXPECT_DOUBLE_EQ(Pago().GetRendTribExclPFImpPago(), 7);
    EXPECT_DOUBLE_EQ(Pago().GetRendTribExcl13Dependentes(), 400);
    EXPECT_DOUBLE_EQ(Pago().GetRendTribIsenNTribDependentes(), 50);
    EXPECT_DOUBLE_EQ(Pago().GetRendTribExclDependentes(), 7);
    EXPECT_EQ(fachada.RecuperarPagamentos(id, 0)->Quantidade(), 0);
    EXPECT_DOUBLE_EQ(registros.repRendImpostoPago->Salvo(id->IDDeclaracao()).GetRendTribExcl13Titular(), 400);
}

TEST_F(Comprovante, FalhaNoMeioNomeiaAsFichasAlteradas)
{
    // With the failing repository, the transfer writes the PJ entry and then throws when it saves
    // the payment for alimony.
    Montar(std::make_shared<PagamentosQueFalham>());
    comprovante.SetNomeFonte("Empresa");
    comprovante.SetPensaoAlimenticia(900);
    try {
        comprovante.Transportar(fachada, id);
        FAIL() << "sem exceção";
    } catch (const EErroKiru& e) {
        // The message is MensagemIncompleto followed by the records already changed, joined with
        // ", " and ending with ".".
        EXPECT_EQ(std::string(e.what()),
                  std::string(ComprovanteRendimentos::MensagemIncompleto) + RendPJ::FichaTitular + ", " +
                      RendIsentosNaoTributaveis::Ficha + ", " + RendTribExclusiva::Ficha + ".");
    }
    // The PJ entry saved before the failure is not undone.
    EXPECT_EQ(registros.repRendPJ->Salvo(id->IDDeclaracao(), 0).size(), 1u);
}

TEST_F(Comprovante, ChaveNulaNaoFazNada)
{
    comprovante.SetNomeFonte("Empresa");
    // With a null key the transfer writes nothing.
    comprovante.Transportar(fachada, nullptr);
    EXPECT_EQ(RendimentosPJ(false), 0);
}

}  // namespace
