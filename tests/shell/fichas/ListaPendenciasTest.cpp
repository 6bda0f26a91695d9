// The pending-item list in the real main window at 800x600: listed after a refused recording it
// opens its declaration, a list left from another declaration opens nothing, the field jumped
// to is scrolled into view with the main window in front of the list, the list is a window of
// its own freed when closed or with the main window, and the list in the window's own panel
// opens a line on Enter.
#include <QAction>
#include <QPointer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>

#include "exchangeui/TfmGravarDeclaracao.h"
#include "forms/bens/TfmBens.h"
#include "forms/comum/TFichaRegistros.h"
#include "forms/dividas/TfmDividas.h"
#include "forms/pagamentos/TfmPagtos.h"
#include "forms/rendpj/TFMRendPJ.h"
#include "forms/rural/TfmReceitasDespesasAR.h"
#include "forms/rural/TfmIdentificacaoAR.h"
#include "forms/rural/TfmRebanhoAR.h"
#include "model/rural/imoveis/IdentificacaoAR.h"
#include "model/variacaocambial/Especie.h"
#include "model/variacaocambial/VariacaoCambialMEstrangeira.h"
#include "model/variacaocambial/VariacaoCambialMista.h"
#include "forms/comum/TGradeValores.h"
#include "forms/ganhocapital/TfmBensGanhoCapital.h"
#include "forms/identificacao/TFMContribuinte.h"
#include "forms/navegacao/TArvoreFichas.h"
#include "forms/pendencias/TLabelLink.h"
#include "forms/pendencias/TPanelLink.h"
#include "forms/pendencias/TfmPendencia.h"
#include "forms/rendpf/TfmRendPF.h"
#include "model/bens/Bem.h"
#include "model/dividas/Divida.h"
#include "model/ganhocapital/BemImovelGanhoCapital.h"
#include "model/ganhocapital/BemMovelGanhoCapital.h"
#include "model/pagamentos/Pagamento.h"
#include "model/rendpf/ColecaoRendimentosPF.h"
#include "model/rural/rebanho/IIteratorRebanhoAR.h"
#include "model/rural/rebanho/RebanhoAR.h"
#include "model/rendpj/RendPJ.h"
#include "model/rural/receitas/IIteratorReceitasDespesasAR.h"
#include "model/rural/receitas/ReceitaDespesaAR.h"
#include "shell/TFMPrincipal.h"
#include "tests/apoio/JanelaMantidaAcima.h"
#include "tests/shell/principal/ShellTeste.h"
#include "widgets/TEditMascara.h"
#include "widgets/TGridBox.h"
#include "widgets/TGrupoOpcoes.h"
#include "widgets/TfrListaIdDeclaracoes.h"

namespace {

const char* const kCpf = "11144477735";
const char* const kOutroCpf = "22233344405";
const QString kTitulo = "Número do título eleitoral em branco. Informe-o, se houver.";
const char* const kErros = "A declaração não será gravada por existirem erros impeditivos. Deseja abrir a lista de "
                           "pendências para verificação?";

class JanelaDePendencias : public ShellTeste::Fixture {
protected:
    JanelaDePendencias()
    {
        ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA", true);
        std::filesystem::create_directories(pasta.Inicial() + "/GRAVADAS");
        NovaJanela();
    }
    ~JanelaDePendencias() override
    {
        delete JanelaPendencias();
        if (janela)
            janela->SetDeclaracaoAberta(nullptr);
    }

    void NovaJanela()
    {
        janela.reset();
        janela = std::make_unique<TFMPrincipal>(FabricaKIRU::ObterFachada());
        janela->show();
        // The window as the user has it on a screen of 800x600.
        janela->setWindowState(Qt::WindowNoState);
        janela->resize(800, 600);
        QApplication::setActiveWindow(janela.get());
        QApplication::processEvents();
    }

    // F5 on the declaration open at the identification sheet, scrolled to its end.
    TfmPendencia* ListaDoF5()
    {
        if (!janela->GetDeclaracaoAberta())
            janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
        QApplication::processEvents();
        QScrollBar* barra = janela->AreaFichas()->verticalScrollBar();
        barra->setValue(barra->maximum());
        QApplication::setActiveWindow(janela.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        QApplication::processEvents();
        return JanelaPendencias();
    }

    // By the keyboard: Tab to the list, the arrows to the line, Space.
    static void AbrirPeloTeclado(TfmPendencia& pendencias, const QString& texto)
    {
        TPanelLink* lista = pendencias.PanelLink();
        for (int vez = 0; vez < 5 && QApplication::focusWidget() != lista; ++vez)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), lista);
        for (int vez = 0; vez < 40 && lista->LinhaAtual() != Linha(*lista, texto); ++vez)
            QTest::keyClick(lista, Qt::Key_Down);
        ASSERT_EQ(lista->LinhaAtual(), Linha(*lista, texto));
        QTest::keyClick(lista, Qt::Key_Space);
        QApplication::processEvents();
    }

    // The recording refused for errors, answered Sim: the list of the closed declaration.
    TfmPendencia* ListaDaGravacaoRecusada()
    {
        caixas->Responder(mrYes);
        ShellTeste::QuandoModal("fmGravarDeclaracao", [](QDialog* dialogo) {
            auto* gravar = static_cast<TfmGravarDeclaracao*>(dialogo);
            QTreeWidget* lista = gravar->Lista()->ListView();
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                if (TfrListaIdDeclaracoes::Chave(lista->topLevelItem(i))->GetCPF() == kCpf)
                    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {},
                                      lista->visualItemRect(lista->topLevelItem(i)).center());
            QTest::mouseClick(gravar->bGravar, Qt::LeftButton);
        });
        janela->Acao("acGravarEntrega")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(caixas->Textos(), std::vector<std::string>{kErros});
        return JanelaPendencias();
    }

    static TLabelLink* Linha(TPanelLink& lista, const QString& texto)
    {
        for (const auto& [t, linha] : lista.Linhas())
            if (t == texto)
                return linha;
        ADD_FAILURE() << "no line " << texto.toStdString();
        return nullptr;
    }

    // The text of the list's line that begins so; empty when none.
    static QString TextoQueComeca(TfmPendencia& pendencias, const QString& inicio)
    {
        for (const auto& [texto, linha] : pendencias.PanelLink()->Linhas())
            if (texto.startsWith(inicio))
                return texto;
        return {};
    }

    // A click on the line, the window brought to the front first as the user's click does.
    static void Clicar(TfmPendencia& pendencias, const QString& texto)
    {
        QApplication::setActiveWindow(&pendencias);
        if (TLabelLink* linha = Linha(*pendencias.PanelLink(), texto))
            QTest::mouseClick(linha, Qt::LeftButton);
        QApplication::processEvents();
    }

    // A click on the line that begins so; false when the list has none.
    static bool ClicarNaLinhaQueComeca(TfmPendencia& pendencias, const QString& inicio)
    {
        const QString texto = TextoQueComeca(pendencias, inicio);
        if (texto.isEmpty())
            return false;
        Clicar(pendencias, texto);
        return true;
    }

    TFMContribuinte* Identificacao() const { return qobject_cast<TFMContribuinte*>(janela->FichaAtual()); }

    // The part of the control that the sheet area shows.
    QRect Visivel(QWidget* controle) const
    {
        QWidget* vista = janela->AreaFichas()->viewport();
        const QRect area(controle->mapTo(vista, QPoint(0, 0)), controle->size());
        return area.intersected(vista->rect());
    }

    std::unique_ptr<TFMPrincipal> janela;
};

TEST_F(JanelaDePendencias, ListadaComADeclaracaoFechadaAbreAoClicar)
{
    TfmPendencia* pendencias = ListaDaGravacaoRecusada();
    ASSERT_NE(pendencias, nullptr);
    ASSERT_TRUE(pendencias->isVisible());
    ASSERT_EQ(janela->GetDeclaracaoAberta(), nullptr);

    Clicar(*pendencias, "Data de nascimento em branco.");
    ASSERT_NE(janela->GetDeclaracaoAberta(), nullptr);
    EXPECT_EQ(janela->GetDeclaracaoAberta()->GetCPF(), kCpf);
    TFMContribuinte* ficha = Identificacao();
    ASSERT_NE(ficha, nullptr);
    EXPECT_EQ(janela->focusWidget(), ficha->LBLEDTDataNascimento);

    // Another line of the same list, now that its declaration is open.
    Clicar(*pendencias, kTitulo);
    EXPECT_EQ(janela->focusWidget(), ficha->LBLEDTTituloEleitoral);
}

TEST_F(JanelaDePendencias, ListaDeOutraDeclaracaoNaoAbreNadaDaAberta)
{
    ShellTeste::CriarDeclaracao(kOutroCpf, "JOSE DE SOUZA", true);
    TfmPendencia* pendencias = ListaDaGravacaoRecusada();
    ASSERT_NE(pendencias, nullptr);
    janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kOutroCpf));
    QApplication::processEvents();
    janela->Acao("acProximaFicha")->trigger();
    QApplication::processEvents();
    TFrameGenerico* ficha = janela->FichaAtual();
    ASSERT_NE(ficha, nullptr);

    Clicar(*pendencias, "Data de nascimento em branco.");
    ASSERT_NE(janela->GetDeclaracaoAberta(), nullptr);
    EXPECT_EQ(janela->GetDeclaracaoAberta()->GetCPF(), kOutroCpf);
    EXPECT_EQ(janela->FichaAtual(), ficha);
}

// At the bottom of the identification sheet, F5, a click on the title's line, OK: the title
// field has the keyboard and is in view.
TEST_F(JanelaDePendencias, CampoDoSaltoFicaAVista)
{
    janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
    QApplication::processEvents();
    TFMContribuinte* ficha = Identificacao();
    ASSERT_NE(ficha, nullptr);
    QScrollBar* barra = janela->AreaFichas()->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0) << "the sheet fits the window " << janela->width() << "x" << janela->height() << " " << ficha->height() << " " << janela->AreaFichas()->viewport()->height();
    barra->setValue(barra->maximum());
    ASSERT_TRUE(Visivel(ficha->LBLEDTTituloEleitoral).isEmpty());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    TfmPendencia* pendencias = JanelaPendencias();
    ASSERT_NE(pendencias, nullptr);
    Clicar(*pendencias, kTitulo);
    QTest::mouseClick(pendencias->findChild<QPushButton*>("btOK"), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ficha->LBLEDTTituloEleitoral; }));
    EXPECT_EQ(Visivel(ficha->LBLEDTTituloEleitoral).size(), ficha->LBLEDTTituloEleitoral->size());
}

// The list, reached by a refused recording and then by F5, opened on the title's line by the
// keyboard: the main window comes in front of the list with the field in view and the keyboard;
// the list, a window of its own that nothing keeps above the main window, stays open behind,
// and F5 brings a list in front again.
TEST_F(JanelaDePendencias, SaltoPoeAJanelaPrincipalNaFrenteDaLista)
{
    const std::pair<const char*, std::function<TfmPendencia*()>> modos[] = {
        {"after a refused recording", [this] { return ListaDaGravacaoRecusada(); }},
        {"F5", [this] { return ListaDoF5(); }},
    };
    for (const auto& [modo, listar] : modos) {
        SCOPED_TRACE(modo);
        QPointer<TfmPendencia> pendencias = listar();
        ASSERT_NE(pendencias, nullptr);
        EXPECT_FALSE(JanelaMantidaAcima(*pendencias)) << "the window system keeps the list above the main window";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == pendencias; }))
            << "the list is not in front";

        AbrirPeloTeclado(*pendencias, kTitulo);
        TFMContribuinte* ficha = Identificacao();
        ASSERT_NE(ficha, nullptr);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == janela.get(); }))
            << "the main window is not in front";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ficha->LBLEDTTituloEleitoral; }))
            << "the title field has not the keyboard";
        EXPECT_EQ(Visivel(ficha->LBLEDTTituloEleitoral).size(), ficha->LBLEDTTituloEleitoral->size());
        ASSERT_FALSE(pendencias.isNull());
        EXPECT_TRUE(pendencias->isVisible());

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
        ASSERT_NE(JanelaPendencias(), nullptr);
        EXPECT_TRUE(JanelaPendencias()->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == JanelaPendencias(); }))
            << "the new list is not in front";
    }
}

// The main window minimized (maximized before) while the list stays open: a click on a line
// brings it back as it was, with the field jumped to.
TEST_F(JanelaDePendencias, SaltoTrazDeVoltaAJanelaMinimizada)
{
    QPointer<TfmPendencia> pendencias = ListaDoF5();
    ASSERT_NE(pendencias, nullptr);
    janela->setWindowState(Qt::WindowMaximized);
    janela->setWindowState(janela->windowState() | Qt::WindowMinimized);
    QApplication::processEvents();
    ASSERT_TRUE(janela->isMinimized());

    Clicar(*pendencias, kTitulo);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !janela->isMinimized(); }));
    EXPECT_TRUE(janela->isMaximized());
    TFMContribuinte* ficha = Identificacao();
    ASSERT_NE(ficha, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ficha->LBLEDTTituloEleitoral; }));
}

// The list lives until it is closed (OK, Esc) or the program ends (the main window closed or
// freed): then it is freed, and the keyboard is back on the main window when that stays.
TEST_F(JanelaDePendencias, FecharOuSairLiberaALista)
{
    const std::pair<const char*, std::function<void(TfmPendencia&)>> casos[] = {
        {"OK", [](TfmPendencia& p) { QTest::mouseClick(p.findChild<QPushButton*>("btOK"), Qt::LeftButton); }},
        {"Esc", [](TfmPendencia&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"main window closed",
         [this](TfmPendencia&) {
             caixas->Responder(mrYes);
             janela->close();
         }},
        {"main window freed", [this](TfmPendencia&) { janela.reset(); }},
    };
    for (const auto& [caso, fechar] : casos) {
        SCOPED_TRACE(caso);
        if (!janela || !janela->isVisible())
            NovaJanela();
        QPointer<TfmPendencia> pendencias = ListaDoF5();
        ASSERT_NE(pendencias, nullptr);
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == pendencias; }));
        fechar(*pendencias);
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(pendencias.isNull());
        if (janela && janela->isVisible()) {
            EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == janela.get(); }));
        }
    }
}

// In the main window's panel, each F5 lists anew: the list of the window it replaces goes with it.
TEST_F(JanelaDePendencias, NoPainelCadaF5TrocaALista)
{
    janela->Acao("acMostrarPendencias")->setChecked(true);
    for (int vez = 0; vez < 2; ++vez) {
        ListaDoF5();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const auto listas = janela->PainelPendencias()->findChildren<TPanelLink*>();
    ASSERT_EQ(listas.size(), 1);
    EXPECT_EQ(listas.front(), JanelaPendencias()->PanelLink());
    janela->Acao("acMostrarPendencias")->setChecked(false);
}

// The list in the main window's panel: the arrows and Enter open a line, Enter is not Tab there.
TEST_F(JanelaDePendencias, NoPainelEnterAbreALinhaAtual)
{
    janela->SetDeclaracaoAberta(FabricaKIRU::ObterFachada()->RecuperarIdDeclaracao(kCpf));
    janela->Acao("acMostrarPendencias")->setChecked(true);
    QApplication::processEvents();
    TFMContribuinte* ficha = Identificacao();
    ASSERT_NE(ficha, nullptr);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    QApplication::processEvents();
    ASSERT_NE(JanelaPendencias(), nullptr);
    TPanelLink* lista = JanelaPendencias()->PanelLink();
    ASSERT_EQ(lista->window(), janela.get());
    ASSERT_EQ(lista->Linhas().at(2).first.toStdString(), "Código de Ocupação Principal em branco ou inválido.");

    lista->setFocus(Qt::TabFocusReason);
    QTest::keyClick(lista, Qt::Key_Down);
    QTest::keyClick(lista, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), ficha->LBLDescricaoOcupacaoPrincipal);
    janela->Acao("acMostrarPendencias")->setChecked(false);
}

} // namespace


// A sum of an imported capital-gains statement that the delivery file cannot hold: its line
// says what to do and opens the statement's sheet, with no message about the field.
TEST_F(JanelaDePendencias, SomaDoDemonstrativoAbreSuaFicha)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
    fachada->RecuperarDeclaracao(id);
    fachada->RecuperarBensMoveisGanhoCapital(id);
    auto carro = std::make_unique<BemMovelGanhoCapital>();
    carro->SetNumeroItem(1);
    carro->SetDescricaoBem("Carro");
    carro->SetIndAlienacaoPrazo(true);
    carro->SetTotalRecebidoPrazo(100000000000.00);
    fachada->IncluirBemMovelGanhoCapital(id, std::move(carro));
    fachada->SalvarBensMoveisGanhoCapital(id);
    fachada->SalvarDeclaracao(id);

    TfmPendencia* pendencias = ListaDoF5();
    ASSERT_NE(pendencias, nullptr);
    const QString texto = TextoQueComeca(*pendencias, "O total recebido a prazo do item 1");
    EXPECT_TRUE(texto.endsWith("importe-o de novo.")) << texto.toStdString();
    Clicar(*pendencias, texto);
    EXPECT_TRUE(QTest::qWaitFor([&] { return qobject_cast<TfmBensMoveis*>(janela->FichaAtual()) != nullptr; }));
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{});
}

// A dependants' monthly base the delivery file cannot hold: its line opens the dependants'
// monthly income from individuals, whose title is the titular's, at that month's cell.
TEST_F(JanelaDePendencias, BaseMensalDosDependentesAbreSuaFicha)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
    fachada->RecuperarDeclaracao(id);
    fachada->RecuperarRendimentosPF(id, true)->RecuperarPorMes(3)->SetRendPF(1000000000000.00);
    fachada->SalvarRendimentosPF(id, true);
    fachada->SalvarDeclaracao(id);

    TfmPendencia* pendencias = ListaDoF5();
    ASSERT_NE(pendencias, nullptr);
    const QString texto = TextoQueComeca(*pendencias, "A base de cálculo do mês 3 ");
    ASSERT_FALSE(texto.isEmpty());
    Clicar(*pendencias, texto);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<TfmRendPFDependente*>(janela->FichaAtual()) != nullptr; }))
        << "the sheet shown: " << (janela->FichaAtual() ? janela->FichaAtual()->metaObject()->className() : "none");
    QTreeWidgetItem* no = janela->Arvore()->currentItem();
    ASSERT_TRUE(no && no->parent());
    EXPECT_EQ(no->parent()->text(0) + "/" + no->text(0), "Rend. Trib. Receb. de PF/Exterior/pelos Dependentes");
    TGradeValores* grade = static_cast<TfmRendPFDependente*>(janela->FichaAtual())->SGRendimentos;
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == grade; }));
    EXPECT_EQ(grade->LinhaAtual(), 3);
    EXPECT_EQ(grade->ColunaAtual(), 1);
    EXPECT_EQ(grade->item(3, 1)->text(), "1.000.000.000.000,00");
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{});
}

// A value that only the delivery file's record refuses (no check of the sheets reads it): F5
// lists it on the sheet the record stands for, and a click opens that sheet.
TEST_F(JanelaDePendencias, CampoQueORegistroRecusaAbreSuaFicha)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
    fachada->RecuperarDeclaracao(id);
    fachada->RecuperarBensImoveisGanhoCapital(id);
    auto casa = std::make_unique<BemImovelGanhoCapital>();
    casa->SetNumeroItem(1);
    casa->SetAlienacao(100000000000.99);
    fachada->IncluirBemImovelGanhoCapital(id, std::move(casa));
    fachada->SalvarBensImoveisGanhoCapital(id);
    fachada->SalvarDeclaracao(id);

    TfmPendencia* pendencias = ListaDoF5();
    ASSERT_NE(pendencias, nullptr);
    QString texto;
    for (const auto& [t, linha] : pendencias->PanelLink()->Linhas())
        if (t.startsWith("No registro 63 ("))
            texto = t;
    EXPECT_TRUE(texto.contains("o campo VR_ALIEN (100.000.000.000,99) passa do maior valor")) << texto.toStdString();
    Clicar(*pendencias, texto);
    EXPECT_TRUE(QTest::qWaitFor([&] { return qobject_cast<TfmBensImoveis*>(janela->FichaAtual()) != nullptr; }));
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{});
}

// Foreign-currency values only the records refuse (as the statement's import can bring them):
// each F5 line opens the sheet of its operation's kind or of foreign cash.
TEST_F(JanelaDePendencias, MoedaEstrangeiraQueORegistroRecusaAbreSuaFicha)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
    fachada->RecuperarDeclaracao(id);
    const double demais = 100000000000.99;
    VariacaoCambialMEstrangeira estrangeira;
    estrangeira.SetNumeroItem(1);
    estrangeira.SetAlienacao(demais);
    fachada->IncluirVariacaoCambialMEstrangeira(id, estrangeira);
    VariacaoCambialMista mista;
    mista.SetNumeroItem(2);
    auto consolidado = std::make_unique<ImpostoConsolidadoMistoVC>();
    consolidado->SetImpostoConsolidado(demais);
    mista.GetColecaoICM().Incluir(std::move(consolidado));
    fachada->IncluirVariacaoCambialMista(id, mista);
    Especie moeda;
    moeda.SetNumeroItem(1);
    moeda.SetNomeMoeda("EURO");
    moeda.SetImposto(demais);
    fachada->IncluirVariacaoCambialEspecie(id, moeda);
    fachada->SalvarArquivoVariacaoCambial(id);
    fachada->SalvarDeclaracao(id);

    const struct {
        const char* linha;
        const char* classe;
    } casos[] = {
        {"No registro 73 (", "TfmVarCambialAlienacaoMoedaEstrangeira"},
        {"No registro 75 (", "TfmVarCambialAmbasMoedas"},
        {"No registro 77 (", "TfmVarCambialAlienacaoEspecie"},
    };
    TfmPendencia* pendencias = ListaDoF5();
    ASSERT_NE(pendencias, nullptr);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        ASSERT_TRUE(ClicarNaLinhaQueComeca(*pendencias, caso.linha));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return janela->FichaAtual() && QString(janela->FichaAtual()->metaObject()->className()) == caso.classe;
        })) << (caixas->Textos().empty() ? "" : caixas->Textos().front());
        EXPECT_EQ(caixas->Textos(), std::vector<std::string>{});
    }
}

// The box `membro` of the sheet shown when it is a `Ficha`; none on another sheet.
template <typename Ficha, typename Caixa>
std::function<QWidget*(TFrameGenerico*)> CaixaDe(Caixa* Ficha::*membro)
{
    return [membro](TFrameGenerico* f) -> QWidget* {
        auto* ficha = qobject_cast<Ficha*>(f);
        return ficha ? ficha->*membro : nullptr;
    };
}

// Texts only the delivery file's records refuse, on the second record of five record sheets, as
// an import or a file can bring them: a click on each F5 line opens its sheet at that record, on
// the value's box, with no message; a value no box shows (the dependant's key of a payment)
// opens its record on the first box.
TEST_F(JanelaDePendencias, TextoQueSoORegistroRecusaAbreSeuRegistro)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
    fachada->RecuperarDeclaracao(id);
    const std::string longo(600, 'A');
    for (const std::string& texto : {std::string("Casa"), longo}) {
        auto bem = std::make_unique<Bem>();
        bem->SetCodigo("11");
        bem->SetDiscriminacao(texto);
        bem->SetLocalizacao(texto == longo ? 0 : 12);
        fachada->IncluirBem(id, std::move(bem));
        auto divida = std::make_unique<Divida>();
        divida->SetCodigo("12");
        divida->SetDiscriminacao(texto);
        fachada->IncluirDivida(id, std::move(divida));
        auto pagamento = std::make_unique<Pagamento>(kCpf);
        pagamento->SetCodigo("10");
        pagamento->SetNome(texto == longo ? longo.substr(0, 200) : "Hospital");
        pagamento->SetChaveDependente(texto == longo ? 0 : 100000);
        pagamento->SetNIBeneficiario("12345678000195");
        pagamento->SetValorPago(100);
        fachada->IncluirPagamento(id, std::move(pagamento));
        auto rend = std::make_unique<RendPJ>();
        rend->SetCGCCPF("12345678000195");
        rend->SetNomeFontePagadora(texto.substr(0, 200));
        rend->SetRendimentoPJ(100);
        fachada->IncluirRendimentoPJ(id, std::move(rend), false);
        auto imovel = std::make_unique<IdentificacaoAR>();
        imovel->SetCodigo("11");
        imovel->SetNomeImovel(texto == longo ? longo.substr(0, 61) : "Sítio Boa Vista");
        imovel->SetLocalizacaoImovel(texto == longo ? longo.substr(0, 56) : "Estrada Velha, km 3");
        imovel->SetArea(12.5);
        imovel->SetParticipacao(100);
        imovel->SetCondicaoExploracao("1");
        imovel->SetNumeroKLT("12345679");
        fachada->IncluirIdentificacaoAR(id, std::move(imovel), false);
    }
    fachada->SalvarIdentificacoesAR(id, false);
    fachada->SalvarBens(id);
    fachada->SalvarDividas(id);
    fachada->SalvarPagamentos(id);
    fachada->SalvarRendimentosPJ(id, false);
    fachada->SalvarDeclaracao(id);

    const struct {
        const char* linha;
        std::function<QWidget*(TFrameGenerico*)> caixa;  // the value's box on the sheet, none on another
        const char* numero;
    } casos[] = {
        {"No registro 27 (bens e direitos), o campo TX_BEM ", CaixaDe(&TfmBens::meDiscriminacao), "2"},
        {"No registro 28 (", CaixaDe(&TfmDividas::meDiscriminacao), "2"},
        {"No registro 26 (pagamentos e doações), o campo NM_BENEF ", CaixaDe(&TfmPagtos::leNomebenef), "2"},
        {"No registro 26 (pagamentos e doações), o campo NR_CHAVEDEP ", CaixaDe(&TfmPagtos::gbTipopagto), "1"},
        {"No registro 21 (", CaixaDe(&TFMRendPJ::leNomeFonte), "2"},
        {"No registro 27 (bens e direitos), o campo IN_EXTERIOR ", CaixaDe(&TfmBens::rbLocalizacao), "1"},
        {"No registro 50 (imóvel rural explorado), o campo NM_IMOVEL ", CaixaDe(&TfmIdentificacaoAR::eNomeImovel), "2"},
        {"No registro 50 (imóvel rural explorado), o campo NM_LOCAL ", CaixaDe(&TfmIdentificacaoAR::eLocalizacao), "2"},
    };
    TfmPendencia* pendencias = ListaDoF5();
    ASSERT_NE(pendencias, nullptr);
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.linha);
        ASSERT_TRUE(ClicarNaLinhaQueComeca(*pendencias, caso.linha));
        EXPECT_TRUE(QTest::qWaitFor([&] { return caso.caixa(janela->FichaAtual()) != nullptr; }))
            << "the sheet shown: " << (janela->FichaAtual() ? janela->FichaAtual()->metaObject()->className() : "none")
            << " " << (caixas->Textos().empty() ? "" : caixas->Textos().front());
        auto* ficha = qobject_cast<TFichaRegistros*>(janela->FichaAtual());
        ASSERT_NE(ficha, nullptr);
        EXPECT_EQ(ficha->lNumero->text(), caso.numero);
        QWidget* caixa = caso.caixa(ficha);
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return QApplication::focusWidget() == caixa || caixa->isAncestorOf(QApplication::focusWidget());
        }));
        EXPECT_EQ(caixas->Textos(), std::vector<std::string>{});
    }
}

// The rural year's gross revenue past what the delivery file holds: its amounts are typed month by
// month on "Receitas e Despesas - Brasil", and its line opens that sheet at the month that takes
// the sum past the field, in the revenue column.
TEST_F(JanelaDePendencias, ReceitaBrutaTotalAbreAsReceitasDoMes)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
    fachada->RecuperarDeclaracao(id);
    auto meses = fachada->RecuperarReceitasDespesasAR(id);
    meses->Localizar(1)->SetReceitaBrutaMensal(99999999999.99);
    meses->Localizar(2)->SetDespesaCusteioInvestimento(5);
    meses->Localizar(3)->SetReceitaBrutaMensal(0.01);
    fachada->SalvarReceitasDespesasAR(id);
    fachada->SalvarDeclaracao(id);

    TfmPendencia* pendencias = ListaDoF5();
    ASSERT_NE(pendencias, nullptr);
    const QString texto = TextoQueComeca(*pendencias, "A receita bruta total (");
    ASSERT_FALSE(texto.isEmpty());
    Clicar(*pendencias, texto);
    ASSERT_TRUE(QTest::qWaitFor([&] { return qobject_cast<TfmReceitasDespesasAR*>(janela->FichaAtual()) != nullptr; }))
        << "the sheet shown: " << (janela->FichaAtual() ? janela->FichaAtual()->metaObject()->className() : "none");
    TGradeValores* grade = static_cast<TfmReceitasDespesasAR*>(janela->FichaAtual())->sgARRecDesp;
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == grade; }));
    EXPECT_EQ(grade->LinhaAtual(), 3);
    EXPECT_EQ(grade->ColunaAtual(), 1);
    EXPECT_EQ(caixas->Textos(), std::vector<std::string>{});
}

// A value only the delivery file's record refuses on a value grid that opens pending items
// itself (a herd's kind code from a file, which no box shows): a click on its F5 line opens the
// side's sheet with the grid on the record's line, at its first column, with no message.
TEST_F(JanelaDePendencias, RegistroSemCaixaAbreSuaLinhaNaGrade)
{
    auto fachada = FabricaKIRU::ObterFachada();
    IdDeclaracaoPtr id = fachada->RecuperarIdDeclaracao(kCpf);
    fachada->RecuperarDeclaracao(id);
    const struct {
        bool exterior;
        int linha;
        const char* ficha;
    } casos[] = {{false, 4, "Movimentação do Rebanho - Brasil"}, {true, 2, "Movimentação do Rebanho - Exterior"}};
    for (const auto& caso : casos) {
        auto rebanhos = fachada->RecuperarRebanhosAR(id, caso.exterior);
        rebanhos->Localizar(caso.linha)->SetEstoqueInicial(10);
        rebanhos->Localizar(caso.linha)->SetCodigo(12);
        fachada->SalvarRebanhosAR(id, caso.exterior);
    }
    fachada->SalvarDeclaracao(id);

    TfmPendencia* pendencias = ListaDoF5();
    ASSERT_NE(pendencias, nullptr);
    // One line a side, of the same text, under the side's sheet.
    std::vector<TLabelLink*> linhas;
    for (const auto& [texto, linha] : pendencias->PanelLink()->Linhas())
        if (texto.startsWith("No registro 53 (movimentação do rebanho), o campo CD_ESPEC "))
            linhas.push_back(linha);
    ASSERT_EQ(linhas.size(), std::size(casos));
    for (size_t i = 0; i < std::size(casos); ++i) {
        SCOPED_TRACE(casos[i].ficha);
        QApplication::setActiveWindow(pendencias);
        QTest::mouseClick(linhas[i], Qt::LeftButton);
        auto* ficha = qobject_cast<TfmRebanhoAR*>(janela->FichaAtual());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            ficha = qobject_cast<TfmRebanhoAR*>(janela->FichaAtual());
            return ficha && janela->LadoExterior() == casos[i].exterior;
        })) << (caixas->Textos().empty() ? "" : caixas->Textos().front());
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() == ficha->sgARRebanho; }));
        EXPECT_EQ(ficha->sgARRebanho->LinhaAtual(), casos[i].linha);
        EXPECT_EQ(ficha->sgARRebanho->ColunaAtual(), ficha->sgARRebanho->Area().PrimeiraColuna);
        EXPECT_EQ(caixas->Textos(), std::vector<std::string>{});
    }
}
