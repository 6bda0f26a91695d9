// The main road through the real main window: a new declaration, its identification filled,
// moves by the tree and by "Próxima ficha" without Tab, the pending items and a click on one,
// close, a new window over the same folder, open, everything typed is there.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "widgets/TEditMascara.h"
#include "widgets/TGrupoOpcoes.h"
#include "forms/identificacao/TFMContribuinte.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "forms/pendencias/TLabelLink.h"
#include "forms/pendencias/TPanelLink.h"
#include "forms/pendencias/TfmPendencia.h"
#include "forms/rendpf/TfmRendPF.h"
#include "forms/rural/TfmRebanhoAR.h"
#include "forms/rural/TfmReceitasDespesasAR.h"
#include "model/declaracao/Declaracao.h"
#include "model/identificacao/Contribuinte.h"
#include "model/util/Datas.h"
#include "shell/TFMPrincipal.h"
#include "shell/TfmNovaDeclaracao.h"
#include "widgets/TGridBox.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rendpj/RendPJ.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "tests/apoio/GradeTeste.h"
#include "tests/shell/principal/ShellTeste.h"

namespace {

using ShellTeste::Clicar;
using ShellTeste::QuandoModal;

const char* const kCpf = "11144477735";

class Estrada : public ShellTeste::Fixture {
protected:
    // Focus first, then events processed so the field's focus-in handling runs; a QLineEdit is
    // emptied by select-all and Delete and its cursor set to 0 so masked input starts at the
    // beginning. With `tab` false the value is left in the editor uncommitted, which the tests use
    // to check that leaving by the tree or by a window command still keeps it.
    static void Digitar(QWidget* campo, const QString& texto, bool tab)
    {
        campo->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        if (auto* edit = qobject_cast<QLineEdit*>(campo)) {
            edit->selectAll();
            QTest::keyClick(edit, Qt::Key_Delete);
            edit->setCursorPosition(0);
        }
        QTest::keyClicks(campo, texto);
        if (tab)
            QTest::keyClick(campo, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // Scrolling first gives the node a visible rect; the click lands on its centre in the
    // viewport, as a user's would. A missing node fails the assertion and returns from this helper
    // only.
    static void ClicarNo(TArvoreFichas* arvore, const QString& rotulo)
    {
        QTreeWidgetItem* no = arvore->LocalizarNo(rotulo);
        ASSERT_NE(no, nullptr);
        arvore->scrollToItem(no);
        QTest::mouseClick(arvore->viewport(), Qt::LeftButton, {}, arvore->visualItemRect(no).center());
        QApplication::processEvents();
    }

    // Null whenever the current sheet is not the contributor form.
    static TFMContribuinte* Identificacao(TFMPrincipal& janela)
    {
        return qobject_cast<TFMContribuinte*>(janela.FichaAtual());
    }

    // Same window setup as the other tests but with no declaration opened, so the caller chooses
    // how one is created or opened.
    std::unique_ptr<TFMPrincipal> Janela()
    {
        auto janela = std::make_unique<TFMPrincipal>(FabricaKIRU::ObterFachada());
        janela->show();
        janela->activateWindow();
        QApplication::setActiveWindow(janela.get());
        return janela;
    }

    // The pending window must exist and be visible; counts are compared as the label text, e.g.
    // "2".
    static void ConferirContagens(const char* erros, const char* avisos)
    {
        TfmPendencia* pendencias = JanelaPendencias();
        ASSERT_NE(pendencias, nullptr);
        EXPECT_TRUE(pendencias->isVisible());
        EXPECT_EQ(pendencias->Erros()->text(), erros);
        EXPECT_EQ(pendencias->Avisos()->text(), avisos);
    }

    // Lines without a pending item are skipped; null when no line names the field, which is how
    // the test proves an item has gone.
    static TLabelLink* LinhaDoCampo(const std::string& campo)
    {
        for (const auto& [texto, linha] : JanelaPendencias()->PanelLink()->Linhas())
            if (linha->GetPendencia() && linha->GetPendencia()->GetCampo() == campo)
                return linha;
        return nullptr;
    }
};

TEST_F(Estrada, NovaPreencherNavegarPendenciasFecharReabrir)
{
    {
        auto janela = Janela();
        // Last year's import is offered first.
        QuandoModal("frImpExercAnterior", [](QDialog* d) { Clicar(d, "bNao"); });
        QuandoModal("fmNovaDeclaracao", [](QDialog* d) {
            auto* dialogo = static_cast<TfmNovaDeclaracao*>(d);
            dialogo->EdCPF()->setFocus();
            QTest::keyClicks(dialogo->EdCPF(), kCpf);
            QTest::keyClick(dialogo->EdCPF(), Qt::Key_Tab);
            QTest::keyClicks(dialogo->EdNome(), "MARIA DA SILVA");
            // Registered inside the dialog handler and before OK, because OK is what brings up the
            // choice of model.
            QuandoModal("frOpcaoDeclaracao", [](QDialog* opcao) { Clicar(opcao, "btCompleta"); });
            dialogo->BtOK()->click();
        });
        janela->Acao("acNova")->trigger();
        QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
        const IdDeclaracaoPtr id = janela->GetDeclaracaoAberta();
        ASSERT_NE(id, nullptr);
        ASSERT_TRUE(id->GetCompleta());
        TFMContribuinte* ficha = Identificacao(*janela);
        ASSERT_NE(ficha, nullptr);
        EXPECT_EQ(janela->PainelTitulo()->text(), "Identificação do Contribuinte");
        // The first sheet has no previous one, so that command starts disabled.
        EXPECT_FALSE(janela->Acao("acFichaAnterior")->isEnabled());

        Digitar(ficha->GBuf, "SP", true);
        Digitar(ficha->gbMunicipio, "Adamantina", true);
        Digitar(ficha->LBLEDTCEP, "17800000", true);
        Digitar(ficha->CBCodigoNaturezaOcupacao, "11", true);
        Digitar(ficha->LBLDescricaoOcupacaoPrincipal, "211", true);
        // Clicked at x = 6, half the button's height, on the left edge of the button with index 1,
        // checked after reopening as ItemIndex 1.
        QTest::mouseClick(ficha->RGDeclaracaoRetificadora->Botao(1), Qt::LeftButton, {},
                          QPoint(6, ficha->RGDeclaracaoRetificadora->Botao(1)->height() / 2));
        // No Tab: the address stays uncommitted until the tree click below.
        Digitar(ficha->LBLEDTEndereco, "RUA DAS FLORES", false);

        // Left by the tree without Tab.
        TArvoreFichas* arvore = janela->Arvore();
        ClicarNo(arvore, "Bens e Direitos");
        EXPECT_EQ(janela->PainelTitulo()->text(), "Bens e Direitos");
        // Returning fetches the form again, as the tree moved to another sheet; the address typed
        // without Tab must have survived.
        ClicarNo(arvore, "Identificação do Contribuinte");
        ficha = Identificacao(*janela);
        ASSERT_NE(ficha, nullptr);
        EXPECT_EQ(ficha->LBLEDTEndereco->text(), "RUA DAS FLORES");

        // Left by "Próxima ficha" without Tab.
        Digitar(ficha->LBLEDTNumero, "123", false);
        janela->Acao("acProximaFicha")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(arvore->currentItem()->text(0), "pelo Titular");
        // Read through the facade, so the number reached the model and not just the widget.
        EXPECT_EQ(FabricaKIRU::ObterFachada()->RecuperarContribuinte(id)->GetEndereco().GetNumero(), "123");

        // F5 lists what is left: the birth date and the street type (errors), the voter title
        // (warning).
        ClicarNo(arvore, "Espólio");
        caixas->Limpar();
        janela->Acao("acVerificarPendencias")->trigger();
        QApplication::processEvents();
        ConferirContagens("2", "1");
        TLabelLink* nascimento = LinhaDoCampo("Data de Nascimento");
        ASSERT_NE(nascimento, nullptr);

        // A click on an item of another sheet shows that sheet at its field.
        QTest::mouseClick(nascimento, Qt::LeftButton);
        QApplication::processEvents();
        ficha = Identificacao(*janela);
        ASSERT_NE(ficha, nullptr);
        // Reactivated before reading the focus, as the pending window may have taken activation
        // with the click.
        QApplication::setActiveWindow(janela.get());
        EXPECT_EQ(janela->focusWidget(), ficha->LBLEDTDataNascimento);
        // Typed as digits; after reopening, Valor() shows it as "01/02/1970".
        Digitar(ficha->LBLEDTDataNascimento, "01021970", true);
        janela->Acao("acVerificarPendencias")->trigger();
        QApplication::processEvents();
        // One error left and no line for the birth date once it is filled.
        ConferirContagens("1", "1");
        EXPECT_EQ(LinhaDoCampo("Data de Nascimento"), nullptr);

        janela->Acao("acFechar")->trigger();
        EXPECT_EQ(janela->GetDeclaracaoAberta(), nullptr);
        // Closing the declaration also hides the pending window when it still exists.
        EXPECT_FALSE(JanelaPendencias() && JanelaPendencias()->isVisible());
    }
    // The first window is already destroyed by the end of the block above.
    Reiniciar();

    auto janela = Janela();
    QuandoModal("fmAbrirDeclaracao", [](QDialog* d) {
        auto* lista = d->findChild<QTreeWidget*>();
        ASSERT_NE(lista, nullptr);
        // The first item of the list is both made current and selected before OK.
        lista->setCurrentItem(lista->topLevelItem(0));
        lista->topLevelItem(0)->setSelected(true);
        Clicar(d, "btOK");
    });
    janela->Acao("acAbrir")->trigger();
    QApplication::processEvents();
    ASSERT_NE(janela->GetDeclaracaoAberta(), nullptr);
    TFMContribuinte* ficha = Identificacao(*janela);
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(ficha->LBLEDTContribuinte->text(), "MARIA DA SILVA");
    EXPECT_EQ(ficha->GBuf->text(), "SP");
    EXPECT_EQ(ficha->gbMunicipio->text(), "Adamantina");
    // The CEP Valor() holds only the digits, while the date's Valor() keeps its slashes.
    EXPECT_EQ(ficha->LBLEDTCEP->Valor(), "17800000");
    EXPECT_EQ(ficha->CBCodigoNaturezaOcupacao->text(), "11");
    EXPECT_EQ(ficha->LBLDescricaoOcupacaoPrincipal->Valor(), "211");
    EXPECT_EQ(ficha->RGDeclaracaoRetificadora->ItemIndex(), 1);
    EXPECT_EQ(ficha->LBLEDTEndereco->text(), "RUA DAS FLORES");
    EXPECT_EQ(ficha->LBLEDTNumero->text(), "123");
    EXPECT_EQ(ficha->LBLEDTDataNascimento->Valor(), "01/02/1970");
    janela->SetDeclaracaoAberta(nullptr);
    // The pending window is deleted explicitly at the end of the test.
    delete JanelaPendencias();
}

// Tab from the sheet tree into a sheet whose first field lies below the view brings the field
// into sight, as Tab within the sheet does.
TEST_F(Estrada, TabDaArvoreTrazOPrimeiroCampoAVista)
{
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA");
    {
        // Tax withheld above the tax due: a refund, and the bank fields at the foot of the sheet.
        auto fachada = FabricaKIRU::ObterFachada();
        const IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
        fachada->RecuperarDeclaracao(id);
        auto rendimento = std::make_unique<RendPJ>();
        rendimento->SetCGCCPF("33000167000101");
        rendimento->SetNomeFontePagadora("FONTE PAGADORA");
        rendimento->SetRendimentoPJ(40000);
        rendimento->SetImpostoRetidoFonte(7000);
        // Included and saved through the facade with `false`, before any window shows the
        // declaration.
        fachada->IncluirRendimentoPJ(id, std::move(rendimento), false);
        fachada->SalvarRendimentosPJ(id, false);
    }
    auto janela = Janela();
    janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
    TArvoreFichas* arvore = janela->Arvore();
    arvore->IrParaNo(arvore->LocalizarNo("Cálculo do Imposto"));
    QApplication::processEvents();
    ASSERT_NE(janela->FichaAtual(), nullptr);
    QScrollArea* area = janela->AreaFichas();
    // 800 by 600 keeps the sheet taller than the viewport; the scroll bar is then put at the top.
    janela->resize(800, 600);
    QApplication::processEvents();
    area->verticalScrollBar()->setValue(0);
    arvore->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    // True only when the whole control, mapped into viewport coordinates, lies inside the
    // viewport; a control partly shown counts as out of view.
    const auto naVista = [area](QWidget* campo) {
        return area->viewport()->rect().contains(QRect(campo->mapTo(area->viewport(), QPoint(0, 0)), campo->size()));
    };
    // Walks the focus chain from the tree to the first control Tab can reach (Tab focus, visible,
    // enabled), stopping if the chain comes back to the tree.
    QWidget* proximo = arvore->nextInFocusChain();
    while (proximo != arvore && !(proximo->focusPolicy() & Qt::TabFocus && proximo->isVisible() && proximo->isEnabled()))
        proximo = proximo->nextInFocusChain();
    // Guards the test's premise: if the field already starts in view, the failure prints its y in
    // the viewport, the viewport height and the window height.
    ASSERT_FALSE(naVista(proximo)) << "o primeiro campo já está à vista: " << proximo->mapTo(area->viewport(), QPoint(0, 0)).y() << " de " << area->viewport()->height() << " janela " << janela->height();
    QTest::keyClick(arvore, Qt::Key_Tab);
    QApplication::processEvents();
    QWidget* campo = QApplication::focusWidget();
    ASSERT_NE(campo, nullptr);
    // The focus must land inside the scrolled sheet, on that same control, and now wholly in view.
    ASSERT_TRUE(area->widget()->isAncestorOf(campo)) << campo->metaObject()->className();
    EXPECT_EQ(campo, proximo);
    EXPECT_TRUE(naVista(campo)) << campo->objectName().toStdString();
}

// The value grids through the real window: the grid commands reach the income sheet, the herd
// follows the side of the node shown, and what was typed is on disk after the close.
TEST_F(Estrada, GradesPelaArvoreEComandosDaJanela)
{
    ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA");
    {
        auto janela = Janela();
        janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
        TArvoreFichas* arvore = janela->Arvore();
        QTreeWidgetItem* titularPF = nullptr;
        // The first node, in the tree's order, whose parent is the PF/Exterior income node.
        for (QTreeWidgetItem* no : arvore->Nos())
            if (no->parent() && no->parent()->text(0) == "Rend. Trib. Receb. de PF/Exterior" && !titularPF)
                titularPF = no;
        ASSERT_NE(titularPF, nullptr);
        arvore->IrParaNo(titularPF);
        QApplication::processEvents();
        auto* rendPF = qobject_cast<TfmRendPF*>(janela->FichaAtual());
        ASSERT_NE(rendPF, nullptr);
        EXPECT_EQ(janela->PainelTitulo()->text(), "Rendimentos Tributáveis Recebidos de Pessoas Físicas e do Exterior");
        GradeTeste pf(rendPF->SGRendimentos);
        // Arguments are column then row: the 500 in (1,3) is read back as month 3 and the 700 in
        // (1,4) as month 4.
        pf.Clicar(1, 3);
        pf.Teclar("500");
        pf.Tecla(Qt::Key_Return);
        pf.Clicar(1, 4);
        pf.Teclar("700");
        pf.Tecla(Qt::Key_Return);
        // The answer is queued before Ctrl+Delete so the confirmation of the row removal is met
        // with Yes.
        caixas->Responder(mrYes);
        pf.Clicar(3, 3);
        QTest::keyClick(rendPF->SGRendimentos, Qt::Key_Delete, Qt::ControlModifier);
        EXPECT_EQ(caixas->Ultimo().Texto, "Confirma a exclusão da linha?");
        // Row 3's 500 is gone, and (1,13) shows 700,00, the one value left.
        EXPECT_EQ(pf.Texto(1, 3), "0,00");
        EXPECT_EQ(pf.Texto(1, 13), "700,00");
        QTest::keyClick(rendPF->SGRendimentos, Qt::Key_End, Qt::ControlModifier);
        // Ctrl+End stops at column 7, row 12, not on row 13.
        EXPECT_EQ(pf.Atual(), (Celula{7, 12}));

        ClicarNo(arvore, "Receitas e Despesas - Brasil");
        auto* receitas = qobject_cast<TfmReceitasDespesasAR*>(janela->FichaAtual());
        ASSERT_NE(receitas, nullptr);
        GradeTeste rd(receitas->sgARRecDesp);
        rd.Clicar(1, 1);
        // Typed in the Brazilian format; read back later as 1234.56.
        rd.Teclar("1.234,56");
        rd.Tecla(Qt::Key_Return);

        ClicarNo(arvore, "Movimentação do Rebanho - Brasil");
        auto* rebanho = qobject_cast<TfmRebanhoAR*>(janela->FichaAtual());
        ASSERT_NE(rebanho, nullptr);
        EXPECT_EQ(janela->PainelTitulo()->text(), "Movimentação do Rebanho - Brasil");
        GradeTeste reb(rebanho->sgARRebanho);
        reb.Clicar(2, 1);
        // Column 2 of row 1 is read from disk as the initial stock of herd item 1 on the Brasil
        // side (`false`).
        reb.Teclar("10");  // left by the tree
        ClicarNo(arvore, "Movimentação do Rebanho - Exterior");
        // The same sheet object serves the Exterior node, with its title and cells switched to
        // that side, so the Brasil value shows as 0,00 here.
        EXPECT_EQ(janela->FichaAtual(), rebanho);
        EXPECT_EQ(janela->PainelTitulo()->text(), "Movimentação do Rebanho - Exterior");
        EXPECT_EQ(reb.Texto(2, 1), "0,00");
        reb.Clicar(3, 2);
        // Left uncommitted; closing the declaration must keep it as the acquisitions of item 2 on
        // the Exterior side (`true`).
        reb.Teclar("4");
        janela->Acao("acFechar")->trigger();
        EXPECT_EQ(janela->GetDeclaracaoAberta(), nullptr);
    }
    Reiniciar();

    // All the checks below read from the facade after the restart, with no window open.
    auto fachada = FabricaKIRU::ObterFachada();
    const IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
    auto meses = fachada->RecuperarRendimentosPF(id, false);
    EXPECT_DOUBLE_EQ(meses->RecuperarPorMes(3)->GetRendPF(), 0);
    EXPECT_DOUBLE_EQ(meses->RecuperarPorMes(4)->GetRendPF(), 700);
    EXPECT_DOUBLE_EQ(fachada->RecuperarReceitasDespesasAR(id)->Localizar(1)->GetReceitaBrutaMensal(), 1234.56);
    EXPECT_DOUBLE_EQ(fachada->RecuperarRebanhosAR(id, false)->Localizar(1)->GetEstoqueInicial(), 10);
    EXPECT_DOUBLE_EQ(fachada->RecuperarRebanhosAR(id, true)->Localizar(2)->GetAquisicoes(), 4);
    delete JanelaPendencias();
}

} // namespace
