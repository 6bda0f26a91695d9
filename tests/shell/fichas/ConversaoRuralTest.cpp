// The rural result sheet of a simplified declaration with a loss, in the real main window:
// "Sim" converts to the full model once the sheet's load has returned, and the declaration
// opens again in the full model (the sheet that asked is freed by then).
#include <QApplication>
#include <QTest>

#include "forms/comum/TFrameGenerico.h"
#include "forms/rural/TfmResultadoAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "shell/TFMPrincipal.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

class ConversaoRural : public ShellTeste::Fixture {};

TEST_F(ConversaoRural, SimConverteDepoisDaCargaEReabreCompleta)
{
    const char* const cpf = "11144477735";
    ShellTeste::CriarDeclaracao(cpf, "JOSE RURAL", false);
    {
        auto fachada = FabricaKIRU::ObterFachada();
        const IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(cpf);
        auto meses = fachada->RecuperarReceitasDespesasAR(id);
        meses->Localizar(2)->SetReceitaBrutaMensal(1000);
        meses->Localizar(2)->SetDespesaCusteioInvestimento(5000);
        fachada->SalvarReceitasDespesasAR(id);
    }
    TFMPrincipal janela(FabricaKIRU::ObterFachada());
    janela.show();
    janela.SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(cpf));
    ASSERT_NE(janela.GetDeclaracaoAberta(), nullptr);
    ASSERT_FALSE(janela.GetDeclaracaoAberta()->GetCompleta());

    bool respondida = false;
    ShellTeste::QuandoModal("frConversaoAR", [&](QDialog* d) {
        respondida = true;
        ShellTeste::Clicar(d, "btSim");
    });
    janela.Arvore()->IrParaFicha("Apuração do Resultado - Brasil");
    EXPECT_TRUE(respondida);
    // The load returned with the sheet shown and the declaration still simplified.
    ASSERT_NE(qobject_cast<TfmResultadoAR*>(janela.FichaAtual()), nullptr);
    EXPECT_FALSE(janela.GetDeclaracaoAberta()->GetCompleta());

    ASSERT_TRUE(QTest::qWaitFor([&janela] { return janela.GetDeclaracaoAberta() && janela.GetDeclaracaoAberta()->GetCompleta(); }));
    EXPECT_TRUE(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(cpf)->GetCompleta());
    janela.SetDeclaracaoAberta(nullptr);
}

} // namespace
