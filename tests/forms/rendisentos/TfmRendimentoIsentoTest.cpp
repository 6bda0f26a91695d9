#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

#include "forms/rendisentos/TfmRendimentoIsento.h"
#include "forms/rendisentos/TfrAvisoIsentosGanhos.h"
#include "model/rendisentos/RendIsentosNaoTributaveis.h"
#include "widgets/TBevelLabel.h"
#include "widgets/TCurrencyEdit.h"
#include "tests/apoio/BancadaFicha.h"

namespace {

using R = RendIsentosNaoTributaveis;

class Isentos : public ::testing::Test {
protected:
    Isentos() { bancada.Ativar(ficha); }
    R& Rend() { return *bancada.fachada->RecuperarRendIsentosNaoTributaveis(bancada.id); }

    BancadaFicha bancada;
    TfmRendimentoIsento ficha;
};

TEST_F(Isentos, CadaLinhaDigitadaGuardaSeuValor)
{
    const std::pair<int, const double& (R::*)() const> linhas[] = {
        {0, &R::GetIsentoBolsa},    {1, &R::GetIsentoPeculio},  {2, &R::GetIsentoIndenizacao},
        {4, &R::GetIsentoLucros},   {6, &R::GetIsentoAposentadoria}, {7, &R::GetIsentoPensao},
        {8, &R::GetIsentoPoupanca}, {9, &R::GetIsentoSocio},    {10, &R::GetIsentoPatrimonio},
        {11, &R::GetIsentoOutros},  {12, &R::GetRendDependentes},
    };
    double total = 0;
    for (const auto& [i, ler] : linhas) {
        // Tab from line 03 would enter line 04 and open its dialog: leave backwards.
        BancadaFicha::Digitar(ficha.Linhas[i], QString("%1,%2").arg(i + 1).arg(i + 1, 2, 10, QChar('0')), i != 2);
        if (i == 2)
            QTest::keyClick(ficha.Linhas[i], Qt::Key_Backtab);
        // The eleven indexes give 1+2+3+5+7+8+9+10+11+12+13 = 81 whole units plus 0.81 in cents,
        // so the total comes to 81.81.
        total += (i + 1) + (i + 1) / 100.0;
    }
    BancadaFicha::Digitar(ficha.eIsentoDescricao, "PREMIO");
    bancada.Reabrir(ficha);
    for (const auto& [i, ler] : linhas) EXPECT_DOUBLE_EQ((Rend().*ler)(), (i + 1) + (i + 1) / 100.0) << i + 1;
    EXPECT_EQ(Rend().GetIsentoDescricao(), "PREMIO");
    // A tolerance is used because summing eleven doubles in a different order may differ in the
    // last bits.
    EXPECT_NEAR(Rend().CalcularTotal(), total, 1e-9);
    EXPECT_EQ(ficha.blIsentoTotal->BLabel()->text(), "81,81");
}

TEST_F(Isentos, Linha07AcimaDoLimiteAvisaEFicaGravada)
{
    // Exactly 13754 is accepted silently; one cent more raises the warning.
    BancadaFicha::Digitar(ficha.ceIsentoAposentadoria, "13754");
    EXPECT_TRUE(bancada.caixas->Textos().empty());
    BancadaFicha::Digitar(ficha.ceIsentoAposentadoria, "13754,01");
    // Pending events are run before the recorded messages are checked.
    QApplication::processEvents();
    EXPECT_EQ(bancada.caixas->Textos(),
              std::vector<std::string>{"O valor da linha 7 não pode ser superior a R$13.754,00."});
    EXPECT_EQ(bancada.caixas->Ultimo().ContextoAjuda, 5506);
    // The value over the limit stays stored, and the focus returns to the field.
    EXPECT_DOUBLE_EQ(Rend().GetIsentoAposentadoria(), 13754.01);
    EXPECT_EQ(BancadaFicha::Foco(), ficha.ceIsentoAposentadoria);
}

// Line 04 takes no drop nor typed key and is filled only by the dialog that entering it opens.
TEST_F(Isentos, Linha04PeloDialogoDeGanhosDeCapital)
{
    EXPECT_FALSE(ficha.ceIsentoGanhos->SoltarTexto("500"));
    EXPECT_DOUBLE_EQ(ficha.ceIsentoGanhos->Value(), 0);
    BancadaFicha::Digitar(ficha.Linhas[2], "1", false);
    BancadaFicha::QuandoAbrir<TfrAvisoIsentosGanhos>([](TfrAvisoIsentosGanhos& d) {
        EXPECT_EQ(d.focusWidget(), d.ceAvisoPequeno);
        // The dialog is made active so the simulated keys reach its edits.
        QApplication::setActiveWindow(&d);
        d.ceAvisoPequeno->setFocus();
        QTest::keyClicks(d.ceAvisoPequeno, "100");
        QTest::keyClick(d.ceAvisoPequeno, Qt::Key_Tab);
        QTest::keyClicks(d.ceAvisoUnico, "20,5");
        // The informed total reads 100,00 while 20,5 is still in the edit: only the row already
        // left with Tab counts so far.
        EXPECT_EQ(d.blAvisoTotalInformado->BLabel()->text(), "100,00");
        QTest::keyClick(d.ceAvisoUnico, Qt::Key_Enter);
    });
    BancadaFicha::Tab(ficha.Linhas[2]);
    EXPECT_DOUBLE_EQ(Rend().GetAvisoPequeno(), 100);
    EXPECT_DOUBLE_EQ(Rend().GetAvisoUnico(), 20.5);
    EXPECT_DOUBLE_EQ(ficha.ceIsentoGanhos->Value(), 120.5);
    EXPECT_EQ(ficha.blIsentoTotal->BLabel()->text(), "121,50");
    // The dialog closed, its window active again, the grey box has the focus: a typed digit
    // changes nothing.
    QApplication::setActiveWindow(&bancada.janela);
    ASSERT_TRUE(QTest::qWaitFor([&] { return BancadaFicha::Foco() == ficha.ceIsentoGanhos; }));
    QTest::keyClicks(ficha.ceIsentoGanhos, "5");
    BancadaFicha::Tab(ficha.ceIsentoGanhos);
    ASSERT_TRUE(QTest::qWaitFor([&] { return BancadaFicha::Foco() == ficha.Linhas[4]; }));
    EXPECT_DOUBLE_EQ(ficha.ceIsentoGanhos->Value(), 120.5);
    EXPECT_EQ(ficha.ceIsentoGanhos->TextoExibicao(), "120,50");
    EXPECT_DOUBLE_EQ(Rend().CalcularGCIsento(), 120.5);
    EXPECT_EQ(ficha.blIsentoTotal->BLabel()->text(), "121,50");
    bancada.Reabrir(ficha);
    EXPECT_DOUBLE_EQ(Rend().CalcularGCIsento(), 120.5);
    EXPECT_EQ(ficha.ceIsentoGanhos->TextoExibicao(), "120,50");
}

// The dialog has only "OK": Esc, wherever the focus stands, closes it as "OK" does, the row being
// typed included.
TEST_F(Isentos, EscFechaODialogoDeGanhosComoOK)
{
    // The OK button is found by its caption "&OK" among the dialog's buttons.
    const auto clicarOK = [](TfrAvisoIsentosGanhos& d) {
        for (QPushButton* b : d.findChildren<QPushButton*>())
            if (b->text() == "&OK")
                QTest::mouseClick(b, Qt::LeftButton);
    };
    const auto esc = [](TfrAvisoIsentosGanhos& d) { QTest::keyClick(d.focusWidget(), Qt::Key_Escape); };
    // The cases run in order on the same record, so the third reopens the dialog holding the
    // second's values and, closed without typing, keeps 230.5.
    const struct {
        const char* nome;
        QString pequeno;  // typed in row A, then Tab
        QString unico;    // typed in row B, left with the focus in it
        std::function<void(TfrAvisoIsentosGanhos&)> fechar;
        double total;
    } casos[] = {
        {"OK", "100", "20,5", clicarOK, 120.5},
        {"Esc", "200", "30,5", esc, 230.5},
        {"Esc sem digitar", "", "", esc, 230.5},
    };
    BancadaFicha::Digitar(ficha.Linhas[2], "1", false);
    for (const auto& c : casos) {
        bool fechou = false;
        BancadaFicha::QuandoAbrir<TfrAvisoIsentosGanhos>([&](TfrAvisoIsentosGanhos& d) {
            QApplication::setActiveWindow(&d);
            ASSERT_TRUE(QTest::qWaitFor([&] { return d.focusWidget() == d.ceAvisoPequeno && d.ceAvisoPequeno->hasFocus(); }));
            if (!c.pequeno.isEmpty()) {
                BancadaFicha::Digitar(d.ceAvisoPequeno, c.pequeno);
                BancadaFicha::Digitar(d.ceAvisoUnico, c.unico, false);
            }
            c.fechar(d);
            // If the dialog is not hidden within 2 s, accept() closes it so the modal loop ends,
            // and the test goes on with fechou false.
            fechou = QTest::qWaitFor([&] { return !d.isVisible(); }, 2000);
            if (!fechou)
                d.accept();
        });
        BancadaFicha::Tab(ficha.Linhas[2]);
        EXPECT_TRUE(fechou) << c.nome;
        EXPECT_DOUBLE_EQ(Rend().CalcularGCIsento(), c.total) << c.nome;
        EXPECT_DOUBLE_EQ(ficha.ceIsentoGanhos->Value(), c.total) << c.nome;
        EXPECT_EQ(ficha.blIsentoTotal->BLabel()->text().toStdString(),
                  QString::number(c.total + 1, 'f', 2).replace('.', ',').toStdString())
            << c.nome;
        QApplication::setActiveWindow(&bancada.janela);
        BancadaFicha::Digitar(ficha.Linhas[2], "1", false);
    }
    bancada.Reabrir(ficha);
    // After reopening, only the last typed values (200 and 30,5) remain.
    EXPECT_DOUBLE_EQ(Rend().GetAvisoPequeno(), 200);
    EXPECT_DOUBLE_EQ(Rend().GetAvisoUnico(), 30.5);
    EXPECT_EQ(ficha.ceIsentoGanhos->TextoExibicao(), "230,50");
}

TEST_F(Isentos, PendenciasFocamSeusCampos)
{
    // The labels must match character for character, so the trailing space and the doubled space
    // are kept.
    const std::pair<const char*, QWidget*> casos[] = {
        {"Lucros e Dividendos Recebidos", ficha.Linhas[4]},
        {"Indenizações por Rescisão de Contrato de Trabalho, Inclusive a Título de PDV, e por Acidente de Trabalho; e "
         "FGTS ",
         ficha.Linhas[2]},
        {"Parcela  Isenta de Proventos de Aposentadoria, Reserva Remunerada, Reforma e Pensão de Declarante com 65 "
         "Anos ou mais",
         ficha.Linhas[6]},
        {"Pecúlio Recebido de Entidades de Previdência Privada em Decorrência de Morte ou Invalidez Permanente",
         ficha.Linhas[1]},
        {"Pensão, Proventos de Aposentadoria ou Reforma por Moléstia Grave e Aposentadoria ou Reforma por Acidente em "
         "Serviço",
         ficha.Linhas[7]},
        {"Rendimentos de Cadernetas de Poupança e Letras Hipotecárias", ficha.Linhas[8]},
        {"Transferências Patrimoniais - Doações, Heranças, Meações, e Dissolução da Sociedade Conjugal ou da Unidade "
         "Familiar",
         ficha.Linhas[10]},
        {"Outros - Especifique", ficha.Linhas[11]},
        {"Bolsa de Estudo e Pesquisa, desde que Não Represente Vantagem ao Doador e não Caracterize Contraprestação "
         "de Serviço",
         ficha.Linhas[0]},
        {"Rendimento de Sócio ou Titular de Microempresa ou Empresa de Pequeno Porte Optante pelo Simples, exceto Pro "
         "Labore, Aluguéis e Serviços Prestados",
         ficha.Linhas[9]},
        {"Rendimento Isento Recebidos pelos Dependentes", ficha.Linhas[12]},
    };
    for (const auto& [rotulo, controle] : casos) {
        bancada.AtivarPendencia(ficha, rotulo);
        EXPECT_EQ(BancadaFicha::Foco(), controle) << rotulo;
    }
    // A label outside the table raises ECampoPendenteNaoTratado.
    EXPECT_THROW(bancada.AtivarPendencia(ficha, "Outro"), ECampoPendenteNaoTratado);
}

// The capital-gains rows save the sheet and open the dialog on their own row.
TEST_F(Isentos, PendenciasDeGanhosAbremODialogoNaLinha)
{
    // This helper returns its argument unchanged, giving each table entry the pointer-to-member
    // type the pair declares.
    const auto linha = [](TCurrencyEdit* TfrAvisoIsentosGanhos::*campo) { return campo; };
    const std::pair<const char*, TCurrencyEdit* TfrAvisoIsentosGanhos::*> casos[] = {
        {"Bens de Pequeno Valor", linha(&TfrAvisoIsentosGanhos::ceAvisoPequeno)},
        {"Único Imóvel", linha(&TfrAvisoIsentosGanhos::ceAvisoUnico)},
        {"Outros Bens Imóveis (Valor da Redução)", linha(&TfrAvisoIsentosGanhos::ceAvisoOutros)},
        {"Moeda Estrangeira em Espécie", linha(&TfrAvisoIsentosGanhos::ceAvisoMoeda)},
    };
    for (const auto& [rotulo, campo] : casos) {
        bool aberto = false;
        // campo is copied into an init-capture because a structured binding cannot be captured by
        // a lambda in C++17.
        BancadaFicha::QuandoAbrir<TfrAvisoIsentosGanhos>([&aberto, campo = campo](TfrAvisoIsentosGanhos& d) {
            aberto = true;
            // The dialog opens with the focus on the row the pending item names.
            EXPECT_EQ(d.focusWidget(), d.*campo);
            d.accept();
        });
        bancada.AtivarPendencia(ficha, rotulo);
        EXPECT_TRUE(aberto) << rotulo;
        EXPECT_EQ(ficha.GetControleFoco(), ficha.ceIsentoGanhos);
    }
}

} // namespace
