/*
 * Exercises Conversao, which moves a declaration between the full and simplified models through
 * FachadaKIRU. The fixture wires the facade's controllers onto the in-memory repositories of
 * RegistrosMemoria and onto RepositorioDeclaracaoObjeto. That store rebuilds its declaration to
 * follow the key's model flag, and its saves can be made to fail. ApresentadorGravador records
 * every dialog and answers with what Responder scripted. Tests fill values through the facade,
 * script the answers, then read what was saved: the transferred income fields, the prior-year
 * losses, the key's model and generated flags, and how often the store was reset.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/declaracao/DeclaracaoCompleta.h"
#include "model/declaracao/DeclaracaoSimplificada.h"
#include "model/fachada/Conversao.h"
#include "model/fachada/FachadaKIRU.h"
#include "tests/apoio/ApresentadorGravador.h"
#include "tests/apoio/RegistrosMemoria.h"
#include "tests/apoio/TabelasMemoria.h"

namespace {

// The declaration object of one key, rebuilt in the key's model whenever it is asked for after
// the model changed (as the store does after LimparCaches); saves can be made to fail.
class RepositorioDeclaracaoObjeto : public IRepositorioDeclaracao {
public:
    RepositorioDeclaracaoObjeto(IdDeclaracaoPtr chave, RegistrosMemoria& registros) : chave_(std::move(chave)), registros_(registros) {}

    // Records the key's flags as they stand at save time, so tests see what Converter had set.
    // With falharSalvar set, it throws before recording anything.
    void Salvar(const IdDeclaracaoPtr&) override
    {
        if (falharSalvar) throw ERepositorioXMLError("Repositório XML - Erro salvando o arquivo de Declaração!");
        salvoCompleta = chave_->GetCompleta();
        salvoGerada = chave_->GetGerada();
    }
    bool ExisteDeclaracao(const IdDeclaracaoPtr&) override { return true; }
    Declaracao* Recuperar(const IdDeclaracaoPtr&) override
    {
        // The cached object is kept only while its dynamic type matches the key's model. After
        // SetCompleta flips the flag, the next Recuperar builds a declaration of the other type
        // and passes it to registros_.Equipar.
        const bool completa = dynamic_cast<DeclaracaoCompleta*>(objeto_.get()) != nullptr;
        if (!objeto_ || completa != chave_->GetCompleta()) {
            if (chave_->GetCompleta())
                objeto_ = std::make_unique<DeclaracaoCompleta>(chave_);
            else
                objeto_ = std::make_unique<DeclaracaoSimplificada>(chave_);
            registros_.Equipar(*objeto_);
        }
        return objeto_.get();
    }
    std::shared_ptr<IIteratorIdDeclaracao> RecuperarIdDeclaracoes() override { return nullptr; }
    IdDeclaracaoPtr LocalizarIdDeclaracao(const std::string&) override { return chave_; }
    // Counts resets, so tests can tell whether Converter reached that step.
    void Reiniciar() override { ++reinicios; }
    void Excluir(const IdDeclaracaoPtr&) override {}
    std::unique_ptr<IGuardaDeclaracao> Guardar(const IdDeclaracaoPtr&) override { return nullptr; }

    bool falharSalvar = false;
    // These start true, so a conversion that clears them shows up.
    bool salvoCompleta = true;
    bool salvoGerada = true;
    int reinicios = 0;

private:
    IdDeclaracaoPtr chave_;
    RegistrosMemoria& registros_;
    std::unique_ptr<Declaracao> objeto_;
};

class ConversaoModelos : public ::testing::Test {
protected:
    // The key starts full and generated. The declaration and summary controllers share one
    // CadastroDeclaracoes over the declaration store. Each other controller gets a cadastro over
    // one of the repositories of RegistrosMemoria.
    ConversaoModelos()
    {
        id->SetCPF("11144477735");
        id->SetCompleta(true);
        id->SetGerada(true);
        auto r = &registros;
        auto declaracoes = std::make_shared<CadastroDeclaracoes>(repositorio);
        fachada.SetControladorDeclaracao(std::make_unique<ControladorDeclaracao>(declaracoes));
        fachada.SetControladorResumos(std::make_unique<ControladorResumos>(declaracoes));
        fachada.SetControladorRendPJ(std::make_unique<ControladorRendPJ>(std::make_unique<CadastroRendPJ>(r->repRendPJ)));
        fachada.SetControladorRendimentoPFExterior(std::make_unique<ControladorRendimentoPFExterior>(
            std::make_unique<CadastroRendimentosPFExterior>(r->repRendPFTitular, r->repRendPFDependentes)));
        fachada.SetControladorRendImpostoPago(
            std::make_unique<ControladorRendImpostoPago>(std::make_unique<CadastroRendImpostoPago>(r->repRendImpostoPago)));
        fachada.SetControladorRendIsentosNaoTributaveis(std::make_unique<ControladorRendIsentosNaoTributaveis>(
            std::make_unique<CadastroRendIsentosNaoTributaveis>(r->repIsentos)));
        fachada.SetControladorRendTribExclusiva(
            std::make_unique<ControladorRendTribExclusiva>(std::make_unique<CadastroRendTribExclusiva>(r->repExclusiva)));
        fachada.SetControladorResultadoAR(
            std::make_unique<ControladorResultadoAR>(std::make_unique<CadastroResultadoAR>(r->repResultadoAR)));
    }

    // Includes one PJ income with its thirteenth salary, for the titular or, when dependente is
    // set, for a dependent.
    void Rendimento(double valor, double retido, double decimoTerceiro = 0, bool dependente = false)
    {
        auto rend = std::make_unique<RendPJ>();
        rend->SetRendimentoPJ(valor);
        rend->SetImpostoRetidoFonte(retido);
        rend->SetDecimoTerceiro(decimoTerceiro);
        fachada.IncluirRendimentoPJ(id, std::move(rend), dependente);
    }

    // Sets the prior-year loss of the domestic or, with exterior, the foreign result and saves it,
    // so the value reaches the repository where tests read it back.
    void PrejuizoAnterior(bool exterior, double valor)
    {
        fachada.RecuperarResultadoAR(id, exterior)->SetPrejuizoExercicioAnterior(valor);
        fachada.SalvarResultadoAR(id, exterior);
    }

    const std::string cpf = "11144477735";
    TabelasMemoria tabelas;
    RegistrosMemoria registros;
    IdDeclaracaoPtr id = std::make_shared<IdDeclaracao>("11144477735");
    std::shared_ptr<RepositorioDeclaracaoObjeto> repositorio = std::make_shared<RepositorioDeclaracaoObjeto>(id, registros);
    FachadaKIRU fachada;
    // Declared last, so it is constructed after the facade and destroyed before it.
    ApresentadorGravador::Instalacao caixas;
};

TEST_F(ConversaoModelos, CompletaParaSimplificadaTransfereOsValores)
{
    fachada.RecuperarRendimentosPF(id, false)->RecuperarPorMes(3)->SetRendPF(1000);
    fachada.RecuperarRendimentosPF(id, false)->RecuperarPorMes(3)->SetCarneLeao(80);
    fachada.RecuperarRendimentosPF(id, true)->RecuperarPorMes(5)->SetRendPF(400);
    dynamic_cast<DeclaracaoCompleta*>(fachada.RecuperarDeclaracao(id))->SetImpostoComplementar(20);
    Rendimento(10000, 0, 700);
    Rendimento(3000, 0, 250, true);
    RendTribExclusiva* exclusiva = fachada.RecuperarRendTribExclusiva(id);
    exclusiva->SetRendAplicacoesFinanceiras(300);
    exclusiva->SetOutros(50);
    exclusiva->SetRendDependentes(60);
    RendIsentosNaoTributaveis* isentos = fachada.RecuperarRendIsentosNaoTributaveis(id);
    isentos->SetIsentoPoupanca(120);
    isentos->SetIsentoBolsa(30);
    isentos->SetRendDependentes(45);
    PrejuizoAnterior(false, 500);
    PrejuizoAnterior(true, 300);

    // Answers the question Converter asks, and Ok lets it go ahead.
    caixas->Responder(mrOk);
    EXPECT_TRUE(Conversao::Converter(fachada, id));

    // The PF monthly values land in the simplified fields as 1000 for the titular and 400 for the
    // dependent. The complementary tax of 100 is the carnê-leão 80 plus the 20 set on the full
    // declaration. Exempt 150 is 120 savings plus 30 scholarship, and exclusive 350 is 300
    // investments plus 50 others. The thirteenth salaries of 700 and 250 stay apart by person.
    const RendImpostoPago& pago = registros.repRendImpostoPago->Salvo(cpf);
    EXPECT_DOUBLE_EQ(pago.GetRendTribPFImpPago(), 1000);
    EXPECT_DOUBLE_EQ(pago.GetRendTribPFImpPagoDependentes(), 400);
    EXPECT_DOUBLE_EQ(pago.GetImpComplementarPFImpPago(), 100);
    EXPECT_DOUBLE_EQ(pago.GetImpComplementarPFImpPagoDependentes(), 0);
    EXPECT_DOUBLE_EQ(pago.GetRendTribIsenNTribPFImpPago(), 150);
    EXPECT_DOUBLE_EQ(pago.GetRendTribIsenNTribDependentes(), 45);
    EXPECT_DOUBLE_EQ(pago.GetRendTribExclPFImpPago(), 350);
    EXPECT_DOUBLE_EQ(pago.GetRendTribExcl13Titular(), 700);
    EXPECT_DOUBLE_EQ(pago.GetRendTribExcl13Dependentes(), 250);
    EXPECT_DOUBLE_EQ(pago.GetRendTribExclDependentes(), 60);
    // Both prior-year losses are zeroed. The key ends simplified and no longer generated, the
    // store was reset once, and the last box reports the transfer.
    EXPECT_DOUBLE_EQ(registros.repResultadoAR->Salvo(cpf, false).GetPrejuizoExercicioAnterior(), 0);
    EXPECT_DOUBLE_EQ(registros.repResultadoAR->Salvo(cpf, true).GetPrejuizoExercicioAnterior(), 0);
    EXPECT_FALSE(repositorio->salvoCompleta);
    EXPECT_FALSE(repositorio->salvoGerada);
    EXPECT_EQ(repositorio->reinicios, 1);
    EXPECT_EQ(caixas->Ultimo().Texto, "Os dados da Declaração Completa foram transferidos para a Declaração Simplificada.");
}

TEST_F(ConversaoModelos, FalhaAoGravarDeixaADeclaracaoComoEstava)
{
    fachada.RecuperarRendimentosPF(id, false)->RecuperarPorMes(1)->SetRendPF(1000);
    fachada.RecuperarRendImpostoPago(id)->SetRendTribPFImpPago(7);
    fachada.SalvarRendImpostoPago(id);
    PrejuizoAnterior(false, 500);
    PrejuizoAnterior(true, 300);
    // Only the declaration save fails. The tax-paid and loss records were saved before it and must
    // come back unchanged.
    repositorio->falharSalvar = true;

    caixas->Responder(mrOk);
    // Converter lets the store's exception through. The checks below show the records and the
    // key's flags back as they were, while the reset had already run once.
    EXPECT_THROW(Conversao::Converter(fachada, id), ERepositorioXMLError);

    EXPECT_DOUBLE_EQ(registros.repRendImpostoPago->Salvo(cpf).GetRendTribPFImpPago(), 7);
    EXPECT_DOUBLE_EQ(registros.repResultadoAR->Salvo(cpf, false).GetPrejuizoExercicioAnterior(), 500);
    EXPECT_DOUBLE_EQ(registros.repResultadoAR->Salvo(cpf, true).GetPrejuizoExercicioAnterior(), 300);
    EXPECT_TRUE(id->GetCompleta());
    EXPECT_TRUE(id->GetGerada());
    EXPECT_EQ(repositorio->reinicios, 1);
}

TEST_F(ConversaoModelos, CancelarNaoAlteraNada)
{
    PrejuizoAnterior(false, 500);
    // Cancel on the question returns false before anything changes, including the reset.
    caixas->Responder(mrCancel);
    EXPECT_FALSE(Conversao::Converter(fachada, id));
    EXPECT_TRUE(id->GetCompleta());
    EXPECT_TRUE(id->GetGerada());
    EXPECT_DOUBLE_EQ(registros.repResultadoAR->Salvo(cpf, false).GetPrejuizoExercicioAnterior(), 500);
    EXPECT_EQ(repositorio->reinicios, 0);
}

TEST_F(ConversaoModelos, SimplificadaParaCompletaLevaOsValoresDosDependentes)
{
    // Starting from the simplified model, the dependents' exclusive and exempt totals must reach
    // the full model's dependent fields.
    id->SetCompleta(false);
    RendImpostoPago* pago = fachada.RecuperarRendImpostoPago(id);
    pago->SetRendTribExclDependentes(80);
    pago->SetRendTribIsenNTribDependentes(90);

    caixas->Responder(mrOk);
    EXPECT_TRUE(Conversao::Converter(fachada, id));
    EXPECT_DOUBLE_EQ(registros.repExclusiva->Salvo(cpf).GetRendDependentes(), 80);
    EXPECT_DOUBLE_EQ(registros.repIsentos->Salvo(cpf).GetRendDependentes(), 90);
    // The key ends full, and the generated flag is cleared in this direction too.
    EXPECT_TRUE(repositorio->salvoCompleta);
    EXPECT_FALSE(repositorio->salvoGerada);
    EXPECT_EQ(caixas->Ultimo().Texto, "Os dados da Declaração Simplificada foram transferidos para a Declaração Completa.");
}

TEST_F(ConversaoModelos, PodeConverter)
{
    // A plain full declaration may convert without any dialog.
    EXPECT_TRUE(Conversao::PodeConverter(fachada, id));
    EXPECT_TRUE(caixas->Pedidos().empty());

    // With a prior-year loss, the user is asked whether to offset it. Yes blocks the conversion
    // with a message saying it was not made, and No lets it go on.
    PrejuizoAnterior(false, 500);
    caixas->Responder(mrYes);  // wants to offset the loss
    EXPECT_FALSE(Conversao::PodeConverter(fachada, id));
    EXPECT_NE(caixas->Ultimo().Texto.find("Não foi feita a conversão para a Simplificada"), std::string::npos);
    caixas->Responder(mrNo);
    EXPECT_TRUE(Conversao::PodeConverter(fachada, id));

    caixas->Limpar();
    // A rectifying declaration asks as well, and No cancels with its own message.
    id->SetRetificadora(1);
    caixas->Responder(mrNo);
    EXPECT_FALSE(Conversao::PodeConverter(fachada, id));
    EXPECT_EQ(caixas->Ultimo().Texto, "Conversão cancelada.");

    // A null key throws EKiruExcecao.
    EXPECT_THROW(Conversao::PodeConverter(fachada, nullptr), EKiruExcecao);
}

TEST_F(ConversaoModelos, ConfirmarConversaoSoQuandoASimplificadaEMelhor)
{
    // The second and fourth arguments are the simplified and full refunds, as the message below
    // shows. When the simplified refund does not beat the full one (100 against 100), nothing is
    // shown and the result is false.
    EXPECT_FALSE(Conversao::ConfirmarConversao(0, 100, 0, 100));
    EXPECT_TRUE(caixas->Pedidos().empty());
    caixas->Responder(mrYes);
    // At 250 against 100 a single comparison box lists both refunds and both amounts due, and the
    // answer decides the result.
    EXPECT_TRUE(Conversao::ConfirmarConversao(0, 250, 0, 100));
    ASSERT_EQ(caixas->Pedidos().size(), 1u);
    const std::string& texto = caixas->Ultimo().Texto;
    EXPECT_NE(texto.find("Imposto a restituir: Simplificada 250,00 - Completa 100,00"), std::string::npos);
    EXPECT_NE(texto.find("Imposto a pagar: Simplificada 0,00 - Completa 0,00"), std::string::npos);
    caixas->Responder(mrNo);
    EXPECT_FALSE(Conversao::ConfirmarConversao(0, 250, 0, 100));
}

TEST_F(ConversaoModelos, OferecerConversaoSoEVerdadeQuandoConverteu)
{
    Rendimento(30000, 3000);
    // Full: 30,000 x 27.5% - 5,076.90 = 3,173.10 due; simplified: 24,000 x 15% - 1,904.40 = 1,695.60.
    EXPECT_DOUBLE_EQ(Conversao::CalcularSaldoCompleta(fachada, id), -173.10);
    // Each balance is the 3000 withheld less the tax: 3000 - 1695.60 = 1304.40 simplified, and
    // 3000 - 3173.10 = -173.10 full, which is tax due.
    EXPECT_DOUBLE_EQ(Conversao::EstimarSaldoSimplificada(fachada, id), 1304.40);

    caixas->Responder(mrYes);     // the comparison window
    caixas->Responder(mrCancel);  // the conversion's own question
    // Yes on the comparison but Cancel on the conversion leaves the declaration full, so
    // OferecerConversao returns false.
    EXPECT_FALSE(Conversao::OferecerConversao(fachada, id));
    EXPECT_TRUE(id->GetCompleta());

    caixas->Limpar();
    caixas->Responder(mrYes);
    caixas->Responder(mrOk);
    EXPECT_TRUE(Conversao::OferecerConversao(fachada, id));
    EXPECT_FALSE(id->GetCompleta());
}

TEST_F(ConversaoModelos, ImpostoPagoNoExteriorNuncaOferece)
{
    Rendimento(30000, 3000);
    // Tax paid abroad stops the offer before any dialog, even though the simplified balance would
    // be higher.
    dynamic_cast<DeclaracaoCompleta*>(fachada.RecuperarDeclaracao(id))->SetImpostoPagoExterior(10);
    EXPECT_FALSE(Conversao::OferecerConversao(fachada, id));
    EXPECT_TRUE(caixas->Pedidos().empty());
}

TEST_F(ConversaoModelos, ComparacaoExigeModeloCompleto)
{
    id->SetCompleta(false);
    try {
        // The full balance needs a full declaration. Otherwise ENaoCompletaKiru names the key's
        // CPF in punctuated form.
        Conversao::CalcularSaldoCompleta(fachada, id);
        ADD_FAILURE();
    } catch (const ENaoCompletaKiru& e) {
        EXPECT_EQ(std::string(e.what()), "Não é uma declaração no modelo completo: 111.444.777-35");
    }
}

}  // namespace
