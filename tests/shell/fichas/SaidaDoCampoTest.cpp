// Leaving a field in the real main window: every way out (Tab, Shift+Tab, a click on the tree,
// a command) runs the field's check once; a refused value keeps the sheet shown and the tree on
// it and is given back the focus in view; a jump from the pending-item window shows the field
// and nothing more.
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "widgets/TEditMascara.h"
#include "forms/identificacao/TFMContribuinte.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "forms/pendencias/TLabelLink.h"
#include "forms/pendencias/TPanelLink.h"
#include "forms/pendencias/TfmPendencia.h"
#include "forms/rendpj/TFMRendPJ.h"
#include "model/identificacao/Contribuinte.h"
#include "model/rendpj/RendPJ.h"
#include "model/util/Datas.h"
#include "shell/TFMPrincipal.h"
#include "tests/apoio/BancadaFicha.h"
#include "tests/shell/principal/ShellTeste.h"
#include "widgets/TCurrencyEdit.h"

namespace {

const char* const kCpf = "11144477735";
const char* const kCnpjInvalido = "Número de inscrição no CNPJ/CPF inválido.";
const char* const kDataInvalida = "Data inválida.";  // the box closes every message with a full stop

class SaidaDoCampo : public ShellTeste::Fixture {
protected:
    SaidaDoCampo()
    {
        ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true);
        janela = std::make_unique<TFMPrincipal>(FabricaKIRU::ObterFachada());
        janela->show();
        janela->activateWindow();
        QApplication::setActiveWindow(janela.get());
        janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
        QApplication::processEvents();
    }
    ~SaidaDoCampo() override
    {
        delete JanelaPendencias();
        janela->SetDeclaracaoAberta(nullptr);
    }

    TFMRendPJ* IrParaRendPJ()
    {
        janela->Acao("acProximaFicha")->trigger();
        QApplication::processEvents();
        return qobject_cast<TFMRendPJ*>(janela->FichaAtual());
    }

    void ClicarNo(const QString& rotulo)
    {
        TArvoreFichas* arvore = janela->Arvore();
        QTreeWidgetItem* no = arvore->LocalizarNo(rotulo);
        ASSERT_NE(no, nullptr);
        arvore->scrollToItem(no);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(no).center());
        QApplication::processEvents();
    }

    // A press on the node whose release a message box takes: the release lands elsewhere.
    QTreeWidgetItem* PressionarNo(const QString& rotulo)
    {
        TArvoreFichas* arvore = janela->Arvore();
        QTreeWidgetItem* no = arvore->LocalizarNo(rotulo);
        if (!no)
            return nullptr;
        arvore->scrollToItem(no);
        QTest::mousePress(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(no).center());
        QApplication::processEvents();
        return no;
    }
    void SoltarForaDoNo()
    {
        QWidget* vista = janela->Arvore()->viewport();
        QTest::mouseRelease(vista, Qt::LeftButton, {}, QPoint(1, vista->height() - 1));
        QApplication::processEvents();
    }

    static TLabelLink* LinhaDoCampo(const std::string& campo)
    {
        for (const auto& [texto, linha] : JanelaPendencias()->PanelLink()->Linhas())
            if (linha->GetPendencia() && linha->GetPendencia()->GetCampo() == campo)
                return linha;
        return nullptr;
    }

    // A payer whose number is not the principal one, and the pending items listed.
    TFMRendPJ* RendPJPendente()
    {
        TFMRendPJ* ficha = IrParaRendPJ();
        if (!ficha)
            return nullptr;
        BancadaFicha::Digitar(ficha->leNomeFonte, "PADARIA");
        BancadaFicha::Digitar(ficha->leNIFonte, "11222333000182");
        BancadaFicha::Digitar(ficha->eRendimentos, "1000");
        janela->Acao("acVerificarPendencias")->trigger();
        QApplication::processEvents();
        return ficha;
    }

    std::string NumeroGuardado()
    {
        auto fontes = FabricaKIRU::ObterFachada()->RecuperarRendimentosPJ(janela->GetDeclaracaoAberta(), false);
        return fontes->Quantidade() > 0 ? fontes->Primeiro()->GetCGCCPF() : std::string();
    }

    std::unique_ptr<TFMPrincipal> janela;
};

TEST_F(SaidaDoCampo, CnpjInvalidoAvisadoUmaVezEmCadaSaida)
{
    TFMRendPJ* ficha = IrParaRendPJ();
    ASSERT_NE(ficha, nullptr);
    BancadaFicha::Digitar(ficha->leNomeFonte, "PADARIA");
    caixas->Limpar();

    BancadaFicha::Digitar(ficha->leNIFonte, "11.222.333/0001-82");
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{kCnpjInvalido});
    EXPECT_EQ(NumeroGuardado(), "");  // the refused number is not kept
    // Back in the box, which shows the digits alone while it has the focus.
    EXPECT_EQ(BancadaFicha::Foco(), ficha->leNIFonte);
    EXPECT_EQ(ficha->leNIFonte->text(), "11222333000182");

    // Left again as it is, by Shift+Tab: still refused, told again, back in the box.
    BancadaFicha::Focar(ficha->leNIFonte);
    QTest::keyClick(ficha->leNIFonte, Qt::Key_Backtab);
    QApplication::processEvents();
    EXPECT_EQ(caixas->Textos(), (std::vector<std::string>{kCnpjInvalido, kCnpjInvalido}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return BancadaFicha::Foco() == ficha->leNIFonte; }));

    // Another invalid number typed, then a command without Tab: told once.
    BancadaFicha::Digitar(ficha->leNIFonte, "11222333000183", false);
    janela->Acao("acProximaFicha")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(caixas->Textos(), (std::vector<std::string>{kCnpjInvalido, kCnpjInvalido, kCnpjInvalido}));
    EXPECT_EQ(janela->FichaAtual(), ficha);
    EXPECT_EQ(NumeroGuardado(), "");
}

TEST_F(SaidaDoCampo, DataRecusadaMantemAFichaEAArvore)
{
    auto* ficha = qobject_cast<TFMContribuinte*>(janela->FichaAtual());
    ASSERT_NE(ficha, nullptr);
    QTreeWidgetItem* no = janela->Arvore()->currentItem();
    caixas->Limpar();

    // A click on the tree.
    BancadaFicha::Digitar(ficha->LBLEDTDataNascimento, "31021970", false);
    ClicarNo("Dependentes");
    ASSERT_EQ(caixas->Textos(), std::vector<std::string>{kDataInvalida});
    EXPECT_EQ(janela->FichaAtual(), ficha);
    EXPECT_EQ(janela->Arvore()->currentItem(), no);
    EXPECT_EQ(QApplication::focusWidget(), ficha->LBLEDTDataNascimento);

    // A command.
    BancadaFicha::Digitar(ficha->LBLEDTDataNascimento, "31021970", false);
    janela->Acao("acProximaFicha")->trigger();
    QApplication::processEvents();
    EXPECT_EQ(caixas->Textos(), (std::vector<std::string>{kDataInvalida, kDataInvalida}));
    EXPECT_EQ(janela->FichaAtual(), ficha);
    EXPECT_EQ(janela->Arvore()->currentItem(), no);
    EXPECT_DOUBLE_EQ(FabricaKIRU::ObterFachada()->RecuperarContribuinte(janela->GetDeclaracaoAberta())->GetDataNascimento(),
                     DataVazia);

    // Accepted: the tree moves on.
    BancadaFicha::Digitar(ficha->LBLEDTDataNascimento, "28021970", false);
    ClicarNo("Dependentes");
    EXPECT_EQ(caixas->Textos(), (std::vector<std::string>{kDataInvalida, kDataInvalida}));
    EXPECT_NE(janela->FichaAtual(), ficha);
}

// At 800x600 a refused date left out of view (the sheet scrolled to its bottom, then a click on
// the tree): after the message the date has the keyboard and is shown.
TEST_F(SaidaDoCampo, CampoRecusadoVoltaAVista)
{
    janela->setWindowState(Qt::WindowNoState);
    janela->resize(800, 600);
    QApplication::processEvents();
    auto* ficha = qobject_cast<TFMContribuinte*>(janela->FichaAtual());
    ASSERT_NE(ficha, nullptr);
    QWidget* data = ficha->LBLEDTDataNascimento;
    QWidget* vista = janela->AreaFichas()->viewport();
    const auto visivel = [&] { return QRect(data->mapTo(vista, QPoint(0, 0)), data->size()).intersected(vista->rect()); };
    caixas->Limpar();

    BancadaFicha::Digitar(data, "31021970", false);
    QScrollBar* barra = janela->AreaFichas()->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0) << "the sheet fits the window";
    barra->setValue(barra->maximum());
    ASSERT_TRUE(visivel().isEmpty());
    ClicarNo("Dependentes");
    ASSERT_EQ(caixas->Textos(), std::vector<std::string>{kDataInvalida});
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == data; }));
    EXPECT_EQ(visivel().size(), data->size());
}

// A press on the tree whose release a message box takes (the field left refuses its value and
// tells why the sheet stays): the tree goes back to the node of the sheet shown. Typed back as it
// was, the field lets the sheet go.
TEST_F(SaidaDoCampo, ArvoreVoltaAFichaQueNaoFoiDeixada)
{
    const struct Caso {
        const char* ficha;
        const char* campo;
        const char* digitado;
        const char* mensagem;
    } casos[] = {
        {"Identificação do Contribuinte", "LBLEDTDataNascimento", "31021970", kDataInvalida},
        {"Informações do Cônjuge", "MEcpfConjuge", "12345678900", "Número de inscrição no CPF do cônjuge inválido."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.ficha);
        ClicarNo(caso.ficha);
        TFrameGenerico* ficha = janela->FichaAtual();
        auto* campo = ficha->findChild<QWidget*>(caso.campo);
        ASSERT_NE(campo, nullptr);
        const QString antes = qobject_cast<QLineEdit*>(campo)->text();
        BancadaFicha::Digitar(campo, caso.digitado, false);
        caixas->Limpar();
        ASSERT_NE(PressionarNo("Dívidas e Ônus Reais"), nullptr);
        ASSERT_EQ(caixas->Textos(), std::vector<std::string>{caso.mensagem});
        EXPECT_EQ(janela->FichaAtual(), ficha);
        TArvoreFichas* arvore = janela->Arvore();
        ASSERT_NE(arvore->currentItem(), nullptr);
        EXPECT_EQ(arvore->currentItem()->text(0).toStdString(), caso.ficha);
        SoltarForaDoNo();
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == campo; }));
        qobject_cast<QLineEdit*>(campo)->setText(antes);
    }
}

// A press on the tree whose release a message box takes, from a field that tells and lets the
// focus go (a value the declaration holds, checked on every exit: the spouse's empty CPF of an
// untouched sheet, an asset's empty code, a short voter's title): the sheet pressed is shown, the
// same way every time.
TEST_F(SaidaDoCampo, CampoQueAvisaESoltaDeixaAFichaPelaArvore)
{
    const struct Caso {
        const char* ficha;
        const char* campo;
        const char* digitado;
        const char* mensagem;
    } casos[] = {
        {"Informações do Cônjuge", "MEcpfConjuge", nullptr, "Número de inscrição no CPF do cônjuge inválido."},
        {"Bens e Direitos", "gbTipobem", "", "Código de bem/direito em branco ou inválido."},
        {"Identificação do Contribuinte", "LBLEDTTituloEleitoral", "123", nullptr},
    };
    TArvoreFichas* arvore = janela->Arvore();
    for (const Caso& caso : casos) {
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(std::string(caso.ficha) + ", " + std::to_string(vez));
            ClicarNo(caso.ficha);
            TFrameGenerico* ficha = janela->FichaAtual();
            ASSERT_EQ(ficha->GetTitulo().toStdString(), caso.ficha);
            auto* campo = ficha->findChild<QWidget*>(caso.campo);
            ASSERT_NE(campo, nullptr);
            if (caso.digitado)
                BancadaFicha::Digitar(campo, caso.digitado, false);
            ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == campo; }));
            caixas->Limpar();
            QTreeWidgetItem* outro = PressionarNo("Dívidas e Ônus Reais");
            ASSERT_NE(outro, nullptr);
            ASSERT_EQ(caixas->Textos().size(), 1u);
            if (caso.mensagem) {
                EXPECT_EQ(caixas->Textos().front(), caso.mensagem);
            }
            EXPECT_NE(janela->FichaAtual(), ficha);
            EXPECT_EQ(arvore->currentItem(), outro);
            SoltarForaDoNo();
        }
    }
}

TEST_F(SaidaDoCampo, PendenciaLevaAoCampoSemMensagem)
{
    TFMRendPJ* ficha = RendPJPendente();
    ASSERT_NE(ficha, nullptr);
    ASSERT_NE(JanelaPendencias(), nullptr);
    caixas->Limpar();

    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        TLabelLink* linha = LinhaDoCampo("CNPJ/CPF da Principal Fonte Pagadora");
        ASSERT_NE(linha, nullptr);
        QTest::mouseClick(linha, Qt::LeftButton);
        QApplication::processEvents();
        QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
        EXPECT_EQ(janela->FichaAtual(), ficha);
        EXPECT_EQ(janela->focusWidget(), ficha->leNIFonte);
        EXPECT_EQ(caixas->Textos(), std::vector<std::string>{});
    }
}

// The pending-item window closed with OK after a jump: the field jumped to has the keyboard.
TEST_F(SaidaDoCampo, PendenciaFechadaComOKDeixaOFocoNoCampo)
{
    TFMRendPJ* ficha = RendPJPendente();
    ASSERT_NE(ficha, nullptr);
    TfmPendencia* pendencias = JanelaPendencias();
    ASSERT_NE(pendencias, nullptr);
    // Each click in the window brings it to the front first, as the user's clicks do.
    QApplication::setActiveWindow(pendencias);
    TLabelLink* linha = LinhaDoCampo("CNPJ/CPF da Principal Fonte Pagadora");
    ASSERT_NE(linha, nullptr);
    QTest::mouseClick(linha, Qt::LeftButton);
    QApplication::processEvents();
    QApplication::setActiveWindow(pendencias);
    auto* ok = pendencias->findChild<QPushButton*>("btOK");
    ASSERT_NE(ok, nullptr);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_FALSE(pendencias->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ficha->leNIFonte; }))
        << "foco em " << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nada");
    EXPECT_EQ(QApplication::activeWindow(), janela.get());
}

} // namespace
