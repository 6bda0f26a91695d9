/*
 * Drives TfrWizardComprovante the way a user does, clicking its advance button and typing through
 * BancadaFicha, then checks what its finish stored through the bench's facade and which texts the
 * bench's message recorder collected. Each test builds its own bench and a wizard over that
 * bench's declaration. Pages count from 0, and advancing four times reaches the last page, where
 * the advance button reads &Finalizar and its click transports the data.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "forms/assistente/TfrWizardComprovante.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "model/rendpj/ColecaoRendPJ.h"
#include "model/rendpj/RendPJ.h"
#include "widgets/TCurrencyEdit.h"
#include "widgets/TRegraLayout.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

// Clicks advance vezes times without processing events between clicks; from page 0, Avancar(w, 2)
// reaches Pagina() 2.
void Avancar(TfrWizardComprovante& w, int vezes)
{
    for (int i = 0; i < vezes; ++i) QTest::mouseClick(w.btnAvancar, Qt::LeftButton);
}

TEST(Assistente, FinalizarTransportaParaAsFichas)
{
    BancadaFicha bancada;
    TfrWizardComprovante w(bancada.fachada, bancada.id);
    w.show();
    EXPECT_FALSE(w.btnVoltar->isEnabled());
    Avancar(w, 1);
    BancadaFicha::Digitar(w.eNomeFonte, "EMPRESA");
    Avancar(w, 1);
    BancadaFicha::Digitar(w.eTotalRendimentos, "1000,00");
    Avancar(w, 1);
    // The second of the exempt boxes: its 200,00 reaches IsentoOutros with the description checked
    // at the end.
    BancadaFicha::Digitar(w.eIsentos[1], "200,00");
    Avancar(w, 1);
    EXPECT_EQ(w.btnAvancar->text(), "&Finalizar");
    QTest::mouseClick(w.btnAvancar, Qt::LeftButton);
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Os dados foram transportados com sucesso."});
    EXPECT_FALSE(w.isVisible());
    auto fontes = bancada.fachada->RecuperarRendimentosPJ(bancada.id, false);
    ASSERT_EQ(fontes->Quantidade(), 1);
    // The typed source and income reached the income sheet, nothing else on it.
    EXPECT_EQ(fontes->Primeiro()->GetNomeFontePagadora(), "EMPRESA");
    EXPECT_DOUBLE_EQ(fontes->Primeiro()->GetRendimentoPJ(), 1000);
    EXPECT_DOUBLE_EQ(fontes->Primeiro()->GetImpostoRetidoFonte(), 0);
    EXPECT_DOUBLE_EQ(fontes->Primeiro()->GetPrevidenciaOficial(), 0);
    const auto* isentos = bancada.fachada->RecuperarRendIsentosNaoTributaveis(bancada.id);
    EXPECT_DOUBLE_EQ(isentos->GetIsentoOutros(), 200);
    EXPECT_EQ(isentos->GetIsentoDescricao(), "Diárias e ajuda de custo");
}

// Pages 3 and 4 say their values are in reais, each in its own words.
TEST(Assistente, PaginasDeValoresDizemAMoeda)
{
    BancadaFicha bancada;
    TfrWizardComprovante w(bancada.fachada, bancada.id);
    w.show();
    // Rebuilt on each call, since which labels are visible changes with the page.
    auto rotulosVisiveis = [&w] {
        QStringList textos;
        for (const QLabel* rotulo : w.findChildren<QLabel*>())
            if (rotulo->isVisible()) textos << rotulo->text();
        return textos;
    };
    Avancar(w, 2);
    ASSERT_EQ(w.Pagina(), 2);
    EXPECT_TRUE(rotulosVisiveis().contains("Valores em reais"));
    Avancar(w, 1);
    ASSERT_EQ(w.Pagina(), 3);
    EXPECT_TRUE(rotulosVisiveis().contains("Valores em Reais"));
    // contains is case-sensitive here, so this proves the lower-case caption of page 2 is no
    // longer shown.
    EXPECT_FALSE(rotulosVisiveis().contains("Valores em reais"));
}

TEST(Assistente, PrevidenciaSemTipoBloqueiaFinalizarNaPagina3)
{
    BancadaFicha bancada;
    TfrWizardComprovante w(bancada.fachada, bancada.id);
    w.show();
    Avancar(w, 2);
    BancadaFicha::Digitar(w.ePrevPrivada, "300,00");
    // Two more clicks reach page 4; Limpar drops earlier boxes so only the Finalizar click's
    // message is compared.
    Avancar(w, 2);
    bancada.caixas->Limpar();
    QTest::mouseClick(w.btnAvancar, Qt::LeftButton);
    EXPECT_EQ(bancada.caixas->Textos(), std::vector<std::string>{"Informe o Tipo de Dedução."});
    EXPECT_TRUE(w.isVisible());
    // The wizard goes back to page 2, where the pension value without a type was typed, and stores
    // no payment.
    EXPECT_EQ(w.Pagina(), 2);
    EXPECT_EQ(bancada.fachada->RecuperarPagamentos(bancada.id, 0)->Quantidade(), 0);
}

TEST(Assistente, SimplificadaInibeAsDeducoes)
{
    // Never shown: the checks read only the widgets' own enabled and hidden flags.
    BancadaFicha bancada(false);
    TfrWizardComprovante w(bancada.fachada, bancada.id);
    EXPECT_FALSE(w.ePrevOficial->isEnabled());
    EXPECT_FALSE(w.ePensao->isEnabled());
    EXPECT_FALSE(w.rbFapi->isEnabled());
    EXPECT_TRUE(w.eDescricaoIsentos->isHidden());
}

// The caption "CPF do Dependente" is on the screen exactly when its box is: hidden for the
// titular, shown with the box when "Dependente" is clicked, hidden again with "Titular".
TEST(Assistente, RotuloDoCpfDoDependenteAcompanhaACaixa)
{
    TRegraLayout::Instalar();
    BancadaFicha bancada;
    TfrWizardComprovante w(bancada.fachada, bancada.id);
    w.show();
    QLabel* rotulo = nullptr;
    // If several labels carried this text, the last one found would be kept.
    for (QLabel* l : w.findChildren<QLabel*>())
        if (l->text() == "CPF do Dependente") rotulo = l;
    ASSERT_NE(rotulo, nullptr);
    ASSERT_TRUE(w.rbTitular->isChecked());
    EXPECT_FALSE(w.eCpfDependente->isVisible());
    EXPECT_FALSE(rotulo->isVisible());
    // On the round indicator: a stretched button takes clicks on its text only.
    auto clicar = [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(6, b->height() / 2)); };
    // For a button 20 pixels high the click lands at (6, 10), on the indicator at the left.
    clicar(w.rbDependente);
    EXPECT_TRUE(w.eCpfDependente->isVisible());
    EXPECT_TRUE(rotulo->isVisible());
    clicar(w.rbTitular);
    EXPECT_FALSE(w.eCpfDependente->isVisible());
    EXPECT_FALSE(rotulo->isVisible());
}

}  // namespace
