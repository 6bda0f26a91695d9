/*
 * Builds a fixture whose constructor writes two declarations to disk and shows the main window
 * before any test body runs, keeping the first declaration's key in `id` for the dialogs that take
 * one. Every window reaches the subclass's Conferir through Conferido, which first lets pending
 * events run and then counts the window in `conferidos`, the number the tests compare with their
 * minimums. Mostrar takes a dialog the test built, while Modal arms a polling timer before calling
 * a function that does not return while its dialog is up, so that check runs from the timer during
 * the call.
 */
#pragma once
// Every dialog of the program, each shown in turn over the main window at the default size and
// handed to a check (the layout rule, the Tab stops): the windows of the menus and toolbar, and
// those the sheets open. A modal dialog is checked once it is on the screen, then closed.
#include <functional>
#include <memory>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QStackedWidget>
#include <QTimer>

#include "exchangeui/TfmGravarCopia.h"
#include "exchangeui/TfmGravarDeclaracao.h"
#include "exchangeui/TfrImpExercAnterior.h"
#include "exchangeui/TfrImpostoPagar.h"
#include "exchangeui/TfrImpostoRestituir.h"
#include "exchangeui/TfrTransmitirDeclaracao.h"
#include "exchangeui/TransmissaoJanelas.h"
#include "forms/assistente/TfrWizardComprovante.h"
#include "forms/comum/TFmEditarEspecificacaoRendimentos.h"
#include "forms/comum/TfmAuxiliarRendimentosTribExclusiva.h"
#include "forms/dependentes/TFmEditarNomeDependenteAlimentando.h"
#include "forms/dependentes/TfmDependentesAlimentandos.h"
#include "forms/identificacao/TfrEnderecoExterior.h"
#include "forms/identificacao/TfrOcupacaoPrincipal.h"
#include "forms/importacao/TFMImportacaoAtividadeRural.h"
#include "forms/importacao/TFMImportacaoCarneLeao.h"
#include "forms/importacao/TFMImportacaoGanhoCapital.h"
#include "forms/pagamentos/TfrPagamentosQuadro.h"
#include "forms/pendencias/TfmPendencia.h"
#include "forms/rendavariavel/TfrAvisoRendaVariavel.h"
#include "forms/rendimpostopago/TfrAvisoExterior.h"
#include "forms/rendisentos/TfrAvisoIsentosGanhos.h"
#include "forms/rendpf/TfmRendPFCpfDependentes.h"
#include "forms/rural/TfrAvisoAberturaAR.h"
#include "forms/rural/TfrConversaoAR.h"
#include "model/declaracao/Declaracao.h"
#include "model/fachada/IFachadaKIRU.h"
#include "model/identificacao/InformacoesBancarias.h"
#include "print/dialogo/TfrImpressao.h"
#include "print/recibo/TfrImpressaoRecibo.h"
#include "shell/TFMPrincipal.h"
#include "shell/TfmAbrirDeclaracao.h"
#include "shell/TfmAvisoTeste.h"
#include "shell/TfmConfirmarExcluir.h"
#include "shell/TfmNovaDeclaracao.h"
#include "shell/TfmSobre.h"
#include "shell/TfmTutorial.h"
#include "shell/TfrConfirmacaoConversao.h"
#include "shell/TfrExcluir.h"
#include "shell/TfrOpcaoDeclaracao.h"
#include "tests/shell/principal/ShellTeste.h"
#include "widgets/TAjuda.h"
#include "widgets/TfrmCalculadora.h"

class TodasJanelas : public ShellTeste::Fixture {
protected:
    TodasJanelas()
    {
        // A second declaration, with another CPF and the simplified model, is written next to this
        // one; only this one's key is kept in `id`.
        ShellTeste::CriarDeclaracao(kCpf, "MARIA DA SILVA DE OLIVEIRA SANTOS", true);
        ShellTeste::CriarDeclaracao("52998224725", "JOAO", false);
        // The key must use the same CPF, name and model as the declaration written above, or `id`
        // would name a declaration that is not on disk.
        id = DeclaracaoDisco::Chave(kCpf, "MARIA DA SILVA DE OLIVEIRA SANTOS", true);
        // Shown and sized before any dialog is made, so every dialog parented to it opens over a
        // window already laid out at 800x600.
        janela.show();
        janela.resize(800, 600);
        QApplication::processEvents();
    }

    // The check of one shown window.
    virtual void Conferir(QWidget* dialogo, const std::string& nome) = 0;

    void Conferido(QWidget* dialogo, const std::string& nome)
    {
        // Lets a dialog just shown, or a wizard page just switched, be laid out and painted before
        // the check looks at it.
        QApplication::processEvents();
        Conferir(dialogo, nome);
        // Counted after the check whatever it found, so a window that is never reached lowers the
        // count the tests hold to a minimum.
        ++conferidos;
    }

    // Shows a dialog made by the test, checks it and closes it.
    void Mostrar(std::unique_ptr<QDialog> dialogo, const std::string& nome)
    {
        // show(), not exec(): the call returns at once and the check runs on the dialog as it
        // stands.
        dialogo->show();
        Conferido(dialogo.get(), nome);
        // reject() hides the dialog; the unique_ptr deletes it when Mostrar returns.
        dialogo->reject();
    }

    // Runs `abrir`, which shows a modal dialog: it is checked once shown, then closed.
    void Modal(const std::function<void()>& abrir, const std::string& nome)
    {
        bool visto = false;
        // The timer lives on this frame and fires from inside the event loop that `abrir` keeps
        // running while its dialog is up.
        QTimer relogio;
        // Every 5 ms it looks for the active modal widget; ticks before that widget is a visible
        // QDialog do nothing.
        relogio.setInterval(5);
        QObject::connect(&relogio, &QTimer::timeout, [&] {
            auto* dialogo = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialogo || !dialogo->isVisible())
                return;
            // Stopped before the check because Conferido processes events, and a tick during that
            // would check and reject the same dialog again.
            relogio.stop();
            visto = true;
            Conferido(dialogo, nome);
            // Rejecting the modal dialog ends its event loop, which lets `abrir` return.
            dialogo->reject();
        });
        relogio.start();
        // An exception out of `abrir` is swallowed so the remaining windows are still checked;
        // only whether the dialog was seen counts.
        try {
            abrir();
        } catch (const std::exception&) {
        }
        // Fails for this name when `abrir` returned without any modal QDialog ever becoming
        // visible.
        EXPECT_TRUE(visto) << nome << " was not shown";
    }

    // The windows of the menus and the toolbar.
    void JanelasDoPrograma()
    {
        auto fachada = FabricaKIRU::ObterFachada();
        Mostrar(std::make_unique<TfmNovaDeclaracao>(fachada, &janela), "TfmNovaDeclaracao");
        Mostrar(std::make_unique<TfrOpcaoDeclaracao>(&janela), "TfrOpcaoDeclaracao");
        Mostrar(std::make_unique<TfmAbrirDeclaracao>(fachada, &janela), "TfmAbrirDeclaracao");
        Mostrar(std::make_unique<TfrExcluir>(fachada, &janela), "TfrExcluir");
        Mostrar(std::make_unique<TfmConfirmarExcluir>(&janela), "TfmConfirmarExcluir");
        Mostrar(std::make_unique<TfrConfirmacaoConversao>(&janela), "TfrConfirmacaoConversao");
        Mostrar(std::make_unique<TfmSobre>(QStringLiteral("1.0"), &janela), "TfmSobre");
        Mostrar(std::make_unique<TfmTutorial>(&janela), "TfmTutorial");
        Mostrar(std::make_unique<TFmPumito>(&janela), "TFmPumito");
        Mostrar(std::make_unique<TfmAvisoTeste>(&janela), "TfmAvisoTeste");
        Mostrar(std::make_unique<TfmAjuda>(&janela), "TfmAjuda");
        // The pending-items dialog is given the declaration in `id` and has Verificar called
        // before it is shown, so it is checked with that declaration loaded.
        auto pendencias = std::make_unique<TfmPendencia>(&janela);
        pendencias->SetDeclaracao(fachada, id);
        pendencias->Verificar();
        Mostrar(std::move(pendencias), "TfmPendencia");
        Mostrar(std::make_unique<TfrImpExercAnterior>(&janela), "TfrImpExercAnterior");
        // Modal because this function shows its own dialog and does not return while it is up.
        Modal([&] { ImportarExercicioAnterior(&janela, fachada, true); }, "ImportarExercicioAnterior");
        Mostrar(std::make_unique<TfmGravarDeclaracao>(fachada, nullptr, &janela), "TfmGravarDeclaracao");
        Mostrar(std::make_unique<TfmGravarCopia>(fachada, &janela), "TfmGravarCopia");
        Mostrar(std::make_unique<TfrTransmitirDeclaracao>(fachada, &janela), "TfrTransmitirDeclaracao");
        Modal([&] { ExibirAvisoProgramaTransmissaoAusente(&janela); }, "ExibirAvisoProgramaTransmissaoAusente");
        // The same class in two modes, each checked under its own name so a fault says which mode
        // it was found in.
        Mostrar(std::make_unique<TfrImpressao>(&janela, fachada, TfrImpressao::Modo::Declaracao), "TfrImpressao");
        Mostrar(std::make_unique<TfrImpressao>(&janela, fachada, TfrImpressao::Modo::Darf), "TfrImpressao Darf");
        Mostrar(std::make_unique<TfrImpressaoRecibo>(&janela, fachada), "TfrImpressaoRecibo");
        Mostrar(std::make_unique<TfrImpressaoDarfMulta>(&janela, fachada), "TfrImpressaoDarfMulta");
        // The calculator is made and shown by its own static function and is not owned here, so
        // the test closes it and never deletes it.
        QDialog* calculadora = TfrmCalculadora::MostrarCalculadora(&janela);
        // ASSERT_NE returns from this function when no calculator came back, skipping its check
        // and count.
        ASSERT_NE(calculadora, nullptr);
        Conferido(calculadora, "TfrmCalculadora");
        calculadora->close();
    }

    // The windows the sheets open.
    void JanelasDasFichas()
    {
        auto fachada = FabricaKIRU::ObterFachada();
        // Dereferenced below without a check, so it relies on the declaration written by the
        // constructor being found under `id`.
        Declaracao* declaracao = fachada->RecuperarDeclaracao(id);
        Mostrar(std::make_unique<TfrImpostoPagar>(fachada, *declaracao, &janela), "TfrImpostoPagar");
        // A default-built bank record is all the refund dialog is given.
        InformacoesBancarias banco;
        Mostrar(std::make_unique<TfrImpostoRestituir>(*fachada, banco, &janela), "TfrImpostoRestituir");
        Mostrar(std::make_unique<TfrAvisoIsentosGanhos>(*fachada->RecuperarRendIsentosNaoTributaveis(id), std::string(),
                                                        &janela),
                "TfrAvisoIsentosGanhos");
        Mostrar(std::make_unique<TfrAvisoRendaVariavel>(&janela), "TfrAvisoRendaVariavel");
        Mostrar(std::make_unique<TFmEditarEspecificacaoRendimentos>(&janela), "TFmEditarEspecificacaoRendimentos");
        Mostrar(std::make_unique<TfrConversaoAR>(&janela), "TfrConversaoAR");
        // Both values of the flag, each under its own name.
        Mostrar(std::make_unique<TfrAvisoAberturaAR>(false, &janela), "TfrAvisoAberturaAR Brasil");
        Mostrar(std::make_unique<TfrAvisoAberturaAR>(true, &janela), "TfrAvisoAberturaAR Exterior");
        Mostrar(std::make_unique<TfrAvisoExterior>(&janela), "TfrAvisoExterior");
        Mostrar(std::make_unique<TfrEnderecoExterior>(*fachada, &janela), "TfrEnderecoExterior");
        Mostrar(std::make_unique<TfrOcupacaoPrincipal>(*fachada, &janela), "TfrOcupacaoPrincipal");
        // Modal because these static functions show a dialog and wait; the numbers are only the
        // inputs that make it appear.
        Modal([&] { TfrPagamentosQuadro::ExibirLimitePrevidencia(100000, 12000, 15000, 1000, &janela); },
              "TfrPagamentosQuadro previdência");
        Modal([&] { TfrPagamentosQuadro::ExibirLimiteIncentivo(1000, 20000, 500, 400, 300, &janela); },
              "TfrPagamentosQuadro incentivo");
        Mostrar(std::make_unique<TFmEditarNomeDependenteAlimentando>(&janela), "TFmEditarNomeDependenteAlimentando");
        Mostrar(std::make_unique<TfmDependentesAlimentandos>(*fachada, id, &janela), "TfmDependentesAlimentandos");
        // The same CPF as the second declaration the constructor writes.
        Mostrar(std::make_unique<TfmRendPFCpfDependentes>(std::vector<std::string>{"52998224725"}, &janela),
                "TfmRendPFCpfDependentes");
        // Declared outside the lambda, which captures it by reference, so it lives for the whole
        // call.
        std::string descricao;
        Modal([&] { TfmAuxiliarRendimentosTribExclusiva::Transportar(*fachada, id, "RendAplicFin", descricao, 0, &janela); },
              "TfmAuxiliarRendimentosTribExclusiva");
        Mostrar(std::make_unique<TFMImportacaoCarneLeao>(fachada, id, false, &janela), "TFMImportacaoCarneLeao");
        Mostrar(std::make_unique<TFMImportacaoTelaSelecaoCarneLeao>(fachada, id, &janela), "TFMImportacaoTelaSelecaoCarneLeao");
        Mostrar(std::make_unique<TFMImportacaoAtividadeRural>(fachada, id, false, false, &janela), "TFMImportacaoAtividadeRural");
        Mostrar(std::make_unique<TFMImportacaoTelaSelecaoAtividadeRural>(fachada, id, &janela),
                "TFMImportacaoTelaSelecaoAtividadeRural");
        Mostrar(std::make_unique<TFMImportacaoGanhoCapital>(fachada, id, 0, &janela), "TFMImportacaoGanhoCapital");
        Mostrar(std::make_unique<TFMImportacaoTelaSelecaoGanhoCapital>(fachada, id, 0, &janela),
                "TFMImportacaoTelaSelecaoGanhoCapital");

        // The wizard, page by page.
        auto assistente = std::make_unique<TfrWizardComprovante>(fachada, id, &janela);
        assistente->show();
        // The first QStackedWidget found under the wizard holds its pages.
        auto* paginas = assistente->findChild<QStackedWidget*>();
        // On failure the function returns before reject(); the unique_ptr still deletes the
        // wizard.
        ASSERT_NE(paginas, nullptr);
        for (int pagina = 0; pagina < paginas->count(); ++pagina) {
            // Switched directly rather than through the wizard's own buttons, so every page is
            // checked whatever its fields hold.
            paginas->setCurrentIndex(pagina);
            // Pages are named from 1, so page index 0 is reported as page 1.
            Conferido(assistente.get(), "TfrWizardComprovante page " + std::to_string(pagina + 1));
    }
        assistente->reject();
    }

    // The CPF the constructor writes the complete declaration under and builds `id` from.
    static constexpr const char* kCpf = "11144477735";
    // Built with the fixture, before the constructor body writes the declarations; it is the
    // parent of every dialog shown.
    TFMPrincipal janela{FabricaKIRU::ObterFachada()};
    // Key of the complete declaration, set in the constructor and passed to every dialog that
    // takes a declaration.
    IdDeclaracaoPtr id;
    // Windows checked so far, raised only by Conferido.
    int conferidos = 0;
};
